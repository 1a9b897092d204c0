/*
 * Checks turning records into JSON text and back. A record lists its members once in a Fields
 * template, and reading and writing both go by that list; JsonNaming chooses between the member
 * names and their snake_case form. Two writers, one straight to text and one through a document,
 * must give the same text, and two readers must give the same result. Refused text comes back as
 * an empty optional plus one logged error line, so several tests capture the log.
 */
#include "engine/storage/Json.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using engine::JsonNaming;
using testing_support::LogCapture;

struct Cell
{
    int XCoordinate = 0;
    int YCoordinate = 0;
    std::optional<std::string> EntityType;
    std::optional<std::string> ResourceTypeId;

    // The key string, not the C++ name, is what appears in the JSON, and the order of the calls is
    // the order in the written text. Changing either changes the format.
    template <class V> void Fields(V& v)
    {
        v("XCoordinate", XCoordinate);
        v("YCoordinate", YCoordinate);
        v("EntityType", EntityType);
        v("ResourceTypeId", ResourceTypeId);
    }
};

struct Stack
{
    int CurrentStackSize = 0;
    int MaxStackSize = 0;

    template <class V> void Fields(V& v)
    {
        v("CurrentStackSize", CurrentStackSize);
        v("MaxStackSize", MaxStackSize);
    }
};

// A record shaped like the game's saved state: nested records, lists, optionals, zeros and false.
struct Record
{
    int CurrentGold = 0;
    std::optional<Stack> GoldStack;
    bool IsTutorialFinished = false;
    std::optional<std::vector<Cell>> Cells;
    std::optional<Stack> Snapshot;
    double Ratio = 0.0;

    template <class V> void Fields(V& v)
    {
        v("CurrentGold", CurrentGold);
        v("GoldStack", GoldStack);
        v("IsTutorialFinished", IsTutorialFinished);
        v("Cells", Cells);
        v("Snapshot", Snapshot);
        v("Ratio", Ratio);
    }
};

TEST(Json, SnakeCaseOfMemberNames)
{
    // A capital starts a new word after a lower-case letter or digit, and so does the last capital
    // of a run when a lower-case letter follows: HTTPServer splits before Server. A digit stays
    // with the word before it. Spaces become underscores, and an underscore already there is not
    // doubled.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"CurrentGold", "current_gold"},
        {"XCoordinate", "x_coordinate"},
        {"LevelId", "level_id"},
        {"IsTutorialFinished", "is_tutorial_finished"},
        {"CurrentLevelData", "current_level_data"},
        {"HTTPServer", "http_server"},
        {"Level2Data", "level2_data"},
        {"already_snake", "already_snake"},
        {"_activeBonuses", "_active_bonuses"},
        {"Two Words", "two_words"},
        {"A", "a"},
        {"", ""},
    };
    for (const auto& [name, snake] : cases)
    {
        EXPECT_EQ(engine::ToSnakeCase(name), snake) << name;
    }
}

TEST(Json, WritesCompactInDeclarationOrderLeavingOutEmptyOptionals)
{
    Record record;
    record.CurrentGold = -1;
    record.GoldStack = Stack{16, -1};
    record.Cells = std::vector<Cell>{{1, 2, "Resource", "Wood"}, {3, 4, std::nullopt, std::nullopt}};
    // Snapshot and the second cell's two texts are unset and so have no key at all, while false
    // and 0.0 are still written.
    EXPECT_EQ(engine::WriteJson(record, JsonNaming::SnakeCase),
              R"({"current_gold":-1,"gold_stack":{"current_stack_size":16,"max_stack_size":-1},)"
              R"("is_tutorial_finished":false,"cells":[{"x_coordinate":1,"y_coordinate":2,"entity_type":"Resource",)"
              R"("resource_type_id":"Wood"},{"x_coordinate":3,"y_coordinate":4}],"ratio":0.0})");

    // A list that is set but empty still counts as present and is written as [], unlike the reset
    // GoldStack.
    record.Cells = std::vector<Cell>{};
    record.GoldStack.reset();
    EXPECT_EQ(engine::WriteJson(record), R"({"CurrentGold":-1,"IsTutorialFinished":false,"Cells":[],"Ratio":0.0})");
}

// Every kind of value the writer handles, with the awkward cases of each.
struct Everything
{
    std::string Text = "quote \" backslash \\ tab \t newline \n nul \x01 del \x7F euro \xE2\x82\xAC \xF0\x9F\x9A\x82";
    std::int64_t Smallest = std::numeric_limits<std::int64_t>::min();
    // Does not fit a signed 64-bit integer, so it shows that unsigned values are not pushed
    // through one.
    std::uint64_t Largest = std::numeric_limits<std::uint64_t>::max();
    std::vector<double> Numbers = {0.1, 1e300, -0.0, 3.0, 1.0 / 3.0};
    // Widened to double this is 0.10000000149011612, so the two writers must agree on whether they
    // print the float or the double.
    float Single = 0.1f;
    std::vector<std::vector<Stack>> Nested = {{}, {Stack{1, 2}}};
    std::optional<std::string> Absent;
    std::optional<std::string> Empty = std::string();
    bool Flag = true;

