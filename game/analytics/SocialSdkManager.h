#pragma once
// Keeps the social network's client initialised and tells it that the app is active: when the manager wakes and
// on every return to the foreground. One manager lives from the launch scene for the whole run.

#include "engine/core/Object.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Component.h"

namespace Velmora
{
class SocialSdkManager : public engine::Component
{
  public:
    // The first manager that woke, or nullptr once it is gone.
    [[nodiscard]] static SocialSdkManager* Instance() { return _instance->Get(); }

    // True once an app activation has been reported to the client.
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    // Open to bindings in a scene; it does nothing.
    void SetAdvertiserTrackingStatus(bool isEnabled);

    void Awake() override;
    void OnApplicationPause(bool paused) override;

  private:
    void InitializeSocialSdk();
    void ReportActivation();

    bool _isInitialized = false;
    // The initialisation started on waking has completed.
    bool _isAwakeInitDone = false;

    static inline engine::RunLocal<engine::Ref<SocialSdkManager>> _instance;
};
} // namespace Velmora
