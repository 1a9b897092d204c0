/*
 * Drives the real launch and level scenes for advert tests. A test constructs the scene, which
 * registers the scenes and installs the clients, then calls Load, and with the fakes StartAds;
 * after that it steps time and taps the offers. The clients go in before Load because the launch
 * scene's managers use them.
 */
#include "tests/content/LevelAdsScene.h"

#include "content/LaunchScene.h"
#include "content/Scenes.h"
#include "engine/render/Camera.h"
#include "game/analytics/RemoteConfigManager.h"
#include "game/save_system/SaveDataManager.h"
#include "game/train/TrainController.h"
#include "services/LocalConsentClient.h"
#include "services/ServiceClients.h"
#include "tests/support/InterfaceTaps.h"

namespace testing_support
{
LevelAdsScene::LevelAdsScene() : _input(_world)
{
    content::RegisterScenes(_world.World());
    mediation = InstallFakeAdMediation();
    consent = InstallFakeConsent();
}

// Leaves the fake pointers null, so StartAds, which dereferences both, is not for scenes built
// this way.
LevelAdsScene::LevelAdsScene(const services::LocalAdMediationOptions& localAds) : _input(_world)
{
    content::RegisterScenes(_world.World());
    services::ServiceClients::SetAdMediation(
        std::make_unique<services::LocalAdMediationClient>(_world.World(), localAds));
    services::ServiceClients::SetConsent(std::make_unique<services::LocalConsentClient>(_world.World()));
}

void LevelAdsScene::Load(bool withUnitWagon, int level, bool tutorialFinished)
{
    // The launch scene comes first because it creates the save manager used below.
    World().LoadAndStep(content::LaunchScene::BuildIndex);
    Velmora::SaveDataManager* save = Velmora::SaveDataManager::Instance();
    (void)save->IsTutorialFinished();
    if (tutorialFinished)
    {
        save->OnTutorialFinished();
    }
    if (!withUnitWagon)
    {
        // The empty list must be saved before the level loads, since the train is built from the
        // record.
        save->SaveUnitWagonsData(std::vector<Velmora::UnitWagonData>{});
    }
    World().LoadAndStep(level);
    // Taken before the wait for the train, so that the waiting frames count towards the spawners'
    // first delay.
    levelLoadedGameTime = World()->GameTime();
    // Stops after 300 frames without reporting a failure; a test that needs the train should check
    // it itself.
    for (int frame = 0; frame < 300 && !Velmora::TrainController::IsInitialized(); ++frame)
    {
        World().Step(1);
    }
}

void LevelAdsScene::StartAds()
{
    // Consent is granted before the event is raised, so that it is already there when the advert
    // manager reacts and the client's initialisation can be completed.
    consent->canRequestAds = true;
    Velmora::RemoteConfigManager::OnRemoteConfigInited->Raise();
    World().Step();
    mediation->CompleteInit(true);
}

bool LevelAdsScene::StepUntil(const std::function<bool()>& condition, float seconds, float frame)
{
    for (float passed = 0.0f; passed <= seconds; passed += frame)
    {
        // Tested before each step, so a condition that already holds costs no game time; the check
        // after the loop covers the last frame.
        if (condition())
        {
            return true;
        }
        World().Step(1, frame);
    }
    return condition();
}

Velmora::AdBonusView* LevelAdsScene::WorldOffer()
{
    return World()->FindFirstObjectByType<Velmora::AdBonusView>();
}

Velmora::AdBonusUI* LevelAdsScene::InterfaceOffer()
{
    return World()->FindFirstObjectByType<Velmora::AdBonusUI>();
}

void LevelAdsScene::TapWorldPoint(engine::Vector3 point)
{
    // Needs a main camera, and the point must be in its view for the tap to land on it.
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(point);
    _input.Tap(World(), {screen.x, screen.y});
}

bool LevelAdsScene::Tap(std::string_view elementName)
{
    return TapElement(World(), _input, elementName);
}
} // namespace testing_support
