#pragma once
// The desktop's social client: initialisation finishes on a worker thread after a delay (or fails, as the options
// say) and its completion, with the initialised state, is handed to the main thread; app activations are recorded
// in a file or the log.

#include "services/BackgroundWorker.h"
#include "services/LocalRecorder.h"
#include "services/SocialClient.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>

namespace engine
{
class MainThreadDispatcher;
}

namespace services
{
struct LocalSocialOptions
{
    std::chrono::milliseconds initLatency{50};
    bool initSucceeds = true;
    std::filesystem::path recordFile;
};

class LocalSocialClient final : public SocialClient
{
  public:
    LocalSocialClient(engine::MainThreadDispatcher& dispatcher, LocalSocialOptions options = {});

    [[nodiscard]] bool IsInitialized() const override { return _initialized->load(); }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideApp,
              std::string authResponse) override;
    void ActivateApp() override;

    [[nodiscard]] int ActivationCount() const { return _activations; }

  private:
    engine::MainThreadDispatcher& _dispatcher;
    LocalSocialOptions _options;
    LocalRecorder _recorder;
    // Shared with the completion posted to the main thread, which may run after this client is gone.
    std::shared_ptr<std::atomic<bool>> _initialized = std::make_shared<std::atomic<bool>>(false);
    int _activations = 0;
    // Last, so that it stops before the rest goes.
    BackgroundWorker _worker;
};
} // namespace services
