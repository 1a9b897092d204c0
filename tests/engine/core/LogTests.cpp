/*
 * Checks where log lines go: to the innermost living capture, back to the outer one when that
 * ends, or to standard error through the default sink.
 */
#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using testing_support::LogCapture;

TEST(Log, ACaptureHoldsEveryLineWithItsLevelAndHandsTheSinkBack)
{
    LogCapture outer;
    engine::Log::Info("outer line");
    {
        LogCapture inner;
        engine::Log::Warning("Coins are low.");
        engine::Log::Error("Save failed.");
        ASSERT_EQ(inner.Lines().size(), 2u);
        EXPECT_EQ(inner.Lines()[0].level, engine::LogLevel::Warning);
        EXPECT_EQ(inner.Lines()[1].text, "Save failed.");
        EXPECT_EQ(inner.CountAt(engine::LogLevel::Error), 1);
        EXPECT_TRUE(inner.Contains("Coins are low."));
        // Contains compares the whole line, so the missing full stop is enough to fail;
        // CountContaining looks for a part.
        EXPECT_FALSE(inner.Contains("Coins are low"));
        EXPECT_EQ(inner.CountContaining("failed"), 1);
    }
    engine::Log::Info("after");
    // Only "outer line" and "after": the two lines logged in the inner scope never reached this
    // capture.
    EXPECT_EQ(outer.Lines().size(), 2u);
    EXPECT_EQ(outer.Lines()[1].text, "after");
}

TEST(Log, TheDefaultSinkWritesToStandardErrorWithTheLevel)
{
    // A null sink selects the default one; the previous sink is returned and has to be put back
    // for later tests.
    const engine::LogSink previous = engine::Log::SetSink(nullptr);
    ::testing::internal::CaptureStderr();
    engine::Log::Info("a");
    engine::Log::Warning("b");
    engine::Log::Error("c");
    const std::string written = ::testing::internal::GetCapturedStderr();
    engine::Log::SetSink(previous);
    EXPECT_EQ(written, "[info] a\n[warning] b\n[error] c\n");
}
} // namespace
