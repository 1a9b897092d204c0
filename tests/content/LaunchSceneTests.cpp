/*
 * Checks the save and pool managers that the launch scene sets up to outlive it. The first test
 * looks at their order, persistence and filled pools after one load; the second loads the scene
 * again and expects the new copies to be refused while the first instances keep their contents.
 */
#include "content/LaunchScene.h"
#include "content/Scenes.h"
#include "game/foundation/PoolManager.h"
#include "game/save_system/SaveDataManager.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
using testing_support::TestWorld;
using Velmora::PoolManager;
using Velmora::SaveDataManager;

TEST(LaunchScene, HoldsThePersistentManagersInOrder)
{
    TestWorld world;
    content::RegisterScenes(world.World());
    world.LoadAndStep(content::LaunchScene::BuildIndex);

    SaveDataManager* save = SaveDataManager::Instance();
    PoolManager* pools = PoolManager::Instance();
    ASSERT_NE(save, nullptr);
    ASSERT_NE(pools, nullptr);
    // A lower serial means the save manager was created first, ahead of the pools.
    EXPECT_LT(save->Serial(), pools->Serial());
    EXPECT_TRUE(save->GetGameObject().IsPersistent());
    EXPECT_TRUE(pools->GetGameObject().IsPersistent());
    for (const char* key : {"DroppedResource", "HitVFX", "DestroyVFX"})
    {
        EXPECT_TRUE(pools->HasPool(key)) << key;
    }
    // With nothing taken out yet, the available count is the full prewarmed size of the pool.
    EXPECT_EQ(pools->FindPool<Velmora::DroppedResourcePiece>("DroppedResource")->AvailableCount(), 800u);
    EXPECT_EQ(pools->FindPool<Velmora::AutoReturnHandler>("DestroyVFX")->AvailableCount(), 20u);
    EXPECT_TRUE(pools->poolsParent->IsChildOf(pools->GetTransform()));
    EXPECT_TRUE(world.Log().Lines().empty());
}

TEST(LaunchScene, LoadingItAgainKeepsTheFirstManagers)
{
    TestWorld world;
    content::RegisterScenes(world.World());
    world.LoadAndStep(content::LaunchScene::BuildIndex);
    SaveDataManager* save = SaveDataManager::Instance();
    PoolManager* pools = PoolManager::Instance();
    // The reload builds the scene's managers a second time; each duplicate logs one message and
    // gives way to the persistent instance.
    world.LoadAndStep(content::LaunchScene::BuildIndex);
    world.Step();
    EXPECT_EQ(SaveDataManager::Instance(), save);
    EXPECT_EQ(PoolManager::Instance(), pools);
    EXPECT_EQ(world.Log().Count("Trying to create a second instance of SaveDataManager"), 1);
    EXPECT_EQ(world.Log().Count("Trying to create a second instance of PoolManager"), 1);
    EXPECT_EQ(world->FindObjectsByType<PoolManager>().size(), 1u);
    // Still 20 and not 40: the refused pool manager added nothing to the surviving pools.
    EXPECT_EQ(pools->FindPool<Velmora::AutoReturnHandler>("HitVFX")->AvailableCount(), 20u);
}
} // namespace
