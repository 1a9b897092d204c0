#pragma once
// Keeps the enciphered save text in the preference entry "save" and tells its owner whether an ordinary write is
// due. Made and owned by SaveDataManager; the throttle runs on a monotonic clock (the run's real time). Writes
// are enciphered and committed by a background writer; everything else here runs on the main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{
class PreferenceStore;
}

namespace Velmora
{
class SaveWriter;

class PreferenceSaveLoadHandler
{
  public:
    static constexpr std::string_view SaveKey = "save";
    // Where an entry that could not be used is kept before a new game is written over it; further ones get
    // "_2", "_3" and so on.
    static constexpr std::string_view BackupKey = "save_backup";
    // Microseconds of a clock that never runs backwards.
    using Clock = std::function<std::int64_t()>;

    // saveInterval: the least seconds between ordinary writes; below 0 never holds a write back, 0 always does.
    // Without a clock the current world's real time is used.
    explicit PreferenceSaveLoadHandler(float saveInterval = -1.0f, Clock clock = {});
    // Waits for every accepted write.
    ~PreferenceSaveLoadHandler();
    PreferenceSaveLoadHandler(const PreferenceSaveLoadHandler&) = delete;
    PreferenceSaveLoadHandler& operator=(const PreferenceSaveLoadHandler&) = delete;

    // Whether an ordinary write is due.
    [[nodiscard]] bool CanSave() const;
    // Whether the entry is read and written at all in this run: not without a cipher key.
    [[nodiscard]] static bool CanUseEntry();
    // Hands the text to the background writer, which enciphers it and writes it under "save", durable when
    // committed. An empty text writes nothing.
    void Save(std::string saveDataJson);
    // Blocks until every write handed over so far is durable (or has failed and been logged).
    void WaitForWrites();
    // The deciphered entry, or none when there is none. Surrounding ASCII whitespace of the stored entry is
    // ignored. decryptFailed, when given, tells whether the entry was there but did not decipher (the cipher has
    // logged it).
    [[nodiscard]] std::optional<std::string> Load(bool* decryptFailed = nullptr);
    // Copies the stored entry, as stored, to a backup key that is free or already holds it; the key, or none when
    // there is no entry.
    [[nodiscard]] std::optional<std::string> KeepEntryAside();
    // Removes the entry and flushes the store.
    void Delete();

    [[nodiscard]] std::int64_t NextSaveTime() const { return _nextSaveTime; }
    [[nodiscard]] bool IsSaving() const { return _isSaving; }

  private:
    void SetNextSaveDate();
    [[nodiscard]] bool SaveExists() const;
    [[nodiscard]] std::int64_t Now() const;
    [[nodiscard]] static engine::PreferenceStore* Store();

    float _saveInterval = -1.0f;
    Clock _clock;
    std::int64_t _nextSaveTime = 0;
    bool _isSaving = false;
    std::unique_ptr<SaveWriter> _writer;
};
} // namespace Velmora
