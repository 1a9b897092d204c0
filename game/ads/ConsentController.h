#pragma once
// The consent client's component on the advert manager's object: gathers consent, opens the privacy-options
// form and answers the consent client's statuses. It forwards to the installed consent client; without one,
// adverts may never be requested and every request calls back with an error.

#include "engine/scene/Component.h"
#include "services/ConsentClient.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora
{
class ConsentController : public engine::Component
{
  public:
    using Callback = std::function<void(const std::optional<std::string>& error)>;

    [[nodiscard]] bool CanRequestAds() const;
    // Updates the consent information (under-age tag off, no debug geography), then, unless adverts may already
    // be requested, shows the consent form if the client requires one. Calls back once with an error text or
    // none, on a later frame.
    void GatherConsent(Callback onComplete);
    void ShowPrivacyOptionsForm(Callback onComplete);

    [[nodiscard]] services::ConsentStatus GetConsentStatus() const;
    [[nodiscard]] std::string_view ConsentStatusName() const;
    [[nodiscard]] services::PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const;

    static constexpr std::string_view NoClientError = "No consent client is installed.";
};
} // namespace Velmora
