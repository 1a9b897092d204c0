// Smoke runs of the velmora-rails executable: the game and the prototype rendered offscreen (Mesa, no display)
// and their pictures checked, the headless loop, and the no-display fallback that tools/play relies on.

#include "engine/platform/PngFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace
{
namespace fs = std::filesystem;

struct RunResult
{
    int exitCode = -1;
    std::string output;
};

// Runs the program with the arguments (already shell-quoted), stdout and stderr together.
RunResult RunProgram(const std::string& environment, const std::string& arguments)
{
    const std::string command = environment + " '" VELMORA_RAILS_EXE "' " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
    {
        return result;
    }
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr)
    {
        result.output += buffer.data();
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class DesktopSmokeTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        _directory = fs::temp_directory_path() /
                     ("velmora-smoke-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(_directory);
        fs::create_directories(_directory);
    }
    void TearDown() override { fs::remove_all(_directory); }

    [[nodiscard]] std::string DataDir() const { return "--data-dir '" + _directory.string() + "'"; }

    fs::path _directory;
};

struct Rgb
{
    int r = 0;
    int g = 0;
    int b = 0;
};

Rgb At(const engine::Picture& picture, int x, int y)
{
    const std::size_t i = (static_cast<std::size_t>(y) * picture.width + x) * 4;
    return {picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]};
}

// Share of pixels in the rectangle (fractions of the picture) for which the test holds.
template <class Test>
double Share(const engine::Picture& picture, double x0, double y0, double x1, double y1, Test test)
{
    int hits = 0;
    int total = 0;
    for (int y = static_cast<int>(y0 * picture.height); y < static_cast<int>(y1 * picture.height); ++y)
    {
        for (int x = static_cast<int>(x0 * picture.width); x < static_cast<int>(x1 * picture.width); ++x)
        {
            hits += test(At(picture, x, y)) ? 1 : 0;
            ++total;
        }
    }
    return total > 0 ? static_cast<double>(hits) / total : 0.0;
}

// The level as the game shows it: sky above the block rings, the green inner ground and the red locomotive.
void ExpectALevel(const engine::Picture& picture)
{
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(picture.height, 960);
    const auto sky = [](Rgb p) { return p.b > 200 && p.g > 180 && p.r > 110 && p.r < 190; };
    const auto navy = [](Rgb p) { return p.r < 60 && p.g < 70 && p.b > 40 && p.b < 100; };
    const auto grass = [](Rgb p) { return p.g > p.r + 40 && p.g > p.b + 40; };
    const auto red = [](Rgb p) { return p.r > 150 && p.g < 90 && p.b < 90; };
    EXPECT_GT(Share(picture, 0.0, 0.0, 1.0, 0.02, sky), 0.9) << "sky";
    // The loading screen is navy all over; the level may show a little in its deepest shadows.
    EXPECT_LT(Share(picture, 0.0, 0.0, 1.0, 1.0, navy), 0.3) << "the loading screen is gone";
    EXPECT_GT(Share(picture, 0.0, 0.3, 1.0, 1.0, grass), 0.1) << "inner ground";
    // The locomotive is small beside the interface that now stands over the level.
    EXPECT_GT(Share(picture, 0.0, 0.3, 1.0, 1.0, red), 0.0003) << "locomotive";
    // Blocks, rails, ground and train: many colours.
    std::set<int> colours;
    for (int y = 0; y < picture.height; y += 7)
    {
        for (int x = 0; x < picture.width; x += 7)
        {
            const Rgb p = At(picture, x, y);
            colours.insert((p.r / 32) << 6 | (p.g / 32) << 3 | (p.b / 32));
        }
    }
    EXPECT_GE(colours.size(), 8u);
}

TEST_F(DesktopSmokeTest, PrototypeOpensWithTheWholeGridInView)
{
    const fs::path shot = _directory / "prototype.png";
    const RunResult run = RunProgram("", "--prototype --frames 20 --screenshot '" + shot.string() + "' " + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const engine::Picture picture = engine::ReadPng(shot);
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(picture.height, 960);
    // Nothing of the grid is cut off: the picture's edges show only the sky behind it.
    const auto sky = [](Rgb p) { return std::abs(p.r - 0x8F) < 12 && std::abs(p.g - 0xD3) < 12 && p.b > 230; };
    EXPECT_EQ(Share(picture, 0.0, 0.0, 1.0, 0.01, sky), 1.0) << "top edge";
    EXPECT_EQ(Share(picture, 0.0, 0.99, 1.0, 1.0, sky), 1.0) << "bottom edge";
    EXPECT_EQ(Share(picture, 0.0, 0.0, 0.01, 1.0, sky), 1.0) << "left edge";
    EXPECT_EQ(Share(picture, 0.99, 0.0, 1.0, 1.0, sky), 1.0) << "right edge";
    // ...and the grid fills the width, with its ground and the red train on it.
    const auto grass = [](Rgb p) { return p.g > p.r + 40 && p.g > p.b + 40; };
    const auto red = [](Rgb p) { return p.r > 150 && p.g < 90 && p.b < 90; };
    EXPECT_GT(Share(picture, 0.0, 0.3, 0.15, 0.7, grass), 0.05) << "west side of the grid";
    EXPECT_GT(Share(picture, 0.85, 0.3, 1.0, 0.7, grass), 0.05) << "east side of the grid";
    EXPECT_GT(Share(picture, 0.0, 0.0, 1.0, 1.0, red), 0.001) << "train";
    EXPECT_NE(run.output.find("press Space to start and stop the train"), std::string::npos) << run.output;
}

TEST_F(DesktopSmokeTest, GameStartsAtItsFirstSceneByDefault)
{
    const fs::path shot = _directory / "game.png";
    const RunResult run = RunProgram("", "--frames 30 --screenshot '" + shot.string() + "' " + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const engine::Picture picture = engine::ReadPng(shot);
    ASSERT_FALSE(picture.Empty());
    // Not one flat colour: the launch scene shows its loading screen.
    std::set<int> colours;
    for (int y = 0; y < picture.height; y += 9)
    {
        for (int x = 0; x < picture.width; x += 9)
        {
            const Rgb p = At(picture, x, y);
            colours.insert((p.r / 32) << 6 | (p.g / 32) << 3 | (p.b / 32));
        }
    }
    EXPECT_GE(colours.size(), 2u);
}

TEST_F(DesktopSmokeTest, HeadlessRunStepsTheLoopAndExits)
{
    const RunResult run = RunProgram("", "--headless --frames 120 " + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Headless run finished after 120 frames."), std::string::npos) << run.output;
}

TEST_F(DesktopSmokeTest, WithoutADisplayItRendersUntilTheLevelShowsAndSaysWhereAndHowToSeeMore)
{
    const RunResult run = RunProgram("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.rfind("[info] No display found: rendering offscreen instead.\n", 0), 0u) << run.output;
    const fs::path shot = _directory / "screenshot.png";
    EXPECT_NE(run.output.find("[info] Screenshot written to " + shot.string()), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("To see more, run on a display, or render longer offscreen: --frames 1200"),
              std::string::npos)
        << run.output;
    ExpectALevel(engine::ReadPng(shot));
}

TEST_F(DesktopSmokeTest, BadArgumentsExitWithUsage)
{
    const RunResult run = RunProgram("", "--frames many");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("--frames needs a whole number of frames, not 'many'."), std::string::npos);
    EXPECT_NE(run.output.find("Usage: velmora-rails"), std::string::npos);
}
} // namespace
