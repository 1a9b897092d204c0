#pragma once
// A headless game session on a real level scene: the launch scene's managers, scripted analytics (every event
// recorded), the level loaded by build index, scripted touches and taps on interface controls through the hit
// test. Header-only, for the content tests that need the whole game around them.

#include "content/LaunchScene.h"
#include "content/Scenes.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/save_system/SaveDataManager.h"
#include "tests/support/FakeServiceClients.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestWorld.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace testing_support
{
class LevelSession
{
  public:
    // Changes the fresh record before the level loads (gold, upgrade levels, the tutorial's state).
    using Prepare = std::function<void(Velmora::SaveDataManager&)>;

    explicit LevelSession(int level = 2, const Prepare& prepare = {})
    {
        _analytics = InstallFakeAnalytics();
        InstallFakeRemoteConfig();
        InstallFakeSocial();
        content::RegisterScenes(_world.World());
        _world.LoadAndStep(content::LaunchScene::BuildIndex);
        _analytics->check.TrySetResult(services::DependencyStatus::Available);
        _world.Step();
        if (prepare)
        {
            Velmora::SaveDataManager& save = *Velmora::SaveDataManager::Instance();
            // The record loads on its first read; the operations act only on a loaded one.
            (void)save.CurrentGold();
            prepare(save);
        }
        _analytics->events.clear();
        _world.LoadAndStep(level);
    }

    [[nodiscard]] TestWorld& World() { return _world; }
    engine::World* operator->() { return &_world.World(); }
    [[nodiscard]] ScriptedInput& Input() { return _input; }
    [[nodiscard]] static Velmora::SaveDataManager& Save() { return *Velmora::SaveDataManager::Instance(); }

    // The names of the analytics events sent since the level began loading, in order.
    [[nodiscard]] std::vector<std::string> Events() const
    {
        std::vector<std::string> names;
        for (const FakeAnalyticsClient::LoggedEvent& event : _analytics->events)
        {
            names.push_back(event.name);
        }
        return names;
    }
    [[nodiscard]] int CountEvent(const std::string& name) const
    {
        const std::vector<std::string> names = Events();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    [[nodiscard]] FakeAnalyticsClient& Analytics() { return *_analytics; }

    // Where a finger would press the element: the centre of its rectangle on screen, after a fresh layout.
    [[nodiscard]] engine::Vector2 ScreenCentreOf(const engine::Component& element)
    {
        _world->UI().RefreshLayout();
        const auto* rect = element.GetGameObject().GetComponent<engine::RectTransform>();
        return rect != nullptr ? rect->ScreenRect().Center() : engine::Vector2{-1.0f, -1.0f};
    }
    // A whole tap (press, a frame, release, a frame) on the element's screen rectangle.
    void Tap(const engine::Component& element) { _input.Tap(_world, ScreenCentreOf(element)); }

  private:
    TestWorld _world;
    ScriptedInput _input{_world};
    FakeAnalyticsClient* _analytics = nullptr;
};
} // namespace testing_support
