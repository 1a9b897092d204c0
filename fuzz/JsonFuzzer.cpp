// The JSON and UTF-8 helpers under any text: parsing and dumping, the key lookup, the record reader and writer
// under both namings, snake-case keys, and UTF-8 clean-up.

#include "fuzz/FuzzSupport.h"

#include "engine/storage/Json.h"
#include "engine/storage/Utf8.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace
{
// The nested record: Record holds it both in a list and as an optional child, so reading and
// writing also go through records inside records.
struct Item
{
    int Count = 0;
    std::optional<std::string> Label;

    bool operator==(const Item&) const = default;
    // The visitor is handed each name with a reference to the member itself, so one list can serve
    // a visitor that fills the record and one that only reads it.
    template <class V> void Fields(V& v)
    {
        v("Count", Count);
        v("Label", Label);
    }
};

// A record with a field of every kind the reader knows.
struct Record
{
    bool IsOn = false;
    int Number = 0;
    std::int64_t WideNumber = 0;
    std::uint8_t SmallNumber = 0;
    unsigned UnsignedNumber = 0;
    float SingleValue = 0.0f;
    double DoubleValue = 0.0;
    std::string Text;
    std::optional<int> MaybeNumber;
    std::vector<int> Numbers;
    std::vector<Item> Items;
    std::optional<Item> Child;
    std::vector<std::vector<std::string>> Table;

    // CheckRecord relies on this member-by-member comparison to tell whether a record survived the
    // round trip.
    bool operator==(const Record&) const = default;
    template <class V> void Fields(V& v)
    {
        v("IsOn", IsOn);
        v("Number", Number);
        v("WideNumber", WideNumber);
        v("SmallNumber", SmallNumber);
        v("UnsignedNumber", UnsignedNumber);
        v("SingleValue", SingleValue);
        v("DoubleValue", DoubleValue);
        v("Text", Text);
        v("MaybeNumber", MaybeNumber);
        v("Numbers", Numbers);
        v("Items", Items);
        v("Child", Child);
        v("Table", Table);
    }
};

std::string UpperAscii(std::string text)
{
    for (char& c : text)
    {
        // Only the ASCII letters change, 'b' (98) becoming 'B' (66). The bytes of longer UTF-8
        // sequences lie outside this range, so a key keeps its other characters.
        if (c >= 'a' && c <= 'z')
        {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

void CheckDocument(const engine::Json& document)
{
    const std::string dumped = engine::DumpJson(document);
    const std::optional<engine::Json> again = engine::ParseJson(dumped);
    fuzzing::Check(again.has_value() && *again == document, "dumped JSON reads back as the same value");
    if (!document.is_object())
    {
        return;
    }
    for (const auto& [key, value] : document.items())
    {
        // Compares addresses, not values: even when the object holds both "a" and "A", each exact
        // key must lead to its own member.
        fuzzing::Check(engine::FindJsonKey(document, key) == &value, "an exact key finds its own member");
        // Asks only for some member, because in an object with both "a" and "A" the upper-cased
        // "a" may rightly find the other one.
        fuzzing::Check(engine::FindJsonKey(document, UpperAscii(key)) != nullptr, "a key is found in any letter case");
    }
}

void CheckRecord(std::string_view text, engine::JsonNaming naming)
{
    const std::optional<Record> record = engine::ReadJson<Record>(text, naming);
    if (!record)
    {
        // Most texts are no record, and refusing them breaks no rule.
        return;
    }
    const std::string written = engine::WriteJson(*record, naming);
    // Stands before the test for finite values, so the two writers are compared on infinite
    // numbers as well.
    fuzzing::Check(written == engine::DumpJson(engine::ToJson(*record, naming)),
                   "the text writer writes what the JSON value dumps");
    // A number beyond float's range reads as infinity, which JSON cannot hold; only finite values can come back.
    if (!std::isfinite(record->SingleValue))
    {
        return;
    }
    const std::optional<Record> again = engine::ReadJson<Record>(written, naming);
    fuzzing::Check(again.has_value(), "a written record reads back");
    // The check before this one aborts on an empty result, so the record can be dereferenced here.
    fuzzing::Check(*again == *record, "a written record reads back as the same record");
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzzing::Text(data, size);

    // Text that does not parse skips only this check; the record and UTF-8 checks below run on
    // every input.
    if (const std::optional<engine::Json> document = engine::ParseJson(text))
    {
        CheckDocument(*document);
    }
    CheckRecord(text, engine::JsonNaming::MemberNames);
    CheckRecord(text, engine::JsonNaming::SnakeCase);

    (void)engine::ToSnakeCase(text);

    const std::string clean = engine::Utf8::Sanitize(text);
    fuzzing::Check(engine::Utf8::IsValid(clean), "sanitised text is valid UTF-8");
    fuzzing::Check(engine::Utf8::Sanitize(clean) == clean, "sanitising valid text keeps it");
    if (engine::Utf8::IsValid(text))
    {
        fuzzing::Check(clean == text, "valid text is left as it is");
    }
    const std::vector<std::uint8_t> bytes = engine::Utf8::Encode(text);
    // Only validity is asked for, not equality with the input, since a text that was not valid
    // UTF-8 cannot come back unchanged.
    fuzzing::Check(engine::Utf8::IsValid(engine::Utf8::Decode(bytes)), "decoded bytes are valid UTF-8");
    return 0;
}
