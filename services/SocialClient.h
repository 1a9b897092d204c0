#pragma once
// The social network's client as the game sees it: initialisation with a completion callback, and the report
// that the app is active. Implemented by LocalSocialClient and by test fakes.

#include <functional>
#include <string>

namespace services
{
class SocialClient
{
  public:
    virtual ~SocialClient() = default;

    [[nodiscard]] virtual bool IsInitialized() const = 0;
    // Starts the initialisation. onInitComplete runs on the main thread once it has ended, whether or not it
    // succeeded; onHideApp (may be empty) is told when the client's own screens cover the app; authResponse
    // (may be empty) overrides the identity from the client's settings.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideApp,
                      std::string authResponse) = 0;
    // Tells the social network that the app has come to the front.
    virtual void ActivateApp() = 0;
};
} // namespace services
