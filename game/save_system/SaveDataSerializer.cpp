/*
 * Turns save records and level files into compact JSON and back. Writing streams members through
 * TextWriter, which needs just one comma flag because values are written strictly in order.
 * Reading a save parses a document tree, and Reader copies members out of it while collecting type
 * errors in one flag that is checked at the end. Reading a level first tries QuickLevelReader on
 * the raw text and falls back to the tree when that gives up, so the two paths must agree on every
 * text the quick one accepts. Keys come from the member names through the naming option, so both
 * directions must use the same naming.
 */
#include "game/save_system/SaveDataSerializer.h"

#include "engine/core/Mathf.h"
#include "engine/storage/Json.h"
#include "engine/storage/Utf8.h"
#include "game/foundation/SaturatingMath.h"

#include <algorithm>
#include <array>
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

    // Builds a new string on each call, so the loops over cells and wagons make their keys once
    // beforehand.
    [[nodiscard]] std::string Key(std::string_view member) const { return engine::JsonKey(member, _naming); }

    void BeginObject()
    {
        _out.push_back('{');
        // _first means that nothing stands yet in the innermost open container, so the next name
        // or element goes without a comma.
        _first = true;
    }
    void EndObject()
    {
        _out.push_back('}');
        // The closed object is itself a value in its parent, so the parent is no longer empty.
        // This is why one flag is enough without a stack: after {"a":{ and }, the next member gets
        // its comma.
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
        // The comma is decided here because elements have no name; BeginObject then resets the
        // flag for the element's own members.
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
        // The longest int, -2147483648, takes 11 characters, so to_chars cannot run out of room
        // and its error code needs no check. It writes no terminator, hence the append by end
        // pointer.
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
            // Neither key nor value is written and _first stays as it was, so the next member
            // still gets the right comma.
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
    // Moves the text out, so this is the last call on a writer.
    [[nodiscard]] std::string Take() { return std::move(_out); }

  private:
    // Leaves _first alone: the value that follows sets it, to false for a plain value or to true
    // for a container just opened.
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
            // Compared as unsigned below: where char is signed, the bytes of multi-byte UTF-8
            // characters are negative and would pass for control characters.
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
    // A missing stack leaves its member out, and Reader::Stack turns a missing member back into a
    // null pointer, so the difference between no stack and an empty one survives a save.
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
    // No list writes no member, while an empty list is written as []. Both readers keep the two
    // apart.
    if (!level.InitialState)
    {
        return;
    }
    // Made once for the whole level; otherwise each cell would build four key strings.
    const std::string x = out.Key("XCoordinate");
    const std::string y = out.Key("YCoordinate");
    const std::string entityType = out.Key("EntityType");
    const std::string resourceTypeId = out.Key("ResourceTypeId");
    // An estimate that spares repeated regrowth: 100 cells reserve 9600 bytes more. Longer cells
    // still fit, since the string grows as needed.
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

    // Stays false after the first wrong kind of value. Reading goes on with that member at its
    // default, so callers must check this before they use the result.
    [[nodiscard]] bool Ok() const { return _ok; }

    // Members are named by string literals; each one's key is made once per read.
    [[nodiscard]] const ReadJson* Find(const ReadJson& object, std::string_view member)
    {
        // The map's keys are views that own no text, which is why the names must be literals: a
        // view of a temporary string would dangle on the next lookup.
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
        // The library's is_number_integer is also true for unsigned numbers, so these are excluded
        // here and handled in their own branch; read as int64, values above its range would wrap
        // to negative ones.
        if (value->is_number_integer() && !value->is_number_unsigned())
        {
            out = SaturateToInt(value->get<std::int64_t>());
        }
        else if (value->is_number_unsigned())
        {
            const auto raw = value->get<std::uint64_t>();
            // Compared as unsigned before the cast: 3000000000 gives 2147483647 instead of a
            // wrapped negative number.
            out = raw > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                                    : static_cast<int>(raw);
        }
        else if (value->is_number_float())
        {
            out = engine::Mathf::SaturateToInt(value->get<double>());
        }
        else
        {
            // A string, boolean, array or object here fails the read, even a string of digits such
            // as "5"; out keeps its value.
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
        // Only true and false are taken; a number such as 1 fails the read.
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

    // Follows the rules of Object. An empty array comes back as a valid pointer, so callers can
    // tell an empty list from none.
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

    // For callers that check the kind of array items themselves.
    void Fail() { _ok = false; }

    [[nodiscard]] std::shared_ptr<BaseStack> Stack(const ReadJson& object, std::string_view member)
    {
        const ReadJson* value = Object(object, member);
        if (value == nullptr)
        {
            return nullptr;
        }
        // From here on a stack exists: an object without its sizes, such as {}, gives a stack with
        // the default sizes, not null.
        auto stack = std::make_shared<BaseStack>();
        Int(*value, "CurrentStackSize", stack->CurrentStackSize);
        Int(*value, "MaxStackSize", stack->MaxStackSize);
        return stack;
    }

    // Fills what it can and returns a level even after a wrong value, so the result counts only
    // while Ok() holds.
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
                // One item that is not an object, null included, fails the whole level; skipping
                // it would silently drop a cell.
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
            // Assigned for an empty array too, so [] gives an empty list and a missing member
            // gives none.
            level.InitialState = std::move(list);
        }
        return level;
    }

  private:
    Keys _key;
    // Spares building the same key again for each cell: a level of 1000 cells makes its four cell
    // keys once, not 4000 strings.
    std::map<std::string_view, std::string, std::less<>> _keys;
    bool _ok = true;
};

