/*
 * Checks the manager that holds the player's progress in memory and decides when it reaches the
 * store. The record is loaded by the first getter that needs it; changes then apply in memory at
 * once, while ordinary writes are limited to one in ten seconds, and a pause, a level change or
 * destruction writes regardless. The later tests feed it damaged, foreign or incomplete entries
 * and check that a new game starts without losing the old entry. Tests place entries in the store
 * before the manager's first load and read them back through the cipher.
 */
#include "engine/storage/Base64.h"
#include "engine/storage/PreferenceStore.h"
#include "game/save_system/DESCrypto.h"
#include "game/save_system/SaveDataManager.h"
#include "game/save_system/SaveDataSerializer.h"
#include "tests/game/save_system/CipherKeyEnvironment.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
using testing_support::CipherKeyEnvironment;
using testing_support::TestWorld;
using Velmora::BaseStack;
using Velmora::SaveData;
using Velmora::SaveDataManager;
using Velmora::SaveDataSerializer;
using Velmora::Utility::DESCrypto;

// The exact text of a fresh game: 100 gold, level 2, 1200 resources, a resource stack of at most
// 200 and a gold stack of 16. Comparing whole texts catches a change in any stored field.
const std::string NewGameText = SaveDataSerializer::WriteSave(SaveData::Create(100, 2, 1200, 200, 16));

struct SaveDataManagerTest : ::testing::Test
{
    CipherKeyEnvironment environment;
    TestWorld world{testing_support::SaveTestOptions(true)};

    // Creates the manager on first use, so a test can fill the store beforehand. After a restart
    // the next call makes a new one, and references taken earlier must not be used again.
    SaveDataManager& Manager()
    {
        if (SaveDataManager* existing = SaveDataManager::Instance())
        {
            return *existing;
        }
        return *world->CreateGameObject("SaveDataManager")->AddComponent<SaveDataManager>();
    }
    // The stored record's text, deciphered; none when nothing is stored. Writes still in the background writer
    // are not waited for.
    std::optional<std::string> Stored()
    {
        if (!world->Preferences().HasKey("save"))
        {
            return std::nullopt;
        }
        return DESCrypto::Decrypt(world->Preferences().GetString("save"));
    }
    // The stored record once every write asked for has been made durable.
    std::optional<SaveData> StoredRecord()
    {
        // Waits for the background writer first; without this the entry could still be the
        // previous one, or absent.
        SaveDataManager::FinishWrites();
        const auto text = Stored();
        return text ? SaveDataSerializer::ReadSave(*text).record : std::nullopt;
    }
    // Goes straight to the store, past the manager, so it has an effect only before the manager's
    // first load.
    void Store(const std::string& json) { world->Preferences().SetString("save", DESCrypto::Encrypt(json)); }
    void Wait(float seconds) { world.StepSeconds(seconds, 0.25f); }
    // A stored record of a finished tutorial with the given changes.
    static SaveData Finished() { return SaveData::Create(100, 3, 1400, 200, 16, 2, 6); }
};

TEST_F(SaveDataManagerTest, FirstLaunchHoldsANewGameAndStoresItOnPause)
{
    SaveDataManager& manager = Manager();
    // Asking whether there is a record does not load one; the call to CurrentLevel below does.
    EXPECT_FALSE(manager.HasRecord());
    EXPECT_FALSE(SaveDataManager::IsInitialized());
    EXPECT_EQ(manager.CurrentLevel(), 2);
    EXPECT_TRUE(SaveDataManager::IsInitialized());
    EXPECT_EQ(manager.CurrentGold(), 100);
    EXPECT_EQ(manager.CurrentSceneResource(), 1200);
    // A stack is given as its current size, then its maximum: gold starts at 16 with a maximum of
    // -1, resources at 0 out of 200.
    EXPECT_EQ(*manager.GoldStack(), (BaseStack{16, -1}));
    EXPECT_EQ(*manager.ResourcesStack(), (BaseStack{0, 200}));
    EXPECT_EQ(manager.UnitWagonCount(), 1);
    EXPECT_EQ(manager.GetUnitWagonsData()->at(0), (Velmora::UnitWagonData{1, 2}));
    EXPECT_EQ(manager.CurrentTutorialStep(), 0);
    EXPECT_FALSE(manager.IsTutorialFinished());
    EXPECT_EQ(manager.CurrentLevelData(), nullptr);
    EXPECT_FALSE(manager.IsLevelCompleted());
    // Loading a new game writes nothing by itself.
    EXPECT_EQ(Stored(), std::nullopt);

    world->SetApplicationPaused(true);
    // Nothing waits for the writer here, so the pause must have made the write durable before it
    // returned.
    EXPECT_EQ(Stored(), NewGameText);
    EXPECT_TRUE(world.Log().Lines().empty());
}

