/*
 * Turns the program's arguments into one CommandLine value in a single left-to-right pass, and
 * holds the help text. Parse stops at the first argument it cannot use and puts the reason in
 * error, so a caller has to look at error before using the rest. Clashing flags, the run mode, the
 * default frame count and the fallback screenshot path are settled after the loop, when the order
 * of the flags no longer matters.
 */
#include "app/CommandLine.h"

#include "engine/storage/DataDirectory.h"

#include <charconv>
#include <string>

namespace app
{
namespace
{
// Below this the window refuses to shrink; above it no GL driver here gives a drawable.
constexpr int MinWidth = 180;
constexpr int MinHeight = 320;
constexpr int MaxSide = 8192;

// Succeeds when the whole range is one decimal int. from_chars stops quietly at the first
// character it cannot use, so comparing end with last is what turns away "12a"; empty, overflowing
// and plus-led text fails too. A minus sign passes, which leaves the range to the caller.
bool ReadWholeNumber(const char* first, const char* last, int& number)
{
    const auto [end, code] = std::from_chars(first, last, number);
    return first != last && code == std::errc() && end == last;
}

// "WIDTHxHEIGHT", both whole numbers within the limits; false for anything else.
bool ReadSize(const std::string& value, int& width, int& height)
{
    const std::size_t cross = value.find('x');
    if (cross == std::string::npos)
    {
        return false;
    }
    const char* text = value.data();
    // The split is at the first 'x', so 540x960x2 fails because "960x2" is not read to its end.
    // The limits are inclusive and also shut out negative sizes: 180x320 and 8192x8192 both pass.
    return ReadWholeNumber(text, text + cross, width) &&
           ReadWholeNumber(text + cross + 1, text + value.size(), height) && width >= MinWidth && height >= MinHeight &&
           width <= MaxSide && height <= MaxSide;
}
} // namespace

const char* CommandLine::HelpText()
{
    return "Usage: velmora-rails [options]\n"
           "\n"
           "Without options the game opens its window. Without a display it renders offscreen until the\n"
           "level has shown for two seconds, writes a screenshot and prints its path.\n"
           "\n"
           "Options:\n"
           "  --headless          run the game loop with no window, renderer or sound\n"
           "  --frames N          stop after N frames (headless default: 600)\n"
           "  --screenshot FILE   render offscreen (no display needed) and write the last frame to FILE as PNG\n"
           "  --data-dir DIR      keep the preference store in DIR\n"
           "  --size WxH          the window's size in points (default 540x960; e.g. 1080x1920)\n"
           "  --prototype         open the rail-grid prototype instead (Space starts and stops its train)\n"
           "  --debug-panel       show the developer's debug panel (gold buttons, interstitial timer)\n"
           "  --help              show this help\n";
}

// A repeated option takes its last value. On failure the result goes back early, with the data
// directory unresolved and the mode not yet chosen, but flags read before the failure, showHelp
// among them, stay set.
CommandLine CommandLine::Parse(const std::vector<std::string>& arguments)
{
    CommandLine result;
    bool headless = false;
    bool framesGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--help" || argument == "-h")
        {
            result.showHelp = true;
        }
        else if (argument == "--prototype")
        {
            result.prototype = true;
        }
        else if (argument == "--debug-panel")
        {
            result.debugPanel = true;
        }
        else if (argument == "--headless")
        {
            headless = true;
        }
        else if (argument == "--frames" || argument == "--screenshot" || argument == "--data-dir" ||
                 argument == "--size")
        {
            if (!hasValue)
            {
                result.error = argument + " needs a value.";
                return result;
            }
            const std::string& value = arguments[++i];
            if (argument == "--frames")
            {
                int frames = 0;
                const auto [end, code] = std::from_chars(value.data(), value.data() + value.size(), frames);
                // Zero is accepted; -1 parses as a number and is turned away by the last test.
                if (code != std::errc() || end != value.data() + value.size() || frames < 0)
                {
                    result.error = "--frames needs a whole number of frames, not '" + value + "'.";
                    return result;
                }
                result.run.frames = frames;
                framesGiven = true;
            }
            else if (argument == "--size")
            {
                int width = 0;
                int height = 0;
                if (!ReadSize(value, width, height))
                {
                    result.error = "--size needs WIDTHxHEIGHT in points, from " + std::to_string(MinWidth) + "x" +
                                   std::to_string(MinHeight) + " to " + std::to_string(MaxSide) + "x" +
                                   std::to_string(MaxSide) + ", not '" + value + "'.";
                    return result;
                }
                result.run.window.logicalWidth = width;
                result.run.window.logicalHeight = height;
            }
            else if (argument == "--screenshot")
            {
                result.run.screenshot = value;
            }
            else
            {
                result.dataDirectory = value;
            }
        }
        else
        {
            result.error = "Unknown option '" + argument + "'.";
            return result;
        }
    }
    if (headless && !result.run.screenshot.empty())
    {
        result.error = "--headless draws nothing, so it cannot take a --screenshot.";
        return result;
    }
    // The argument is the --data-dir text, empty when the option was not given. The fallback
    // screenshot path is built from the answer, so this has to come first.
    result.dataDirectory = engine::DefaultDataDirectory(result.dataDirectory.string());
    // Without any data directory (no HOME either) the screenshot goes to the working directory.
    result.run.fallbackScreenshot = result.dataDirectory.empty() ? std::filesystem::path("screenshot.png")
                                                                 : result.dataDirectory / "screenshot.png";
    if (headless)
    {
        result.run.mode = engine::RunMode::Headless;
        // The flag, not the count, decides whether the default applies, so --frames 0 stays 0.
        if (!framesGiven)
        {
            result.run.frames = 600;
        }
    }
    else if (!result.run.screenshot.empty())
    {
        result.run.mode = engine::RunMode::Offscreen;
        if (!framesGiven)
        {
            result.run.frames = 60;
        }
    }
    return result;
}
} // namespace app
