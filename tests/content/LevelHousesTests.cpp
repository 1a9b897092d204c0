/*
 * Checks the sell house and the wagon shop by placing the locomotive beside or away from them and
 * stepping the world, then reading gold, coin pile, wagon levels and the shop's bar. HouseScene
 * prepares the save, waits for the train to be restored and parks the locomotive away from both
 * houses, so each test decides when the first visit happens. Placing the locomotive has no checked
 * effect until frames have been stepped. Sales and purchases start at once or after a fill, but
 * their animations run on for seconds, which explains the long waits.
 */
#include "engine/render/ParticleEffect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/interface/ProgressBar.h"
#include "tests/content/TrainSceneFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using engine::Vector3;
using testing_support::TrainScene;
using Velmora::ProgressBar;
using Velmora::SellHouse;
using Velmora::UpgradeHouse;

constexpr Vector3 OnTheRail{12.0f, 0.6f, -14.0f};

// A restored level 2 with the locomotive standing far from both houses.
struct HouseScene
{
    // A negative gold value keeps the saved amount. Otherwise the surplus is spent: from 100,
    // asking for 40 spends 60.
    explicit HouseScene(bool tutorialFinished = true, int gold = -1)
        : scene([tutorialFinished, gold](Velmora::SaveDataManager& save) {
              if (tutorialFinished)
              {
                  save.OnTutorialFinished();
              }
              if (gold >= 0)
              {
                  (void)save.TrySpendGold(save.CurrentGold() - gold);
              }
          })
    {
        // Google Test's fatal ASSERT macros cannot be used in a constructor, so a failed restore
        // is recorded here and the test body still runs.
        EXPECT_TRUE(scene.WaitForRestore());
        scene.PlaceLocomotive(TrainScene::AwayFromHouses);
        scene.world.Step(2);
    }

    // Registers the pieces with the load directly, so no driving or collecting is needed. They may
    // still be moving into place afterwards, which is why some tests wait a second before they
    // sell.
    void Load(int pieces)
    {
        for (int i = 0; i < pieces; ++i)
        {
            scene.Load()->RegisterItem(scene.SpawnPiece(OnTheRail));
        }
    }
    [[nodiscard]] ProgressBar& Bar() { return *scene.Find<UpgradeHouse>()->_progressBar.Get(); }
    [[nodiscard]] float BarAlpha() { return Bar()._canvasGroup->Alpha(); }

    TrainScene scene;
};

TEST(SellHouse, AStoppedLocomotiveSellsTheLoadAndCoinsRainIntoThePile)
{
    HouseScene houses;
    TrainScene& scene = houses.scene;
    houses.Load(12);
    scene.world.StepSeconds(1.0f);
    const int gold = scene.Save().CurrentGold();
    SellHouse* house = scene.Find<SellHouse>();
    scene.PlaceLocomotive(TrainScene::BesideSellHouse);
    scene.world.Step(2);
    // Each piece brings one gold, 12 in all, and it is credited within two frames, long before the
    // coins land. The coins are for show and add nothing to the balance.
    EXPECT_EQ(scene.Save().CurrentGold(), gold + 12);
    EXPECT_TRUE(house->IsContinuousSellBlocked());
    EXPECT_TRUE(house->_coinVFX->IsPlaying());
    EXPECT_FALSE(scene.Find<Velmora::ResourceWagon>()->CanSell);
    // The squash (0.6 s), the shower (up to 1.8 s) and the landing jumps (up to 0.8 s).
    scene.world.StepSeconds(3.4f);
    // The three phases add up to at most 3.2 s, so after 3.4 s the count is final: the 16 coins
    // the pile starts with plus 10 to 15 from the shower.
    const auto coins = scene.Pile()->StackedItems().size();
    EXPECT_GE(coins, 16u + 10u);
    EXPECT_LE(coins, 16u + 15u);
    EXPECT_EQ(scene.Save().GoldStack()->CurrentStackSize, static_cast<int>(coins));
    const Vector3 scale = house->GetModel()->LocalScale();
    EXPECT_NEAR(scale.x, 1.0f, 1e-5f);
    EXPECT_NEAR(scale.y, 1.0f, 1e-5f);
    // No second sale without a new piece.
    EXPECT_EQ(scene.Save().CurrentGold(), gold + 12);
}