TEST_F(SaveDataManagerTest, QueriesBeforeTheFirstLoadNeitherLoadNorChange)
{
    SaveDataManager& manager = Manager();
    // Even zero gold is not enough before the first load, as there is no record yet to compare
    // with.
    EXPECT_FALSE(manager.IsHaveEnoughGold(0));
    EXPECT_EQ(manager.GetUnitWagonsData(), std::nullopt);
    EXPECT_FALSE(manager.TrySpendGold(0));
    manager.AddGold(50);
    manager.OnSpeedUpgraded();
    manager.ProceedToNextLevel(3, 5, 4);
    EXPECT_FALSE(manager.HasRecord());
    EXPECT_FALSE(SaveDataManager::IsInitialized());
    // This getter performs the first load, and the 50 gold added earlier is not in it: changes
    // made without a record are dropped, not queued.
    EXPECT_EQ(manager.CurrentGold(), 100);
    EXPECT_EQ(manager.CurrentSpeedUpgradeLevel(), 1);
}

TEST_F(SaveDataManagerTest, OrdinaryWritesWaitTenSecondsAfterLoad)
{
    SaveDataManager& manager = Manager();
    EXPECT_EQ(manager.CurrentGold(), 100);
    Wait(3.0f);
    manager.AddGold(5);
    EXPECT_EQ(manager.CurrentGold(), 105);
    // Three seconds after the load the window is still closed: the gold changes in memory and no
    // write is made.
    EXPECT_EQ(Stored(), std::nullopt);
    Wait(7.0f);
    // The window is open again at ten seconds. The write carries the whole record, so the gold
    // from the dropped request is stored along with the new wagon.
    manager.OnWagonBuy();
    const auto stored = StoredRecord();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->CurrentGold, 105);
    EXPECT_EQ(stored->BoughtWagonCount, 2);
}

TEST_F(SaveDataManagerTest, SecondRequestInsideTheWindowIsDropped)
{
    SaveDataManager& manager = Manager();
    (void)manager.CurrentGold();
    // The throttle runs on real time: a paused game still writes.
    world->SetTimeScale(0.0f);
    Wait(30.0f);
    manager.AddGold(1);
    Wait(1.0f);
    manager.AddGold(1);
    // The first AddGold wrote 101 and closed the window; the second came a second later and
    // changed only the record in memory.
    EXPECT_EQ(StoredRecord()->CurrentGold, 101);
    EXPECT_EQ(manager.CurrentGold(), 102);
    Wait(9.0f);
    // Ten seconds after the last write the next request goes through and brings the store up to
    // date, including the 102 gold.
    manager.SetTutorialStep(3);
    EXPECT_EQ(StoredRecord()->CurrentGold, 102);
    EXPECT_EQ(StoredRecord()->TutorialStep, 3);
}

TEST_F(SaveDataManagerTest, SpendingGold)
{
    SaveDataManager& manager = Manager();
    (void)manager.CurrentGold();
    Wait(11.0f);
    // 100 - 71 leaves 29, so a price of 30 is refused and takes nothing. One more coin makes it
    // exactly 30, which is enough.
    EXPECT_TRUE(manager.TrySpendGold(71));
    EXPECT_FALSE(manager.IsHaveEnoughGold(30));
    EXPECT_FALSE(manager.TrySpendGold(30));
    EXPECT_EQ(manager.CurrentGold(), 29);
    manager.AddGold(1);
    EXPECT_TRUE(manager.TrySpendGold(30));
    EXPECT_EQ(manager.CurrentGold(), 0);
    // Only the AddGold asked for a write; spending asks for none.
    EXPECT_EQ(StoredRecord()->CurrentGold, 30);
}

