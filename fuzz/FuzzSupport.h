#pragma once
// What the fuzz targets share: the input as text, a quiet log (set VELMORA_FUZZ_LOG=1 to see it) and a check that
// stops the run with a report, so that libFuzzer keeps the input that broke a rule.

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fuzzing
{
[[nodiscard]] inline std::string_view Text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Routes the log to nowhere unless VELMORA_FUZZ_LOG is set: one line per input would dominate the run.
inline void QuietLog()
{
    const char* wanted = std::getenv("VELMORA_FUZZ_LOG");
    if (wanted == nullptr || *wanted == '\0' || *wanted == '0')
    {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    }
}

// A rule the code under test must keep; a broken one aborts, which libFuzzer reports as a crash.
inline void Check(bool holds, const char* rule)
{
    if (!holds)
    {
        std::fprintf(stderr, "fuzz check failed: %s\n", rule);
        std::abort();
    }
}

// A fresh directory of this process for files a harness writes; it goes when the process ends normally. It lies in
// memory (/dev/shm) where there is such a place: a file written to disk for every input makes the run wait on it.
class ScratchDirectory
{
  public:
    explicit ScratchDirectory(std::string_view name)
        : _path(Base() / ("velmora-fuzz-" + std::string(name) + "-" + std::to_string(::getpid())))
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
        std::filesystem::create_directories(_path, ignored);
    }
    ~ScratchDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

  private:
    static std::filesystem::path Base()
    {
        std::error_code ignored;
        const std::filesystem::path memory = "/dev/shm";
        return std::filesystem::is_directory(memory, ignored) ? memory : std::filesystem::temp_directory_path();
    }

    std::filesystem::path _path;
};

// Writes the text to the file whole, replacing what was there.
inline void WriteFile(const std::filesystem::path& path, std::string_view text)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    Check(file != nullptr, "the scratch file can be written");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}
} // namespace fuzzing
