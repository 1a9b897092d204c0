#pragma once
// Keeps the enciphered save text in the preference entry "save" and tells its owner whether an ordinary write is
// due. Made and owned by SaveDataManager; the throttle runs on a monotonic clock (the run's real time).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{
class PreferenceStore;
}

namespace Velmora
{
class PreferenceSaveLoadHandler
{
  public:
    static constexpr std::string_view SaveKey = "save";
    // Microseconds of a clock that never runs backwards.
    using Clock = std::function<std::int64_t()>;

    // saveInterval: the least seconds between ordinary writes; below 0 never holds a write back, 0 always does.
    // Without a clock the current world's real time is used.
    explicit PreferenceSaveLoadHandler(float saveInterval = -1.0f, Clock clock = {});

    // Whether an ordinary write is due.
    [[nodiscard]] bool CanSave() const;
    // Enciphers the text and writes it under "save", then flushes the store. An empty text writes nothing.
    void Save(std::string_view saveDataJson);
    // The deciphered entry, or none when there is none. decryptFailed, when given, tells whether the entry was
    // there but did not decipher (the cipher has logged it).
    [[nodiscard]] std::optional<std::string> Load(bool* decryptFailed = nullptr);
    // Removes the entry and flushes the store.
    void Delete();

    [[nodiscard]] std::int64_t NextSaveTime() const { return _nextSaveTime; }
    [[nodiscard]] bool IsSaving() const { return _isSaving; }

  private:
    void SetNextSaveDate();
    [[nodiscard]] bool SaveExists() const;
    // The entry is neither read nor written in a run without a cipher key.
    [[nodiscard]] static bool CanUseEntry();
    [[nodiscard]] std::int64_t Now() const;
    [[nodiscard]] static engine::PreferenceStore* Store();

    float _saveInterval = -1.0f;
    Clock _clock;
    std::int64_t _nextSaveTime = 0;
    bool _isSaving = false;
};
} // namespace Velmora