    template <class V> void Fields(V& v)
    {
        v("Text", Text);
        v("Smallest", Smallest);
        v("Largest", Largest);
        v("Numbers", Numbers);
        v("Single", Single);
        v("Nested", Nested);
        v("Absent", Absent);
        v("Empty", Empty);
        v("Flag", Flag);
    }
};

TEST(Json, DirectTextWritingMatchesTheJsonLibrary)
{
    const Everything everything;
    for (const JsonNaming naming : {JsonNaming::MemberNames, JsonNaming::SnakeCase})
    {
        EXPECT_EQ(engine::WriteJson(everything, naming), engine::DumpJson(engine::ToJson(everything, naming)));
    }
    const auto back = engine::ReadJson<Everything>(engine::WriteJson(everything));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Text, everything.Text);
    EXPECT_EQ(back->Smallest, everything.Smallest);
    EXPECT_EQ(back->Largest, everything.Largest);
    EXPECT_EQ(back->Numbers, everything.Numbers);
}

TEST(Json, InvalidUtf8IsReplacedWhenWriting)
{
    Cell cell;
    // The byte 0xFF does not occur in valid UTF-8. It is replaced by U+FFFD, the bytes EF BF BD,
    // and the letters around it are kept.
    cell.EntityType = std::string("Ra\xFFil");
    EXPECT_EQ(engine::WriteJson(cell), "{\"XCoordinate\":0,\"YCoordinate\":0,\"EntityType\":\"Ra\xEF\xBF\xBDil\"}");
}

TEST(Json, RoundTripsUnderBothNamings)
{
    Record record;
    record.CurrentGold = 2147483647;
    record.GoldStack = Stack{0, 0};
    record.IsTutorialFinished = true;
    record.Cells = std::vector<Cell>{{5, 6, "Rail", std::nullopt}};
    record.Snapshot = Stack{7, 8};
    record.Ratio = 0.1;
    for (const JsonNaming naming : {JsonNaming::MemberNames, JsonNaming::SnakeCase})
    {
        const auto back = engine::ReadJson<Record>(engine::WriteJson(record, naming), naming);
        ASSERT_TRUE(back.has_value());
        // Record has no equality operator, so the two are compared through their written text.
        EXPECT_EQ(engine::WriteJson(*back, naming), engine::WriteJson(record, naming));
    }
}

TEST(Json, ReadsExactKeysFirstThenIgnoringCase)
{
    LogCapture log;
    // Three keys match CurrentGold when case is ignored; the exact one wins and gives 3. A missing
    // member such as MaxStackSize keeps its default, and the unknown key is skipped without a log
    // line.
    const auto record = engine::ReadJson<Record>(
        R"({"currentgold":1,"CURRENTGOLD":2,"CurrentGold":3,"goldstack":{"currentSTACKsize":4},"Unknown":[1,{}]})");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->CurrentGold, 3);
    ASSERT_TRUE(record->GoldStack.has_value());
    EXPECT_EQ(record->GoldStack->CurrentStackSize, 4);
    EXPECT_EQ(record->GoldStack->MaxStackSize, 0);
    EXPECT_FALSE(record->Cells.has_value());
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Json, KeysOfTheOtherNamingAreNotRecognised)
{
    const auto fromMemberNames =
        engine::ReadJson<Record>(R"({"CurrentGold":5,"IsTutorialFinished":true})", JsonNaming::SnakeCase);
    ASSERT_TRUE(fromMemberNames.has_value());
    // Under snake_case the key is current_gold, and ignoring case does not make up for the missing
    // underscore, so both members keep their defaults.
    EXPECT_EQ(fromMemberNames->CurrentGold, 0);
    EXPECT_FALSE(fromMemberNames->IsTutorialFinished);

    const auto fromSnake = engine::ReadJson<Cell>(R"({"x_coordinate":5,"xcoordinate":6})");
    ASSERT_TRUE(fromSnake.has_value());
    // Here xcoordinate matches by ignoring case, while x_coordinate has an underscore too many and
    // is skipped.
    EXPECT_EQ(fromSnake->XCoordinate, 6);
}

