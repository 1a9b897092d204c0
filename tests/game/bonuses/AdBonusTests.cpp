/*
 * Covers the life of a timed or instant bonus: creation from a table by type, activation, counting
 * down, extension and the single end notification. Before activation the remaining time reads -1
 * and counting down leaves it alone; OnActivated sets it to the full duration. Tests of the table
 * values go through Create, while those of the clock build a bonus directly with the numbers they
 * need. Ended is raised by one bonus, whereas Activated is shared by the class and passes the
 * bonus along.
 */
#include "game/bonuses/AdBonus.h"
#include "game/economy/GameManager.h"
#include "game/save_system/SaveDataManager.h"
#include "tests/game/save_system/CipherKeyEnvironment.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
using Velmora::AdBonus;
using Velmora::AdBonusType;

TEST(AdBonus, EveryTypeIsCreatedFromTheTableAndWaitsForActivation)
{
    struct Case
    {
        AdBonusType type;
        float duration;
        float value;
        bool timed;
    };
    // Without a game manager the instant-gold amount has no price to scale: 5 x 0.
    const Case cases[] = {
        {AdBonusType::SpeedBoost, 120.0f, 2.0f, true},   {AdBonusType::StrengthBoost, 60.0f, 2.0f, true},
        {AdBonusType::InstantGold, 0.0f, 0.0f, false},   {AdBonusType::FreeCart, 0.0f, 0.0f, false},
        {AdBonusType::TripleIncome, 120.0f, 3.0f, true},
    };
    testing_support::TestWorld world;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        const std::shared_ptr<AdBonus> bonus = AdBonus::Create(c.type);
        EXPECT_EQ(bonus->BonusType(), c.type);
        EXPECT_FLOAT_EQ(bonus->BonusDuration(), c.duration);
        EXPECT_FLOAT_EQ(bonus->BonusValue(), c.value);
        EXPECT_EQ(bonus->IsTimeBonus(), c.timed);
        EXPECT_FLOAT_EQ(bonus->CurrentBonusTime(), -1.0f);
        EXPECT_EQ(bonus->GetTimeLeftDescription(), "00:00");
        // Not yet activated: counting down does nothing.
        bonus->UpdateTime(1.0f);
        EXPECT_FLOAT_EQ(bonus->CurrentBonusTime(), -1.0f);
    }
}

TEST(AdBonus, TheInstantGoldAmountIsFixedWhenTheOfferIsMade)
{
    // Declared before the world, so it is in place when the save manager wakes and is destroyed
    // only after the world.
    testing_support::CipherKeyEnvironment key{std::string("Pq7&Lm3!Tv9@Hw2%")};
    testing_support::TestWorld world;
    auto* save = world->CreateGameObject("Save")->AddComponent<Velmora::SaveDataManager>();
    world->CreateGameObject("GameManager")->AddComponent<Velmora::GameManager>();
    world.Step(1);
    (void)save->CurrentGold();
    // Speed level 3 (next upgrade 90) and capacity level 2 (next upgrade 60): 5 x 90.
    save->AddGold(1000);
    // Two speed upgrades lead from level 1 to 3 and one capacity upgrade from 1 to 2. The dearer
    // next price counts: 90 beats 60, and 5 x 90 = 450.
    save->OnSpeedUpgraded();
    save->OnSpeedUpgraded();
    save->OnCapacityUpgraded();
    const std::shared_ptr<AdBonus> bonus = AdBonus::Create(AdBonusType::InstantGold);
    EXPECT_FLOAT_EQ(bonus->BonusValue(), 450.0f);
    // A further upgrade after the offer must not move the amount, since it was computed in Create.
    save->OnSpeedUpgraded();
    EXPECT_FLOAT_EQ(bonus->BonusValue(), 450.0f);
}

