/*
 * The constructor settles whether records go to an appended file or to the log, and each later
 * write checks that result.
 */
#include "services/LocalRecorder.h"

#include "engine/core/Log.h"

namespace services
{
LocalRecorder::LocalRecorder(std::string tag, const std::filesystem::path& file) : _tag(std::move(tag))
{
    if (file.empty())
    {
        return;
    }
    // A failure here is not reported by itself: the open below then fails too and gives the
    // warning.
    std::error_code ignored;
    if (file.has_parent_path())
    {
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    _file.open(file, std::ios::out | std::ios::app);
    if (!_file.is_open())
    {
        engine::Log::Warning(_tag + " Cannot open '" + file.string() + "' for writing; records go to the log.");
    }
}

void LocalRecorder::Write(std::string_view line)
{
    if (_file.is_open())
    {
        _file << line << '\n';
        // Flushed per record, so lines already written survive a crash.
        _file.flush();
        return;
    }
    engine::Log::Info(_tag + " " + std::string(line));
}
} // namespace services
