/*
 * Passes consent questions on to the consent client, which is looked up anew on every call and not
 * stored here. The status queries answer at once, with a fallback value when there is no client.
 * The two request methods answer through a callback, where an empty optional means success and a
 * text means failure.
 */
#include "game/ads/ConsentController.h"

#include "engine/world/World.h"
#include "services/ServiceClients.h"

namespace Velmora
{
namespace
{
// Without a consent client every request ends, on the next frame, with this error.
void FailLater(engine::World& world, ConsentController::Callback onComplete)
{
    // Posting instead of calling directly keeps the callback from running inside the request call
    // itself. The caller may have passed an empty callback, hence the check.
    world.Dispatcher().Post([onComplete = std::move(onComplete)] {
        if (onComplete)
        {
            onComplete(std::string(ConsentController::NoClientError));
        }
    });
}
} // namespace

bool ConsentController::CanRequestAds() const
{
    const services::ConsentClient* client = services::ServiceClients::Consent();
    return client != nullptr && client->CanRequestAds();
}

void ConsentController::GatherConsent(Callback onComplete)
{
    services::ConsentClient* client = services::ServiceClients::Consent();
    if (client == nullptr)
    {
        FailLater(GetWorld(), std::move(onComplete));
        return;
    }
    services::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    parameters.debugGeography = std::nullopt;
    // Either handler may end the request, so each captures its own copy of onComplete; moving it
    // into the first would leave the second with nothing to call.
    client->Update(
        parameters,
        [onComplete]() {
            // Looked up again because the client may have gone between the request and this
            // answer.
            services::ConsentClient* updated = services::ServiceClients::Consent();
            if (updated == nullptr)
            {
                if (onComplete)
                {
                    onComplete(std::string(NoClientError));
                }
                return;
            }
            if (updated->CanRequestAds())
            {
                if (onComplete)
                {
                    onComplete(std::nullopt);
                }
                return;
            }
            // The form step now answers through onComplete, so this branch must not call it as
            // well.
            updated->LoadAndShowConsentFormIfRequired(onComplete);
        },
        [onComplete](const std::optional<std::string>& error) {
            if (onComplete)
            {
                // A failure without a text gets a default one, since an empty optional would read
                // as success.
                onComplete(error ? error : std::optional<std::string>("The consent information could not be updated."));
            }
        });
}

void ConsentController::ShowPrivacyOptionsForm(Callback onComplete)
{
    services::ConsentClient* client = services::ServiceClients::Consent();
    if (client == nullptr)
    {
        FailLater(GetWorld(), std::move(onComplete));
        return;
    }
    client->ShowPrivacyOptionsForm(std::move(onComplete));
}

services::ConsentStatus ConsentController::GetConsentStatus() const
{
    const services::ConsentClient* client = services::ServiceClients::Consent();
    return client != nullptr ? client->GetConsentStatus() : services::ConsentStatus::Unknown;
}

std::string_view ConsentController::ConsentStatusName() const
{
    return services::ConsentStatusName(GetConsentStatus());
}

services::PrivacyOptionsRequirementStatus ConsentController::GetPrivacyOptionsRequirementStatus() const
{
    const services::ConsentClient* client = services::ServiceClients::Consent();
    return client != nullptr ? client->GetPrivacyOptionsRequirementStatus()
                             : services::PrivacyOptionsRequirementStatus::Unknown;
}
} // namespace Velmora
