/*
 * Plays a level by turning what the scene shows into touches, one decision per BeforeFrame call.
 * The call updates the figures, finishes a tap in flight, looks for a dialog or an upgrade to tap,
 * and steers only when none of these used the frame. Steering picks an intent, and with it a
 * house, and lifts the driving finger once braking would end inside that house. _holding and
 * _tapPending carry the two fingers' state between calls.
 */
#include "tests/support/ScriptedPlayer.h"

#include "engine/input/Input.h"
#include "engine/input/QueuedInputSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/world/World.h"
#include "game/bonuses/AdBonusPopup.h"
#include "game/economy/GameManager.h"
#include "game/foundation/GameConstants.h"
#include "game/grid/SellHouse.h"
#include "game/grid/UpgradeHouse.h"
#include "game/interface/BottomPanel.h"
#include "game/interface/ReloadLevelPopup.h"
#include "game/interface/UIManager.h"
#include "game/interface/WagonUpgradePopup.h"
#include "game/save_system/BaseStack.h"
#include "game/save_system/SaveDataManager.h"
#include "game/train/ResourceStack.h"
#include "game/train/ResourceWagon.h"
#include "game/train/TrainController.h"
#include "game/train/TrainGridMovement.h"
#include "game/train/UnitWagon.h"

#include <algorithm>
#include <cmath>