TEST(SellHouse, SalesAreAtLeastOneSecondOfRealTimeApartAtAnyGameSpeed)
{
    for (const float timeScale : {0.25f, 1.0f, 4.0f})
    {
        HouseScene houses;
        TrainScene& scene = houses.scene;
        scene.world.SetTimeScale(timeScale);
        scene.PlaceLocomotive(TrainScene::BesideSellHouse);
        std::vector<double> sales;
        int gold = scene.Save().CurrentGold();
        for (int frame = 0; frame < 60 * 3; ++frame)
        {
            // A piece arrives every frame, so only the interval holds the next sale back.
            houses.Load(1);
            scene.world.Step();
            if (scene.Save().CurrentGold() != gold)
            {
                gold = scene.Save().CurrentGold();
                // Real time is recorded in seconds, converted from microseconds, because the
                // interval must not stretch or shrink with the time scale set above.
                sales.push_back(static_cast<double>(scene.world->RealTimeUs()) * 1e-6);
            }
        }
        ASSERT_GE(sales.size(), 2u) << timeScale;
        for (std::size_t i = 1; i < sales.size(); ++i)
        {
            // The lower bound is the rule itself, with a microsecond of tolerance. The upper bound
            // of 1.1 s shows that the next sale follows promptly once the interval is over.
            EXPECT_GE(sales[i] - sales[i - 1], 1.0 - 1e-6) << timeScale;
            EXPECT_LT(sales[i] - sales[i - 1], 1.1) << timeScale;
        }
    }
}

TEST(SellHouse, NoSaleWhileTheLocomotiveDrivesThroughOrTheTutorialHoldsItBack)
{
    {
        HouseScene houses;
        TrainScene& scene = houses.scene;
        houses.Load(5);
        const int gold = scene.Save().CurrentGold();
        // The press is not released, so the train is still driving when it is placed beside the
        // house. Position alone must not trigger a sale.
        scene.input.Press(0, {540.0f, 1200.0f});
        scene.world.Step();
        ASSERT_TRUE(scene.Train()->IsMoving());
        scene.PlaceLocomotive(TrainScene::BesideSellHouse);
        scene.world.StepSeconds(0.5f);
        EXPECT_EQ(scene.Save().CurrentGold(), gold) << "driving through";
    }
    {
        // A new game: selling waits for the tutorial's sell step.
        HouseScene houses(false);
        TrainScene& scene = houses.scene;
        houses.Load(5);
        const int gold = scene.Save().CurrentGold();
        scene.PlaceLocomotive(TrainScene::BesideSellHouse);
        scene.world.StepSeconds(1.5f);
        EXPECT_EQ(scene.Save().CurrentGold(), gold) << "tutorial";
        EXPECT_EQ(scene.Save().ResourcesStack()->CurrentStackSize, 5);
    }
}

TEST(SellHouse, TheTutorialHookIsUsedOnceTheTutorialHasReachedTheSellStep)
{
    struct Case
    {
        const char* name;
        bool finished;
        int step;
        int passAfterReturn;
    };
    // The last value is the pass count after the second stop. The first stop leaves it at 0 and
    // driving away makes it 1. Returning raises it to 2 only when the tutorial is unfinished and
    // at step 3; in the other cases it stays at 1.
    const Case cases[] = {
        {"sell step reached", false, 3, 2},
        {"too early: the hook waits", false, 2, 1},
        {"tutorial finished: no hook", true, 0, 1},
    };
    for (const Case& c : cases)
    {
        HouseScene houses(c.finished);
        TrainScene& scene = houses.scene;
        if (!c.finished)
        {
            scene.Save().SetTutorialStep(c.step);
        }
        SellHouse* house = scene.Find<SellHouse>();
        scene.PlaceLocomotive(TrainScene::BesideSellHouse);
        scene.world.Step(3);
        EXPECT_EQ(house->PassCount(), 0) << c.name;
        scene.PlaceLocomotive(TrainScene::AwayFromHouses);
        scene.world.Step(3);
        EXPECT_EQ(house->PassCount(), 1) << c.name;
        scene.PlaceLocomotive(TrainScene::BesideSellHouse);
        scene.world.Step(3);
        EXPECT_EQ(house->PassCount(), c.passAfterReturn) << c.name;
    }
}

TEST(SellHouse, TheFirstStopOfALevelRunsAnEmptySaleWithItsFullShower)
{
    HouseScene houses;
    TrainScene& scene = houses.scene;
    const int gold = scene.Save().CurrentGold();
    scene.PlaceLocomotive(TrainScene::BesideSellHouse);
    scene.world.StepSeconds(3.5f);
    EXPECT_EQ(scene.Save().CurrentGold(), gold);
    // Nothing was loaded, so gold is unchanged, yet the shower still adds at least 10 coins to the
    // initial 16.
    EXPECT_GE(scene.Pile()->StackedItems().size(), 26u);
}

