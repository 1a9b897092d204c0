#include "game/save_system/SaveDataSerializer.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Velmora
{
namespace
{
using Json = nlohmann::ordered_json;
using Status = SaveDataSerializer::ReadStatus;

bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

char ToLower(char c)
{
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
    {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        if (ToLower(a[i]) != ToLower(b[i]))
        {
            return false;
        }
    }
    return true;
}

// Writing: keys are made once per naming rule.
class Keys
{
  public:
    explicit Keys(KeyNaming naming) : _naming(naming) {}
    [[nodiscard]] std::string operator()(std::string_view member) const
    {
        return _naming == KeyNaming::SnakeCase ? SaveDataSerializer::SnakeCase(member) : std::string(member);
    }

  private:
    KeyNaming _naming;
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

std::string Dump(const Json& json)
{
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Reading: a member's key is found exactly first, then ignoring ASCII letter case.
class Reader
{
  public:
    explicit Reader(KeyNaming naming) : _key(naming) {}

    [[nodiscard]] bool Ok() const { return _ok; }

    [[nodiscard]] const Json* Find(const Json& object, std::string_view member) const
    {
        const std::string key = _key(member);
        if (const auto exact = object.find(key); exact != object.end())
        {
            return &*exact;
        }
        for (auto it = object.begin(); it != object.end(); ++it)
        {
            if (EqualsIgnoringCase(it.key(), key))
            {
                return &*it;
            }
        }
        return nullptr;
    }

    // Whole numbers beyond 32 bits and fractional numbers saturate into the int range; null keeps the default.
    void Int(const Json& object, std::string_view member, int& out)
    {
        const Json* value = Find(object, member);
        if (value == nullptr || value->is_null())
        {
            return;
        }
        if (value->is_number_integer() && !value->is_number_unsigned())
        {
            out = SaturateInt(value->get<std::int64_t>());
        }
        else if (value->is_number_unsigned())
        {
            const auto raw = value->get<std::uint64_t>();
            out = raw > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                                    : static_cast<int>(raw);
        }
        else if (value->is_number_float())
        {
            out = SaturateFloat(value->get<double>());
        }
        else
        {
            _ok = false;
        }
    }

    void Bool(const Json& object, std::string_view member, bool& out)
    {
        const Json* value = Find(object, member);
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

    void Text(const Json& object, std::string_view member, std::optional<std::string>& out)
    {
        const Json* value = Find(object, member);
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
    [[nodiscard]] const Json* Object(const Json& object, std::string_view member)
    {
        const Json* value = Find(object, member);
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

    [[nodiscard]] const Json* Array(const Json& object, std::string_view member)
    {
        const Json* value = Find(object, member);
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

    [[nodiscard]] std::shared_ptr<BaseStack> Stack(const Json& object, std::string_view member)
    {
        const Json* value = Object(object, member);
        if (value == nullptr)
        {
            return nullptr;
        }
        auto stack = std::make_shared<BaseStack>();
        Int(*value, "CurrentStackSize", stack->CurrentStackSize);
        Int(*value, "MaxStackSize", stack->MaxStackSize);
        return stack;
    }

    [[nodiscard]] LevelGridData Level(const Json& object)
    {
        LevelGridData level;
        Int(object, "LevelId", level.LevelId);
        Int(object, "Width", level.Width);
        Int(object, "Height", level.Height);
        if (const Json* cells = Array(object, "InitialState"))
        {
            std::vector<GridCellData> list;
            list.reserve(cells->size());
            for (const Json& item : *cells)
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
    static int SaturateInt(std::int64_t value)
    {
        if (value > std::numeric_limits<int>::max())
        {
            return std::numeric_limits<int>::max();
        }
        if (value < std::numeric_limits<int>::min())
        {
            return std::numeric_limits<int>::min();
        }
        return static_cast<int>(value);
    }

    static int SaturateFloat(double value)
    {
        if (std::isnan(value))
        {
            return 0;
        }
        if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        {
            return std::numeric_limits<int>::max();
        }
        if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        {
            return std::numeric_limits<int>::min();
        }
        return static_cast<int>(value);
    }

    Keys _key;
    bool _ok = true;
};

template <class T> SaveDataSerializer::ReadResult<T> Parse(std::string_view text, const Json*& root, Json& storage)
{
    storage = Json::parse(text.begin(), text.end(), nullptr, false);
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

std::string SaveDataSerializer::SnakeCase(std::string_view memberName)
{
    std::string out;
    out.reserve(memberName.size() + 4);
    enum class State
    {
        Start,
        Lower,
        Upper,
    };
    State state = State::Start;
    for (std::size_t i = 0; i < memberName.size(); ++i)
    {
        const char c = memberName[i];
        if (IsUpper(c))
        {
            // A capital that begins a word starts a new one; a run of capitals is one word until the last
            // capital before a lower-case letter ("UIState" -> "ui_state").
            if (state == State::Upper)
            {
                if (i + 1 < memberName.size() && !IsUpper(memberName[i + 1]) && memberName[i + 1] != '_')
                {
                    out.push_back('_');
                }
            }
            else if (state == State::Lower)
            {
                out.push_back('_');
            }
            out.push_back(ToLower(c));
            state = State::Upper;
        }
        else
        {
            out.push_back(c);
            state = c == '_' ? State::Start : State::Lower;
        }
    }
    return out;
}

std::string SaveDataSerializer::WriteSave(const SaveData& data)
{
    const Keys key(KeyNaming::SnakeCase);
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
    return Dump(out);
}

SaveDataSerializer::ReadResult<SaveData> SaveDataSerializer::ReadSave(std::string_view text)
{
    Json storage;
    const Json* root = nullptr;
    ReadResult<SaveData> result = Parse<SaveData>(text, root, storage);
    if (root == nullptr)
    {
        return result;
    }
    Reader read(KeyNaming::SnakeCase);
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
    if (const Json* wagons = read.Array(*root, "UnitWagons"))
    {
        std::vector<UnitWagonData> list;
        for (const Json& item : *wagons)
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
    if (const Json* level = read.Object(*root, "CurrentLevelData"))
    {
        data.CurrentLevelData = std::make_shared<LevelGridData>(read.Level(*level));
    }
    if (!read.Ok())
    {
        return {Status::Invalid, std::nullopt};
    }
    return {Status::Record, std::move(data)};
}

std::string SaveDataSerializer::WriteLevel(const LevelGridData& data, KeyNaming naming)
{
    return Dump(LevelToJson(data, Keys(naming)));
}

SaveDataSerializer::ReadResult<LevelGridData> SaveDataSerializer::ReadLevel(std::string_view text, KeyNaming naming)
{
    Json storage;
    const Json* root = nullptr;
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
