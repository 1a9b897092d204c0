#pragma once
// The JSON form of the saved records, on the engine's record reader and writer: the records name their members
// (Fields()), and this picks the keys and the reading rules. The save uses snake-case keys ("current_gold"); level
// files use the member names themselves ("LevelId"). Reading matches a key exactly first, then ignoring letter
// case, skips unknown keys, leaves missing members at their defaults, saturates numbers into the int range and
// takes null for a number as no value. Writing leaves out members that are none, in compact form.

#include "engine/storage/Json.h"
#include "game/save_system/LevelGridData.h"
#include "game/save_system/SaveData.h"

#include <string>
#include <string_view>

namespace Velmora
{
class SaveDataSerializer
{
  public:
    using ReadStatus = engine::JsonReadStatus;
    template <class T> using ReadResult = engine::JsonReadResult<T>;

    [[nodiscard]] static std::string WriteSave(const SaveData& data);
    [[nodiscard]] static ReadResult<SaveData> ReadSave(std::string_view text);

    [[nodiscard]] static std::string WriteLevel(const LevelGridData& data, engine::JsonNaming naming);
    [[nodiscard]] static ReadResult<LevelGridData> ReadLevel(std::string_view text, engine::JsonNaming naming);

    // The rules both records are read with.
    [[nodiscard]] static engine::JsonReadRules Rules(engine::JsonNaming naming) { return {naming, true}; }
};
} // namespace Velmora
