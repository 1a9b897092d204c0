/*
 * Plays the consent flow locally: an update settles the consent and privacy statuses from the
 * options and any stored choice, and the two forms then act on them. Update therefore has to be
 * delivered before a form is asked for. Results travel through the world's dispatcher, and a
 * shared token keeps queued work and dialog clicks from touching a client that has gone.
 */
#include "services/LocalConsentClient.h"

#include "engine/core/MainThreadDispatcher.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/world/World.h"
#include "services/LocalSettings.h"

namespace services
{
namespace
{
constexpr std::string_view Personalised = "personalised";
constexpr std::string_view NonPersonalised = "non_personalised";
} // namespace

// Unknown leaves the switch and shares the final return with any value outside the enumeration.
std::string_view ConsentStatusName(ConsentStatus status)
{
    switch (status)
    {
    case ConsentStatus::Required:
        return "Required";
    case ConsentStatus::NotRequired:
        return "NotRequired";
    case ConsentStatus::Obtained:
        return "Obtained";
    case ConsentStatus::Unknown:
        break;
    }
    return "Unknown";
}

LocalConsentOptions LocalConsentOptions::FromSettings(std::string_view settingsText)
{
    LocalConsentOptions options;
    const LocalSettingsSection section(settingsText, "local_consent");
    section.Read("consent_required", options.consentRequired);
    section.Read("privacy_options_required", options.privacyOptionsRequired);
    section.Read("update_error", options.updateError);
    section.Read("form_error", options.formError);
    return options;
}

LocalConsentClient::LocalConsentClient(engine::World& world, LocalConsentOptions options)
    : _world(world), _options(std::move(options)), _screen(world)
{
}

bool LocalConsentClient::CanRequestAds() const
{
    // Obtained means that a choice was made, not which one: a player who picked non-personalised
    // adverts also passes.
    return _status == ConsentStatus::Obtained || _status == ConsentStatus::NotRequired;
}

// The posted work usually captures this, and the queue can outlive the client. The weak token
// expires together with the client, and the work is then dropped.
void LocalConsentClient::Deliver(std::function<void()> work)
{
    std::weak_ptr<bool> alive = _alive;
    _world.Dispatcher().Post([alive, work = std::move(work)] {
        if (!alive.expired())
        {
            work();
        }
    });
}

void LocalConsentClient::Update(const ConsentRequestParameters& parameters, std::function<void()> onSuccess,
                                ConsentCallback onFailure)
{
    _lastParameters = parameters;
    Deliver([this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
        // A failed update leaves both statuses as they were, so the result of an earlier
        // successful one still holds.
        if (!_options.updateError.empty())
        {
            if (onFailure)
            {
                onFailure(_options.updateError);
            }
            return;
        }
        if (_options.consentRequired)
        {
            // A choice made in an earlier run still holds.
            _status = _world.Preferences().HasKey(ChoiceKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
        }
        else
        {
            _status = ConsentStatus::NotRequired;
        }
        // Settled separately from consent, so the privacy form can be on offer even where consent
        // is not required. Both statuses are set before onSuccess, which may read them.
        _privacyStatus = _options.privacyOptionsRequired ? PrivacyOptionsRequirementStatus::Required
                                                         : PrivacyOptionsRequirementStatus::NotRequired;
        if (onSuccess)
        {
            onSuccess();
        }
    });
}

void LocalConsentClient::LoadAndShowConsentFormIfRequired(ConsentCallback onComplete)
{
    Deliver([this, onComplete = std::move(onComplete)]() mutable {
        // Having nothing to ask counts as success: the callback gets no error and no dialog opens.
        // This test comes before the form error, so that error shows up only when a form is really
        // needed.
        if (_status != ConsentStatus::Required)
        {
            if (onComplete)
            {
                onComplete(std::nullopt);
            }
            return;
        }
        if (!_options.formError.empty())
        {
            if (onComplete)
            {
                onComplete(_options.formError);
            }
            return;
        }
        AskChoice("Your privacy", std::move(onComplete));
    });
}

void LocalConsentClient::ShowPrivacyOptionsForm(ConsentCallback onComplete)
{
    Deliver([this, onComplete = std::move(onComplete)]() mutable {
        // Here a form that is not required is reported as an error, unlike in the consent form
        // above. The consent status is not looked at, so a player who has already chosen can
        // choose again.
        if (_privacyStatus != PrivacyOptionsRequirementStatus::Required)
        {
            if (onComplete)
            {
                onComplete(std::string("Privacy options are not required here."));
            }
            return;
        }
        if (!_options.formError.empty())
        {
            if (onComplete)
            {
                onComplete(_options.formError);
            }
            return;
        }
        AskChoice("Privacy options", std::move(onComplete));
    });
}

void LocalConsentClient::AskChoice(const std::string& title, ConsentCallback onComplete)
{
    // The dialog belongs to the world and may still be on screen after this client has gone, so
    // the click handler needs its own check.
    std::weak_ptr<bool> alive = _alive;
    _screen.OpenDialog(title, "Choose how the adverts in this game may use your data.",
                       {"Allow personalised adverts", "Non-personalised adverts only"},
                       [this, alive, onComplete = std::move(onComplete)](int choice) {
                           if (alive.expired())
                           {
                               return;
                           }
                           // Index 0 is the first caption in the list above, so the order of the
                           // captions and this test have to change together. Update looks only for
                           // the key, so either stored value spares the player the question in a
                           // later run.
                           _world.Preferences().SetString(ChoiceKey, choice == 0 ? Personalised : NonPersonalised);
                           _status = ConsentStatus::Obtained;
                           // The status is already Obtained when onComplete runs, so CanRequestAds
                           // is true inside it. Posting it keeps the caller's code out of the
                           // button's click handling.
                           Deliver([onComplete] {
                               if (onComplete)
                               {
                                   onComplete(std::nullopt);
                               }
                           });
                       });
}
} // namespace services