namespace testing_support
{
namespace
{
constexpr int DriveFinger = 0;
constexpr int TapFinger = 1;

// A popup counts as open only when its canvas group is interactable, so one that is active but
// takes no presses yet is left alone. Null counts as closed.
template <class Popup> bool IsOpen(const Popup* popup)
{
    return popup != nullptr && popup->GetGameObject().ActiveInHierarchy() && popup->_canvasGroup &&
           popup->_canvasGroup->Interactable();
}
} // namespace

ScriptedPlayer::ScriptedPlayer(engine::World& world)
    : ScriptedPlayer(world, std::make_shared<engine::QueuedInputSource>())
{
    _world.GetInput().SetSource(_source);
}

ScriptedPlayer::ScriptedPlayer(engine::World& world, std::shared_ptr<engine::QueuedInputSource> source)
    : _world(world), _source(std::move(source)), _startScene(world.ActiveSceneBuildIndex())
{
}

// While _startScene is negative the scene test is off; otherwise a player that has noted no scene
// yet would take the first load for a finished level.
bool ScriptedPlayer::LevelCompleted() const
{
    const Velmora::GameManager* game = Velmora::GameManager::Instance();
    return (game != nullptr && game->IsSceneChangeStarted()) ||
           (_startScene >= 0 && _world.ActiveSceneBuildIndex() != _startScene);
}

void ScriptedPlayer::BeforeFrame()
{
    if (_startScene < 0)
    {
        _startScene = _world.ActiveSceneBuildIndex();
    }
    // Runs ahead of the returns below, so frames spent on a tap or a dialog reach the figures too.
    Track();
    if (_tapPending)
    {
        _source->FingerUp(TapFinger, _tapPoint);
        _tapPending = false;
        return;
    }
    Velmora::TrainController* train = _world.FindFirstObjectByType<Velmora::TrainController>();
    if (train == nullptr || !Velmora::TrainController::IsInitialized() || LevelCompleted())
    {
        Drive(false);
        return;
    }
    if (ConfirmOpenDialog() || TryUpgrade())
    {
        return;
    }
    // Driving starts only when a finger goes down: a hold that a lock or a stop outlived is lifted and pressed again.
    if (_holding && !train->IsMoving() && !train->_stopInputs)
    {
        Drive(false);
        return;
    }

    if (!_shop)
    {
        _shop = _world.FindFirstObjectByType<Velmora::UpgradeHouse>();
    }
    if (!_sellHouse)
    {
        _sellHouse = _world.FindFirstObjectByType<Velmora::SellHouse>();
    }
    const engine::Component* house = nullptr;
    // _intent still holds the previous call's choice while ChooseIntent runs, which needs it to
    // stay with a sale it began.
    _intent = ChooseIntent(*train);
    if (_intent == Intent::BuyAtShop)
    {
        house = _shop.Get();
    }
    else if (_intent == Intent::SellAtHouse)
    {
        house = _sellHouse.Get();
    }

    const engine::Vector3 locomotive = train->GetTransform().Position();
    if (_leaving)
    {
        // Drive out of the house it gave up on before it stops anywhere again.
        const bool stillInside =
            (_shop && IsInside(*_shop, locomotive, 0.0f)) || (_sellHouse && IsInside(*_sellHouse, locomotive, 0.0f));
        _leaving = stillInside;
        Drive(true);
        return;
    }
    if (house == nullptr)
    {
        _waited = 0.0f;
        Drive(true);
        return;
    }
    // The full length of the trigger counts here, while WouldStopInside asks for 0.8 to spare at
    // each end, so a stop slightly off the forecast still counts as inside.
    const bool inside = IsInside(*house, locomotive, 0.0f);
    if (!_holding && inside)
    {
        // Stopped (or stopping) where it wanted to be: wait for the shop or the sale.
        _waited += _world.UnscaledDeltaTime();
        // At 60 frames a second this takes about 360 calls; unscaled time keeps the wait the same
        // under any time scale.
        if (_waited > PatienceSeconds)
        {
            _waited = 0.0f;
            _leaving = true;
            Drive(true);
        }
        return;
    }
    const bool moving = train->_gridMovement && train->_gridMovement->IsMoving();
    if (_holding && WouldStopInside(*house, *train))
    {
        Drive(false);
        return;
    }
    // Stood still short of the house or beyond it: drive on and try again on the way.
    if (!_holding && !moving)
    {
        Drive(true);
    }
}

// The sale outranks the purchase. A full stack starts it; once some units are sold the stack is no
// longer full, and only the previous intent together with CanSell keeps the train at the house.
// Without that memory it could drive off with a part load.
ScriptedPlayer::Intent ScriptedPlayer::ChooseIntent(const Velmora::TrainController& train) const
{
    Velmora::GameManager* game = Velmora::GameManager::Instance();
    Velmora::SaveDataManager* save = Velmora::SaveDataManager::Instance();
    if (game == nullptr || save == nullptr)
    {
        return Intent::Drive;
    }
    const Velmora::ResourceWagon* wagon = train._resourceWagon.Get();
    const Velmora::ResourceStack* load = wagon != nullptr ? wagon->ResourcesStack() : nullptr;
    // A full load goes to the sale first; it stays until the load is sold.
    if (load != nullptr && (load->IsStackFull() || (_intent == Intent::SellAtHouse && wagon->CanSell)))
    {
        return Intent::SellAtHouse;
    }
    const bool room = !train.HasReachedMaxWagons();
    if (room && game->IsHaveEnoughGold(game->GetBuyWagonCost()))
    {
        return Intent::BuyAtShop;
    }
    return Intent::Drive;
}

// Starts at most one tap per call, and true tells BeforeFrame that the frame is used up. An offer
// whose cancel button is hidden is passed over; one that is turned down also counts in
// dialogsConfirmed.
bool ScriptedPlayer::ConfirmOpenDialog()
{
    Velmora::UIManager* ui = Velmora::UIManager::Instance();
    if (ui == nullptr)
    {
        return false;
    }
    const Velmora::WagonUpgradePopup* upgrade = ui->WagonUpgradePopup();
    if (IsOpen(upgrade) && upgrade->_confirmButton)
    {
        ++_stats.dialogsConfirmed;
        Tap(*upgrade->_confirmButton);
        return true;
    }
    // Bonus offers are turned down: the player watches no adverts.
    const engine::Ref<Velmora::AdBonusPopup> bonus = ui->AdBonusPopup();
    if (IsOpen(bonus.Get()) && bonus->_cancelButton && bonus->_cancelButton->GetGameObject().ActiveInHierarchy())
    {
        ++_stats.dialogsConfirmed;
        Tap(*bonus->_cancelButton);
        return true;
    }
    const Velmora::ReloadLevelPopup* reload = ui->ReloadLevelPopup();
    if (IsOpen(reload) && reload->_confirmButton)
    {
        ++_stats.dialogsConfirmed;
        Tap(*reload->_confirmButton);
        return true;
    }
    return false;
}

// Tries the cheaper upgrade first and the dearer one only if the first cannot be tapped. False
// lets BeforeFrame go on to steering.
bool ScriptedPlayer::TryUpgrade()
{
    Velmora::UIManager* ui = Velmora::UIManager::Instance();
    Velmora::BottomPanel* panel = ui != nullptr ? ui->BottomPanel() : nullptr;
    Velmora::GameManager* game = Velmora::GameManager::Instance();
    const Velmora::TrainController* train = _world.FindFirstObjectByType<Velmora::TrainController>();
    if (!_upgrading || panel == nullptr || game == nullptr || train == nullptr)
    {
        return false;
    }
    // A wagon that costs less than an upgrade is bought first.
    const int wagonCost = train->HasReachedMaxWagons() ? -1 : game->GetBuyWagonCost();
    // Minus one stands for a train with no room, when any cost passes. With a wagon at 300, an
    // upgrade at 300 may be bought and one at 350 waits.
    const auto worthIt = [wagonCost](int upgradeCost) { return wagonCost < 0 || upgradeCost <= wagonCost; };
    const int speedCost = game->GetSpeedUpgradeCost();
    const int capacityCost = game->GetCapacityUpgradeCost();
    const engine::Button* first = panel->_speedButton.Get();
    const engine::Button* second = panel->_capacityButton.Get();
    int firstCost = speedCost;
    int secondCost = capacityCost;
    if (capacityCost < speedCost)
    {
        std::swap(first, second);
        std::swap(firstCost, secondCost);
    }
    for (const auto& [button, cost] : {std::pair{first, firstCost}, std::pair{second, secondCost}})
    {
        if (button != nullptr && button->IsInteractable() && worthIt(cost))
        {
            Tap(*button);
            return true;
        }
    }
    return false;
}

// Sends a touch only when the state changes, so repeating the same value sends nothing more.
void ScriptedPlayer::Drive(bool hold)
{
    if (hold && !_holding)
    {
        _source->FingerDown(DriveFinger, DrivePoint);
    }
    else if (!hold && _holding)
    {
        // Lifted away from where it went down, so a bonus offer that floated under the finger is not tapped.
        _source->FingerUp(DriveFinger, LiftPoint);
    }
    _holding = hold;
}

// Layout is refreshed first, so the point comes from where the control sits now. A control with no
// rectangle gets no press and leaves no tap pending. The lift is left to the next BeforeFrame.
void ScriptedPlayer::Tap(const engine::Component& control)
{
    _world.UI().RefreshLayout();
    const auto* rect = control.GetGameObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr)
    {
        return;
    }
    _tapPoint = rect->ScreenRect().Center();
    _source->FingerDown(TapFinger, _tapPoint);
    _tapPending = true;
}

