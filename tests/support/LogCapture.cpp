/*
 * Diverts the engine's log into a list while the object lives and gives the log back to the sink
 * it found, so nested captures must end in reverse order.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>

namespace testing_support
{
LogCapture::LogCapture()
{
    // The sink keeps a bare pointer to this object, which must stay in place until the destructor
    // takes the sink out.
    _previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
        _lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture()
{
    engine::Log::SetSink(std::move(_previous));
}

int LogCapture::Count(const std::string& text) const
{
    return static_cast<int>(
        std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& l) { return l.text == text; }));
}

int LogCapture::CountAt(engine::LogLevel level) const
{
    return static_cast<int>(
        std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& l) { return l.level == level; }));
}

int LogCapture::CountContaining(const std::string& fragment) const
{
    return static_cast<int>(std::count_if(
        _lines.begin(), _lines.end(), [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; }));
}
} // namespace testing_support
