#pragma once
// The one log of the program: three levels and one pluggable sink (stderr on the desktop, a capture in tests).

#include <functional>
#include <string>
#include <string_view>

namespace engine
{
enum class LogLevel
{
    Information,
    Warning,
    Error,
};

using LogSink = std::function<void(LogLevel, std::string_view)>;

class Log
{
  public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink and returns the previous one; an empty sink restores the stderr sink.
    static LogSink SetSink(LogSink sink);

    [[nodiscard]] static std::string_view LevelName(LogLevel level);
};
} // namespace engine
