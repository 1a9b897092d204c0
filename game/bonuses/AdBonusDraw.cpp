/*
 * Decides whether a bonus may be offered and draws a random one, each available type being one
 * entry in the list. The free cart joins the list only when a train is given and has a unit wagon.
 */
#include "game/bonuses/AdBonusDraw.h"

#include "engine/core/Random.h"
#include "game/bonuses/AdBonus.h"
#include "game/economy/GameManager.h"
#include "game/train/TrainController.h"

namespace Velmora
{
bool AdBonusDraw::IsOfferTime()
{
    const GameManager* game = GameManager::Instance();
    return game != nullptr && game->IsTutorialFinished();
}

std::vector<AdBonusType> AdBonusDraw::RetrieveAdBonusTypes(const TrainController* train)
{
    const bool freeWagon = train != nullptr && train->HasAnyUnitWagon();
    std::vector<AdBonusType> types;
    for (const AdBonusType type : {AdBonusType::SpeedBoost, AdBonusType::StrengthBoost, AdBonusType::InstantGold,
                                   AdBonusType::FreeCart, AdBonusType::TripleIncome})
    {
        if (type != AdBonusType::FreeCart || freeWagon)
        {
            types.push_back(type);
        }
    }
    return types;
}

std::shared_ptr<AdBonus> AdBonusDraw::DrawBonus(engine::Random& random, const TrainController* train)
{
    const std::vector<AdBonusType> types = RetrieveAdBonusTypes(train);
    // The result indexes the list directly, so the upper bound must be exclusive: 0 to 3 for four
    // types. Four types are unconditional, so the list is not empty.
    const int index = random.Range(0, static_cast<int>(types.size()));
    return AdBonus::Create(types[static_cast<std::size_t>(index)]);
}
} // namespace Velmora
