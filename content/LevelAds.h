#pragma once
// The advertising and bonus content of a level scene: the interstitial countdown, both bonus-offer spawners
// with their offer templates, the active-bonus panel and the bonus popup (registered with the scene's
// UIManager). Built after the level's interface.

#include "engine/core/Color.h"
#include "game/bonuses/AdBonusType.h"
#include "game/bonuses/BonusIcon.h"

#include <map>

namespace engine
{
class World;
}

namespace content
{
struct LevelAds
{
    // The countdown's canvas: above the heads-up panels and the popups, below the fader.
    static constexpr int CountdownSortingOrder = 20;
    // Spawn waits of the two offer spawners, seconds of game time.
    static constexpr float WorldOfferMinWait = 30.0f;
    static constexpr float WorldOfferMaxWait = 60.0f;
    static constexpr float InterfaceOfferMinWait = 60.0f;
    static constexpr float InterfaceOfferMaxWait = 120.0f;
    // Caption of the popup's collect button.
    static constexpr const char* CollectCaption = "Watch";

    // The drawn icon of every bonus type.
    [[nodiscard]] static const std::map<Velmora::AdBonusType, Velmora::BonusIcon>& Icons();

    static void Build(engine::World& world);
};
} // namespace content
