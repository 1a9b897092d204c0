#pragma once
// Persistent key-value preference store. (Filled in by the storage module.)

#include <filesystem>
#include <memory>

namespace engine
{
class PreferenceStore
{
  public:
    // Opens (or creates) the store in the given directory; an empty path gives a store in memory.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& directory);
    // Makes every write so far durable.
    void Flush();
};
} // namespace engine
