#pragma once
// The analytics vocabulary: every event name the game sends, the parameter names, and the builders of the
// bonus events' names.

#include "game/bonuses/AdBonusType.h"

#include <string>
#include <string_view>

namespace Velmora
{
class AnalyticsEventNames
{
  public:
    AnalyticsEventNames() = delete;

    static constexpr std::string_view ThemeComplete = "Theme_Completed";
    static constexpr std::string_view CapacityLevelUp = "Capacity_LevelUp";
    static constexpr std::string_view SpeedLevelUp = "Speed_LevelUp";
    static constexpr std::string_view WagonLevelUp = "Wagon_LevelUp";
    static constexpr std::string_view TutorialStart = "Tutorial_Start";
    static constexpr std::string_view TutorialMove = "Tutorial_Move";
    static constexpr std::string_view TutorialBuy = "Tutorial_Buy";
    static constexpr std::string_view TutorialSell = "Tutorial_Sell";
    static constexpr std::string_view TutorialSpeed = "Tutorial_Speed";
    static constexpr std::string_view TutorialComplete = "Tutorial_Complete";
    static constexpr std::string_view ReloadLevelPopupShow = "reload_level_popup_show";
    static constexpr std::string_view ReloadLevelPopupConfirm = "reload_level_popup_confirm";
    static constexpr std::string_view RewardedAdWatched = "Rewarded_Ad_Watched";
    static constexpr std::string_view AdImpression = "ad_impression";

    class Parameters
    {
      public:
        Parameters() = delete;

        static constexpr std::string_view Level = "level";
        static constexpr std::string_view AdOrigin = "ad_origin";
    };

    // "Speed_Boost", "Strength_Boost", "Instant_Gold", "Free_Wagon", "Triple_Income"; "Unknown_Bonus" for any
    // value outside 0 to 4, negative ones included.
    [[nodiscard]] static std::string_view GetBonusNormalizedName(AdBonusType bonusType);
    // "Bonus_<name>_Available", "Bonus_<name>_Shown", "Bonus_<name>_Activated".
    [[nodiscard]] static std::string BonusAvailable(AdBonusType adBonusType);
    [[nodiscard]] static std::string BonusPopupShown(AdBonusType adBonusType);
    [[nodiscard]] static std::string BonusActivated(AdBonusType adBonusType);
};
} // namespace Velmora
