/*
 * Checks how save and level records turn into JSON text and back, and when a stack counts as full.
 * Saves go through WriteSave and ReadSave with snake_case keys, while the level calls are told
 * which key naming to use. A read yields a status beside the record, so the tests assert
 * Status::Record before they look into the record. Level texts can be read by two routes, and the
 * later tests compare these with each other. The tests share no state and can run in any order;
 * one of them reads the shipped level files from the source tree.
 */
#include "engine/storage/Utf8.h"
#include "game/save_system/SaveDataSerializer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using Velmora::BaseStack;
using Velmora::GridCellData;

using Velmora::LevelGridData;
using Velmora::SaveData;
using Velmora::SaveDataSerializer;
using Status = SaveDataSerializer::ReadStatus;

// Builds a fresh record on each call, so a test may change its copy without touching another test.
// In order the arguments are gold, level, level resources, the resource stack's maximum and the
// gold stack's size, as the expected text of the first test shows.
SaveData NewGame()
{
    return SaveData::Create(100, 2, 1200, 200, 16);
}

// The whole text is compared, so a renamed, added or reordered key fails here. The level snapshot
// is null in a new record and its key is left out, which is why no current_level_data appears.
TEST(SaveDataSerializer, NewGameTextHasTheThirteenKeysInOrder)
{
    EXPECT_EQ(SaveDataSerializer::WriteSave(NewGame()),
              R"({"current_gold":100,"current_level_resources":1200,)"
              R"("gold_stack":{"current_stack_size":16,"max_stack_size":-1},"current_gems":0,)"
              R"("speed_upgrade_level":1,"capacity_upgrade_level":1,"bought_wagon_count":1,"current_level":2,)"
              R"("tutorial_step":0,"unlocked_wagon_level":1,"is_tutorial_finished":false,)"
              R"("resources_stack":{"current_stack_size":0,"max_stack_size":200},)"
              R"("unit_wagons":[{"level":1,"position":2}]})");
}

// The two trailing arguments of Create are the gems and the tutorial step. With step 4 the record
// comes out with the tutorial finished, whereas a new game's step 0 leaves it unfinished.
TEST(SaveDataSerializer, NextLevelRecordCarriesGemsAndStep)
{
    const SaveData next = SaveData::Create(100, 3, 1400, 200, 16, 5, 4);
    EXPECT_EQ(next.CurrentGems, 5);
    EXPECT_EQ(next.TutorialStep, 4);
    EXPECT_TRUE(next.IsTutorialFinished);
    EXPECT_EQ(*next.ResourcesStack, (BaseStack{0, 200}));
    EXPECT_EQ(next.CurrentLevelData, nullptr);
}

// An absent optional and an empty list are different values and must stay apart in the text: the
// first drops its key, the second writes [].
TEST(SaveDataSerializer, NoneIsLeftOutAndEmptyListsAreWritten)
{
    LevelGridData level;
    level.LevelId = 2;
    level.Width = 1;
    level.Height = 3;
    // The three cells cover no optional text, one and both. The first must therefore come out with
    // its coordinates alone, without null values for the missing texts.
    level.InitialState = std::vector<GridCellData>{
        GridCellData{0, 0, std::nullopt, std::nullopt},
        GridCellData{0, 1, "Rail", std::nullopt},
        GridCellData{0, 2, "Resource", "stone"},
    };
    EXPECT_EQ(SaveDataSerializer::WriteLevel(level, engine::JsonNaming::SnakeCase),
              R"({"level_id":2,"width":1,"height":3,"initial_state":[{"x_coordinate":0,"y_coordinate":0},)"
              R"({"x_coordinate":0,"y_coordinate":1,"entity_type":"Rail"},)"
              R"({"x_coordinate":0,"y_coordinate":2,"entity_type":"Resource","resource_type_id":"stone"}]})");
    EXPECT_EQ(SaveDataSerializer::WriteLevel(LevelGridData{7, 0, 0, std::vector<GridCellData>{}},
                                             engine::JsonNaming::MemberNames),
              R"({"LevelId":7,"Width":0,"Height":0,"InitialState":[]})");
    // Same level as above but with no list at all instead of an empty one, so InitialState
    // disappears from the text.
    EXPECT_EQ(SaveDataSerializer::WriteLevel(LevelGridData{7, 0, 0, std::nullopt}, engine::JsonNaming::MemberNames),
              R"({"LevelId":7,"Width":0,"Height":0})");

    SaveData data = NewGame();
    data.UnitWagons = std::vector<Velmora::UnitWagonData>{};
    EXPECT_NE(SaveDataSerializer::WriteSave(data).find(R"("unit_wagons":[])"), std::string::npos);
}

