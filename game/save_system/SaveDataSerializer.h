#pragma once
// The JSON form of the saved records. The save uses snake-case keys ("current_gold"); level files use the member
// names themselves ("LevelId"). Reading matches a key exactly first, then ignoring letter case, skips unknown keys
// and leaves missing members at their defaults. Writing leaves out members that are none, in compact form.

#include "engine/storage/Json.h"
#include "game/save_system/LevelGridData.h"
#include "game/save_system/SaveData.h"

#include <optional>
#include <string>
#include <string_view>

namespace Velmora
{
class SaveDataSerializer
{
  public:
    enum class ReadStatus
    {
        Record,
        // The text is the JSON literal null: no record.
        Null,
        // Not JSON, not an object, or a member of the wrong kind.
        Invalid,
    };

    template <class T> struct ReadResult
    {
        ReadStatus status = ReadStatus::Invalid;
        std::optional<T> record;
    };

    [[nodiscard]] static std::string WriteSave(const SaveData& data);
    [[nodiscard]] static ReadResult<SaveData> ReadSave(std::string_view text);

    [[nodiscard]] static std::string WriteLevel(const LevelGridData& data, engine::JsonNaming naming);
    [[nodiscard]] static ReadResult<LevelGridData> ReadLevel(std::string_view text, engine::JsonNaming naming);
};
} // namespace Velmora
