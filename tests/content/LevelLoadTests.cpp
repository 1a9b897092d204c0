/*
 * Puts pieces on the resource load and coins on the gold pile, then sells, spends or restores them
 * and checks slots, saved counts and timing. Each scene is first stepped until its restore has
 * run, because the stacks are filled from the save during that time. Saved counts change as soon
 * as a piece is registered or removed, while the visible pieces travel over the following
 * simulated seconds. The tests therefore check the numbers straight after a call, then step the
 * world to just before or just after a known moment of the animation.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "tests/content/TrainSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using engine::Vector3;
using testing_support::TrainScene;

constexpr Vector3 OnTheRail{12.0f, 0.6f, -14.0f};

// Compares each axis on its own with a tolerance of 1e-4, wide enough for expected values rounded
// to four decimals such as 0.1299.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// A level scene whose restore has run, with the tutorial out of the way.
struct RestoredScene
{
    TrainScene scene{[](Velmora::SaveDataManager& save) { save.OnTutorialFinished(); }};
    // EXPECT is used because the fatal ASSERT macros cannot be used in a constructor. A failed
    // restore is reported, but the test body still runs.
    RestoredScene() { EXPECT_TRUE(scene.WaitForRestore()); }

    // Registers all pieces without stepping the world, so on return every landing is still under
    // way.
    void Fill(int pieces)
    {
        for (int i = 0; i < pieces; ++i)
        {
            scene.Load()->RegisterItem(scene.SpawnPiece(OnTheRail));
        }
    }
    // A returned piece is switched off, not destroyed, so pointers kept by a test can still be
    // asked after a sale.
    [[nodiscard]] static bool InPool(const engine::Transform& piece) { return !piece.GetGameObject().ActiveSelf(); }
};

// The column is index % 3, the row (index / 3) % 3 and the layer index / 9, with 0.2 between
// neighbours and x and z centred on 0. Index 22 is place 4 of layer 2: the middle, at height 0.5 +
// 2 * 0.2 = 0.9.
TEST(ResourceLoad, PiecesStackInSquareLayersOfNine)
{
    RestoredScene restored;
    const Velmora::ResourceStack* load = restored.scene.Load();
    struct Case
    {
        int index;
        Vector3 slot;
    };
    const Case cases[] = {{0, {-0.2f, 0.5f, -0.2f}}, {1, {0.0f, 0.5f, -0.2f}},  {4, {0.0f, 0.5f, 0.0f}},
                          {8, {0.2f, 0.5f, 0.2f}},   {9, {-0.2f, 0.7f, -0.2f}}, {22, {0.0f, 0.9f, 0.0f}}};
    for (const Case& c : cases)
    {
        ExpectNear(load->GetLocalTargetPosition(c.index), c.slot, std::to_string(c.index).c_str());
    }
}

TEST(ResourceLoad, ACollectedPieceJumpsOntoItsSlotAndIsCountedInTheSave)
{
    RestoredScene restored;
    TrainScene& scene = restored.scene;
    Velmora::ResourceStack* load = scene.Load();
    Velmora::ResourceWagon* wagon = scene.Find<Velmora::ResourceWagon>();
    // Preset to false so that the true expected below can only come from registering pieces.
    wagon->CanSell = false;
    restored.Fill(10);
    // The save counts a piece when it is registered, not when it lands; no time has passed yet.
    EXPECT_EQ(scene.Save().ResourcesStack()->CurrentStackSize, 10);
    EXPECT_TRUE(wagon->CanSell);
    EXPECT_EQ(load->RunningJumpTweens(), 10);
    // The random delay is at most 0.3 s and the jump 0.5 s.
    scene.world.StepSeconds(0.85f);
    EXPECT_EQ(load->RunningJumpTweens(), 0);
    // Index 9 is the first place of the second layer, so this also shows that the height steps up
    // after nine pieces.
    engine::Transform* tenth = load->StackedItems()[9].Get();
    EXPECT_EQ(tenth->Parent(), &load->GetTransform());
    ExpectNear(tenth->LocalPosition(), {-0.2f, 0.7f, -0.2f}, "tenth piece");
    ExpectNear(tenth->LocalScale(), {0.2f, 0.2f, 0.2f}, "scale");
}

// Of 25 pieces only indices 0 to 19 fly. The five newest, 20 to 24, go back to the pool at once
// but are paid for like the others.
TEST(ResourceLoad, ASaleFliesTwentyPiecesToTheHouseNewestFirstAndPaysForAll)
{
    RestoredScene restored;
    TrainScene& scene = restored.scene;
    Velmora::ResourceStack* load = scene.Load();
    restored.Fill(25);
    scene.world.StepSeconds(0.85f);
    // The pointers are copied first because the sale empties StackedItems().
    std::vector<engine::Transform*> pieces;
    for (const auto& piece : load->StackedItems())
    {
        pieces.push_back(piece.Get());
    }
    const int gold = scene.Save().CurrentGold();
    int completed = 0;
    const Vector3 house{13.0f, 0.55f, -18.0f};
    load->RemoveItem(house, [&completed] { ++completed; });

    // The completion runs inside the RemoveItem call, before any piece has arrived at the house.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(scene.Save().CurrentGold(), gold + 25);
    EXPECT_EQ(scene.Save().ResourcesStack()->CurrentStackSize, 0);
    EXPECT_TRUE(load->StackedItems().empty());
    for (int i = 20; i < 25; ++i)
    {
        EXPECT_TRUE(RestoredScene::InPool(*pieces[static_cast<std::size_t>(i)])) << i;
        // Nothing drives a returned piece any more.
        EXPECT_EQ(engine::Tweens::Kill(*pieces[static_cast<std::size_t>(i)]), 0) << i;
    }
    for (int i = 0; i < 20; ++i)
    {
        EXPECT_FALSE(RestoredScene::InPool(*pieces[static_cast<std::size_t>(i)])) << i;
        // Flying pieces are detached from the load, so they do not move along with the wagon.
        EXPECT_EQ(pieces[static_cast<std::size_t>(i)]->Parent(), nullptr) << i;
    }
    // Piece 19 leaves first and lands after 0.4 s; piece 0 leaves 0.19 s later.
    scene.world.StepSeconds(0.42f);
    // At 0.42 s the first piece has landed, while the last one needs 0.19 + 0.4 = 0.59 s.
    EXPECT_TRUE(RestoredScene::InPool(*pieces[19]));
    EXPECT_FALSE(RestoredScene::InPool(*pieces[0]));
    // 0.62 s in total, just past the last landing.
    scene.world.StepSeconds(0.2f);
    for (int i = 0; i < 20; ++i)
    {
        EXPECT_TRUE(RestoredScene::InPool(*pieces[static_cast<std::size_t>(i)])) << i;
    }
}

TEST(ResourceLoad, ASaleDuringTheLandingsEndsThemAndTheFullLoadIsStillRefreshedLater)
{
    RestoredScene restored;
    TrainScene& scene = restored.scene;
    Velmora::ResourceStack* load = scene.Load();
    restored.Fill(3);
    ASSERT_EQ(load->RunningJumpTweens(), 3);
    load->RemoveItem({13.0f, 0.55f, -18.0f});
    // The sale has to stop the running jumps and reset their count itself. A jump that ended later
    // and counted down again would take the number below 0.
    EXPECT_EQ(load->RunningJumpTweens(), 0);
    scene.world.StepSeconds(1.0f);
    EXPECT_EQ(load->RunningJumpTweens(), 0);

    // A later full load: once its last landing ends, the count is back at 0, so the final refresh can run.
    const int capacity = scene.Save().ResourcesStack()->MaxStackSize;
    restored.Fill(capacity);
    EXPECT_TRUE(load->IsStackFull());
    scene.world.StepSeconds(0.85f);
    EXPECT_EQ(load->RunningJumpTweens(), 0);
}

// Selling nothing still runs the completion and closes CanSell, so a caller waiting for the sale
// goes on. Gold and the input lock stay as they were.
TEST(ResourceLoad, AnEmptySaleStillCompletesButChangesNothing)
{
    RestoredScene restored;
    TrainScene& scene = restored.scene;
    const int gold = scene.Save().CurrentGold();
    // The lock is preset to closed, since only then would a sale that wrongly opens it be noticed.
    scene.Train()->_stopInputs = true;
    Velmora::ResourceWagon* wagon = scene.Find<Velmora::ResourceWagon>();
    ASSERT_TRUE(wagon->CanSell);
    int completed = 0;
    wagon->SellResources(scene.Find<Velmora::SellHouse>(), [&completed] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(wagon->CanSell);
    EXPECT_EQ(scene.Save().CurrentGold(), gold);
    EXPECT_TRUE(scene.Train()->_stopInputs);
}

TEST(ResourceLoad, TheLoadIsRebuiltFromTheSaveAtLevelStart)
{
    // The empty save matters too: with nothing to rebuild, the load must still be unlocked and the
    // wagon able to sell.
    for (const int saved : {0, 12})
    {
        TrainScene scene([saved](Velmora::SaveDataManager& save) {
            save.OnTutorialFinished();
            save.SetResourcesStackSize(saved);
        });
        ASSERT_TRUE(scene.WaitForRestore());
        Velmora::ResourceStack* load = scene.Load();
        ASSERT_EQ(load->StackedItems().size(), static_cast<std::size_t>(saved));
        EXPECT_FALSE(load->IsLocked());
        EXPECT_TRUE(scene.Find<Velmora::ResourceWagon>()->CanSell);
        EXPECT_EQ(load->RunningJumpTweens(), 0);
        if (saved > 0)
        {
            ExpectNear(load->StackedItems()[9]->LocalPosition(), {-0.2f, 0.7f, -0.2f}, "rebuilt tenth piece");
        }
    }
}

TEST(GoldPile, CoinsLieInRingsOfSix)
{
    RestoredScene restored;
    const Velmora::GoldStack* pile = restored.scene.Pile();
    ExpectNear(pile->GetLocalTargetPosition(0), {0.15f, 0.5f, 0.0f}, "0");
    ExpectNear(pile->GetLocalTargetPosition(1), {0.075f, 0.5f, 0.1299f}, "1");
    ExpectNear(pile->GetLocalTargetPosition(6), {0.15f, 0.7f, 0.0f}, "6");
    ExpectNear(pile->StackedItems()[6]->LocalPosition(), {0.15f, 0.7f, 0.0f}, "restored 6");
}

TEST(GoldPile, ASpendThrowsAFifthOfThePileAtTheTarget)
{
    struct Case
    {
        int coins;
        int goldLeft;
        int minSent;
        int maxSent;
        int left;
    };
    // The number thrown is a fifth rounded up: 7 / 5 gives 2, 3 / 5 gives 1 and 16 / 5 gives 4.
    // The last case has a range because the number of fresh coins is not fixed.
    const Case cases[] = {
        {7, 10, 2, 2, 5},
        {3, 10, 1, 1, 2},
        {16, 10, 4, 4, 12},
        // Paying the last gold throws the whole pile; an empty pile still throws a few fresh coins.
        {7, 0, 7, 7, 0},
        {0, 10, 3, 6, 0},
    };
    for (const Case& c : cases)
    {
        TrainScene scene([&c](Velmora::SaveDataManager& save) {
            save.OnTutorialFinished();
            save.SetGoldStackSize(c.coins);
        });
        ASSERT_TRUE(scene.WaitForRestore());
        Velmora::SaveDataManager& save = scene.Save();
        // Gold is spent before the throw, because what is left decides the outcome: with 7 coins,
        // 10 gold left throws two and 0 gold left throws all. The spend alone takes no coin off
        // the pile.
        ASSERT_TRUE(save.TrySpendGold(save.CurrentGold() - c.goldLeft));
        Velmora::GoldStack* pile = scene.Pile();
        ASSERT_EQ(pile->StackedItems().size(), static_cast<std::size_t>(c.coins));
        // Every coin carries one disc.
        const auto coinsInScene = [&scene] {
            // Coins already marked for destruction are skipped, so a spent coin stops counting as
            // soon as it is given up.
            int count = 0;
            for (const engine::MeshRenderer* disc : scene.world->FindObjectsByType<engine::MeshRenderer>())
            {
                const engine::Transform* coin = disc->GetTransform().Parent();
                count += coin != nullptr && coin->GetGameObject().Name() == "Coin" &&
                                 !coin->GetGameObject().IsDestroyPending()
                             ? 1
                             : 0;
            }
            return count;
        };
        const int before = coinsInScene();
        const Vector3 target{18.0f, 0.55f, -12.0f};
        pile->RemoveItem(target);
        // Coins that left the pile plus coins newly made. With 7 coins, of which two are taken
        // off: 7 - 7 + 7 - 5 = 2. With an empty pile and three fresh coins: 3 - 0 + 0 - 0 = 3.
        const int flying = coinsInScene() - before + c.coins - static_cast<int>(pile->StackedItems().size());
        EXPECT_GE(flying, c.minSent) << c.coins;
        EXPECT_LE(flying, c.maxSent) << c.coins;
        EXPECT_EQ(pile->StackedItems().size(), static_cast<std::size_t>(c.left)) << c.coins;
        EXPECT_EQ(save.GoldStack()->CurrentStackSize, c.left) << c.coins;
        // A spent coin is gone no earlier than 1.55 s and no later than 0.25 s + 1.95 s after the spend.
        scene.world.StepSeconds(1.5f);
        // The expected number is the count right after the spend, so no coin may have vanished by
        // 1.5 s.
        EXPECT_EQ(coinsInScene(), before + c.left - c.coins + flying) << c.coins;
        scene.world.StepSeconds(0.75f);
        // 2.25 s is past the latest end of 2.2 s, which leaves only the coins still on the pile.
        EXPECT_EQ(coinsInScene(), c.left) << c.coins;
    }
}

TEST(GoldPile, ACoinShowerLandsOnThePileAndACleanPileRefusesCoins)
{
    RestoredScene restored;
    TrainScene& scene = restored.scene;
    Velmora::GoldStack* pile = scene.Pile();
    engine::Transform* coin =
        scene.world->Instantiate(pile->_goldTemplate, Vector3{18.0f, 0.55f, -12.0f}, engine::Quaternion::Identity());
    pile->ScatterThenRegister(coin);
    // A scattered coin joins the pile only after its bounces; until then the 16 restored coins are
    // all it holds.
    EXPECT_EQ(pile->StackedItems().size(), 16u);
    // At most 0.3 s of delay and 1.5 s of bounces.
    scene.world.StepSeconds(1.85f);
    ASSERT_EQ(pile->StackedItems().size(), 17u);
    EXPECT_EQ(coin->Parent(), &pile->GetTransform());
    EXPECT_EQ(scene.Save().GoldStack()->CurrentStackSize, 17);
    scene.world.StepSeconds(0.85f);
    ExpectNear(coin->LocalPosition(), pile->GetLocalTargetPosition(16), "landed");

    // Clear() empties the pile but leaves the saved count alone, and afterwards the pile takes no
    // coins. The late coin therefore gets no parent and the save stays at 17.
    pile->Clear();
    EXPECT_TRUE(pile->StackedItems().empty());
    engine::Transform* late =
        scene.world->Instantiate(pile->_goldTemplate, Vector3{18.0f, 0.55f, -12.0f}, engine::Quaternion::Identity());
    pile->RegisterItem(late);
    pile->RemoveItem({18.0f, 0.55f, -12.0f});
    EXPECT_TRUE(pile->StackedItems().empty());
    EXPECT_EQ(late->Parent(), nullptr);
    EXPECT_EQ(scene.Save().GoldStack()->CurrentStackSize, 17);
}
TEST(ResourceLoad, ACapacityUpgradePopsTheWagonBackToItsRestScale)
{
    RestoredScene restored;
    TrainScene& scene = restored.scene;
    Velmora::ResourceWagon* wagon = scene.Find<Velmora::ResourceWagon>();
    const Vector3 rest = wagon->InitialModelScale();
    // The model is distorted first, so ending at the rest scale shows that the pop aims at the
    // stored scale and not at the one it started from.
    wagon->_model->SetLocalScale({0.3f, 2.0f, 0.3f});
    wagon->IncreaseCapacity();
    EXPECT_EQ(wagon->_model->LocalScale(), Vector3::Zero());
    EXPECT_TRUE(wagon->_upgradeVFX->IsPlaying());
    scene.world.StepSeconds(0.3f);
    // The pop overshoots: at 0.3 s the model is larger than at rest, and by 0.55 s it has settled.
    EXPECT_GT(wagon->_model->LocalScale().x, rest.x);
    scene.world.StepSeconds(0.25f);
    ExpectNear(wagon->_model->LocalScale(), rest, "rest scale");
}
} // namespace