TEST(SaveDataSerializer, RoundTripKeepsEveryMemberAndNonAsciiText)
{
    SaveData data = SaveData::Create(12345, 3, 77, 250, 9, 5, 4);
    // Create has already put one wagon into the list, so this one makes two, the size checked at
    // the end.
    data.UnitWagons->push_back({3, 3});
    data.CurrentLevelData = std::make_shared<LevelGridData>(LevelGridData{
        3, 2, 1, std::vector<GridCellData>{{0, 0, "Resource", "Érz-鉄-🚂"}, {1, 0, std::nullopt, std::nullopt}}});
    const std::string text = SaveDataSerializer::WriteSave(data);
    const auto read = SaveDataSerializer::ReadSave(text);
    ASSERT_EQ(read.status, Status::Record);
    // Writing the record again and comparing texts covers every written member at once, including
    // the level behind its shared pointer, where comparing pointers would say nothing about the
    // contents.
    EXPECT_EQ(SaveDataSerializer::WriteSave(*read.record), text);
    EXPECT_EQ(read.record->CurrentLevelData->InitialState->at(0).ResourceTypeId, "Érz-鉄-🚂");
    EXPECT_EQ(read.record->UnitWagons->size(), 2u);
}

TEST(SaveDataSerializer, TextsAreEscapedLikeTheJsonLibraryDoes)
{
    // The last text is built by count because a string made from a "\0" literal would stop at the
    // zero byte and be empty.
    for (const std::string& text : {std::string("quote \" and \\ back"), std::string("tab\tline\nret\r\b\f"),
                                    std::string("ctl \x01\x1f del \x7f"), std::string("bad \xff\xc3 utf8"),
                                    std::string("ok é 鉄 🚂"), std::string(1, '\0')})
    {
        LevelGridData level{1, 1, 1, std::vector<GridCellData>{{0, 0, text, std::nullopt}}};
        const std::string written = SaveDataSerializer::WriteLevel(level, engine::JsonNaming::MemberNames);
        // Only the escaped text comes from the JSON library; the rest is spelled out. The
        // serializer must match the library's escaping byte for byte.
        const std::string expected = R"({"LevelId":1,"Width":1,"Height":1,"InitialState":[{"XCoordinate":0,)"
                                     R"("YCoordinate":0,"EntityType":)" +
                                     engine::DumpJson(engine::Json(text)) + "}]}";
        EXPECT_EQ(written, expected);
        const auto read = SaveDataSerializer::ReadLevel(written, engine::JsonNaming::MemberNames);
        ASSERT_EQ(read.status, Status::Record);
        // The bytes \xff and \xc3 are not valid UTF-8 where they stand, so that text cannot come
        // back as it was. What is read equals the sanitized text, so a round trip is exact only
        // for valid UTF-8.
        EXPECT_EQ(read.record->InitialState->at(0).EntityType, engine::Utf8::Sanitize(text));
    }
}

