#include "services/LocalSocialClient.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"

namespace services
{
LocalSocialClient::LocalSocialClient(engine::MainThreadDispatcher& dispatcher, LocalSocialOptions options)
    : _dispatcher(dispatcher), _options(std::move(options)), _recorder("[LocalSocial]", _options.recordFile)
{
}

void LocalSocialClient::Init(std::function<void()> onInitComplete, std::function<void(bool)> /*onHideApp*/,
                             std::string /*authResponse*/)
{
    // The state is published on the main thread together with the completion: until the completion runs, the
    // client reads as not initialised, so nothing on the main thread sees it initialised before its caller does.
    _worker.Run(
        [this, onInitComplete = std::move(onInitComplete)]() {
            _dispatcher.Post([initialized = _initialized, succeeded = _options.initSucceeds, onInitComplete] {
                if (succeeded)
                {
                    initialized->store(true);
                }
                if (onInitComplete)
                {
                    onInitComplete();
                }
            });
        },
        _options.initLatency);
}

void LocalSocialClient::ActivateApp()
{
    if (!_initialized->load())
    {
        engine::Log::Warning("[LocalSocial] App activation reported before the client was initialised; ignored.");
        return;
    }
    ++_activations;
    _recorder.Write("app activated");
}
} // namespace services