TEST(SellHouse, TheTutorialPulseTogglesAndRestsAtScaleOne)
{
    HouseScene houses;
    SellHouse* house = houses.scene.Find<SellHouse>();
    house->AnimationForTutorial();
    houses.scene.world.StepSeconds(0.3f);
    EXPECT_GT(house->GetTransform().LocalScale().x, 1.05f);
    // The same call that started the pulse now stops it. The scale must return to exactly one, not
    // merely close to it, or repeated toggling could leave the house resized.
    house->AnimationForTutorial();
    houses.scene.world.StepSeconds(0.3f);
    EXPECT_EQ(house->GetTransform().LocalScale(), Vector3::One());
}

TEST(WagonShop, AHundredGoldBuysTwoWagonsAndTheBarStaysFullWhenTheThirdIsTooDear)
{
    HouseScene houses;
    TrainScene& scene = houses.scene;
    ASSERT_EQ(scene.Save().CurrentGold(), 100);
    ASSERT_EQ(scene.Save().CurrentBoughtWagonCount(), 1);
    UpgradeHouse* shop = scene.Find<UpgradeHouse>();
    EXPECT_EQ(shop->_costText->text, "25");
    scene.PlaceLocomotive(TrainScene::BesideShop);
    scene.world.StepSeconds(0.2f);
    EXPECT_TRUE(houses.Bar().isProgressing());
    EXPECT_NEAR(houses.BarAlpha(), 1.0f, 1e-6f);
    // About 1.6 s after arrival the first purchase is complete: 100 less 25 leaves 75, and the
    // next wagon costs 50.
    scene.world.StepSeconds(1.4f);
    EXPECT_EQ(scene.Save().CurrentGold(), 75);
    EXPECT_EQ(shop->_costText->text, "50");
    // A fifth of 16 is 3.2 and 4 coins leave the pile, so the share is rounded up.
    EXPECT_EQ(scene.Save().GoldStack()->CurrentStackSize, 12) << "a fifth of 16 thrown at the shop";
    scene.world.StepSeconds(5.0f);
    // The second wagon takes 50 and leaves 25, short of the 75 for a third. The first bought wagon
    // merged with the original level 1 wagon into level 2 and the second stays at level 1, hence
    // {2, 1}.
    EXPECT_EQ(scene.Save().CurrentGold(), 25);
    EXPECT_EQ(scene.Save().CurrentBoughtWagonCount(), 3);
    EXPECT_EQ(shop->BoughtShipCount(), 2);
    EXPECT_EQ(shop->_costText->text, "75");
    EXPECT_EQ(scene.UnitLevels(), (std::vector<int>{2, 1}));
    EXPECT_FLOAT_EQ(houses.Bar().progress, 1.0f);
    EXPECT_FALSE(houses.Bar().isProgressing());
    // Gold arriving later does not restart a full bar while the locomotive stays.
    scene.Game()->AddGold(100);
    scene.world.StepSeconds(2.0f);
    EXPECT_EQ(scene.Save().CurrentBoughtWagonCount(), 3);
    scene.PlaceLocomotive(TrainScene::AwayFromHouses);
    scene.world.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(houses.Bar().progress, 0.0f);
    EXPECT_NEAR(houses.BarAlpha(), 0.0f, 1e-6f);
}

TEST(WagonShop, LeavingWhileTheBarFillsCancelsThePurchase)
{
    HouseScene houses;
    TrainScene& scene = houses.scene;
    scene.PlaceLocomotive(TrainScene::BesideShop);
    scene.world.StepSeconds(0.8f);
    ASSERT_TRUE(houses.Bar().isProgressing());
    scene.PlaceLocomotive(TrainScene::AwayFromHouses);
    scene.world.Step(2);
    EXPECT_FALSE(houses.Bar().isProgressing());
    EXPECT_FLOAT_EQ(houses.Bar().progress, 0.0f);
    // Long enough for the interrupted fill to have completed, so an unchanged balance and train
    // prove that it was cancelled and not just hidden.
    scene.world.StepSeconds(1.5f);
    EXPECT_EQ(scene.Save().CurrentGold(), 100);
    EXPECT_EQ(scene.UnitLevels(), (std::vector<int>{1}));
    EXPECT_NEAR(houses.BarAlpha(), 0.0f, 1e-6f);
}