// A quick path for level files as the game writes them: one pass over the text, no document tree. It takes only
// what it reads exactly as the full reader does (JSON whitespace anywhere, ASCII strings without escapes, whole
// numbers, null for a missing value, each member once under its exact key) and gives up on everything else (any
// other key, duplicates, fractions, escapes, a byte order mark, malformed text), which the full reader then reads.
class QuickLevelReader
{
  public:
    // Keeps pointers into the text without copying it, so the text must outlive the reader. A
    // reader serves for one Read(), as its position is not reset.
    QuickLevelReader(std::string_view text, engine::JsonNaming naming)
        : _at(text.data()), _end(text.data() + text.size())
    {
        const Keys key(naming);
        // The order here is the numbering that Read() and Cells() switch on; changing one without
        // the other would put values into the wrong fields.
        _levelKeys = {key("LevelId"), key("Width"), key("Height"), key("InitialState")};
        _cellKeys = {key("XCoordinate"), key("YCoordinate"), key("EntityType"), key("ResourceTypeId")};
    }

    // The level, or none when the text needs the full reader.
    [[nodiscard]] std::optional<LevelGridData> Read()
    {
        LevelGridData level;
        const bool read = Members(_levelKeys, [&](std::size_t member) {
            switch (member)
            {
            case 0:
                return Int(level.LevelId);
            case 1:
                return Int(level.Width);
            case 2:
                return Int(level.Height);
            default:
                return Cells(level.InitialState);
            }
        });
        // Whitespace may follow the closing brace; anything else after it means that this is not
        // one plain JSON object, and the full reader decides. A level filled halfway is dropped
        // here as well.
        SkipSpace();
        if (!read || _at != _end)
        {
            return std::nullopt;
        }
        return level;
    }

  private:
    using MemberKeys = std::array<std::string, 4>;

    void SkipSpace()
    {
        while (_at != _end && (*_at == ' ' || *_at == '\t' || *_at == '\n' || *_at == '\r'))
        {
            ++_at;
        }
    }

    bool Take(char c)
    {
        // The space is skipped even when the character does not match, but the character itself is
        // consumed only on a match. A failed Take can therefore be followed by another attempt at
        // the same place, as with '}' in Members.
        SkipSpace();
        if (_at == _end || *_at != c)
        {
            return false;
        }
        ++_at;
        return true;
    }

    bool TakeNull()
    {
        SkipSpace();
        // The length is tested first because the text need not end in a NUL. What follows the word
        // is not checked here: in "nullx" the caller finds x where a comma or a closing bracket
        // must stand and gives up.
        if (_end - _at >= 4 && std::string_view(_at, 4) == "null")
        {
            _at += 4;
            return true;
        }
        return false;
    }

    // A string of printable ASCII without escapes; its text without the quotes.
    bool PlainString(std::string_view& out)
    {
        if (!Take('"'))
        {
            return false;
        }
        const char* start = _at;
        while (_at != _end && *_at != '"')
        {
            const auto byte = static_cast<unsigned char>(*_at);
            // Control characters, backslashes and bytes from 0x7F up end the quick path, so no
            // unescaping or UTF-8 check is needed and the view is exactly the string's value.
            if (byte < 0x20 || byte >= 0x7F || byte == '\\')
            {
                return false;
            }
            ++_at;
        }
        // The text ended before the closing quote.
        if (_at == _end)
        {
            return false;
        }
        out = std::string_view(start, static_cast<std::size_t>(_at - start));
        ++_at;
        return true;
    }

    // An object whose keys are all among the given ones, each at most once; read(index) reads a member's value.
    template <class ReadMember> bool Members(const MemberKeys& keys, ReadMember&& read)
    {
        if (!Take('{'))
        {
            return false;
        }
        // An empty object is valid and leaves all members at their defaults.
        if (Take('}'))
        {
            return true;
        }
        // One bit per key already met: "Height" is index 2 of the level keys and sets bit 4, so a
        // second "Height" finds it set and ends the quick path.
        unsigned seen = 0;
        do
        {
            std::string_view name;
            if (!PlainString(name))
            {
                return false;
            }
            const auto found = std::find(keys.begin(), keys.end(), name);
            const auto bit = 1u << static_cast<unsigned>(found - keys.begin());
            // The colon is tested last, so it is consumed only for a known key that has not been
            // seen before.
            if (found == keys.end() || (seen & bit) != 0 || !Take(':'))
            {
                return false;
            }
            seen |= bit;
            if (!read(static_cast<std::size_t>(found - keys.begin())))
            {
                return false;
            }
        } while (Take(','));
        // A trailing comma does not get this far: the loop then expects another quoted name, finds
        // '}' and fails.
        return Take('}');
    }

