#pragma once
// A headless run for the advert tests: fake ad-mediation, consent and analytics clients, a launch scene holding
// the save manager and the advert manager with its consent component, and a level scene (build index 1) with a
// game manager and, optionally, an interstitial countdown with its label.

#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "game/ads/AdsManager.h"
#include "game/ads/ConsentController.h"
#include "game/ads/InterstitialAdLauncher.h"
#include "game/analytics/RemoteConfigManager.h"
#include "game/economy/GameManager.h"
#include "game/save_system/SaveDataManager.h"
#include "tests/support/FakeAdClients.h"
#include "tests/support/FakeServiceClients.h"
#include "tests/support/TestWorld.h"

namespace testing_support
{
struct AdsTestRun
{
    static constexpr int LaunchScene = 0;
    static constexpr int LevelScene = 1;

    explicit AdsTestRun(TestWorldOptions options = {}) : world(std::move(options)) { SetUp(); }

    // A restart of the program over the same data directory: a new run with new fakes and the launch scene.
    void Restart()
    {
        world.Restart();
        mediation = InstallFakeAdMediation();
        consent = InstallFakeConsent();
        analytics = InstallFakeAnalytics();
        SetUp();
    }

    void SetUp()
    {
        Velmora::RemoteConfigManager::InitDefaultsParameters();
        world->RegisterScene(LaunchScene, "Launch", [](engine::World& w) {
            w.CreateGameObject("SaveDataManager")->AddComponent<Velmora::SaveDataManager>();
            engine::GameObject* object = w.CreateGameObject("AdsManager");
            auto* consentController = object->AddComponent<Velmora::ConsentController>();
            object->AddComponent<Velmora::AdsManager>()->_consentController = consentController;
        });
        world->RegisterScene(LevelScene, "Level", [this](engine::World& w) {
            w.CreateGameObject("GameManager")->AddComponent<Velmora::GameManager>();
            if (withLauncher)
            {
                engine::GameObject* object = w.CreateGameObject("InterstitialAdLauncher");
                object->AddComponent<engine::RectTransform>();
                engine::GameObject* labelObject = w.CreateGameObject("Label");
                labelObject->GetTransform().SetParent(&object->GetTransform(), false);
                labelObject->AddComponent<engine::RectTransform>();
                auto* label = labelObject->AddComponent<engine::Text>();
                launcher = object->AddComponent<Velmora::InterstitialAdLauncher>();
                launcher->_adText = label;
            }
        });
        world.LoadAndStep(LaunchScene);
    }

    [[nodiscard]] Velmora::AdsManager& Ads() { return *Velmora::AdsManager::Instance(); }
    // The level's countdown (hidden objects are not found by type).
    [[nodiscard]] Velmora::InterstitialAdLauncher* Launcher() { return launcher.Get(); }

    // The remote configuration is ready: the start-up routine waits one frame, then asks the consent client.
    void RemoteConfigReady()
    {
        Velmora::RemoteConfigManager::OnRemoteConfigInited->Raise();
        world.Step();
    }

    // The whole start-up with consent that allows adverts at once and a successful mediation start.
    void StartAds()
    {
        consent->canRequestAds = true;
        RemoteConfigReady();
        mediation->CompleteInit(true);
    }

    // Loads the level scene; with the tutorial finished unless told otherwise.
    void LoadLevel(bool tutorialFinished = true)
    {
        if (tutorialFinished)
        {
            Velmora::SaveDataManager* save = Velmora::SaveDataManager::Instance();
            (void)save->IsTutorialFinished();
            save->OnTutorialFinished();
        }
        world.LoadAndStep(LevelScene);
    }

    void SetFirstInterstitial(int value) { world->Preferences().SetInt("first_interstitial", value); }

    TestWorld world;
    FakeAdMediationClient* mediation = InstallFakeAdMediation();
    FakeConsentClient* consent = InstallFakeConsent();
    FakeAnalyticsClient* analytics = InstallFakeAnalytics();
    bool withLauncher = false;
    engine::Ref<Velmora::InterstitialAdLauncher> launcher;
};
} // namespace testing_support