TEST(SaveDataSerializer, ReadingMatchesCaseInsensitivelyAndSkipsUnknownKeys)
{
    const auto read = SaveDataSerializer::ReadSave(
        R"({"CURRENT_GOLD":7,"Is_Tutorial_Finished":true,"extra":{"a":1},"gold_stack":{"current_stack_size":3}})");
    ASSERT_EQ(read.status, Status::Record);
    EXPECT_EQ(read.record->CurrentGold, 7);
    EXPECT_TRUE(read.record->IsTutorialFinished);
    // A key missing inside a nested object leaves that member at 0: the maximum becomes 0 here,
    // not the -1 that Create gives a gold stack.
    EXPECT_EQ(*read.record->GoldStack, (BaseStack{3, 0}));
    // Members whose keys are missing stay null or without a value; the reader does not fill in
    // what Create would.
    EXPECT_EQ(read.record->ResourcesStack, nullptr);
    EXPECT_FALSE(read.record->UnitWagons.has_value());

    // Member names are a different key set in the save: everything stays at its default.
    const auto members = SaveDataSerializer::ReadSave(R"({"CurrentGold":7,"IsTutorialFinished":true})");
    ASSERT_EQ(members.status, Status::Record);
    EXPECT_EQ(members.record->CurrentGold, 0);
    EXPECT_FALSE(members.record->IsTutorialFinished);
}

TEST(SaveDataSerializer, LevelFilesUseMemberNames)
{
    const auto level = SaveDataSerializer::ReadLevel(
        R"({"levelid":3,"Width":2,"HEIGHT":1,"InitialState":[{"XCoordinate":1,"ycoordinate":0,"EntityType":"Rail"}]})",
        engine::JsonNaming::MemberNames);
    ASSERT_EQ(level.status, Status::Record);
    EXPECT_EQ(level.record->LevelId, 3);
    EXPECT_EQ(level.record->Height, 1);
    ASSERT_EQ(level.record->InitialState->size(), 1u);
    EXPECT_EQ(level.record->InitialState->at(0), (GridCellData{1, 0, "Rail", std::nullopt}));

    const auto snake = SaveDataSerializer::ReadLevel(R"({"level_id":3,"width":2})", engine::JsonNaming::MemberNames);
    ASSERT_EQ(snake.status, Status::Record);
    // Matching ignores letter case but not underscores, so level_id is an unknown key under member
    // names and is skipped without an error.
    EXPECT_EQ(snake.record->LevelId, 0);
    EXPECT_EQ(snake.record->Width, 2); // "width" matches "Width" by letter case alone
}

// A bare null is told apart from unreadable text, and empty text counts as unreadable. One value
// of the wrong kind, however deeply nested, makes the whole save invalid: the number 5 as an
// entity type inside a level snapshot is enough.
TEST(SaveDataSerializer, UnreadableTexts)
{
    struct Case
    {
        const char* text;
        Status status;
    };
    for (const Case c : {
             Case{"null", Status::Null},
             Case{" null ", Status::Null},
             Case{"", Status::Invalid},
             Case{"{", Status::Invalid},
             Case{"[1,2]", Status::Invalid},
             Case{"42", Status::Invalid},
             Case{R"({"current_gold":"many"})", Status::Invalid},
             Case{R"({"is_tutorial_finished":1})", Status::Invalid},
             Case{R"({"gold_stack":[]})", Status::Invalid},
             Case{R"({"unit_wagons":[1]})", Status::Invalid},
             Case{R"({"current_level_data":{"initial_state":[{"entity_type":5}]}})", Status::Invalid},
         })
    {
        EXPECT_EQ(SaveDataSerializer::ReadSave(c.text).status, c.status) << c.text;
    }
}

TEST(SaveDataSerializer, NumbersOutsideTheIntRangeSaturate)
{
    // Numbers too large or too small for an int are clamped to the nearer end rather than
    // rejected, and fractions are cut off, so 3.9 reads as 3.
    const auto read = SaveDataSerializer::ReadSave(
        R"({"current_gold":99999999999,"current_gems":-99999999999,"tutorial_step":3.9,"current_level":1e300})");
    ASSERT_EQ(read.status, Status::Record);
    EXPECT_EQ(read.record->CurrentGold, std::numeric_limits<int>::max());
    EXPECT_EQ(read.record->CurrentGems, std::numeric_limits<int>::min());
    EXPECT_EQ(read.record->TutorialStep, 3);
    EXPECT_EQ(read.record->CurrentLevel, std::numeric_limits<int>::max());
}

