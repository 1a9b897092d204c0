#pragma once
// The real level 2 scene for train, wagon, load and house tests: the launch scene with analytics faked and started,
// the save prepared by the test, then the level scene loaded and, on request, its wagon restore waited out.

#include "content/LaunchScene.h"
#include "content/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"
#include "game/economy/GameManager.h"
#include "game/foundation/PoolManager.h"
#include "game/grid/CollectableResource.h"
#include "game/grid/SellHouse.h"
#include "game/grid/UpgradeHouse.h"
#include "game/save_system/SaveDataManager.h"
#include "game/train/GoldStack.h"
#include "game/train/GoldWagon.h"
#include "game/train/ResourceStack.h"
#include "game/train/ResourceWagon.h"
#include "game/train/TrainController.h"
#include "game/train/UnitWagon.h"
#include "game/train/WagonManager.h"
#include "tests/support/FakeServiceClients.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestWorld.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace testing_support
{
class TrainScene
{
  public:
    static constexpr int Level = 2;

    // prepare runs on the loaded record before the level scene is built.
    explicit TrainScene(const std::function<void(Velmora::SaveDataManager&)>& prepare = {})
    {
        analytics = InstallFakeAnalytics();
        InstallFakeRemoteConfig();
        InstallFakeSocial();
        content::RegisterScenes(world.World());
        world.LoadAndStep(content::LaunchScene::BuildIndex);
        analytics->check.TrySetResult(services::DependencyStatus::Available);
        world.Step();
        Velmora::SaveDataManager& save = Save();
        (void)save.CurrentGold();
        if (prepare)
        {
            prepare(save);
        }
        world.LoadAndStep(Level);
    }

    // Steps until the wagon restore has opened input (at most 10 s); false when it never did.
    bool WaitForRestore()
    {
        for (int frame = 0; frame < 600 && !Velmora::TrainController::IsInitialized(); ++frame)
        {
            world.Step();
        }
        return Velmora::TrainController::IsInitialized();
    }

    [[nodiscard]] Velmora::SaveDataManager& Save() { return *Velmora::SaveDataManager::Instance(); }
    [[nodiscard]] Velmora::GameManager* Game() { return Velmora::GameManager::Instance(); }
    template <class T> [[nodiscard]] T* Find() { return world->FindFirstObjectByType<T>(); }
    [[nodiscard]] Velmora::TrainController* Train() { return Find<Velmora::TrainController>(); }
    [[nodiscard]] Velmora::WagonManager* Chain() { return Find<Velmora::WagonManager>(); }
    [[nodiscard]] Velmora::ResourceStack* Load() { return Find<Velmora::ResourceWagon>()->ResourcesStack(); }
    [[nodiscard]] Velmora::GoldStack* Pile() { return Find<Velmora::GoldStack>(); }

    [[nodiscard]] std::vector<int> UnitLevels()
    {
        std::vector<int> levels;
        for (const Velmora::UnitWagon* unit : Train()->GetUnitWagons())
        {
            levels.push_back(unit->GetLevel());
        }
        return levels;
    }
    [[nodiscard]] std::vector<int> SavedLevels()
    {
        std::vector<int> levels;
        for (const Velmora::UnitWagonData& data :
             Save().GetUnitWagonsData().value_or(std::vector<Velmora::UnitWagonData>{}))
        {
            levels.push_back(data.Level);
        }
        return levels;
    }
    [[nodiscard]] int EventCount(std::string_view name) const
    {
        return static_cast<int>(
            std::count_if(analytics->events.begin(), analytics->events.end(),
                          [name](const FakeAnalyticsClient::LoggedEvent& e) { return e.name == name; }));
    }

    // A pooled piece standing at a world position, as a rail would hand it over.
    engine::Transform* SpawnPiece(engine::Vector3 position)
    {
        auto* piece = Velmora::PoolManager::Instance()->Spawn<Velmora::CollectableResource>("DroppedResource");
        piece->GetTransform().SetPosition(position);
        return &piece->GetTransform();
    }

    // Puts the standing locomotive on the rail beside a house (the cell west of it on level 2), or far from both.
    void PlaceLocomotive(engine::Vector3 position) { Train()->GetTransform().SetPosition(position); }
    static constexpr engine::Vector3 BesideSellHouse{12.0f, 0.55f, -18.0f};
    static constexpr engine::Vector3 BesideShop{24.0f, 0.55f, -18.0f};
    static constexpr engine::Vector3 AwayFromHouses{18.0f, 0.55f, -12.0f};

    TestWorld world;
    ScriptedInput input{world};
    FakeAnalyticsClient* analytics = nullptr;
};
} // namespace testing_support