bool ScriptedPlayer::IsInside(const engine::Component& house, engine::Vector3 point, float margin)
{
    const auto* box = house.GetGameObject().GetComponent<engine::BoxCollider>();
    if (box == nullptr)
    {
        return false;
    }
    // In the house's own frame without its scale, so that the tutorial's pulse does not move the edges. The
    // trigger runs along the track (local z); the locomotive overlaps it from the rail beside the house, so the
    // test allows the locomotive's own half-width across and takes the margin along the track only.
    constexpr float LocomotiveHalfWidth = 0.25f;
    const engine::Transform& transform = house.GetTransform();
    const engine::Vector3 scale = transform.LocalScale();
    engine::Vector3 local = transform.InverseTransformPoint(point);
    // The inverse transform divides by the scale and this multiplies it back: at a scale of 1.2 a
    // point 0.6 away becomes 0.5, then 0.6 again, ready to compare with the unscaled box.
    local = {local.x * scale.x, local.y * scale.y, local.z * scale.z};
    const engine::Vector3 offset = local - box->center;
    // For a box 1 wide and 4 long with a margin of 0.8, x may be off by 0.75 and z by 1.2; height
    // is ignored.
    return std::fabs(offset.x) <= box->size.Get().x * 0.5f + LocomotiveHalfWidth &&
           std::fabs(offset.z) <= box->size.Get().z * 0.5f - margin;
}

