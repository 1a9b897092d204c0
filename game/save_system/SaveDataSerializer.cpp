#include "game/save_system/SaveDataSerializer.h"

#include "engine/core/Mathf.h"
#include "engine/storage/Json.h"
#include "engine/storage/Utf8.h"
#include "game/foundation/SaturatingMath.h"

#include <charconv>
#include <limits>
#include <map>

namespace Velmora
{
namespace
{
using ReadJson = engine::Json;
using Status = SaveDataSerializer::ReadStatus;

// Writes compact JSON text straight into one string: the save is written often and its level snapshot is large,
// so no document tree is built. Strings are escaped as the JSON library escapes them, invalid UTF-8 replaced.
class TextWriter
{
  public:
    explicit TextWriter(engine::JsonNaming naming) : _naming(naming) { _out.reserve(4096); }

    [[nodiscard]] std::string Key(std::string_view member) const { return engine::JsonKey(member, _naming); }

    void BeginObject()
    {
        _out.push_back('{');
        _first = true;
    }
    void EndObject()
    {
        _out.push_back('}');
        _first = false;
    }
    void BeginArray(const std::string& key)
    {
        Name(key);
        _out.push_back('[');
        _first = true;
    }
    void EndArray()
    {
        _out.push_back(']');
        _first = false;
    }
    // An object as the next element of an array.
    void BeginElement()
    {
        if (!_first)
        {
            _out.push_back(',');
        }
        BeginObject();
    }
    void BeginObject(const std::string& key)
    {
        Name(key);
        BeginObject();
    }
    void Int(const std::string& key, int value)
    {
        Name(key);
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        _out.append(digits, end);
        _first = false;
    }
    void Bool(const std::string& key, bool value)
    {
        Name(key);
        _out.append(value ? "true" : "false");
        _first = false;
    }
    void Text(const std::string& key, const std::optional<std::string>& value)
    {
        if (!value)
        {
            return;
        }
        Name(key);
        if (engine::Utf8::IsValid(*value))
        {
            Quoted(*value);
        }
        else
        {
            Quoted(engine::Utf8::Sanitize(*value));
        }
        _first = false;
    }
    void Reserve(std::size_t bytes) { _out.reserve(_out.size() + bytes); }
    [[nodiscard]] std::string Take() { return std::move(_out); }

  private:
    void Name(const std::string& key)
    {
        if (!_first)
        {
            _out.push_back(',');
        }
        Quoted(key);
        _out.push_back(':');
    }
    void Quoted(std::string_view text)
    {
        static constexpr char Hex[] = "0123456789abcdef";
        _out.push_back('"');
        for (const char c : text)
        {
            const auto byte = static_cast<unsigned char>(c);
            switch (c)
            {
            case '"':
                _out.append("\\\"");
                break;
            case '\\':
                _out.append("\\\\");
                break;
            case '\b':
                _out.append("\\b");
                break;
            case '\f':
                _out.append("\\f");
                break;
            case '\n':
                _out.append("\\n");
                break;
            case '\r':
                _out.append("\\r");
                break;
            case '\t':
                _out.append("\\t");
                break;
            default:
                if (byte < 0x20)
                {
                    const char escaped[] = {'\\', 'u', '0', '0', Hex[byte >> 4], Hex[byte & 0xF]};
                    _out.append(escaped, sizeof escaped);
                }
                else
                {
                    _out.push_back(c);
                }
            }
        }
        _out.push_back('"');
    }