    // A whole number as the full reader takes it: non-negative ones as unsigned, negative ones as signed, both
    // saturated into the int range. Longer numbers than 18 digits, fractions and exponents are left to it.
    bool Int(int& out)
    {
        if (TakeNull())
        {
            return true;
        }
        // TakeNull has already skipped the space, so the position is at the sign or the first
        // digit.
        const bool negative = _at != _end && *_at == '-';
        const char* digits = negative ? _at + 1 : _at;
        const char* stop = digits;
        while (stop != _end && *stop >= '0' && *stop <= '9')
        {
            ++stop;
        }
        const std::ptrdiff_t length = stop - digits;
        // 18 digits always fit in an int64, so from_chars cannot overflow and negating is
        // harmless. A leading zero as in 007 is not JSON, while a single 0 is. A point or exponent
        // makes the number a floating one, which the full reader converts by another rule.
        if (length == 0 || length > 18 || (length > 1 && *digits == '0') ||
            (stop != _end && (*stop == '.' || *stop == 'e' || *stop == 'E')))
        {
            return false;
        }
        std::int64_t value = 0;
        std::from_chars(digits, stop, value);
        // 3000000000 becomes 2147483647 and -3000000000 becomes -2147483648, the same results as
        // in Reader::Int.
        out = negative ? SaturateToInt(-value) : SaturateToInt(value);
        _at = stop;
        return true;
    }

    bool Text(std::optional<std::string>& out)
    {
        if (TakeNull())
        {
            return true;
        }
        std::string_view text;
        if (!PlainString(text))
        {
            return false;
        }
        // Copied, because the view points into the text and the level outlives it.
        out = std::string(text);
        return true;
    }

    bool Cells(std::optional<std::vector<GridCellData>>& out)
    {
        if (TakeNull())
        {
            return true;
        }
        if (!Take('['))
        {
            return false;
        }
        std::vector<GridCellData> cells;
        // The game's own level files take about 75 bytes a cell.
        cells.reserve(static_cast<std::size_t>(_end - _at) / 64);
        if (!Take(']'))
        {
            do
            {
                // The reference holds only until the next emplace_back, which may move the cells;
                // the lambda using it ends within this pass.
                GridCellData& cell = cells.emplace_back();
                const bool read = Members(_cellKeys, [&](std::size_t member) {
                    switch (member)
                    {
                    case 0:
                        return Int(cell.XCoordinate);
                    case 1:
                        return Int(cell.YCoordinate);
                    case 2:
                        return Text(cell.EntityType);
                    default:
                        return Text(cell.ResourceTypeId);
                    }
                });
                if (!read)
                {
                    return false;
                }
            } while (Take(','));
            if (!Take(']'))
            {
                return false;
            }
        }
        // Set only after the closing bracket, and for [] as well, which gives an empty list where
        // null gives none.
        out = std::move(cells);
        return true;
    }

    // The next unread character; it only moves forward and never passes _end.
    const char* _at;
    const char* _end;
    MemberKeys _levelKeys;
    MemberKeys _cellKeys;
};

// Sorts the text into Invalid, Null or Record. With Record the value is still empty and root is
// set, and the caller reads the members. Otherwise root is null and the result is final. Root
// points into storage, so the caller must own storage and keep it while reading.
template <class T>
SaveDataSerializer::ReadResult<T> Parse(std::string_view text, const ReadJson*& root, ReadJson& storage)
{
    // The JSON library stops at a NUL byte and ignores what follows; no JSON text holds one.
    storage = text.find('\0') == std::string_view::npos ? ReadJson::parse(text.begin(), text.end(), nullptr, false)
                                                        : ReadJson(ReadJson::value_t::discarded);
    root = nullptr;
    // Parsing runs with exceptions off, so malformed text shows up as a discarded value instead of
    // a throw.
    if (storage.is_discarded())
    {
        return {Status::Invalid, std::nullopt};
    }
    // The bare text null is valid JSON without a record, so callers can tell it from damaged text.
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
        // Made before the loop, as the wagons share them.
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
    // Invalid or null text: the status goes back as it is, without a value.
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
    // A single member of the wrong kind, even deep in the level snapshot, rejects the whole save,
    // so a half-read record is never returned.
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
    // Giving up here says nothing about whether the text is valid; the full reader below starts
    // again from the beginning and decides the status.
    if (std::optional<LevelGridData> quick = QuickLevelReader(text, naming).Read())
    {
        return {Status::Record, std::move(quick)};
    }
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
