#include "game/save_system/SaveDataSerializer.h"

#include "engine/storage/Json.h"
#include "game/foundation/SaturatingMath.h"

#include <limits>

namespace Velmora
{
namespace
{
using Json = engine::OrderedJson;
using ReadJson = engine::Json;
using Status = SaveDataSerializer::ReadStatus;

// Writing and reading name each member once; the naming option turns the name into its key.
class Keys
{
  public:
    explicit Keys(engine::JsonNaming naming) : _naming(naming) {}
    [[nodiscard]] std::string operator()(std::string_view member) const { return engine::JsonKey(member, _naming); }

  private:
    engine::JsonNaming _naming;
};

Json StackToJson(const BaseStack& stack, const Keys& key)
{
    Json out = Json::object();
    out[key("CurrentStackSize")] = stack.CurrentStackSize;
    out[key("MaxStackSize")] = stack.MaxStackSize;
    return out;
}

Json CellToJson(const GridCellData& cell, const std::string (&keys)[4])
{
    Json out = Json::object();
    out[keys[0]] = cell.XCoordinate;
    out[keys[1]] = cell.YCoordinate;
    if (cell.EntityType)
    {
        out[keys[2]] = *cell.EntityType;
    }
    if (cell.ResourceTypeId)
    {
        out[keys[3]] = *cell.ResourceTypeId;
    }
    return out;
}

Json LevelToJson(const LevelGridData& level, const Keys& key)
{
    Json out = Json::object();
    out[key("LevelId")] = level.LevelId;
    out[key("Width")] = level.Width;
    out[key("Height")] = level.Height;
    if (level.InitialState)
    {
        const std::string cellKeys[4] = {key("XCoordinate"), key("YCoordinate"), key("EntityType"),
                                         key("ResourceTypeId")};
        Json cells = Json::array();
        cells.get_ref<Json::array_t&>().reserve(level.InitialState->size());
        for (const GridCellData& cell : *level.InitialState)
        {
            cells.push_back(CellToJson(cell, cellKeys));
        }
        out[key("InitialState")] = std::move(cells);
    }
    return out;
}

// Reading: a member's key is found exactly first, then ignoring ASCII letter case.
class Reader
{
  public:
    explicit Reader(engine::JsonNaming naming) : _key(naming) {}

    [[nodiscard]] bool Ok() const { return _ok; }

    [[nodiscard]] const ReadJson* Find(const ReadJson& object, std::string_view member) const
    {
        return engine::FindJsonKey(object, _key(member));
    }

    // Whole numbers beyond 32 bits and fractional numbers saturate into the int range; null keeps the default.
    void Int(const ReadJson& object, std::string_view member, int& out)
    {
        const ReadJson* value = Find(object, member);
        if (value == nullptr || value->is_null())
        {
            return;
        }
        if (value->is_number_integer() && !value->is_number_unsigned())
        {
            out = SaturateToInt(value->get<std::int64_t>());
        }
        else if (value->is_number_unsigned())
        {
            const auto raw = value->get<std::uint64_t>();
            out = raw > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                                    : static_cast<int>(raw);
        }
        else if (value->is_number_float())
        {
            out = SaturatingFloatToInt(value->get<double>());
        }
        else
        {
            _ok = false;
        }
    }

    void Bool(const ReadJson& object, std::string_view member, bool& out)
    {
        const ReadJson* value = Find(object, member);
        if (value == nullptr || value->is_null())
        {
            return;
        }
        if (value->is_boolean())
        {
            out = value->get<bool>();
        }
        else
        {
            _ok = false;
        }
    }

    void Text(const ReadJson& object, std::string_view member, std::optional<std::string>& out)
    {
        const ReadJson* value = Find(object, member);
        if (value == nullptr || value->is_null())
        {
            return;
        }
        if (value->is_string())
        {
            out = value->get<std::string>();
        }
        else
        {
            _ok = false;
        }
    }

    // The nested object of a member, nullptr when it is missing or null; another kind of value fails the read.
    [[nodiscard]] const ReadJson* Object(const ReadJson& object, std::string_view member)
    {
        const ReadJson* value = Find(object, member);
        if (value == nullptr || value->is_null())
        {
            return nullptr;
        }
        if (!value->is_object())
        {
            _ok = false;
            return nullptr;
        }
        return value;
    }

    [[nodiscard]] const ReadJson* Array(const ReadJson& object, std::string_view member)
    {
        const ReadJson* value = Find(object, member);
        if (value == nullptr || value->is_null())
        {
            return nullptr;
        }
        if (!value->is_array())
        {
            _ok = false;
            return nullptr;
        }
        return value;
    }

    void Fail() { _ok = false; }

    [[nodiscard]] std::shared_ptr<BaseStack> Stack(const ReadJson& object, std::string_view member)
    {
        const ReadJson* value = Object(object, member);
        if (value == nullptr)
        {
            return nullptr;
        }
        auto stack = std::make_shared<BaseStack>();
        Int(*value, "CurrentStackSize", stack->CurrentStackSize);
        Int(*value, "MaxStackSize", stack->MaxStackSize);
        return stack;
    }

    [[nodiscard]] LevelGridData Level(const ReadJson& object)
    {
        LevelGridData level;
        Int(object, "LevelId", level.LevelId);
        Int(object, "Width", level.Width);
        Int(object, "Height", level.Height);
        if (const ReadJson* cells = Array(object, "InitialState"))
        {
            std::vector<GridCellData> list;
            list.reserve(cells->size());
            for (const ReadJson& item : *cells)
            {
                if (!item.is_object())
                {
                    Fail();
                    break;
                }
                GridCellData cell;
                Int(item, "XCoordinate", cell.XCoordinate);
                Int(item, "YCoordinate", cell.YCoordinate);
                Text(item, "EntityType", cell.EntityType);
                Text(item, "ResourceTypeId", cell.ResourceTypeId);
                list.push_back(std::move(cell));
            }
            level.InitialState = std::move(list);
        }
        return level;
    }

