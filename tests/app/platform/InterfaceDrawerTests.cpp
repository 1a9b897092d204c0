// Rich-text tags in interface labels: colour runs nest and close, bold tags vanish, anything else stays text.

#include "engine/platform/InterfaceDrawer.h"

#include <gtest/gtest.h>

namespace
{
using engine::Color;
using engine::InterfaceDrawer;

TEST(InterfaceDrawer, RichTextSplitsIntoColourRuns)
{
    const Color base = Color::White();
    // The bold tags vanish without ending a run, so " of " and "3" come back joined as " of 3":
    // three runs, not four.
    const auto runs = InterfaceDrawer::ParseRichText("Level <color=#F7C531>2</color> of <b>3</b>", base);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Level ");
    EXPECT_EQ(runs[0].color, base);
    EXPECT_EQ(runs[1].text, "2");
    EXPECT_EQ(runs[1].color, Color::FromRgb(0xF7C531));
    EXPECT_EQ(runs[2].text, " of 3");
    EXPECT_EQ(runs[2].color, base);
}

TEST(InterfaceDrawer, RichTextColourWithAlphaAndNesting)
{
    const auto runs =
        InterfaceDrawer::ParseRichText("<color=#FF000080>a<color=#00FF00>b</color>c</color>d", Color::White());
    ASSERT_EQ(runs.size(), 4u);
    // An eight-digit colour ends in its alpha: 80 hex is 128, so 128 / 255.
    EXPECT_EQ(runs[0].color, Color::FromRgb(0xFF0000, 128.0f / 255.0f));
    EXPECT_EQ(runs[1].color, Color::FromRgb(0x00FF00));
    // Colours nest like a stack: the inner closing tag returns to the outer red with its alpha,
    // the outer one to the base colour.
    EXPECT_EQ(runs[2].color, runs[0].color);
    EXPECT_EQ(runs[3].color, Color::White());
}

TEST(InterfaceDrawer, MalformedTagsStayAsText)
{
    for (const char* text : {"a < b", "<color=red>x", "<color=#12>y", "5 <3", "</color>z"})
    {
        std::string joined;
        for (const auto& run : InterfaceDrawer::ParseRichText(text, Color::White()))
        {
            joined += run.text;
        }
        // A closing tag with nothing open is swallowed; the other four inputs must come back
        // character for character.
        const std::string expected = std::string(text) == "</color>z" ? "z" : text;
        EXPECT_EQ(joined, expected) << text;
    }
}
} // namespace
