/*
 * Checks that the per-level tables cover the same levels and that the level order wraps or falls
 * back to level 1.
 */
#include "game/foundation/GameConstants.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
using Velmora::GameConstants;

TEST(GameConstants, LevelTablesShareTheirLevels)
{
    for (const auto& [level, resources] : GameConstants::LevelResourceMap)
    {
        EXPECT_TRUE(GameConstants::ResourcesStackMaxSizeMap.contains(level));
        EXPECT_TRUE(GameConstants::TrainInitialStartMap.contains(level));
        EXPECT_GT(resources, 0);
    }
    EXPECT_EQ(GameConstants::LevelResourceMap.at(1), 1728);
    EXPECT_EQ(GameConstants::ResourcesStackMaxSizeMap.at(1), 100);
    EXPECT_EQ(GameConstants::TrainInitialStartMap.at(3), std::make_pair(14, 15));
}

TEST(GameConstants, LevelOrderWrapsToTheFirstLevel)
{
    struct Case
    {
        int current;
        int next;
    };
    // Levels outside the order, such as 7 and 0, lead to level 1. The largest int does too, where
    // simply adding one would overflow.
    for (const Case c :
         {Case{2, 3}, Case{3, 1}, Case{1, 2}, Case{7, 1}, Case{0, 1}, Case{std::numeric_limits<int>::max(), 1}})
    {
        EXPECT_EQ(GameConstants::NextLevel(c.current), c.next) << c.current;
    }
}

} // namespace
