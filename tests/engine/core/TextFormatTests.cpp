/*
 * Checks TextFormat: composite formats with indexed placeholders, conversion of numbers to text,
 * fixed decimals and replacement. The table tests collect pairs of actual and expected strings,
 * which ExpectAll compares row by row. The others check that the process locale has no influence
 * and that a bad format comes back as given with a logged warning.
 */
#include "engine/core/TextFormat.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace
{
using engine::TextFormat;

struct Case
{
    std::string actual;
    std::string expected;
};

// Uses EXPECT, so one wrong row does not hide the rows after it.
void ExpectAll(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(TextFormat, CompositeFormats)
{
    // F alone means two decimals, so 5 gives 5.00. A run of zeros sets the least number of digits:
    // 3 becomes 03, 125 stays whole, and the minus sign is not counted, so -3 becomes -03. Doubled
    // braces print as single ones.
    ExpectAll({
        {TextFormat::Format("{0} / {1}", 12, 200), "12 / 200"},
        {TextFormat::Format("{1} before {0}", "a", "b"), "b before a"},
        {TextFormat::Format("{0}{0}", 7), "77"},
        {TextFormat::Format("{0}%", 38), "38%"},
        {TextFormat::Format("Trying to create a second instance of {0}", std::string("GameManager")),
         "Trying to create a second instance of GameManager"},
        {TextFormat::Format("Interstitial Ad: {0:F} s", 12.3456f), "Interstitial Ad: 12.35 s"},
        {TextFormat::Format("{0:F}", 5), "5.00"},
        {TextFormat::Format("{0:F1}", 37.5), "37.5"},
        {TextFormat::Format("{0:F0}", 2.5), "3"},
        {TextFormat::Format("{0:00}:{1:00}", 3, 7), "03:07"},
        {TextFormat::Format("{0:00}:{1:00}", 125, 0), "125:00"},
        {TextFormat::Format("{0:00}", -3), "-03"},
        {TextFormat::Format("{0:000}", 4.5f), "005"},
        {TextFormat::Format("{0:D3}", 42), "042"},
        {TextFormat::Format("{{0}} is {0}", 1), "{0} is 1"},
        {TextFormat::Format("{0} {1}", true, false), "True False"},
        {TextFormat::Format("no placeholders"), "no placeholders"},
    });
}

TEST(TextFormat, NumbersPrintInTheirShortestInvariantForm)
{
    // Floats need the shortest digits at float precision; 0.1f widened to double first would print
    // a long tail. Exponent form begins at 1E+15 for large values, and for small ones 0.0001 is
    // still plain while 0.00001 is not. The smallest int is written as a subtraction because
    // 2147483648 does not fit an int.
    ExpectAll({
        {TextFormat::ToString(100.0f), "100"},
        {TextFormat::ToString(250.0), "250"},
        {TextFormat::ToString(37.5f), "37.5"},
        {TextFormat::ToString(0.1f), "0.1"},
        {TextFormat::ToString(0.1), "0.1"},
        {TextFormat::ToString(1.0f / 3.0f), "0.33333334"},
        {TextFormat::ToString(-2.25), "-2.25"},
        {TextFormat::ToString(0.0001), "0.0001"},
        {TextFormat::ToString(0.00001), "1E-05"},
        {TextFormat::ToString(123456789012345.0), "123456789012345"},
        {TextFormat::ToString(1e15), "1E+15"},
        {TextFormat::ToString(1.5e20f), "1.5E+20"},
        {TextFormat::ToString(-2147483647 - 1), "-2147483648"},
    });
}

TEST(TextFormat, FixedRoundsHalvesAwayFromZeroAndNeverPrintsNegativeZero)
{
    // Rounding looks at the stored binary value. 0.125 is stored exactly, so it is a true half and
    // goes up to 0.13, while 2.675 is stored slightly low and gives 2.67. A result that rounds to
    // zero drops its sign.
    ExpectAll({
        {TextFormat::Fixed(0.125, 2), "0.13"},
        {TextFormat::Fixed(-0.125, 2), "-0.13"},
        {TextFormat::Fixed(2.675, 2), "2.67"}, // really 2.67499999…
        {TextFormat::Fixed(9.995, 2), "9.99"}, // really 9.99499999…
        {TextFormat::Fixed(9.5, 0), "10"},
        {TextFormat::Fixed(99.95, 1), "100.0"}, // really 99.9500000000000028…
        {TextFormat::Fixed(0.5, 0), "1"},
        {TextFormat::Fixed(-0.001, 2), "0.00"},
        {TextFormat::Fixed(1234567.0, 1), "1234567.0"},
    });
}

// The progress label: one decimal, "." replaced by ",", whatever the process locale says.
TEST(TextFormat, OneDecimalWithCommaIndependentOfLocale)
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // A later setlocale call may overwrite the returned string, so the name is copied before the
    // locale changes.
    const std::string saved = previous != nullptr ? previous : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // may not exist here; the result must not depend on it anyway
    // 0.375 times 100 is exactly 37.5, so no rounding blurs what this line checks.
    EXPECT_EQ(TextFormat::Replace(TextFormat::Format("{0:F1}", 0.375f * 100.0f), ".", ",") + "%", "37,5%");
    EXPECT_EQ(TextFormat::Replace(TextFormat::Fixed(100.0, 1), ".", ","), "100,0");
    EXPECT_EQ(TextFormat::Format("{0}", 1.5), "1.5");
    // The locale belongs to the whole process and would otherwise carry over into later tests.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(TextFormat, BrokenFormatsComeBackUnchangedWithAWarning)
{
    testing_support::LogCapture log;
    const char* broken[] = {"{0} and {1}", "{0", "0}", "{x}", "{0:Q}", "{:F}"};
    for (const char* format : broken)
    {
        EXPECT_EQ(TextFormat::Format(format, 1), format);
    }
    EXPECT_EQ(TextFormat::Format("{0:F}", "text"), "{0:F}");
    // Six warnings come from the loop and the seventh from giving text to a numeric format.
    EXPECT_EQ(log.CountContaining("Bad text format"), 7);
    EXPECT_TRUE(log.Contains("Bad text format \"{0} and {1}\": argument 1 is missing."));
}

TEST(TextFormat, ReplaceEveryOccurrence)
{
    EXPECT_EQ(TextFormat::Replace("1.234.5", ".", ","), "1,234,5");
    // The search goes on behind each match and does not rescan: the first two letters become b and
    // the single a left over stays.
    EXPECT_EQ(TextFormat::Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(TextFormat::Replace("abc", "", "x"), "abc");
}
} // namespace
