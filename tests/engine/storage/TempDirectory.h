#pragma once
// A fresh directory under the system's temporary directory, removed with everything in it when the test ends.

#include <filesystem>
#include <stdlib.h>
#include <string>
#include <system_error>

namespace storage_tests
{
class TempDirectory
{
  public:
    TempDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-storage-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
        {
            _path = pattern;
        }
    }
    ~TempDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

  private:
    std::filesystem::path _path;
};
} // namespace storage_tests