  private:
    Keys _key;
    bool _ok = true;
};

template <class T>
SaveDataSerializer::ReadResult<T> Parse(std::string_view text, const ReadJson*& root, ReadJson& storage)
{
    storage = ReadJson::parse(text.begin(), text.end(), nullptr, false);
    root = nullptr;
    if (storage.is_discarded())
    {
        return {Status::Invalid, std::nullopt};
    }
    if (storage.is_null())
    {
        return {Status::Null, std::nullopt};
    }
    if (!storage.is_object())
    {
        return {Status::Invalid, std::nullopt};
    }
    root = &storage;
    return {Status::Record, std::nullopt};
}
} // namespace

std::string SaveDataSerializer::WriteSave(const SaveData& data)
{
    const Keys key(engine::JsonNaming::SnakeCase);
    Json out = Json::object();
    out[key("CurrentGold")] = data.CurrentGold;
    out[key("CurrentLevelResources")] = data.CurrentLevelResources;
    if (data.GoldStack)
    {
        out[key("GoldStack")] = StackToJson(*data.GoldStack, key);
    }
    out[key("CurrentGems")] = data.CurrentGems;
    out[key("SpeedUpgradeLevel")] = data.SpeedUpgradeLevel;
    out[key("CapacityUpgradeLevel")] = data.CapacityUpgradeLevel;
    out[key("BoughtWagonCount")] = data.BoughtWagonCount;
    out[key("CurrentLevel")] = data.CurrentLevel;
    out[key("TutorialStep")] = data.TutorialStep;
    out[key("UnlockedWagonLevel")] = data.UnlockedWagonLevel;
    out[key("IsTutorialFinished")] = data.IsTutorialFinished;
    if (data.ResourcesStack)
    {
        out[key("ResourcesStack")] = StackToJson(*data.ResourcesStack, key);
    }
    if (data.UnitWagons)
    {
        Json wagons = Json::array();
        for (const UnitWagonData& wagon : *data.UnitWagons)
        {
            Json item = Json::object();
            item[key("Level")] = wagon.Level;
            item[key("Position")] = wagon.Position;
            wagons.push_back(std::move(item));
        }
        out[key("UnitWagons")] = std::move(wagons);
    }
    if (data.CurrentLevelData)
    {
        out[key("CurrentLevelData")] = LevelToJson(*data.CurrentLevelData, key);
    }
    return engine::DumpJson(out);
}

SaveDataSerializer::ReadResult<SaveData> SaveDataSerializer::ReadSave(std::string_view text)
{
    ReadJson storage;
    const ReadJson* root = nullptr;
    ReadResult<SaveData> result = Parse<SaveData>(text, root, storage);
    if (root == nullptr)
    {
        return result;
    }
    Reader read(engine::JsonNaming::SnakeCase);
    SaveData data;
    read.Int(*root, "CurrentGold", data.CurrentGold);
    read.Int(*root, "CurrentLevelResources", data.CurrentLevelResources);
    data.GoldStack = read.Stack(*root, "GoldStack");
    read.Int(*root, "CurrentGems", data.CurrentGems);
    read.Int(*root, "SpeedUpgradeLevel", data.SpeedUpgradeLevel);
    read.Int(*root, "CapacityUpgradeLevel", data.CapacityUpgradeLevel);
    read.Int(*root, "BoughtWagonCount", data.BoughtWagonCount);
    read.Int(*root, "CurrentLevel", data.CurrentLevel);
    read.Int(*root, "TutorialStep", data.TutorialStep);
    read.Int(*root, "UnlockedWagonLevel", data.UnlockedWagonLevel);
    read.Bool(*root, "IsTutorialFinished", data.IsTutorialFinished);
    data.ResourcesStack = read.Stack(*root, "ResourcesStack");
    if (const ReadJson* wagons = read.Array(*root, "UnitWagons"))
    {
        std::vector<UnitWagonData> list;
        for (const ReadJson& item : *wagons)
        {
            if (!item.is_object())
            {
                read.Fail();
                break;
            }
            UnitWagonData wagon;
            read.Int(item, "Level", wagon.Level);
            read.Int(item, "Position", wagon.Position);
            list.push_back(wagon);
        }
        data.UnitWagons = std::move(list);
    }
    if (const ReadJson* level = read.Object(*root, "CurrentLevelData"))
    {
        data.CurrentLevelData = std::make_shared<LevelGridData>(read.Level(*level));
    }
    if (!read.Ok())
    {
        return {Status::Invalid, std::nullopt};
    }
    return {Status::Record, std::move(data)};
}

std::string SaveDataSerializer::WriteLevel(const LevelGridData& data, engine::JsonNaming naming)
{
    return engine::DumpJson(LevelToJson(data, Keys(naming)));
}

SaveDataSerializer::ReadResult<LevelGridData> SaveDataSerializer::ReadLevel(std::string_view text,
                                                                            engine::JsonNaming naming)
{
    ReadJson storage;
    const ReadJson* root = nullptr;
    ReadResult<LevelGridData> result = Parse<LevelGridData>(text, root, storage);
    if (root == nullptr)
    {
        return result;
    }
    Reader read(naming);
    LevelGridData level = read.Level(*root);
    if (!read.Ok())
    {
        return {Status::Invalid, std::nullopt};
    }
    return {Status::Record, std::move(level)};
}
} // namespace Velmora
