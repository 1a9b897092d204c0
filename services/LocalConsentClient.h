#pragma once
// The desktop's user-consent client: its answers come from its options. When consent is required the consent
// form, and when privacy options are required the privacy-options form, is a small dialog of the interface; the
// player's choice is kept in the preference store. Callbacks reach the main thread at the start of a later frame.

#include "services/ConsentClient.h"
#include "services/LocalAdScreen.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine
{
class World;
}

namespace services
{
struct LocalConsentOptions
{
    bool consentRequired = false;
    bool privacyOptionsRequired = false;
    // A non-empty text makes that step fail with it.
    std::string updateError;
    std::string formError;

    // Reads the options from the "local_consent" object of the settings; absent or bad members keep their
    // defaults (a bad one with a warning).
    [[nodiscard]] static LocalConsentOptions FromSettings(std::string_view settingsText);
};

class LocalConsentClient final : public ConsentClient
{
  public:
    // The preference keeping the player's choice: "personalised" or "non_personalised".
    static constexpr std::string_view ChoiceKey = "local_consent_choice";

    LocalConsentClient(engine::World& world, LocalConsentOptions options = {});

    [[nodiscard]] bool CanRequestAds() const override;
    [[nodiscard]] ConsentStatus GetConsentStatus() const override { return _status; }
    [[nodiscard]] PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override
    {
        return _privacyStatus;
    }

    void Update(const ConsentRequestParameters& parameters, std::function<void()> onSuccess,
                ConsentCallback onFailure) override;
    void LoadAndShowConsentFormIfRequired(ConsentCallback onComplete) override;
    void ShowPrivacyOptionsForm(ConsentCallback onComplete) override;

    [[nodiscard]] LocalAdScreen& Screen() { return _screen; }
    [[nodiscard]] const ConsentRequestParameters& LastParameters() const { return _lastParameters; }

  private:
    void Deliver(std::function<void()> work);
    // Shows the choice dialog; the choice is stored and the callback told.
    void AskChoice(const std::string& title, ConsentCallback onComplete);

    engine::World& _world;
    LocalConsentOptions _options;
    LocalAdScreen _screen;
    ConsentStatus _status = ConsentStatus::Unknown;
    PrivacyOptionsRequirementStatus _privacyStatus = PrivacyOptionsRequirementStatus::Unknown;
    ConsentRequestParameters _lastParameters;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
} // namespace services