TEST_F(SaveDataManagerTest, GoldSaturatesAtTheIntRange)
{
    SaveDataManager& manager = Manager();
    (void)manager.CurrentGold();
    manager.AddGold(std::numeric_limits<int>::max());
    EXPECT_EQ(manager.CurrentGold(), std::numeric_limits<int>::max());
    // The first of these additions does not clamp: 2147483647 - 2147483648 is -1. The second would
    // pass the lower end and stays at it.
    manager.AddGold(std::numeric_limits<int>::min());
    manager.AddGold(std::numeric_limits<int>::min());
    EXPECT_EQ(manager.CurrentGold(), std::numeric_limits<int>::min());
}

TEST_F(SaveDataManagerTest, ProceedToNextLevelReplacesTheRecordAndWritesAtOnce)
{
    SaveDataManager& manager = Manager();
    (void)manager.CurrentLevel();
    manager.AddGold(500);
    manager.OnSpeedUpgraded();
    manager.SaveLevelState(std::make_shared<Velmora::LevelGridData>());
    // No time has passed since the load, so an ordinary write would be dropped; the change of
    // level must write anyway.
    manager.ProceedToNextLevel(3, 5, 4);
    const auto stored = StoredRecord();
    ASSERT_TRUE(stored);
    // The 500 gold added above are gone: a new level starts again with 100, while gems and
    // tutorial step come from the arguments.
    EXPECT_EQ(stored->CurrentGold, 100);
    EXPECT_EQ(stored->CurrentGems, 5);
    EXPECT_EQ(stored->TutorialStep, 4);
    EXPECT_TRUE(stored->IsTutorialFinished);
    EXPECT_EQ(stored->CurrentLevel, 3);
    EXPECT_EQ(stored->CurrentLevelResources, 1400);
    EXPECT_EQ(stored->ResourcesStack->MaxStackSize, 200);
    EXPECT_EQ(stored->SpeedUpgradeLevel, 1);
    // The grid snapshot belonged to the level left behind and must not be carried into the next
    // one.
    EXPECT_EQ(stored->CurrentLevelData, nullptr);
    EXPECT_EQ(manager.CurrentLevel(), 3);
    EXPECT_EQ(manager.CurrentLevelData(), nullptr);
}

TEST_F(SaveDataManagerTest, CapacityUpgradesStepFromTheLevelsBase)
{
    SaveDataManager& manager = Manager();
    (void)manager.CurrentLevel();
    manager.ProceedToNextLevel(3, 0, 0);
    // Kept from before the upgrades to show that they change this very stack instead of replacing
    // it.
    const auto before = manager.ResourcesStack();
    manager.OnCapacityUpgraded();
    // Each upgrade adds the same 50 to the 200 of level 3, giving 250 and then 300; the step does
    // not grow with the upgraded size.
    EXPECT_EQ(manager.ResourcesStack()->MaxStackSize, 250);
    EXPECT_EQ(manager.CurrentCapacityUpgradeLevel(), 2);
    manager.OnCapacityUpgraded();
    EXPECT_EQ(manager.ResourcesStack()->MaxStackSize, 300);
    // The stack handed out is the record's own.
    EXPECT_EQ(before->MaxStackSize, 300);
    manager.ProceedToNextLevel(1, 0, 0);
    manager.OnCapacityUpgraded();
    // After the move to level 1 the first upgrade is counted from that level's own base, not from
    // the 300 reached before.
    EXPECT_EQ(manager.ResourcesStack()->MaxStackSize, 150);
}

TEST_F(SaveDataManagerTest, DestroyWritesAndAStoredRecordIsReadBack)
{
    SaveDataManager& manager = Manager();
    (void)manager.CurrentLevel();
    manager.ProceedToNextLevel(1, 7, 9);
    // The level change has just written, so this gold and the stack size below fall inside the
    // closed window and reach the store only through the write on destruction.
    manager.AddGold(23);
    manager.SetGoldStackSize(40);
    engine::Destroy(&manager.GetGameObject());
    // The frame lets the destruction take effect, and with it the final write.
    world.Step();
    EXPECT_EQ(StoredRecord()->CurrentGold, 123);

    world.Restart();
    SaveDataManager& again = Manager();
    EXPECT_EQ(again.CurrentLevel(), 1);
    EXPECT_EQ(again.CurrentGold(), 123);
    EXPECT_EQ(again.CurrentGems(), 7);
    EXPECT_EQ(again.GoldStack()->CurrentStackSize, 40);
    EXPECT_TRUE(world.Log().Lines().empty());
}