    engine::JsonNaming _naming;
    std::string _out;
    bool _first = true;
};

void WriteStack(TextWriter& out, const std::string& key, const std::shared_ptr<BaseStack>& stack)
{
    if (!stack)
    {
        return;
    }
    out.BeginObject(key);
    out.Int(out.Key("CurrentStackSize"), stack->CurrentStackSize);
    out.Int(out.Key("MaxStackSize"), stack->MaxStackSize);
    out.EndObject();
}

// The level's members into the object already begun.
void WriteLevelMembers(TextWriter& out, const LevelGridData& level)
{
    out.Int(out.Key("LevelId"), level.LevelId);
    out.Int(out.Key("Width"), level.Width);
    out.Int(out.Key("Height"), level.Height);
    if (!level.InitialState)
    {
        return;
    }
    const std::string x = out.Key("XCoordinate");
    const std::string y = out.Key("YCoordinate");
    const std::string entityType = out.Key("EntityType");
    const std::string resourceTypeId = out.Key("ResourceTypeId");
    out.Reserve(level.InitialState->size() * 96);
    out.BeginArray(out.Key("InitialState"));
    for (const GridCellData& cell : *level.InitialState)
    {
        out.BeginElement();
        out.Int(x, cell.XCoordinate);
        out.Int(y, cell.YCoordinate);
        out.Text(entityType, cell.EntityType);
        out.Text(resourceTypeId, cell.ResourceTypeId);
        out.EndObject();
    }
    out.EndArray();
}

// Writing and reading name each member once; the naming option turns the name into its key.
class Keys
{
  public:
    explicit Keys(engine::JsonNaming naming) : _naming(naming) {}
    [[nodiscard]] std::string operator()(std::string_view member) const { return engine::JsonKey(member, _naming); }

  private:
    engine::JsonNaming _naming;
};

// Reading: a member's key is found exactly first, then ignoring ASCII letter case.
class Reader
{
  public:
    explicit Reader(engine::JsonNaming naming) : _key(naming) {}

    [[nodiscard]] bool Ok() const { return _ok; }

    // Members are named by string literals; each one's key is made once per read.
    [[nodiscard]] const ReadJson* Find(const ReadJson& object, std::string_view member)
    {
        auto found = _keys.find(member);
        if (found == _keys.end())
        {
            found = _keys.emplace(member, _key(member)).first;
        }
        return engine::FindJsonKey(object, found->second);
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
            out = engine::Mathf::SaturateToInt(value->get<double>());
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
    std::map<std::string_view, std::string, std::less<>> _keys;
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
    TextWriter out(engine::JsonNaming::SnakeCase);
    out.BeginObject();
    out.Int(out.Key("CurrentGold"), data.CurrentGold);
    out.Int(out.Key("CurrentLevelResources"), data.CurrentLevelResources);
    WriteStack(out, out.Key("GoldStack"), data.GoldStack);
    out.Int(out.Key("CurrentGems"), data.CurrentGems);
    out.Int(out.Key("SpeedUpgradeLevel"), data.SpeedUpgradeLevel);
    out.Int(out.Key("CapacityUpgradeLevel"), data.CapacityUpgradeLevel);
    out.Int(out.Key("BoughtWagonCount"), data.BoughtWagonCount);
    out.Int(out.Key("CurrentLevel"), data.CurrentLevel);
    out.Int(out.Key("TutorialStep"), data.TutorialStep);
    out.Int(out.Key("UnlockedWagonLevel"), data.UnlockedWagonLevel);
    out.Bool(out.Key("IsTutorialFinished"), data.IsTutorialFinished);
    WriteStack(out, out.Key("ResourcesStack"), data.ResourcesStack);
    if (data.UnitWagons)
    {
        const std::string level = out.Key("Level");
        const std::string position = out.Key("Position");
        out.BeginArray(out.Key("UnitWagons"));
        for (const UnitWagonData& wagon : *data.UnitWagons)
        {
            out.BeginElement();
            out.Int(level, wagon.Level);
            out.Int(position, wagon.Position);
            out.EndObject();
        }
        out.EndArray();
    }
    if (data.CurrentLevelData)
    {
        out.BeginObject(out.Key("CurrentLevelData"));
        WriteLevelMembers(out, *data.CurrentLevelData);
        out.EndObject();
    }
    out.EndObject();
    return out.Take();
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
    TextWriter out(naming);
    out.BeginObject();
    WriteLevelMembers(out, data);
    out.EndObject();
    return out.Take();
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
