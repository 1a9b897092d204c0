/*
 * Checks the fixed bonus names sent to analytics and the event names built around them.
 */
#include "game/analytics/AnalyticsEventNames.h"

#include <gtest/gtest.h>

namespace
{
using Velmora::AdBonusType;
using Velmora::AnalyticsEventNames;

TEST(AnalyticsEventNames, BonusNamesFollowTheTypeAndAnyOtherValueIsUnknown)
{
    struct Case
    {
        int type;
        const char* name;
    };
    // Values outside the five known types, negative ones included, must map to Unknown_Bonus. The
    // smallest int is written as a subtraction because 2147483648 does not fit in an int.
    const Case cases[] = {{0, "Speed_Boost"},   {1, "Strength_Boost"}, {2, "Instant_Gold"},
                          {3, "Free_Wagon"},    {4, "Triple_Income"},  {5, "Unknown_Bonus"},
                          {7, "Unknown_Bonus"}, {-1, "Unknown_Bonus"}, {-2147483647 - 1, "Unknown_Bonus"}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(AnalyticsEventNames::GetBonusNormalizedName(static_cast<AdBonusType>(c.type)), c.name) << c.type;
    }
}

TEST(AnalyticsEventNames, BonusEventNamesJoinPrefixNameAndSuffix)
{
    EXPECT_EQ(AnalyticsEventNames::BonusAvailable(static_cast<AdBonusType>(7)), "Bonus_Unknown_Bonus_Available");
    // The name sent differs from the enumerator: FreeCart is reported as Free_Wagon.
    EXPECT_EQ(AnalyticsEventNames::BonusPopupShown(AdBonusType::FreeCart), "Bonus_Free_Wagon_Shown");
    EXPECT_EQ(AnalyticsEventNames::BonusActivated(AdBonusType::TripleIncome), "Bonus_Triple_Income_Activated");
}
} // namespace
