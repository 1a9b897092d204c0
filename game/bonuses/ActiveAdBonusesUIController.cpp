/*
 * Keeps the panel's entries in step with the bonuses in force, at most one live entry per type. A
 * change announced by the game manager creates an entry and joins that bonus's Ended notification;
 * the end then finds the entry by type, takes it off the list and tells it to finish.
 */
#include "game/bonuses/ActiveAdBonusesUIController.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/World.h"
#include "game/bonuses/AdBonus.h"
#include "game/bonuses/AdBonusStatusUI.h"
#include "game/economy/GameManager.h"

#include <algorithm>

namespace Velmora
{
void ActiveAdBonusesUIController::Start()
{
    if (GameManager* game = GameManager::Instance())
    {
        _activeBonusesJoin = game->OnActiveBonusesChanged.Join(
            [this](const std::shared_ptr<AdBonus>& bonus) { OnActiveBonusesChanged(bonus); });
    }
}

// Both kinds of handler capture this, so they have to be released before the component goes away.
void ActiveAdBonusesUIController::OnDestroy()
{
    _activeBonusesJoin.Leave();
    _endedJoins.clear();
}

void ActiveAdBonusesUIController::OnActiveBonusesChanged(const std::shared_ptr<AdBonus>& bonus)
{
    if (bonus == nullptr)
    {
        return;
    }
    const AdBonusType type = bonus->BonusType();
    // An entry whose object was destroyed elsewhere gives null and does not count as shown, so its
    // type can get a new one.
    const bool shown =
        std::any_of(_adBonusUIList.begin(), _adBonusUIList.end(), [type](const engine::Ref<AdBonusStatusUI>& entry) {
            const AdBonusStatusUI* live = entry.Get();
            return live != nullptr && live->IsBonus(type);
        });
    if (shown)
    {
        return;
    }
    BaseAdBonusUI* element = GetWorld().Instantiate(GetAdBonusUITemplate(), &GetTransform());
    auto* entry = dynamic_cast<AdBonusStatusUI*>(element);
    if (entry == nullptr)
    {
        engine::Log::Error(
            "The active-bonus panel's template does not make an AdBonusStatusUI; the bonus is not shown.");
        // The cast also fails for an element of another kind, which already exists under the panel
        // and has to be destroyed, or it would stay there without a bonus.
        if (element != nullptr)
        {
            engine::Destroy(&element->GetGameObject());
        }
        return;
    }
    entry->Set(bonus, GetAdBonusIcon(type));
    _endedJoins.push_back(bonus->Ended.Join([this](AdBonusType ended) { OnActiveBonusEnded(ended); }));
    _adBonusUIList.emplace_back(entry);
}

void ActiveAdBonusesUIController::OnActiveBonusEnded(AdBonusType type)
{
    const auto found =
        std::find_if(_adBonusUIList.begin(), _adBonusUIList.end(), [type](const engine::Ref<AdBonusStatusUI>& entry) {
            const AdBonusStatusUI* live = entry.Get();
            return live != nullptr && live->IsBonus(type);
        });
    if (found == _adBonusUIList.end())
    {
        return;
    }
    // The pointer is taken first because erase invalidates the iterator. The entry leaves the list
    // before it reacts, so its type already counts as not shown.
    AdBonusStatusUI* entry = found->Get();
    _adBonusUIList.erase(found);
    if (entry != nullptr)
    {
        entry->OnBonusEnded();
    }
}
} // namespace Velmora
