/*
 * Checks the handler that keeps the save as one enciphered entry under the preference key "save".
 * The first tests cover its throttle, where CanSave only gives advice and Save writes regardless;
 * the others cover the entry itself across writes, loads, a restart and a missing cipher key. Time
 * comes from a clock the tests set by hand, and writes happen in the background, so a test waits
 * for them before it looks into the store.
 */
#include "engine/storage/PreferenceStore.h"
#include "game/save_system/DESCrypto.h"
#include "game/save_system/PreferenceSaveLoadHandler.h"
#include "tests/game/save_system/CipherKeyEnvironment.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace
{
using testing_support::CipherKeyEnvironment;
using testing_support::TestWorld;
using Velmora::PreferenceSaveLoadHandler;
using Velmora::Utility::DESCrypto;

struct HandlerTest : ::testing::Test
{
    CipherKeyEnvironment environment;
    TestWorld world{testing_support::SaveTestOptions(true)};
    std::int64_t nowUs = 5'000'000;

    // The handler reads the fixture's nowUs through the captured pointer, so changing that field
    // moves the clock of a handler already made.
    std::unique_ptr<PreferenceSaveLoadHandler> Make(float interval)
    {
        return std::make_unique<PreferenceSaveLoadHandler>(interval, [this] { return nowUs; });
    }
    engine::PreferenceStore& Store() { return world->Preferences(); }
};

TEST_F(HandlerTest, CanSaveFollowsTheInterval)
{
    struct Case
    {
        float interval;
        std::int64_t elapsedUs;
        bool canSave;
    };
    // A negative interval permits saving at any time and zero forbids it. A positive one is
    // counted from the handler's construction and includes its end: 9,999,999 µs is too early for
    // 10 s, 10,000,000 µs is enough.
    for (const Case c :
         {Case{-1.0f, 0, true}, Case{-1.0f, 50'000'000, true}, Case{0.0f, 0, false}, Case{0.0f, 50'000'000, false},
          Case{10.0f, 0, false}, Case{10.0f, 9'999'999, false}, Case{10.0f, 10'000'000, true}})
    {
        nowUs = 5'000'000;
        const auto handler = Make(c.interval);
        nowUs += c.elapsedUs;
        EXPECT_EQ(handler->CanSave(), c.canSave) << c.interval << " after " << c.elapsedUs;
    }
}

TEST_F(HandlerTest, EveryWriteMovesTheWindow)
{
    const auto handler = Make(10.0f);
    nowUs += 4'000'000;
    handler->Save("{}"); // a forced write inside the window still writes and restarts the window
    nowUs += 9'000'000;
    // 13 s after construction but only 9 s after the write, so the answer is still no; had the
    // write not moved the window, it would be yes.
    EXPECT_FALSE(handler->CanSave());
    nowUs += 1'000'000;
    EXPECT_TRUE(handler->CanSave());
}

TEST_F(HandlerTest, SavesEncipheredLoadsAndDeletes)
{
    const auto handler = Make(-1.0f);
    EXPECT_EQ(handler->Load(), std::nullopt);
    handler->Save("");
    EXPECT_FALSE(Store().HasKey("save"));
    handler->Save(R"({"a":"ü"})");
    // Writes are enciphered and committed in the background.
    handler->WaitForWrites();
    ASSERT_TRUE(Store().HasKey("save"));
    EXPECT_NE(Store().GetString("save"), R"({"a":"ü"})");
    EXPECT_EQ(DESCrypto::Decrypt(Store().GetString("save")), R"({"a":"ü"})");
    EXPECT_EQ(handler->Load(), R"({"a":"ü"})");
    EXPECT_FALSE(handler->IsSaving());
    handler->Delete();
    EXPECT_FALSE(Store().HasKey("save"));
    EXPECT_TRUE(world.Log().Lines().empty());
}

TEST_F(HandlerTest, EntryIsDurableAcrossARestart)
{
    // The temporary handler is destroyed at the end of this statement, and nothing waits for the
    // write explicitly; the entry must be there after the restart all the same.
    Make(-1.0f)->Save("kept");
    world.Restart();
    EXPECT_EQ(Make(-1.0f)->Load(), "kept");
}

TEST(PreferenceSaveLoadHandler, WithoutCipherKeyTheEntryIsLeftAlone)
{
    const CipherKeyEnvironment environment;
    TestWorld world(testing_support::SaveTestOptions(true, testing_support::AssetsWithoutSettings()));
    world->Preferences().SetString("save", "an entry from an earlier run");
    PreferenceSaveLoadHandler handler(-1.0f);
    // Loading, saving and deleting all refuse to touch the entry when there is no key, and
    // together they log a single error.
    EXPECT_EQ(handler.Load(), std::nullopt);
    handler.Save("{}");
    handler.Delete();
    EXPECT_EQ(world->Preferences().GetString("save"), "an entry from an earlier run");
    EXPECT_EQ(world.Log().CountAt(engine::LogLevel::Error), 1);
}
} // namespace
