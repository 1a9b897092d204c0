#include "game/save_system/SaveDataSerializer.h"

namespace Velmora
{
std::string SaveDataSerializer::WriteSave(const SaveData& data)
{
    return engine::WriteJson(data, engine::JsonNaming::SnakeCase);
}

SaveDataSerializer::ReadResult<SaveData> SaveDataSerializer::ReadSave(std::string_view text)
{
    return engine::ReadJsonRecord<SaveData>(text, Rules(engine::JsonNaming::SnakeCase));
}

std::string SaveDataSerializer::WriteLevel(const LevelGridData& data, engine::JsonNaming naming)
{
    return engine::WriteJson(data, naming);
}

SaveDataSerializer::ReadResult<LevelGridData> SaveDataSerializer::ReadLevel(std::string_view text,
                                                                            engine::JsonNaming naming)
{
    return engine::ReadJsonRecord<LevelGridData>(text, Rules(naming));
}
} // namespace Velmora
