/*
 * Checks engine::Random through its int and float Range overloads, Value and Seed. The int tests
 * draw many values from a fixed seed and compare the set of results with the requested range. The
 * float test keeps the extremes it saw, to show that draws come close to both ends.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{
struct IntRangeCase
{
    int minInclusive;
    int maxExclusive;
};

class RandomIntRange : public ::testing::TestWithParam<IntRangeCase>
{
};

TEST_P(RandomIntRange, DrawsEveryValueFromTheLowerBoundUpToButNotTheUpper)
{
    const IntRangeCase& c = GetParam();
    engine::Random random(7u);
    std::set<int> seen;
    // The widest case has 98 values, so each is expected about 51 times in 5000 draws and a gap by
    // chance is practically impossible.
    for (int i = 0; i < 5000; ++i)
    {
        const int value = random.Range(c.minInclusive, c.maxExclusive);
        ASSERT_GE(value, c.minInclusive);
        ASSERT_LT(value, c.maxExclusive);
        seen.insert(value);
    }
    // The bounds were asserted in the loop, so a matching count means no value is missing: 10 to
    // 16 needs 6 distinct values.
    EXPECT_EQ(static_cast<int>(seen.size()), c.maxExclusive - c.minInclusive);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRange,
                         ::testing::Values(IntRangeCase{10, 16}, IntRangeCase{1, 99}, IntRangeCase{0, 2},
                                           IntRangeCase{0, 1}, IntRangeCase{-3, 3}));

TEST(Random, AnEmptyIntRangeGivesItsLowerBound)
{
    engine::Random random;
    EXPECT_EQ(random.Range(5, 5), 5);
    // Reversed bounds count as empty too and give the first argument.
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(Random, FloatsStayWithinBothEndsAndSpreadOverThem)
{
    engine::Random random(11u);
    float low = 10.0f;
    float high = -10.0f;
    for (int i = 0; i < 200000; ++i)
    {
        const float value = random.Range(-2.0f, 3.0f);
        ASSERT_GE(value, -2.0f);
        ASSERT_LE(value, 3.0f);
        low = std::min(low, value);
        high = std::max(high, value);
        const float unit = random.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    // The range is 5 wide, so about 40 of the 200000 draws should fall within 0.001 of each end.
    EXPECT_LT(low, -1.999f);
    EXPECT_GT(high, 2.999f);
    EXPECT_EQ(random.Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, TheSameSeedGivesTheSameSequence)
{
    engine::Random first(42u);
    engine::Random second(99u);
    // Reseeding has to discard the state left by the constructor's seed 99.
    second.Seed(42u);
    std::vector<int> a;
    std::vector<int> b;
    for (int i = 0; i < 50; ++i)
    {
        a.push_back(first.Range(0, 1000));
        b.push_back(second.Range(0, 1000));
    }
    EXPECT_EQ(a, b);
}
} // namespace