// Level texts take a quick path that must read exactly what the document reader reads; the level snapshot inside
// a save is read by the document reader alone, so each text is read both ways and compared.
TEST(SaveDataSerializer, LevelTextsReadAlikeOnBothPaths)
{
    struct Case
    {
        // A std::string rather than a char pointer, since some texts are joined from pieces and
        // two contain zero bytes that must not end them early.
        std::string text;
        Status status;
    };
    const std::string cell =
        R"({"x_coordinate":2,"y_coordinate":1,"entity_type":"Resource","resource_type_id":"ore_0"})";
    // The texts with zero bytes pass their length explicitly: 12 counts everything from the
    // opening brace through the zero byte to the closing brace. A wrong count would cut the text
    // short or read past the literal.
    const std::vector<Case> cases = {
        // as the game writes them, spaced out, empty and null parts
        {R"({"level_id":1,"width":3,"height":2,"initial_state":[)" + cell + "," + cell + "]}", Status::Record},
        {" \r\n{\t\"level_id\" : 4 ,\n \"initial_state\" : [ " + cell + " , { } ] }\n ", Status::Record},
        {R"({"initial_state":[]})", Status::Record},
        {R"({"level_id":null,"initial_state":null})", Status::Record},
        {R"({"initial_state":[{"entity_type":null,"x_coordinate":null}]})", Status::Record},
        {"{}", Status::Record},
        // numbers: signs, the int range's ends, long digit runs, fractions and exponents
        {R"({"level_id":-0,"width":-7,"height":2147483647})", Status::Record},
        {R"({"level_id":2147483648,"width":-2147483649,"height":999999999999999999})", Status::Record},
        {R"({"level_id":9999999999999999999,"width":-9999999999999999999,"height":184467440737095516160})",
         Status::Record},
        {R"({"level_id":2.0,"width":1e2,"height":-3.7E1})", Status::Record},
        {R"({"level_id":01})", Status::Invalid},
        {R"({"level_id":+1})", Status::Invalid},
        {R"({"level_id":-})", Status::Invalid},
        {R"({"level_id":1.})", Status::Invalid},
        {R"({"level_id":1e999})", Status::Invalid},
        // strings: escapes, non-ASCII text, raw control bytes
        {R"({"initial_state":[{"entity_type":"R\u0061il","resource_type_id":"\"q\"\\\/"}]})", Status::Record},
        {"{\"initial_state\":[{\"entity_type\":\"\xE9\x89\x84 \x7f\"}]}", Status::Record},
        {"{\"initial_state\":[{\"entity_type\":\"a\x01\"}]}", Status::Invalid},
        {"{\"initial_state\":[{\"entity_type\":\"\xff\"}]}", Status::Invalid},
        // keys: letter case, duplicates (the last one counts), unknown ones with any value
        {R"({"WIDTH":3,"Level_ID":2})", Status::Record},
        {R"({"width":1,"Width":2})", Status::Record},
        {R"({"width":1,"width":2,"initial_state":[{"x_coordinate":1,"x_coordinate":"late"}]})", Status::Invalid},
        {R"({"width":"early","width":2})", Status::Record},
        {R"({"extra":[1,{"a":null},"\u00e9"],"width":2,"initial_state":[{"note":true,"y_coordinate":5}]})",
         Status::Record},
        // values of the wrong kind
        {R"({"width":"2"})", Status::Invalid},
        {R"({"width":true})", Status::Invalid},
        {R"({"initial_state":{}})", Status::Invalid},
        {R"({"initial_state":[1]})", Status::Invalid},
        {R"({"initial_state":[{"entity_type":5}]})", Status::Invalid},
        // malformed text
        {R"({"width":2,})", Status::Invalid},
        {R"({"width":2}x)", Status::Invalid},
        {R"({"width":2)", Status::Invalid},
        {R"({"width":nul})", Status::Invalid},
        {R"({"width":nullx})", Status::Invalid},
        {R"({"initial_state":[)" + cell + ",]}", Status::Invalid},
        {R"({"initial_state":[)" + cell + "}", Status::Invalid},
        {std::string("{\"width\":2\0}", 12), Status::Invalid},
        {std::string("{\"width\":2}\0\0x", 14), Status::Invalid},
        {"", Status::Invalid},
        {"[]", Status::Invalid},
        {" null ", Status::Null},
    };
    for (const Case& c : cases)
    {
        const auto level = SaveDataSerializer::ReadLevel(c.text, engine::JsonNaming::SnakeCase);
        EXPECT_EQ(level.status, c.status) << c.text;

        // Rules returns the settings ReadLevel is compared under; switching onePass off in this
        // copy sends the same text through the document reader.
        engine::JsonReadRules documentOnly = SaveDataSerializer::Rules(engine::JsonNaming::SnakeCase);
        documentOnly.onePass = false;
        const auto document = engine::ReadJsonRecord<LevelGridData>(c.text, documentOnly);
        EXPECT_EQ(document.status, level.status) << c.text;
        // Records are compared for failed reads as well, so neither route may hand back a partly
        // filled record that the other does not.
        EXPECT_EQ(document.record, level.record) << c.text;

        // The text becomes a value inside a save, so broken text must break the save too. For
        // example, {"width":2 takes the added brace as its own and leaves the save unclosed.
        const auto save = SaveDataSerializer::ReadSave(R"({"current_level_data":)" + c.text + "}");
        if (save.status != Status::Record)
        {
            EXPECT_EQ(level.status, Status::Invalid) << c.text;
        }
        else if (save.record->CurrentLevelData == nullptr)
        {
            // A null snapshot is a valid save without a level, which corresponds to Status::Null
            // when the same text is read alone.
            EXPECT_EQ(level.status, Status::Null) << c.text;
        }
        else
        {
            // Must stop the test on failure, because the next line dereferences the record.
            ASSERT_EQ(level.status, Status::Record) << c.text;
            EXPECT_EQ(*level.record, *save.record->CurrentLevelData) << c.text;
        }
    }
}