TEST(Json, NullReadsAsNoRecordOrEmptyMember)
{
    LogCapture log;
    // A bare null gives no record, but it is no error either: nothing is logged.
    EXPECT_FALSE(engine::ReadJson<Record>("null").has_value());
    EXPECT_FALSE(engine::ReadJson<Record>(" null ").has_value());

    const auto record = engine::ReadJson<Record>(R"({"GoldStack":null,"Cells":[{"EntityType":null}]})");
    ASSERT_TRUE(record.has_value());
    EXPECT_FALSE(record->GoldStack.has_value());
    ASSERT_TRUE(record->Cells.has_value());
    // Null empties an optional member; on a plain integer it is an error, as the cases of the next
    // test show.
    EXPECT_FALSE((*record->Cells)[0].EntityType.has_value());
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Json, MalformedTextOrWrongTypeReadsAsNoneWithOneErrorLine)
{
    // The text with a zero byte needs its length of 19 given, as the string would otherwise end at
    // that byte and read as valid. 2147483648 is one past the largest int. Where two cells are
    // wrong, just the first is reported.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "JSON read error: the text is not valid JSON."},
        {"{\"CurrentGold\":1", "JSON read error: the text is not valid JSON."},
        {"{\"CurrentGold\":1}{}", "JSON read error: the text is not valid JSON."},
        {std::string("{\"CurrentGold\":1}\0{", 19), "JSON read error: the text is not valid JSON."},
        {"{\"a\":\"\xFF\"}", "JSON read error: the text is not valid JSON."},
        {"[1,2]", "JSON read error: the text holds an array where an object belongs."},
        {R"({"CurrentGold":"12"})", "JSON read error: \"CurrentGold\" holds a string where an integer belongs."},
        {R"({"CurrentGold":1.5})",
         "JSON read error: \"CurrentGold\" holds a fractional number where an integer belongs."},
        {R"({"CurrentGold":2147483648})",
         "JSON read error: \"CurrentGold\" holds an integer where an integer in range belongs."},
        {R"({"CurrentGold":null})", "JSON read error: \"CurrentGold\" holds null where an integer belongs."},
        {R"({"IsTutorialFinished":1})",
         "JSON read error: \"IsTutorialFinished\" holds an integer where a boolean belongs."},
        {R"({"GoldStack":[]})", "JSON read error: \"GoldStack\" holds an array where an object belongs."},
        {R"({"Cells":{}})", "JSON read error: \"Cells\" holds an object where an array belongs."},
        {R"({"Cells":[{"XCoordinate":true},{"XCoordinate":"x"}]})",
         "JSON read error: \"XCoordinate\" holds a boolean where an integer belongs."},
        {R"({"Cells":[{"EntityType":5}]})", "JSON read error: \"EntityType\" holds an integer where a string belongs."},
    };
    for (const auto& [text, line] : cases)
    {
        // A fresh capture for each text, so the line count starts at zero.
        LogCapture log;
        EXPECT_FALSE(engine::ReadJson<Record>(text).has_value()) << text;
        ASSERT_EQ(log.Lines().size(), 1u) << text;
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(log.Lines()[0].text, line);
    }
}

TEST(Json, ReadsPlainValuesAndLists)
{
    const auto numbers = engine::ReadJson<std::vector<int>>("[1,-2,3]");
    ASSERT_TRUE(numbers.has_value());
    EXPECT_EQ(*numbers, (std::vector<int>{1, -2, 3}));
    // In a list an empty value is written as null, since leaving it out would shift the later
    // items.
    EXPECT_EQ(engine::WriteJson(std::vector<std::optional<int>>{1, std::nullopt}), "[1,null]");
    EXPECT_EQ(engine::ReadJson<std::vector<Stack>>("[]")->size(), 0u);
}
} // namespace

struct Measures
{
    float Single = 0.0f;
    double Double = 0.0;
    std::shared_ptr<Stack> Shared;
    std::vector<std::shared_ptr<Stack>> Many;

    template <class V> void Fields(V& v)
    {
        v("Single", Single);
        v("Double", Double);
        v("Shared", Shared);
        v("Many", Many);
    }
};

