// Test helper: opens the preference store in the given directory and keeps overwriting one text and one integer
// value, each write numbered by a generation that continues from what the store holds. After every write that
// returned it prints the generation, so the test that kills it knows what must have reached the disk.
//
// Usage: velmora_preference_writer <directory> <writes>

#include "engine/storage/PreferenceStore.h"
#include "tests/engine/storage/PreferenceWriterValue.h"

#include <charconv>
#include <cstdio>
#include <string_view>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fputs("usage: velmora_preference_writer <directory> <writes>\n", stderr);
        return 2;
    }
    int writes = 0;
    const std::string_view count = argv[2];
    std::from_chars(count.data(), count.data() + count.size(), writes);
    auto store = engine::PreferenceStore::Open(argv[1]);
    if (!store->IsPersistent())
    {
        return 1;
    }
    int generation = store->GetInt(storage_tests::GenerationKey, 0);
    std::printf("ready %d\n", generation);
    std::fflush(stdout);
    for (int i = 0; i < writes; ++i)
    {
        ++generation;
        store->SetString(storage_tests::TextKey, storage_tests::WriterValue(generation));
        store->SetInt(storage_tests::GenerationKey, generation);
        std::printf("%d\n", generation);
        std::fflush(stdout);
    }
    return 0;
}
