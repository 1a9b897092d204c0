#pragma once
// Sets or clears the cipher key's environment override for one test and restores it afterwards; world options
// for the save tests.

#include "game/save_system/DESCrypto.h"
#include "tests/support/TestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace testing_support
{
class CipherKeyEnvironment
{
  public:
    explicit CipherKeyEnvironment(const std::optional<std::string>& value = std::nullopt)
    {
        const char* name = Velmora::Utility::DESCrypto::KeyEnvironmentVariable;
        if (const char* previous = std::getenv(name))
        {
            _previous = previous;
        }
        if (value)
        {
            ::setenv(name, value->c_str(), 1);
        }
        else
        {
            ::unsetenv(name);
        }
    }
    ~CipherKeyEnvironment()
    {
        const char* name = Velmora::Utility::DESCrypto::KeyEnvironmentVariable;
        if (_previous)
        {
            ::setenv(name, _previous->c_str(), 1);
        }
        else
        {
            ::unsetenv(name);
        }
    }
    CipherKeyEnvironment(const CipherKeyEnvironment&) = delete;
    CipherKeyEnvironment& operator=(const CipherKeyEnvironment&) = delete;

  private:
    std::optional<std::string> _previous;
};

// World options: preferences on disk in a temporary directory, assets from the given root (the repository's by
// default).
inline TestWorldOptions SaveTestOptions(bool diskPreferences, std::filesystem::path assetsRoot = {})
{
    TestWorldOptions options;
    options.diskPreferences = diskPreferences;
    options.assetsRoot = std::move(assetsRoot);
    return options;
}

// An assets root without a settings file.
inline std::filesystem::path AssetsWithoutSettings()
{
    const auto root = std::filesystem::temp_directory_path() / "velmora-no-settings";
    std::filesystem::create_directories(root);
    return root;
}
} // namespace testing_support