// A number beyond a float field's range once read as infinity, which was then written as null and did not read
// back; infinities in memory are written as the largest finite value so that the text always reads back.
TEST(Json, NumbersBeyondAFloatFieldNeverBecomeInfinity)
{
    {
        LogCapture log;
        EXPECT_FALSE(engine::ReadJson<Measures>(R"({"Single":1e55})").has_value());
        EXPECT_EQ(log.Count("JSON read error: \"Single\" holds a fractional number where a number in range belongs."),
                  1);
    }
    // The second value turns on clamping: 1e55 then becomes the largest float, and null leaves the
    // field at its default instead of failing.
    const engine::JsonReadRules saturating{JsonNaming::MemberNames, true};
    struct Case
    {
        const char* text;
        float single;
    };
    // The third text is the largest float written out as a double, so it sits on the limit and
    // must come through unchanged.
    for (const Case c : {Case{R"({"Single":1e55})", std::numeric_limits<float>::max()},
                         Case{R"({"Single":-1e55})", -std::numeric_limits<float>::max()},
                         Case{R"({"Single":3.4028234663852886e38})", std::numeric_limits<float>::max()},
                         Case{R"({"Single":null})", 0.0f}})
    {
        const auto read = engine::ReadJson<Measures>(c.text, saturating);
        ASSERT_TRUE(read.has_value()) << c.text;
        EXPECT_EQ(read->Single, c.single) << c.text;
    }
    const auto big = engine::ReadJson<Measures>(R"({"Double":1e300})");
    ASSERT_TRUE(big.has_value());
    // The limit is that of the field's own type: 1e300 is past a float but fits a double.
    EXPECT_EQ(big->Double, 1e300);

    Measures infinite;
    infinite.Single = -std::numeric_limits<float>::infinity();
    infinite.Double = std::numeric_limits<double>::infinity();
    const std::string text = engine::WriteJson(infinite);
    EXPECT_EQ(text, engine::DumpJson(engine::ToJson(infinite)));
    const auto back = engine::ReadJson<Measures>(text);
    ASSERT_TRUE(back.has_value()) << text;
    // This was read under the default rules, which refuse a number out of range, so the limits
    // themselves must count as in range.
    EXPECT_EQ(back->Single, -std::numeric_limits<float>::max());
    EXPECT_EQ(back->Double, std::numeric_limits<double>::max());
}

TEST(Json, SharedRecordsAreWrittenAndReadLikeOptionals)
{
    Measures measures;
    measures.Many = {std::make_shared<Stack>(Stack{1, 2}), nullptr};
    // The unset Shared has no key, but the null inside Many is written, so the list keeps its two
    // items.
    EXPECT_EQ(engine::WriteJson(measures), R"({"Single":0.0,"Double":0.0,"Many":[{"CurrentStackSize":1,)"
                                           R"("MaxStackSize":2},null]})");
    measures.Shared = std::make_shared<Stack>(Stack{3, 4});
    const auto back = engine::ReadJson<Measures>(engine::WriteJson(measures));
    ASSERT_TRUE(back.has_value());
    ASSERT_NE(back->Shared, nullptr);
    EXPECT_EQ(back->Shared->MaxStackSize, 4);
    ASSERT_EQ(back->Many.size(), 2u);
    EXPECT_EQ(back->Many[1], nullptr);
}

// The one-pass reader and the document reader give the same record, or the same refusal, under both rules.
TEST(Json, BothReadingPathsAgree)
{
    // The texts aim at places where two readers could part: a repeated key, a key in another case,
    // members out of order, an escape, an overflow, null for plain members, extra text after the
    // end, loose spacing, and a top level that is no object.
    const std::vector<std::string> texts = {
        R"({"CurrentGold":3,"GoldStack":{"CurrentStackSize":1,"MaxStackSize":2},"IsTutorialFinished":true,)"
        R"("Cells":[{"XCoordinate":1,"EntityType":"Rail"},{}],"Snapshot":null})",
        R"({"CurrentGold":null,"IsTutorialFinished":null})",
        R"({"CurrentGold":-2147483648,"GoldStack":{"MaxStackSize":2147483648}})",
        R"({"CurrentGold":-9,"CurrentGold":4})",
        R"({"currentgold":4})",
        R"({"Ratio":0.5,"CurrentGold":1})",
        R"({"Cells":[{"EntityType":"\u00e9"}]})",
        R"({"Cells":[{"XCoordinate":5}]} x)",
        R"( { "Cells" : [ ] , "IsTutorialFinished" : false } )",
        "null",
        "[]",
    };
    for (const bool saturate : {false, true})
    {
        for (const std::string& text : texts)
        {
            // The third value picks the reader: true for the one-pass reader, false for the
            // document one.
            const auto quick = engine::ReadJsonRecord<Record>(text, {JsonNaming::MemberNames, saturate, true});
            const auto document = engine::ReadJsonRecord<Record>(text, {JsonNaming::MemberNames, saturate, false});
            EXPECT_EQ(quick.status, document.status) << text;
            EXPECT_EQ(quick.error, document.error) << text;
            EXPECT_EQ(quick.record.has_value(), document.record.has_value()) << text;
            // If just one reader gave a record, the check above has already failed; comparing text
            // needs both.
            if (quick.record && document.record)
            {
                EXPECT_EQ(engine::WriteJson(*quick.record), engine::WriteJson(*document.record)) << text;
            }
        }
    }
}
