#pragma once
// Captures every log line while alive, so tests can assert the exact messages.

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace testing_support
{
struct LogLine
{
    engine::LogLevel level = engine::LogLevel::Information;
    std::string text;
};

class LogCapture
{
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogLine>& Lines() const { return _lines; }
    // Number of lines whose text equals the given text exactly.
    [[nodiscard]] int Count(const std::string& text) const;
    // Number of lines at the given level.
    [[nodiscard]] int CountAt(engine::LogLevel level) const;
    [[nodiscard]] bool Contains(const std::string& text) const { return Count(text) > 0; }
    // Number of lines containing the fragment.
    [[nodiscard]] int CountContaining(const std::string& fragment) const;
    void Clear() { _lines.clear(); }

  private:
    std::vector<LogLine> _lines;
    engine::LogSink _previous;
};
} // namespace testing_support
