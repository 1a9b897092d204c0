/*
 * Runs a level scene by tying the saved record to the train, the gold pile and the panels. Gold,
 * upgrade levels and the resource count live in SaveDataManager, while the timed bonuses live here
 * and are counted down in Update. Bonuses arrive through AdBonus::Activated and act as factors on
 * income, speed and strength. Each destroyed block and each level load leads to the completion
 * check, which starts the move to the next level. That move sets _isSceneChangeStarted before it
 * advances the record, and gold changes and block counting stop at that flag. Managers are looked
 * up at each use and may be absent.
 */
#include "game/economy/GameManager.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/TargetGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/world/World.h"
#include "game/analytics/AnalyticsEventNames.h"
#include "game/analytics/AnalyticsEventSender.h"
#include "game/foundation/GameConstants.h"
#include "game/grid/GridManager.h"
#include "game/interface/BottomPanel.h"
#include "game/interface/FadeManager.h"
#include "game/interface/SFXManager.h"
#include "game/interface/TopPanel.h"
#include "game/interface/UIManager.h"
#include "game/save_system/SaveDataManager.h"
#include "game/train/GoldStack.h"
#include "game/train/ResourceWagon.h"
#include "game/train/TrainController.h"
#include "game/train/UnitWagon.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Velmora
{
namespace
{
void PlaySound(const engine::AudioClipPtr& clip, float volume)
{
    // Without a sound manager in the scene the effect is silently skipped.
    if (SFXManager* sfx = SFXManager::Instance())
    {
        sfx->PlaySoundEffect(clip, volume);
    }
}

UIManager* Panels()
{
    return UIManager::Instance();
}

void SendLevelEvent(std::string_view eventName, int level)
{
    AnalyticsEventSender::SendEvent(
        eventName,
        AnalyticsParameterMap{{std::string(AnalyticsEventNames::Parameters::Level), static_cast<std::int32_t>(level)}});
}
} // namespace

// lifecycle

void GameManager::Awake()
{
    Singleton<GameManager>::Awake();
    AnalyticsEventSender::ResetQueue();
}

void GameManager::Start()
{
    GetWorld().SetTargetFrameRate(120);
    _trainController = GetWorld().FindFirstObjectByType<Velmora::TrainController>();
    // The callbacks hold a Ref instead of the bare pointer, so a notification that arrives after
    // the manager is gone finds null and does nothing.
    const engine::Ref<GameManager> self(this);
    _bonusActivatedSubscription = AdBonus::Activated->Join([self](const std::shared_ptr<AdBonus>& bonus) {
        if (GameManager* manager = self.Get())
        {
            manager->RegisterBonus(bonus);
        }
    });
    RefreshPanels();
    if (GridManager* grid = GridManager::Instance())
    {
        // The check also runs on load, because a saved level may already have no resources left;
        // no block would then be destroyed to trigger it.
        _levelLoadedSubscription = grid->OnLevelLoaded.Join([self] {
            if (GameManager* manager = self.Get())
            {
                manager->CheckLevelCompletion();
            }
        });
    }
}

void GameManager::Update()
{
    UpdateBonuses(GetWorld().DeltaTime());
    // Debug: straight to the next level. Once the move has begun a second start would skip a level.
    if (GetWorld().GetInput().GetKeyDown(engine::KeyCode::H) && !_isSceneChangeStarted)
    {
        StartCoroutine(ProceedToNextLevel());
    }
}

void GameManager::OnDestroy()
{
    // Activated is reached through the AdBonus type, not through an object of this scene, so the
    // manager has to leave it before it goes. The base class is torn down last.
    _levelLoadedSubscription.Leave();
    _bonusActivatedSubscription.Leave();
    _bonusEndSubscriptions.clear();
    Singleton<GameManager>::OnDestroy();
}

// queries

bool GameManager::IsTutorialFinished() const
{
    SaveDataManager* save = SaveDataManager::Instance();
    return save != nullptr && save->IsTutorialFinished();
}

bool GameManager::IsHaveEnoughGold(int amount) const
{
    const SaveDataManager* save = SaveDataManager::Instance();
    return save != nullptr && save->IsHaveEnoughGold(amount);
}

int GameManager::GetSpeedUpgradeCost() const
{
    SaveDataManager* save = SaveDataManager::Instance();
    // The price rises in a straight line with the level: at level 3 it is 3 x 30 = 90. It reads 0
    // without a save manager, yet nothing can be bought then, since TrySpendGold refuses in the
    // same case.
    return save != nullptr ? save->CurrentSpeedUpgradeLevel() * GameConstants::BaseSpeedUpgradeCost : 0;
}

int GameManager::GetCapacityUpgradeCost() const
{
    SaveDataManager* save = SaveDataManager::Instance();
    return save != nullptr ? save->CurrentCapacityUpgradeLevel() * GameConstants::BaseCapacityUpgradeCost : 0;
}

int GameManager::GetBuyWagonCost() const
{
    SaveDataManager* save = SaveDataManager::Instance();
    // The fourth wagon count gives 4 x 25 = 100; a count of 0 makes the wagon free.
    return save != nullptr ? save->CurrentBoughtWagonCount() * GameConstants::BaseBuyCost : 0;
}

float GameManager::GetTrainSpeed() const
{
    SaveDataManager* save = SaveDataManager::Instance();
    const int speedLevel = save != nullptr ? save->CurrentSpeedUpgradeLevel() : 1;
    float base = GameConstants::BaseTrainSpeed;
    // Level 1 runs at the base speed and each further level adds one step: level 3 gives 3.7 + 2 x
    // 0.3 = 4.3. The speed bonus multiplies the sum, not only the base.
    if (speedLevel >= 2)
    {
        base =
            GameConstants::BaseTrainSpeed + static_cast<float>(speedLevel - 1) * GameConstants::TrainSpeedUpgradeFactor;
    }
    return base * GetSpeedBoostValue();
}

float GameManager::GetStrengthBoostValue() const
{
    return BonusValueOf(AdBonusType::StrengthBoost);
}

float GameManager::GetSpeedBoostValue() const
{
    return BonusValueOf(AdBonusType::SpeedBoost);
}

float GameManager::GetTripleBonusMultiplier() const
{
    return BonusValueOf(AdBonusType::TripleIncome);
}

float GameManager::BonusValueOf(AdBonusType type) const
{
    const auto entry = _activeBonuses.find(type);
    // A type with no bonus in force answers 1, the neutral factor, so callers can multiply without
    // checking first.
    return entry != _activeBonuses.end() && entry->second != nullptr ? entry->second->BonusValue() : 1.0f;
}

// gold

void GameManager::AddGold(int amount)
{
    // The record already belongs to the next level: gold earned in the old scene's last moments is not carried.
    if (_isSceneChangeStarted)
    {
        return;
    }
    const float multiplier = GetTripleBonusMultiplier();
    SaveDataManager* save = SaveDataManager::Instance();
    if (save != nullptr && save->HasRecord())
    {
        // Rounding up keeps a fraction from being lost: 5 gold at a multiplier of 1.5 is 7.5 and
        // credits 8. The clamp bounds are the largest floats that fit in an int, because
        // converting a float outside that range is undefined.
        const float credited = std::ceil(multiplier * static_cast<float>(amount));
        save->AddGold(static_cast<int>(std::clamp(credited, -2147483520.0f, 2147483520.0f)));
    }
    OnGoldChange.Raise();
}

bool GameManager::TrySpendGold(int amount)
{
    // From here on the record describes the next level, so a late purchase is refused before it
    // can touch it.
    if (_isSceneChangeStarted)
    {
        return false;
    }
    SaveDataManager* save = SaveDataManager::Instance();
    if (save == nullptr || !save->TrySpendGold(amount))
    {
        return false;
    }
    OnGoldChange.Raise();
    return true;
}

// upgrades

void GameManager::UpgradeSpeed()
{
    // A successful spend also proves that the save manager exists, which is why it is used below
    // without a null check.
    if (!TrySpendGold(GetSpeedUpgradeCost()))
    {
        return;
    }
    PlaySound(_upgradeSFX, 1.0f);
    SaveDataManager* save = SaveDataManager::Instance();
    // The level is raised before the event is sent, so the event carries the level just reached.
    save->OnSpeedUpgraded();
    SendLevelEvent(AnalyticsEventNames::SpeedLevelUp, save->CurrentSpeedUpgradeLevel());
    Velmora::TrainController* train = TrainController.Get();
    // The pile gives up an item towards the train only when both exist. The purchase itself stands
    // without them.
    if (Velmora::GoldStack* pile = GoldStack.Get(); pile != nullptr && train != nullptr)
    {
        pile->RemoveItem(train->GetTransform().Position());
    }
    if (train != nullptr)
    {
        train->IncreaseSpeed();
    }
    RefreshSpeedPanel();
}

void GameManager::UpgradeCapacity()
{
    // Same order as UpgradeSpeed, with the resource wagon in the train's place: pay, record the
    // level, report it, then change the wagon and its label.
    if (!TrySpendGold(GetCapacityUpgradeCost()))
    {
        return;
    }
    PlaySound(_upgradeSFX, 1.0f);
    SaveDataManager* save = SaveDataManager::Instance();
    save->OnCapacityUpgraded();
    SendLevelEvent(AnalyticsEventNames::CapacityLevelUp, save->CurrentCapacityUpgradeLevel());
    Velmora::ResourceWagon* wagon = ResourceWagon.Get();
    if (Velmora::GoldStack* pile = GoldStack.Get(); pile != nullptr && wagon != nullptr)
    {
        pile->RemoveItem(wagon->GetTransform().Position());
    }
    if (wagon != nullptr)
    {
        wagon->IncreaseCapacity();
    }
    RefreshCapacityPanel();
}

// coin shower

void GameManager::SpawnCoins()
{
    PlaySound(_coinSFX, 3.0f);
    Velmora::TrainController* train = _trainController.Get();
    if (train == nullptr || !_coinTemplate)
    {
        return;
    }
    const engine::Vector3 origin = train->GetTransform().Position();
    // The upper bound is exclusive.
    const int count = GetWorld().Rng().Range(10, 16);
    for (int i = 0; i < count; ++i)
    {
        LaunchCoin(origin);
    }
}

void GameManager::LaunchCoin(engine::Vector3 origin)
{
    engine::Transform* coin = GetWorld().Instantiate(_coinTemplate, origin, engine::Quaternion::Identity());
    if (coin == nullptr)
    {
        return;
    }
    if (Velmora::GoldStack* pile = GoldStack.Get())
    {
        pile->ScatterThenRegister(coin);
    }
    else
    {
        // With no pile to take the coin over, it is destroyed at once so that it does not stay in
        // the scene.
        engine::Destroy(&coin->GetGameObject());
    }
}

// bonuses

void GameManager::RegisterBonus(const std::shared_ptr<AdBonus>& bonus)
{
    if (bonus == nullptr)
    {
        return;
    }
    // Bonuses without a duration take effect here and never enter the table, so they have no end
    // to wait for.
    if (!bonus->IsTimeBonus())
    {
        switch (bonus->BonusType())
        {
        case AdBonusType::FreeCart:
            AddFreeWagon();
            break;
        case AdBonusType::InstantGold:
            SpawnCoins();
            // The fraction of the value is dropped first, then AddGold applies the income bonus: a
            // value of 100.5 under a multiplier of 2 credits 200.
            AddGold(static_cast<int>(bonus->BonusValue()));
            break;
        default:
            break;
        }
        return;
    }
    const AdBonusType type = bonus->BonusType();
    if (const auto held = _activeBonuses.find(type); held != _activeBonuses.end())
    {
        // A second bonus of a type lengthens the one already held and is then dropped. The held
        // value stays, so multipliers do not stack, and neither a new subscription nor
        // OnActiveBonusesChanged follows.
        held->second->ExtendBonusDuration(bonus->BonusDuration());
        return;
    }
    _activeBonuses[type] = bonus;
    const engine::Ref<GameManager> self(this);
    _bonusEndSubscriptions[type] = bonus->Ended.Join([self](AdBonusType ended) {
        if (GameManager* manager = self.Get())
        {
            manager->OnBonusEnded(ended);
        }
    });
    OnActiveBonusesChanged.Raise(bonus);
}

void GameManager::AddFreeWagon()
{
    Velmora::TrainController* train = _trainController.Get();
    if (train == nullptr)
    {
        return;
    }
    // With no unit wagon to copy, the reward is a level-1 wagon rather than nothing.
    int level = 1;
    const std::vector<UnitWagon*> wagons = train->GetUnitWagons();
    if (!wagons.empty())
    {
        // Starting from 0 lets the wagons alone decide: levels 1, 3 and 2 give a free wagon of
        // level 3.
        level = 0;
        for (const UnitWagon* wagon : wagons)
        {
            level = std::max(level, wagon->GetLevel());
        }
    }
    train->AddWagonNewSystem(level);
}

void GameManager::OnBonusEnded(AdBonusType type)
{
    // Both tables lose the type together, so its factor falls back to 1 and the next bonus of that
    // type registers as new.
    _bonusEndSubscriptions.erase(type);
    _activeBonuses.erase(type);
}

void GameManager::UpdateBonuses(float deltaTime)
{
    if (_activeBonuses.empty())
    {
        return;
    }
    // A bonus that runs out leaves the table from inside the loop: walk a copy.
    std::vector<std::shared_ptr<AdBonus>> bonuses;
    bonuses.reserve(_activeBonuses.size());
    for (const auto& [type, bonus] : _activeBonuses)
    {
        // The copied shared pointers also keep a bonus alive until its UpdateTime returns, even
        // after OnBonusEnded has removed it from the table.
        bonuses.push_back(bonus);
    }
    for (const std::shared_ptr<AdBonus>& bonus : bonuses)
    {
        bonus->UpdateTime(deltaTime);
    }
}

// level flow

void GameManager::DecreaseResourceOnDestroy()
{
    // A block that breaks during the move would otherwise be taken off the next level's count.
    if (_isSceneChangeStarted)
    {
        return;
    }
    if (SaveDataManager* save = SaveDataManager::Instance())
    {
        save->DecreaseCurrentSceneResource();
    }
    // Listeners hear of the block after the count has dropped and before the level can be declared
    // complete.
    OnResourceDestroyed.Raise();
    CheckLevelCompletion();
}

void GameManager::CheckLevelCompletion()
{
    SaveDataManager* save = SaveDataManager::Instance();
    // The flag keeps a level from being completed twice, which would advance the record twice.
    if (save == nullptr || save->CurrentSceneResource() > 0 || _isSceneChangeStarted)
    {
        return;
    }
    engine::Tweens::KillAll();
    if (Velmora::TrainController* train = _trainController.Get())
    {
        train->ForceStopTrain();
    }
    // Sent before the routine starts, while the record still names the level just finished.
    SendLevelEvent(AnalyticsEventNames::ThemeComplete, save->CurrentLevel());
    StartCoroutine(ProceedToNextLevel());
}

engine::Routine GameManager::ProceedToNextLevel()
{
    // Set before the record changes, so that no gold or block of the old level is booked to the
    // new one.
    _isSceneChangeStarted = true;
    SaveDataManager* save = SaveDataManager::Instance();
    if (save != nullptr)
    {
        // Level 1 leads to 2, and 3 wraps round to 1. Gems and tutorial step are passed along
        // unchanged.
        const int nextLevel = GameConstants::NextLevel(save->CurrentLevel());
        save->ProceedToNextLevel(nextLevel, save->CurrentGems(), save->CurrentTutorialStep());
    }
    co_await engine::WaitForSeconds{0.5f};
    // Both managers are fetched again because either may have gone during the wait. CurrentLevel
    // now answers the new level, which is the scene to fade to.
    SaveDataManager* after = SaveDataManager::Instance();
    FadeManager* fader = FadeManager::Instance();
    if (after != nullptr && fader != nullptr)
    {
        fader->FadeToScene(after->CurrentLevel());
    }
}

void GameManager::ReloadCurrentLevel()
{
    // Running tweens and the train are stopped first, so neither keeps moving objects of a scene
    // that is about to be left.
    engine::Tweens::KillAll();
    if (Velmora::TrainController* train = _trainController.Get())
    {
        train->ForceStopTrain();
    }
    SaveDataManager* save = SaveDataManager::Instance();
    FadeManager* fader = FadeManager::Instance();
    if (save != nullptr && fader != nullptr)
    {
        fader->FadeToScene(save->CurrentLevel());
    }
}

// camera

void GameManager::AddNewTargetForCamera(engine::Transform* target, float weight)
{
    if (engine::TargetGroup* group = CameraTargetGroup.Get())
    {
        group->AddMember(target, weight, 1.0f);
    }
}

void GameManager::RemoveTargetFromCamera(engine::Transform* target)
{
    if (engine::TargetGroup* group = CameraTargetGroup.Get())
    {
        group->RemoveMember(target);
    }
}

// panels

void GameManager::RefreshPanels()
{
    RefreshCapacityPanel();
    RefreshSpeedPanel();
    RefreshGoldPanel();
}

void GameManager::RefreshSpeedPanel()
{
    // The panels are optional: a missing UI manager or a missing panel just leaves the label
    // alone.
    if (BottomPanel* panel = Panels() != nullptr ? Panels()->BottomPanel() : nullptr)
    {
        panel->UpdateSpeedLevelText();
    }
}

void GameManager::RefreshCapacityPanel()
{
    if (BottomPanel* panel = Panels() != nullptr ? Panels()->BottomPanel() : nullptr)
    {
        panel->UpdateCapacityLevelText();
    }
}

void GameManager::RefreshGoldPanel()
{
    if (TopPanel* panel = Panels() != nullptr ? Panels()->TopPanel() : nullptr)
    {
        panel->UpdateGoldText();
    }
}
} // namespace Velmora
