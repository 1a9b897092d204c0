#include "engine/storage/PreferenceStore.h"

namespace engine
{
std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& /*directory*/)
{
    return std::make_unique<PreferenceStore>();
}

void PreferenceStore::Flush() {}
} // namespace engine
