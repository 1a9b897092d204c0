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
    _worker.Run(
        [this, onInitComplete = std::move(onInitComplete)]() {
            if (_options.initSucceeds)
            {
                _initialized.store(true);
            }
            if (onInitComplete)
            {
                _dispatcher.Post(onInitComplete);
            }
        },
        _options.initLatency);
}

void LocalSocialClient::ActivateApp()
{
    if (!_initialized.load())
    {
        engine::Log::Warning("[LocalSocial] App activation reported before the client was initialised; ignored.");
        return;
    }
    ++_activations;
    _recorder.Write("app activated");
}
} // namespace services
