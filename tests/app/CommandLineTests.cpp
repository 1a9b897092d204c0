// Reading the command line: which loop runs, for how long, where the store lives, and clear refusals.

#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
using app::CommandLine;
using engine::RunMode;

// One row of the table below: the arguments given and the run settings they must produce.
struct Case
{
    std::vector<std::string> arguments;
    RunMode mode;
    int frames;
    std::string screenshot;
};

// --headless selects the headless loop, --screenshot the offscreen one, and neither of them the
// window. --frames replaces the mode's own length, which is -1 for a window, 600 headless and 60
// offscreen. The last row keeps a given 0 apart from a missing value: it must stay 0 and not
// become 60.
TEST(CommandLine, ChoosesTheLoopAndItsLength)
{
    const Case cases[] = {
        {{}, RunMode::Windowed, -1, ""},
        {{"--frames", "30"}, RunMode::Windowed, 30, ""},
        {{"--headless"}, RunMode::Headless, 600, ""},
        {{"--headless", "--frames", "12"}, RunMode::Headless, 12, ""},
        {{"--frames", "60", "--screenshot", "shot.png"}, RunMode::Offscreen, 60, "shot.png"},
        {{"--screenshot", "a/b.png"}, RunMode::Offscreen, 60, "a/b.png"},
        {{"--frames", "0", "--screenshot", "x.png"}, RunMode::Offscreen, 0, "x.png"},
    };
    for (const Case& c : cases)
    {
        const CommandLine line = CommandLine::Parse(c.arguments);
        // Names the row in a failure message, since every row runs through the same checks.
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        EXPECT_TRUE(line.error.empty()) << line.error;
        EXPECT_EQ(line.run.mode, c.mode);
        EXPECT_EQ(line.run.frames, c.frames);
        EXPECT_EQ(line.run.screenshot.string(), c.screenshot);
    }
}

// The fallback screenshot's path follows from the data directory. Without the flag the directory
// depends on the machine's environment, so the last check asks only that there is one.
TEST(CommandLine, DataDirectoryHoldsTheFallbackScreenshot)
{
    const CommandLine given = CommandLine::Parse({"--data-dir", "/tmp/velmora"});
    EXPECT_EQ(given.dataDirectory, "/tmp/velmora");
    EXPECT_EQ(given.run.fallbackScreenshot, "/tmp/velmora/screenshot.png");
    EXPECT_FALSE(CommandLine::Parse({}).dataDirectory.empty());
}

// The flag wins over the variable, and the variable over the built-in choice.
TEST(CommandLine, DataDirectoryComesFromTheEnvironmentWithoutTheFlag)
{
    // setenv may invalidate the pointer getenv returned, so the text is copied first. Afterwards
    // the pointer only tells whether the variable was set, which an empty copy could not.
    const char* previous = std::getenv("VELMORA_DATA_DIR");
    const std::string saved = previous != nullptr ? previous : "";
    setenv("VELMORA_DATA_DIR", "/tmp/velmora-env", 1);
    EXPECT_EQ(CommandLine::Parse({}).dataDirectory, "/tmp/velmora-env");
    EXPECT_EQ(CommandLine::Parse({"--data-dir", "/tmp/flag"}).dataDirectory, "/tmp/flag");
    // The environment is shared by the whole process, so later tests would see the change. EXPECT
    // does not leave the test on a failure, so a failed check above still reaches this.
    if (previous != nullptr)
    {
        setenv("VELMORA_DATA_DIR", saved.c_str(), 1);
    }
    else
    {
        unsetenv("VELMORA_DATA_DIR");
    }
}

// Both limits are inclusive: 180x320 and 8192x8192 pass, while a width of 179 or a height of 8193
// is refused. A refused size leaves the default 540x960 in place beside the error. 99999999999
// does not fit a 32-bit int and must get the same message, not a wrapped width.
TEST(CommandLine, SizeSetsTheWindowAndRefusesWhatNoWindowCanBe)
{
    struct SizeCase
    {
        std::vector<std::string> arguments;
        int width;
        int height;
        std::string error;
    };
    // Stops after the opening quote; each row appends its own text and the closing quote.
    const std::string limits = "--size needs WIDTHxHEIGHT in points, from 180x320 to 8192x8192, not '";
    const SizeCase cases[] = {
        {{}, 540, 960, ""},
        {{"--size", "1080x1920"}, 1080, 1920, ""},
        {{"--size", "180x320", "--screenshot", "a.png"}, 180, 320, ""},
        {{"--size", "8192x8192"}, 8192, 8192, ""},
        {{"--size"}, 540, 960, "--size needs a value."},
        {{"--size", "1080"}, 540, 960, limits + "1080'."},
        {{"--size", "1080x"}, 540, 960, limits + "1080x'."},
        {{"--size", "x1920"}, 540, 960, limits + "x1920'."},
        {{"--size", "1080x1920x3"}, 540, 960, limits + "1080x1920x3'."},
        {{"--size", "-540x960"}, 540, 960, limits + "-540x960'."},
        {{"--size", "0x0"}, 540, 960, limits + "0x0'."},
        {{"--size", "179x960"}, 540, 960, limits + "179x960'."},
        {{"--size", "540x8193"}, 540, 960, limits + "540x8193'."},
        {{"--size", "99999999999x960"}, 540, 960, limits + "99999999999x960'."},
        {{"--size", " 540x960"}, 540, 960, limits + " 540x960'."},
    };
    for (const SizeCase& c : cases)
    {
        const CommandLine line = CommandLine::Parse(c.arguments);
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        EXPECT_EQ(line.error, c.error);
        EXPECT_EQ(line.run.window.logicalWidth, c.width);
        EXPECT_EQ(line.run.window.logicalHeight, c.height);
    }
    EXPECT_NE(std::string(CommandLine::HelpText()).find("--size WxH"), std::string::npos);
}

// Also covers --prototype, which is off by default and combines with other options. The help text
// is searched for option names only, so its other wording can change freely.
TEST(CommandLine, HelpIsRecognised)
{
    EXPECT_TRUE(CommandLine::Parse({"--help"}).showHelp);
    EXPECT_TRUE(CommandLine::Parse({"--prototype", "--frames", "3"}).prototype);
    EXPECT_FALSE(CommandLine::Parse({}).prototype);
    EXPECT_NE(std::string(CommandLine::HelpText()).find("--data-dir DIR"), std::string::npos);
    EXPECT_NE(std::string(CommandLine::HelpText()).find("--prototype"), std::string::npos);
}

// The frame count must be the whole text and not negative, so "5x" and "-3" fail like "ten". In
// the last row each option is valid alone and only the pair is refused.
TEST(CommandLine, BadArgumentsAreRefusedWithAReason)
{
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--frames"}, "--frames needs a value."},
        {{"--frames", "ten"}, "--frames needs a whole number of frames, not 'ten'."},
        {{"--frames", "-3"}, "--frames needs a whole number of frames, not '-3'."},
        {{"--frames", "5x"}, "--frames needs a whole number of frames, not '5x'."},
        {{"--fullscreen"}, "Unknown option '--fullscreen'."},
        {{"--headless", "--screenshot", "a.png"}, "--headless draws nothing, so it cannot take a --screenshot."},
    };
    for (const auto& [arguments, reason] : cases)
    {
        // Compares the full message, so rewording a refusal means changing its row too.
        EXPECT_EQ(CommandLine::Parse(arguments).error, reason);
    }
}
} // namespace