// The shipped level files read the same on both paths and are written back byte for byte.
TEST(SaveDataSerializer, ShippedLevelFilesReadAndWriteBackUnchanged)
{
    for (const int level : {1, 2, 3})
    {
        const auto path = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets" / "LevelData" /
                          ("Level_" + std::to_string(level) + ".json");
        // Binary mode keeps the bytes as stored, which the comparison with the written text relies
        // on.
        std::ifstream stream(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(text.empty()) << path;
        const auto read = SaveDataSerializer::ReadLevel(text, engine::JsonNaming::MemberNames);
        ASSERT_EQ(read.status, Status::Record) << path;
        // Ties the number in the file name to the id inside the file, so Level_2.json must hold
        // level 2.
        EXPECT_EQ(read.record->LevelId, level);
        engine::JsonReadRules documentOnly = SaveDataSerializer::Rules(engine::JsonNaming::MemberNames);
        documentOnly.onePass = false;
        EXPECT_EQ(engine::ReadJsonRecord<LevelGridData>(text, documentOnly).record, read.record) << path;
        // WriteLevel ends at the closing brace, so line breaks at the end of the file are dropped
        // before comparing.
        while (!text.empty() && text.back() == '\n')
        {
            text.pop_back();
        }
        EXPECT_EQ(SaveDataSerializer::WriteLevel(*read.record, engine::JsonNaming::MemberNames), text) << path;
    }
}

// A plain size >= max would be wrong twice here: 1000 with maximum -1 is not full, since -1 sets
// no limit, and neither is 0 of 0. With a positive maximum, reaching it counts as full and so does
// passing it, as 201 of 200 shows.
TEST(BaseStack, IsStackFull)
{
    struct Case
    {
        int size;
        int max;
        bool full;
    };
    for (const Case c :
         {Case{1000, -1, false}, Case{0, 0, false}, Case{199, 200, false}, Case{200, 200, true}, Case{201, 200, true}})
    {
        EXPECT_EQ((BaseStack{c.size, c.max}).IsStackFull(), c.full) << c.size << "/" << c.max;
    }
}
} // namespace
