#pragma once
// The user-consent client as the game sees it: whether adverts may be requested, the consent flow (update the
// consent information, then show the consent form when one is required), the privacy-options form, and the two
// statuses. Callbacks run on the main thread at the start of a later frame. Implemented by LocalConsentClient
// and by test fakes; the game reaches it through its ConsentController component.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace services
{
enum class ConsentStatus
{
    Unknown,
    Required,
    NotRequired,
    Obtained,
};

// The numbers are the client's own: 0 undetermined, 1 not required, 2 required.
enum class PrivacyOptionsRequirementStatus : int
{
    Unknown = 0,
    NotRequired = 1,
    Required = 2,
};

struct ConsentRequestParameters
{
    bool tagForUnderAgeOfConsent = false;
    // A test geography; none asks for the device's real one.
    std::optional<std::string> debugGeography;
};

// The error text of a failed step, or none.
using ConsentCallback = std::function<void(const std::optional<std::string>& error)>;

class ConsentClient
{
  public:
    virtual ~ConsentClient() = default;

    [[nodiscard]] virtual bool CanRequestAds() const = 0;
    [[nodiscard]] virtual ConsentStatus GetConsentStatus() const = 0;
    [[nodiscard]] virtual PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const = 0;

    // Refreshes the consent information; then either callback runs.
    virtual void Update(const ConsentRequestParameters& parameters, std::function<void()> onSuccess,
                        ConsentCallback onFailure) = 0;
    // Loads and shows the consent form when the consent status asks for one, then calls back (at once, on the
    // next frame, when none is needed).
    virtual void LoadAndShowConsentFormIfRequired(ConsentCallback onComplete) = 0;
    virtual void ShowPrivacyOptionsForm(ConsentCallback onComplete) = 0;
};

// "Unknown", "Required", "NotRequired", "Obtained".
[[nodiscard]] std::string_view ConsentStatusName(ConsentStatus status);
} // namespace services