TEST_F(SaveDataManagerTest, DuplicateWritesNothingAndKeepsTheRecord)
{
    SaveDataManager& manager = Manager();
    (void)manager.CurrentGold();
    // The copy never becomes the instance, and its going away must not write: the record has been
    // loaded but not stored, so any write would show as an entry.
    world->CreateGameObject("Copy")->AddComponent<SaveDataManager>();
    world.Step();
    EXPECT_EQ(SaveDataManager::Instance(), &manager);
    EXPECT_EQ(Stored(), std::nullopt);
    EXPECT_EQ(world.Log().Count("Trying to create a second instance of SaveDataManager"), 1);
}

TEST_F(SaveDataManagerTest, UnfinishedTutorialRecordIsReplacedByANewGame)
{
    // Leaving out the last two arguments, which Finished sets, gives a record whose tutorial is
    // not finished. Such a record is dropped without a log line, and 100 gold instead of 900 shows
    // that a new game took its place.
    SaveData stored = SaveData::Create(900, 3, 5, 200, 16);
    Store(SaveDataSerializer::WriteSave(stored));
    SaveDataManager& manager = Manager();
    EXPECT_EQ(manager.CurrentGold(), 100);
    world->SetApplicationPaused(true);
    EXPECT_EQ(Stored(), NewGameText);
    EXPECT_TRUE(world.Log().Lines().empty());
}

TEST_F(SaveDataManagerTest, PlainJsonEntryIsUsedAfterTheCipherLine)
{
    SaveData stored = Finished();
    stored.CurrentGold = 321;
    world->Preferences().SetString("save", SaveDataSerializer::WriteSave(stored));
    // Decrypt hands back input it cannot decipher, and that text is then read as a record. A plain
    // JSON entry therefore still loads, at the cost of one logged error.
    EXPECT_EQ(Manager().CurrentGold(), 321);
    EXPECT_EQ(world.Log().Count("Decrypt Exception: The text is not valid Base64."), 1);
    EXPECT_EQ(world.Log().Lines().size(), 1u);
}

// The entry with the last byte of its second-to-last cipher block inverted: that inverts the padding length byte
// of the deciphered text, which can then never be valid.
std::string BreakPadding(const std::string& entry)
{
    std::vector<std::uint8_t> bytes = *engine::Base64::Decode(entry);
    // In CBC mode a flipped bit in one cipher block flips the same bit in the next plain block. A
    // valid padding byte is 1 to 8, so inverting it gives 0xF7 to 0xFE. The entry must hold at
    // least two cipher blocks, or this would hit the prefix instead.
    bytes[bytes.size() - 9] ^= 0xFF;
    return engine::Base64::Encode(bytes);
}

