/*
 * Runs the two upgrade buttons for speed and capacity: clicks go to the GameManager, and gold
 * changes come back to decide which button can be pressed. The level text methods rewrite a
 * button's labels, punch it and then test affordability again. Until the save reports the tutorial
 * finished, this code leaves the buttons' interactable state untouched. Awake must run before the
 * first punch, since it records the rest scale that punches return to.
 */
#include "game/interface/BottomPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/GameManager.h"
#include "game/save_system/SaveDataManager.h"

#include <string>

namespace Velmora
{
namespace
{
bool TutorialFinished()
{
    SaveDataManager* save = SaveDataManager::Instance();
    // A missing save counts as an unfinished tutorial, which leaves the buttons as they are.
    return save != nullptr && save->IsTutorialFinished();
}

void SetLabel(const engine::Ref<engine::Text>& label, std::string text)
{
    if (engine::Text* shown = label.Get())
    {
        shown->text = std::move(text);
    }
}
} // namespace

void BottomPanel::Awake()
{
    if (const engine::Button* speed = _speedButton.Get())
    {
        // Taken from the speed button but used by Punch for both, so the two buttons need the same
        // rest scale.
        _initialScale = speed->GetTransform().LocalScale();
    }
}

void BottomPanel::Start()
{
    // The click handlers capture this weak reference and look it up on each click, so a click
    // after the manager is gone does nothing.
    const engine::Ref<GameManager> game = GameManager::Instance();
    if (engine::Button* speed = _speedButton.Get())
    {
        _speedClick = speed->OnClick.Join([game] {
            if (GameManager* manager = game.Get())
            {
                manager->UpgradeSpeed();
            }
        });
    }
    if (engine::Button* capacity = _capacityButton.Get())
    {
        _capacityClick = capacity->OnClick.Join([game] {
            if (GameManager* manager = game.Get())
            {
                manager->UpgradeCapacity();
            }
        });
    }
    if (GameManager* manager = game.Get())
    {
        _goldChange = manager->OnGoldChange.Join([this] { CheckButtonInteractivity(); });
    }
    // Sets the starting state, as no gold change may have arrived yet. The labels are not written
    // here but in the two level text methods.
    UpdateButtonInteractivity();
}

void BottomPanel::UpdateButtonInteractivity()
{
    // Returning without a change, rather than disabling, leaves button control to others during
    // the tutorial.
    if (!TutorialFinished())
    {
        return;
    }
    const GameManager* game = GameManager::Instance();
    if (engine::Button* speed = _speedButton.Get())
    {
        // Without a GameManager no price can be checked, so the button is switched off.
        speed->SetInteractable(game != nullptr && game->IsHaveEnoughGold(game->GetSpeedUpgradeCost()));
    }
    if (engine::Button* capacity = _capacityButton.Get())
    {
        capacity->SetInteractable(game != nullptr && game->IsHaveEnoughGold(game->GetCapacityUpgradeCost()));
    }
}

void BottomPanel::CheckButtonInteractivity()
{
    if (TutorialFinished())
    {
        UpdateButtonInteractivity();
    }
}

void BottomPanel::UpdateSpeedLevelText()
{
    if (engine::Button* speed = _speedButton.Get())
    {
        Punch(speed->GetTransform());
    }
    SaveDataManager* save = SaveDataManager::Instance();
    const GameManager* game = GameManager::Instance();
    SetLabel(_speedLevelText, "lvl " + std::to_string(save != nullptr ? save->CurrentSpeedUpgradeLevel() : 0));
    SetLabel(_speedCostText, std::to_string(game != nullptr ? game->GetSpeedUpgradeCost() : 0));
    // Comes last because the price may differ after an upgrade: gold that covered the old cost may
    // not cover the new one.
    CheckButtonInteractivity();
}

void BottomPanel::UpdateCapacityLevelText()
{
    if (engine::Button* capacity = _capacityButton.Get())
    {
        Punch(capacity->GetTransform());
    }
    SaveDataManager* save = SaveDataManager::Instance();
    const GameManager* game = GameManager::Instance();
    SetLabel(_capacityLevelText, "lvl " + std::to_string(save != nullptr ? save->CurrentCapacityUpgradeLevel() : 0));
    SetLabel(_capacityCostText, std::to_string(game != nullptr ? game->GetCapacityUpgradeCost() : 0));
    CheckButtonInteractivity();
}

void BottomPanel::SetBannerAdArea(bool isActive)
{
    if (engine::Transform* area = _bannerAdArea.Get())
    {
        area->GetGameObject().SetActive(isActive);
    }
}

void BottomPanel::Punch(engine::Transform& button) const
{
    // Ends a punch still running on this button, so two do not pull at its scale at once.
    engine::Tweens::Kill(button);
    const engine::Ref<engine::Transform> target = &button;
    const engine::Vector3 rest = _initialScale;
    // Each stage is a multiple of the recorded rest scale, not of the current one, so quick
    // repeated punches cannot add up. A rest of 1 goes to 0.9, 1.1 and back to 1 in 0.3 seconds.
    // Each stage starts the next from its completion callback, after checking that the button
    // still exists.
    engine::Tweens::LocalScale(button, rest * 0.9f, 0.1f).OnComplete([target, rest] {
        if (engine::Transform* shrunk = target.Get())
        {
            engine::Tweens::LocalScale(*shrunk, rest * 1.1f, 0.1f).OnComplete([target, rest] {
                if (engine::Transform* grown = target.Get())
                {
                    engine::Tweens::LocalScale(*grown, rest, 0.1f);
                }
            });
        }
    });
}
} // namespace Velmora
