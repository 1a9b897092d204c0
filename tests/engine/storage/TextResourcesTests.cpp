/*
 * Checks text loading against real files in a temporary root: the lookup without extension, and
 * the refusal of paths that lead outside. A missing resource gives no value silently, while a
 * refused path also logs one warning, so the log tells the two apart.
 */
#include "engine/storage/TextResources.h"
#include "tests/engine/storage/TempDirectory.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace
{
using storage_tests::TempDirectory;
using testing_support::LogCapture;

class TextResourcesTest : public testing::Test
{
  protected:
    void Write(const std::filesystem::path& relative, const std::string& text)
    {
        const std::filesystem::path file = _root.Path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    TempDirectory _root;
    // Must be declared after _root, whose path it is constructed from.
    engine::TextResources _resources{_root.Path()};
};

TEST_F(TextResourcesTest, LoadsByPathWithoutExtensionPreferringJson)
{
    Write("LevelData/Level_2.json", "{\"LevelId\":2}");
    Write("LevelData/Level_2.txt", "text");
    // The file starts with a UTF-8 byte order mark, which the loaded text must not contain.
    Write("Notes/Readme.txt", "\xEF\xBB\xBFhello\n");
    LogCapture log;
    EXPECT_EQ(_resources.Load("LevelData/Level_2"), "{\"LevelId\":2}");
    EXPECT_EQ(_resources.Load("Notes/Readme"), "hello\n");
    EXPECT_EQ(_resources.Load("LevelData/Level_9"), std::nullopt);
    EXPECT_EQ(_resources.Load("LevelData"), std::nullopt);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TextResourcesTest, RefusesPathsThatLeaveTheRootWithOneWarning)
{
    Write("inside.json", "{}");
    // This file really exists, so "../velmora-outside" must fail by refusal and not by absence.
    std::ofstream(_root.Path().parent_path() / "velmora-outside.json") << "{}";
    const std::vector<std::string> refused = {"", "/etc/passwd", "../velmora-outside", "LevelData/../../x",
                                              (_root.Path() / "inside").string()};
    for (const std::string& path : refused)
    {
        LogCapture log;
        EXPECT_EQ(_resources.Load(path), std::nullopt) << path;
        ASSERT_EQ(log.Lines().size(), 1u) << path;
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
        EXPECT_EQ(log.Lines()[0].text, "Text resource path refused: '" + path + "'.");
    }
    // It lies beside the root, so _root's destructor would not remove it.
    std::filesystem::remove(_root.Path().parent_path() / "velmora-outside.json");
}
} // namespace