TEST(AdBonus, TheRemainingTimeReadsAsMinutesAndSeconds)
{
    struct Case
    {
        float remaining;
        const char* text;
    };
    // Seconds are cut, not rounded, so 119.5 reads 01:59. Minutes do not roll over into hours, as
    // 3600 shows, and a negative remainder reads as 00:00.
    const Case cases[] = {{119.5f, "01:59"},  {60.0f, "01:00"}, {59.99f, "00:59"}, {0.4f, "00:00"},
                          {3600.0f, "60:00"}, {0.0f, "00:00"},  {-3.0f, "00:00"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.remaining);
        AdBonus bonus(AdBonusType::SpeedBoost, 7200.0f, 2.0f);
        bonus.OnActivated();
        // Sets the remaining time through a negative extension: for 119.5 the clock starts at 7200
        // and is moved by -7080.5.
        bonus.ExtendBonusDuration(c.remaining - 7200.0f);
        EXPECT_EQ(bonus.GetTimeLeftDescription(), c.text);
    }
}

TEST(AdBonus, ABonusEndsOnceWhenItsTimeRunsOut)
{
    AdBonus bonus(AdBonusType::StrengthBoost, 60.0f, 2.0f);
    int ended = 0;
    engine::Subscription join = bonus.Ended.Join([&](AdBonusType type) {
        EXPECT_EQ(type, AdBonusType::StrengthBoost);
        ++ended;
    });
    bonus.OnActivated();
    EXPECT_FLOAT_EQ(bonus.CurrentBonusTime(), 60.0f);
    EXPECT_FLOAT_EQ(bonus.GetBonusProgress(), 1.0f);
    bonus.UpdateTime(59.99f);
    EXPECT_EQ(ended, 0);
    bonus.UpdateTime(0.5f);
    // The overshoot is kept, not clamped to zero: 60 - 59.99 - 0.5 = -0.49.
    EXPECT_NEAR(bonus.CurrentBonusTime(), -0.49f, 1e-3f);
    EXPECT_EQ(ended, 1);
    // Once the time has run out, further updates change nothing, which is what keeps Ended from
    // being raised again.
    bonus.UpdateTime(0.5f);
    EXPECT_NEAR(bonus.CurrentBonusTime(), -0.49f, 1e-3f);
    EXPECT_EQ(ended, 1);
}

TEST(AdBonus, ExtendingAddsToTheDurationAndTheRemainingTime)
{
    AdBonus bonus(AdBonusType::SpeedBoost, 120.0f, 2.0f);
    bonus.OnActivated();
    bonus.UpdateTime(90.0f);
    bonus.ExtendBonusDuration(120.0f);
    // After 90 of 120 seconds 30 remain, and 30 + 120 = 150. The total duration grows too, from
    // 120 to 240.
    EXPECT_FLOAT_EQ(bonus.CurrentBonusTime(), 150.0f);
    EXPECT_FLOAT_EQ(bonus.BonusDuration(), 240.0f);
    EXPECT_EQ(bonus.GetBonusDurationInMinutes(), 4);
    // 90 seconds are 1.5 minutes and give 2, so the whole minutes are not simply cut off.
    EXPECT_EQ(AdBonus(AdBonusType::SpeedBoost, 90.0f, 2.0f).GetBonusDurationInMinutes(), 2);
    EXPECT_EQ(AdBonus(AdBonusType::StrengthBoost, 60.0f, 2.0f).GetBonusDurationInMinutes(), 1);
}

TEST(AdBonus, ActivationIsAnnouncedToTheWholeClassWithTheBonus)
{
    testing_support::TestWorld world;
    const std::shared_ptr<AdBonus> bonus = AdBonus::Create(AdBonusType::TripleIncome);
    std::shared_ptr<AdBonus> received;
    engine::Subscription join = AdBonus::Activated->Join([&](const std::shared_ptr<AdBonus>& b) { received = b; });
    bonus->OnActivated();
    // Compares the pointers: listeners receive this very bonus, not a copy with equal values.
    EXPECT_EQ(received, bonus);
    EXPECT_FLOAT_EQ(bonus->CurrentBonusTime(), 120.0f);
}
} // namespace
