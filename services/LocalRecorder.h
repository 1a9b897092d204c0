#pragma once
// Where a local service stand-in writes down what it was asked to do: one line per record, appended to a file
// (the desktop program keeps it in the data directory) or, without a file, written to the log after a tag.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace services
{
class LocalRecorder
{
  public:
    // An empty file path records to the log. A file that cannot be opened costs one warning; the log takes over.
    LocalRecorder(std::string tag, const std::filesystem::path& file);

    // Main thread only.
    void Write(std::string_view line);
    [[nodiscard]] bool WritesToFile() const { return _file.is_open(); }

  private:
    std::string _tag;
    std::ofstream _file;
};
} // namespace services
