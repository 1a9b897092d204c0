#pragma once
// The draw both offer spawners share, the world's (AdBonusesManager) and the interface's (AdBonusesUIController):
// when an offer may appear, and which bonus it carries.

#include "game/bonuses/AdBonusType.h"

#include <memory>
#include <vector>

namespace engine
{
class Random;
}

namespace Velmora
{
class AdBonus;
class TrainController;

struct AdBonusDraw
{
    // Offers appear only once the tutorial is finished.
    [[nodiscard]] static bool IsOfferTime();
    // The bonus kinds an offer may carry: all five, the free wagon only while the train has a unit wagon.
    [[nodiscard]] static std::vector<AdBonusType> RetrieveAdBonusTypes(const TrainController* train);
    // A new bonus of one of those kinds, drawn with the given random numbers.
    [[nodiscard]] static std::shared_ptr<AdBonus> DrawBonus(engine::Random& random, const TrainController* train);
};
} // namespace Velmora
