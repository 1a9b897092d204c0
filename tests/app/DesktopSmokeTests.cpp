// Smoke runs of the velmora-rails executable: the demo scene rendered offscreen (Mesa, no display) and its
// picture checked, the headless loop, and the no-display fallback that tools/play relies on.

#include "engine/platform/PngFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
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

TEST_F(DesktopSmokeTest, DemoSceneRendersOffscreenToAScreenshot)
{
    const fs::path shot = _directory / "shot.png";
    const RunResult run = RunProgram("", "--demo --frames 60 --screenshot '" + shot.string() + "' " + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Screenshot written to " + fs::absolute(shot).string()), std::string::npos) << run.output;
    const engine::Picture picture = engine::ReadPng(shot);
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(picture.height, 960);

    const auto navy = [](Rgb p) { return p.r < 70 && p.g < 80 && p.b > 50 && p.b < 110; };
    const auto white = [](Rgb p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    const auto green = [](Rgb p) { return p.g > p.r + 40 && p.g > p.b + 60; };
    // The top bar with the gold count: navy, with white digits in it.
    EXPECT_GT(Share(picture, 0.0, 0.01, 1.0, 0.08, navy), 0.6);
    EXPECT_GT(Share(picture, 0.12, 0.02, 0.3, 0.065, white), 0.05) << "gold count text";
    // The bottom panel with the green speed button, its title in white.
    EXPECT_GT(Share(picture, 0.1, 0.86, 0.44, 0.96, green), 0.5);
    EXPECT_GT(Share(picture, 0.18, 0.86, 0.36, 0.9, white), 0.05) << "button title text";
    // The tile shelf: many colours in a small area.
    std::set<int> colours;
    for (int y = 240; y < 540; y += 7)
    {
        for (int x = 20; x < 290; x += 7)
        {
            const Rgb p = At(picture, x, y);
            colours.insert((p.r / 32) << 6 | (p.g / 32) << 3 | (p.b / 32));
        }
    }
    EXPECT_GE(colours.size(), 6u);

    // The 3D island under the interface: lit grass on the left, water to the right of it, sky at the top.
    const auto grass = [](Rgb p) { return p.g > p.r + 30 && p.g > p.b + 50; };
    const auto water = [](Rgb p) { return p.b > p.r + 60 && p.b > p.g + 10; };
    const auto sky = [](Rgb p) { return p.b > 200 && p.g > 180 && p.r > 130 && p.r < 190; };
    EXPECT_GT(Share(picture, 0.1, 0.7, 0.3, 0.76, grass), 0.5) << "grass";
    EXPECT_GT(Share(picture, 0.55, 0.74, 0.75, 0.8, water), 0.5) << "water";
    EXPECT_GT(Share(picture, 0.0, 0.13, 1.0, 0.17, sky), 0.5) << "sky";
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

TEST_F(DesktopSmokeTest, WithoutADisplayItRendersOffscreenAndSaysWhere)
{
    const RunResult run = RunProgram("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.rfind("No display found: rendering the first 3 seconds offscreen instead.\n", 0), 0u)
        << run.output;
    const fs::path shot = _directory / "screenshot.png";
    EXPECT_NE(run.output.find("Screenshot written to " + shot.string()), std::string::npos) << run.output;
    EXPECT_FALSE(engine::ReadPng(shot).Empty());
}

TEST_F(DesktopSmokeTest, BadArgumentsExitWithUsage)
{
    const RunResult run = RunProgram("", "--frames many");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("--frames needs a whole number of frames, not 'many'."), std::string::npos);
    EXPECT_NE(run.output.find("Usage: velmora-rails"), std::string::npos);
}
} // namespace