bool ScriptedPlayer::WouldStopInside(const engine::Component& house, const Velmora::TrainController& train) const
{
    const Velmora::TrainGridMovement* movement = train._gridMovement.Get();
    if (movement == nullptr)
    {
        return false;
    }
    // The speed falls linearly to zero over the deceleration time: half the speed times that time.
    const float braking = movement->CurrentSpeed() * movement->_decelerationTime * 0.5f;
    // At speed 4 with a deceleration time of 0.5 the rest point lies 1 unit ahead, measured
    // straight along the current direction.
    const engine::Vector3 rest = train.GetTransform().Position() + movement->MoveDirection() * braking;
    return IsInside(house, rest, 0.8f);
}

// Works from differences between the save record now and at the last call; while _lastGold is
// negative it only stores a baseline for them. It stops once the level is completed, so later
// changes are not counted.
void ScriptedPlayer::Track()
{
    Velmora::SaveDataManager* save = Velmora::SaveDataManager::Instance();
    if (save == nullptr || !save->HasRecord() || LevelCompleted())
    {
        return;
    }
    const int gold = save->CurrentGold();
    const int bought = save->CurrentBoughtWagonCount();
    const int speed = save->CurrentSpeedUpgradeLevel();
    const int capacity = save->CurrentCapacityUpgradeLevel();
    const std::shared_ptr<Velmora::BaseStack> loadRecord = save->ResourcesStack();
    const int load = loadRecord != nullptr ? loadRecord->CurrentStackSize : 0;
    if (_lastGold >= 0)
    {
        // What was spent since the last frame, from the counters that rose; the rest of the change was earned.
        int spent = 0;
        // Each step is priced at the counter before it rose times the base: going from 2 to 4
        // wagons costs 2 + 3 = 5 times BaseBuyCost.
        for (int count = _lastBought; count < bought; ++count)
        {
            spent += count * Velmora::GameConstants::BaseBuyCost;
        }
        for (int level = _lastSpeedLevel; level < speed; ++level)
        {
            spent += level * Velmora::GameConstants::BaseSpeedUpgradeCost;
        }
        for (int level = _lastCapacityLevel; level < capacity; ++level)
        {
            spent += level * Velmora::GameConstants::BaseCapacityUpgradeCost;
        }
        // Gold going from 500 to 250 with 300 spent means 50 earned. A drop that the counters do
        // not explain adds nothing.
        _stats.goldEarned += std::max(0, gold - _lastGold + spent);
        _stats.wagonsBought += std::max(0, bought - _lastBought);
        _stats.speedUpgrades += std::max(0, speed - _lastSpeedLevel);
        _stats.capacityUpgrades += std::max(0, capacity - _lastCapacityLevel);
        // Counts the frame in which the load reaches zero, so a load that goes 5, 3, 0 is one
        // sale.
        if (load < _lastLoad && load == 0)
        {
            ++_stats.sales;
        }
    }
    _lastGold = gold;
    _lastBought = bought;
    _lastSpeedLevel = speed;
    _lastCapacityLevel = capacity;
    _lastLoad = load;
    if (const Velmora::TrainController* train = _world.FindFirstObjectByType<Velmora::TrainController>())
    {
        for (const Velmora::UnitWagon* unit : train->GetUnitWagons())
        {
            _stats.highestWagonLevel = std::max(_stats.highestWagonLevel, unit->GetLevel());
        }
    }
}
} // namespace testing_support