// An unusable entry gives a new game, but is kept under a backup key first, with one line saying where; an entry
// that does not decipher has the cipher's line before it.
TEST_F(SaveDataManagerTest, UnusableEntriesAreKeptAsideAndGiveANewGame)
{
    const std::string good = DESCrypto::Encrypt(SaveDataSerializer::WriteSave(Finished()));
    std::string foreign;
    {
        // The inner scope ends the second world and then its key override, so the entries
        // enciphered further down are made with the usual key again.
        const CipherKeyEnvironment otherKey(std::string("another key text"));
        TestWorld other;
        foreign = DESCrypto::Encrypt(SaveDataSerializer::WriteSave(Finished()));
    }
    // This record and the three after it decipher and parse, but cannot be played: a level outside
    // the game, a missing stack or no wagon list.
    SaveData level7 = Finished();
    level7.CurrentLevel = 7;
    SaveData noGoldStack = Finished();
    noGoldStack.GoldStack = nullptr;
    SaveData noResources = Finished();
    noResources.ResourcesStack = nullptr;
    SaveData noWagons = Finished();
    noWagons.UnitWagons = std::nullopt;
    struct Case
    {
        std::string entry;
        bool deciphers;
    };
    const Case cases[] = {
        {"corrupted!!", false},
        {good.substr(0, good.size() / 2), false},
        {BreakPadding(good), false},
        {foreign, false},
        {DESCrypto::Encrypt("{\"current_gold\":"), true},
        {DESCrypto::Encrypt("[1,2,3]"), true},
        {DESCrypto::Encrypt(SaveDataSerializer::WriteSave(level7)), true},
        {DESCrypto::Encrypt(SaveDataSerializer::WriteSave(noGoldStack)), true},
        {DESCrypto::Encrypt(SaveDataSerializer::WriteSave(noResources)), true},
        {DESCrypto::Encrypt(SaveDataSerializer::WriteSave(noWagons)), true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        world.Restart();
        // The store outlives a restart: the previous case's backup goes, so that each case finds the key free.
        world->Preferences().DeleteKey("save_backup");
        world->Preferences().SetString("save", cases[i].entry);
        world.Log().Clear();
        SaveDataManager& manager = Manager();
        EXPECT_EQ(manager.CurrentLevel(), 2) << i;
        EXPECT_EQ(manager.CurrentGems(), 0) << i;
        EXPECT_NE(manager.GoldStack(), nullptr) << i;
        EXPECT_EQ(manager.UnitWagonCount(), 1) << i;
        // The backup is the stored text as it was, still enciphered, not a rewritten record.
        EXPECT_EQ(world->Preferences().GetString("save_backup"), cases[i].entry) << i;
        // An entry that fails in the cipher leaves two lines, the cipher's and the manager's; one
        // that deciphers but cannot be used leaves only the manager's.
        ASSERT_EQ(world.Log().Lines().size(), cases[i].deciphers ? 1u : 2u) << i;
        EXPECT_NE(world.Log().Lines().back().text.find("it is kept under the preference key 'save_backup'"),
                  std::string::npos)
            << world.Log().Lines().back().text;
        // The new game is written over the entry; the kept one stays.
        world->SetApplicationPaused(true);
        EXPECT_EQ(Stored(), NewGameText) << i;
        EXPECT_EQ(world->Preferences().GetString("save_backup"), cases[i].entry) << i;
    }
}

TEST_F(SaveDataManagerTest, AnEarlierBackupIsNeverWrittenOver)
{
    world->Preferences().SetString("save_backup", "an earlier one");
    world->Preferences().SetString("save", "unusable");
    EXPECT_EQ(Manager().CurrentLevel(), 2);
    EXPECT_EQ(world->Preferences().GetString("save_backup"), "an earlier one");
    // With the first backup key taken, the next one is numbered, and both texts survive.
    EXPECT_EQ(world->Preferences().GetString("save_backup_2"), "unusable");
    EXPECT_EQ(world.Log().Count("The saved game cannot be deciphered: it is kept under the preference key "
                                "'save_backup_2' and a new game is started."),
              1);
}

// One trailing newline once made a good entry invalid Base64, and the new game then replaced the save.
TEST_F(SaveDataManagerTest, WhitespaceAroundTheStoredEntryIsIgnored)
{
    SaveData stored = Finished();
    stored.CurrentGold = 4321;
    const std::string entry = DESCrypto::Encrypt(SaveDataSerializer::WriteSave(stored));
    // Covers whitespace before, after and on both sides of the entry, with the less common form
    // feed and vertical tab among it.
    for (const std::string& padded : {entry + "\n", "  " + entry + "\r\n", "\t" + entry, "\n\f\v " + entry + " "})
    {
        world.Restart();
        world->Preferences().SetString("save", padded);
        world.Log().Clear();
        EXPECT_EQ(Manager().CurrentGold(), 4321);
        EXPECT_TRUE(world.Log().Lines().empty());
        // No backup proves the entry was accepted as it stood, not set aside and replaced.
        EXPECT_FALSE(world->Preferences().HasKey("save_backup"));
    }
}

// No wagon list once wrote a record without "unit_wagons", which the next launch threw away as unusable.
TEST_F(SaveDataManagerTest, NoWagonListIsStoredAsAnEmptyOne)
{
    Store(SaveDataSerializer::WriteSave(Finished()));
    SaveDataManager& manager = Manager();
    EXPECT_EQ(manager.CurrentGems(), 2);
    manager.AddGold(55);
    // Passing no list at all is turned into an empty list in memory, so the getter still returns a
    // value and the record stays readable when it is stored.
    manager.SaveUnitWagonsData(std::nullopt);
    EXPECT_EQ(manager.UnitWagonCount(), 0);
    ASSERT_TRUE(manager.GetUnitWagonsData().has_value());
    world->SetApplicationPaused(true);
    EXPECT_NE(Stored()->find(R"("unit_wagons":[])"), std::string::npos);

    world.Restart();
    SaveDataManager& again = Manager();
    // 100 gold from the stored record plus 55: the saved game came back, not a new one, which
    // would have 100.
    EXPECT_EQ(again.CurrentGold(), 155);
    EXPECT_EQ(again.CurrentGems(), 2);
    EXPECT_EQ(again.UnitWagonCount(), 0);
    EXPECT_TRUE(world.Log().Lines().empty());
}

TEST_F(SaveDataManagerTest, ProceedToNextLevelRefusesALevelTheGameDoesNotHave)
{
    SaveDataManager& manager = Manager();
    (void)manager.CurrentLevel();
    manager.AddGold(7);
    // 0 and 4 lie just outside the levels 1 to 3, the others further away. A refusal changes
    // nothing in memory, so the level and the 107 gold stay.
    for (const int level : {0, 4, 7, -1})
    {
        world.Log().Clear();
        manager.ProceedToNextLevel(level, 9, 9);
        EXPECT_EQ(
            world.Log().Count("ProceedToNextLevel skipped: " + std::to_string(level) + " is not a level of the game."),
            1);
        EXPECT_EQ(manager.CurrentLevel(), 2);
        EXPECT_EQ(manager.CurrentGold(), 107);
    }
    // The refused calls must not write either, although a successful one writes at once.
    EXPECT_EQ(StoredRecord(), std::nullopt);
}

TEST_F(SaveDataManagerTest, SnapshotOutsideTheSizeRangeIsDropped)
{
    struct Case
    {
        int width;
        int height;
        bool kept;
    };
    // Each side may be 1 to 256. The kept cases include both limits in 1 x 256, and the dropped
    // ones go past them with 0 and 257.
    for (const Case c : {Case{43, 43, true}, Case{1, 256, true}, Case{0, 43, false}, Case{43, -1, false},
                         Case{257, 43, false}, Case{43, 100000, false}})
    {
        world.Restart();
        SaveData stored = Finished();
        stored.CurrentLevelData = std::make_shared<Velmora::LevelGridData>(
            Velmora::LevelGridData{3, c.width, c.height, std::vector<Velmora::GridCellData>{}});
        Store(SaveDataSerializer::WriteSave(stored));
        world.Log().Clear();
        SaveDataManager& manager = Manager();
        // Only the snapshot is dropped, with one log line; the rest of the record stays in use, as
        // level 3 shows, where a new game would be at level 2.
        EXPECT_EQ(manager.CurrentLevel(), 3);
        EXPECT_EQ(manager.CurrentLevelData() != nullptr, c.kept) << c.width << " x " << c.height;
        EXPECT_EQ(world.Log().Lines().size(), c.kept ? 0u : 1u);
        if (c.kept)
        {
            EXPECT_EQ(manager.CurrentLevelData()->Width, c.width);
        }
    }
}

TEST(SaveDataManager, WithoutCipherKeyTheSaveIsNeitherReadNorWritten)
{
    const CipherKeyEnvironment environment;
    TestWorld world(testing_support::SaveTestOptions(true, testing_support::AssetsWithoutSettings()));
    world->Preferences().SetString("save", "a real save from an earlier run");
    SaveDataManager& manager = *world->CreateGameObject("SaveDataManager")->AddComponent<SaveDataManager>();
    EXPECT_EQ(manager.CurrentLevel(), 2);
    // Both this and the pause below would normally write without waiting for the window, so they
    // are the calls most likely to overwrite the entry. Without a key they leave it alone, and the
    // missing key is logged just once.
    manager.ProceedToNextLevel(3, 1, 1);
    world->SetApplicationPaused(true);
    EXPECT_EQ(world->Preferences().GetString("save"), "a real save from an earlier run");
    EXPECT_EQ(world.Log().CountAt(engine::LogLevel::Error), 1);
    EXPECT_EQ(world.Log().Lines().size(), 1u);
}
} // namespace