TEST(WagonShop, ATrainThatMovesMergesOrIsFullStartsNoPurchase)
{
    {
        HouseScene houses;
        TrainScene& scene = houses.scene;
        scene.input.Press(0, {540.0f, 1200.0f});
        scene.world.Step();
        scene.PlaceLocomotive(TrainScene::BesideShop);
        scene.world.StepSeconds(0.3f);
        EXPECT_FALSE(houses.Bar().isProgressing()) << "moving";
    }
    {
        HouseScene houses;
        TrainScene& scene = houses.scene;
        // A merge runs from the end of the new wagon's pop (0.7 s) to the end of the re-pop (1.5 s).
        scene.Train()->AddWagonNewSystem(1);
        scene.world.StepSeconds(0.75f);
        ASSERT_TRUE(scene.Train()->IsMerging());
        scene.PlaceLocomotive(TrainScene::BesideShop);
        scene.world.StepSeconds(0.3f);
        EXPECT_FALSE(houses.Bar().isProgressing()) << "merging";
        scene.world.StepSeconds(0.6f);
        EXPECT_FALSE(scene.Train()->IsMerging());
        EXPECT_TRUE(houses.Bar().isProgressing()) << "the merge has ended";
    }
    {
        // Seven wagons: the purchase makes eight, so the restart after it starts nothing.
        std::vector<Velmora::UnitWagonData> saved;
        // Levels 8 down to 2 are all different, so no two of these seven wagons merge and the
        // train stays long enough to reach its limit with one purchase.
        for (int level = 8; level >= 2; --level)
        {
            saved.push_back({level, static_cast<int>(saved.size()) + 2});
        }
        TrainScene full([&saved](Velmora::SaveDataManager& save) {
            save.OnTutorialFinished();
            save.SaveUnitWagonsData(saved);
        });
        ASSERT_TRUE(full.WaitForRestore());
        full.PlaceLocomotive(TrainScene::BesideShop);
        full.world.StepSeconds(5.0f);
        EXPECT_EQ(full.Save().CurrentBoughtWagonCount(), 2);
        EXPECT_TRUE(full.Train()->HasReachedMaxWagons());
        ProgressBar* bar = full.Find<UpgradeHouse>()->_progressBar.Get();
        EXPECT_FALSE(bar->isProgressing()) << "full";
        EXPECT_FLOAT_EQ(bar->progress, 0.0f);
    }
}

TEST(WagonShop, GoldSpentElsewhereDuringTheFillLeavesTheBarFull)
{
    HouseScene houses;
    TrainScene& scene = houses.scene;
    scene.PlaceLocomotive(TrainScene::BesideShop);
    scene.world.StepSeconds(0.5f);
    // Leaves 10 gold, less than the price of 25, after the fill has begun. The balance must
    // therefore be checked again when the bar completes, which ends with a full bar, no wagon and
    // no gold taken.
    ASSERT_TRUE(scene.Save().TrySpendGold(90));
    scene.world.StepSeconds(3.0f);
    EXPECT_EQ(scene.Save().CurrentGold(), 10);
    EXPECT_EQ(scene.UnitLevels(), (std::vector<int>{1}));
    EXPECT_FLOAT_EQ(houses.Bar().progress, 1.0f);
    EXPECT_FALSE(houses.Bar().isProgressing());
}

TEST(WagonShop, TheTutorialStepsAdvanceFromTheShop)
{
    HouseScene houses(false);
    TrainScene& scene = houses.scene;
    ASSERT_EQ(scene.Save().CurrentTutorialStep(), 0);
    scene.PlaceLocomotive(TrainScene::BesideShop);
    scene.world.Step(3);
    EXPECT_EQ(scene.Save().CurrentTutorialStep(), 1);
    scene.world.StepSeconds(2.0f);
    EXPECT_EQ(scene.Save().CurrentGold(), 100) << "no purchase while the buy step runs";

    // Moving the step to 2 by hand lifts the hold while the locomotive is still at the shop. Two
    // purchases, for 25 and 50, then fit into the 6 s, and the tutorial moves on to step 3.
    scene.Save().SetTutorialStep(2);
    scene.world.StepSeconds(6.0f);
    EXPECT_EQ(scene.Find<UpgradeHouse>()->BoughtShipCount(), 2);
    EXPECT_EQ(scene.Save().CurrentTutorialStep(), 3);
}
TEST(SellHouse, AHouseThatIsGoneMidSaleLeavesNoShowerAndNoLateCalls)
{
    HouseScene houses;
    TrainScene& scene = houses.scene;
    houses.Load(6);
    scene.world.StepSeconds(1.0f);
    scene.PlaceLocomotive(TrainScene::BesideSellHouse);
    scene.world.Step(2);
    // Read after the sale has been credited, so the final comparison shows that removing the house
    // neither takes the payment back nor pays it again.
    const int gold = scene.Save().CurrentGold();
    ASSERT_TRUE(scene.Find<SellHouse>()->IsContinuousSellBlocked());
    engine::Destroy(&scene.Find<SellHouse>()->GetGameObject());
    // Outlasts the whole shower of a normal sale. A callback still tied to the destroyed house
    // would add coins to the 16 or log an error within this time.
    scene.world.StepSeconds(3.5f);
    EXPECT_EQ(scene.Pile()->StackedItems().size(), 16u);
    EXPECT_EQ(scene.Save().CurrentGold(), gold);
    EXPECT_EQ(scene.world.Log().CountAt(engine::LogLevel::Error), 0);
}
} // namespace
