/*
 * Initialises the social client from the one surviving manager and reports an app activation after
 * that and on each resume. Waking claims the class-wide instance and starts the initialisation; a
 * resume either reports directly, leaves the report to the pending first initialisation, or
 * initialises again.
 */
#include "game/analytics/SocialSdkManager.h"

#include "engine/scene/GameObject.h"
#include "engine/world/World.h"
#include "services/ServiceClients.h"

namespace Velmora
{
void SocialSdkManager::SetAdvertiserTrackingStatus(bool /*isEnabled*/) {}

void SocialSdkManager::Awake()
{
    // A later manager, such as one from a reloaded scene, removes its own object and never touches
    // the client.
    if (_instance->IsAlive())
    {
        engine::Destroy(&GetGameObject());
        return;
    }
    *_instance = this;
    GetWorld().DontDestroyOnLoad(&GetGameObject());
    InitializeSocialSdk();
}

void SocialSdkManager::InitializeSocialSdk()
{
    services::SocialClient* client = services::ServiceClients::Social();
    if (client == nullptr)
    {
        return;
    }
    // _isAwakeInitDone can stay false here, since a resume asks the client first and reads the
    // flag only when the client is not initialised.
    if (client->IsInitialized())
    {
        ReportActivation();
        return;
    }
    // The callback holds a Ref rather than this, because the manager may be gone when the client
    // answers; Get then gives null and nothing is reported.
    const engine::Ref<SocialSdkManager> self(this);
    client->Init(
        [self] {
            if (SocialSdkManager* manager = self.Get())
            {
                manager->ReportActivation();
                manager->_isAwakeInitDone = true;
            }
        },
        nullptr, {});
}

void SocialSdkManager::OnApplicationPause(bool paused)
{
    if (paused)
    {
        return;
    }
    services::SocialClient* client = services::ServiceClients::Social();
    if (client == nullptr)
    {
        return;
    }
    if (client->IsInitialized())
    {
        ReportActivation();
        return;
    }
    // Before the first initialisation has completed its own completion reports the activation.
    if (!_isAwakeInitDone)
    {
        return;
    }
    const engine::Ref<SocialSdkManager> self(this);
    client->Init(
        [self] {
            if (SocialSdkManager* manager = self.Get())
            {
                manager->ReportActivation();
            }
        },
        nullptr, {});
}

void SocialSdkManager::ReportActivation()
{
    if (services::SocialClient* client = services::ServiceClients::Social())
    {
        client->ActivateApp();
    }
    _isInitialized = true;
}
} // namespace Velmora
