#pragma once
// Sets or clears the cipher key's environment override for one test and restores it afterwards.

#include "game/save_system/DESCrypto.h"

#include <cstdlib>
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
} // namespace testing_support
