/*
 * Turns the first touch into driving and stopping, and keeps the wagon chain in step with the save
 * data. InitTrain places the locomotive and starts a timed routine that adds the load and gold
 * wagons, then the saved unit wagons one by one; touches are ignored until that routine ends. A
 * bought wagon joins at the back, and the end of its pop starts a cycle of compare, slide, level
 * up and pop that walks towards the front until two levels differ. The chain order held by the
 * WagonManager is the shared state: merging finds neighbours by it, and saving takes positions
 * from it.
 */
#include "game/train/TrainController.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISystem.h"
#include "engine/world/World.h"
#include "game/analytics/AnalyticsEventNames.h"
#include "game/analytics/AnalyticsEventSender.h"
#include "game/economy/GameManager.h"
#include "game/foundation/ModelTweens.h"
#include "game/grid/GridNames.h"
#include "game/grid/RailEntity.h"
#include "game/save_system/SaveDataManager.h"
#include "game/train/GoldStack.h"
#include "game/train/GoldWagon.h"
#include "game/train/ResourceStack.h"
#include "game/train/ResourceWagon.h"
#include "game/train/TrainGridMovement.h"
#include "game/train/UnitWagon.h"
#include "game/train/WagonManager.h"

#include <algorithm>

namespace Velmora
{
namespace
{
// Once the next-level routine has begun, the record already belongs to the next level: the old train must not
// write its wagons or purchases into it.
bool IsSceneChanging()
{
    // Without a GameManager no scene change can be under way, so saving stays allowed.
    const GameManager* game = GameManager::Instance();
    return game != nullptr && game->IsSceneChangeStarted();
}

// The wagon's own reference wins; if it is null, a search through the wagon's children supplies
// the pile. Callers must still expect null.
GoldStack* PileOf(const GoldWagon* wagon)
{
    if (wagon == nullptr)
    {
        return nullptr;
    }
    GoldStack* pile = wagon->GoldStack();
    return pile != nullptr ? pile : wagon->GetComponentInChildren<GoldStack>(true);
}
} // namespace

void TrainController::Start()
{
    if (const engine::Transform* model = _model.Get())
    {
        // Taken before any upgrade pop has changed the scale, because every later pop returns the
        // model to this value.
        _initialModelScale = model->LocalScale();
    }
    // The notification is shared by the whole class, so this drops listeners left from before.
    // Anything that joins before this runs is dropped too, so joining has to come later.
    onEveryNewRailEntry->Clear();
}

// Counts the whole chain, load and gold wagons included: with a maximum of 10 and both of them
// present, eight unit wagons fill the train.
bool TrainController::HasReachedMaxWagons() const
{
    const WagonManager* wagons = _wagonManager.Get();
    return wagons != nullptr && static_cast<int>(wagons->Wagons().size()) >= _maxWagonCount;
}

std::vector<UnitWagon*> TrainController::GetUnitWagons() const
{
    std::vector<UnitWagon*> units;
    if (const WagonManager* wagons = _wagonManager.Get())
    {
        for (const engine::Ref<engine::Transform>& wagon : wagons->Wagons())
        {
            const engine::Transform* transform = wagon.Get();
            // The chain also holds the load and gold wagons and may hold dead references; both
            // yield null here and are skipped.
            if (UnitWagon* unit = transform != nullptr ? transform->GetGameObject().GetComponent<UnitWagon>() : nullptr)
            {
                units.push_back(unit);
            }
        }
    }
    return units;
}

bool TrainController::HasAnyUnitWagon() const
{
    return !GetUnitWagons().empty();
}

void TrainController::Update()
{
    // A finger lifted while inputs are stopped is not seen either, so setting the flag does not by
    // itself stop a moving train.
    if (_stopInputs || !IsInitialized())
    {
        return;
    }
    engine::World& world = GetWorld();
    const engine::Input& input = world.GetInput();
    if (input.TouchCount() == 0)
    {
        return;
    }
    const engine::Touch touch = input.GetTouch(0);
    // Only the start of a touch is tested against the interface. A finger that began on the field
    // and is lifted over a button still stops the train.
    if (touch.phase == engine::TouchPhase::Began && !world.UI().IsPointerOverInterface(touch.fingerId))
    {
        StartTrain();
    }
    else if ((touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Cancelled) && _isMoving)
    {
        StopTrain();
    }
}

void TrainController::StartTrain()
{
    if (_isMoving)
    {
        return;
    }
    // The flag is set on the first start whether or not the event is sent, so the tutorial event
    // goes out at most once per locomotive.
    if (!_firstMove)
    {
        const GameManager* game = GameManager::Instance();
        if (game != nullptr && !game->IsTutorialFinished())
        {
            AnalyticsEventSender::SendEvent(AnalyticsEventNames::TutorialMove);
        }
        _firstMove = true;
    }
    for (UnitWagon* unit : GetUnitWagons())
    {
        // The argument is the idle flag of the animator, so false means driving. Colliders are
        // switched on here because Init leaves a restored wagon's collider off.
        unit->SetUnitAnimation(false);
        unit->SetCollider(true);
    }
    _isMoving = true;
    if (engine::ParticleEffect* effect = _foamVFX.Get())
    {
        effect->Play();
    }
    if (TrainGridMovement* movement = _gridMovement.Get())
    {
        movement->StartMovement();
    }
}

void TrainController::StopTrain()
{
    for (UnitWagon* unit : GetUnitWagons())
    {
        unit->SetUnitAnimation(true);
    }
    // This flag drops at once, while the movement component keeps rolling until its speed has run
    // down. Colliders stay on, unlike in ForceStopTrain.
    _isMoving = false;
    if (engine::ParticleEffect* effect = _foamVFX.Get())
    {
        effect->Stop();
    }
    if (TrainGridMovement* movement = _gridMovement.Get())
    {
        movement->StopMovement();
    }
}

void TrainController::ForceStopTrain()
{
    *_isInitialized = false;
    // Together with the cleared initialised flag this closes both gates in Update, so no touch can
    // restart the train.
    _stopInputs = true;
    for (UnitWagon* unit : GetUnitWagons())
    {
        unit->SetUnitAnimation(true);
        unit->SetCollider(false);
    }
    if (GoldStack* pile = PileOf(_goldWagon.Get()))
    {
        pile->Clear();
    }
    if (const ResourceWagon* resourceWagon = _resourceWagon.Get())
    {
        if (ResourceStack* load = resourceWagon->ResourcesStack())
        {
            load->Clear();
        }
    }
    _isMoving = false;
    if (engine::ParticleEffect* effect = _foamVFX.Get())
    {
        effect->Stop();
    }
    if (TrainGridMovement* movement = _gridMovement.Get())
    {
        // Brakes over two seconds instead of the movement component's own deceleration time.
        movement->StopMovement(2.0f);
    }
}

void TrainController::IncreaseSpeed()
{
    if (engine::ParticleEffect* effect = _upgradeVFX.Get())
    {
        effect->Play();
    }
    UpgradeAnimation();
}

void TrainController::UpgradeAnimation()
{
    ModelTweens::UpgradePop(_model.Get(), _initialModelScale);
}

void TrainController::InitTrain(BaseGrid* start, BaseGrid* next)
{
    if (TrainGridMovement* movement = _gridMovement.Get())
    {
        movement->InitTrainMovement(start, next);
    }
    // The locomotive is already in place when the routine adds its first wagon after the initial
    // wait.
    StartCoroutine(InitWagons());
}

engine::Routine TrainController::InitWagons()
{
    co_await engine::WaitForSeconds{0.1f};
    SaveDataManager* save = SaveDataManager::Instance();
    const int unitWagons = save != nullptr ? save->UnitWagonCount() : 0;
    if (WagonManager* wagons = _wagonManager.Get())
    {
        // The two extra places are for the load and gold wagons added next: 3 saved unit wagons
        // give 5.
        wagons->InitializePath(unitWagons + 2);
        if (ResourceWagon* resourceWagon = _resourceWagon.Get())
        {
            wagons->AddWagon(&resourceWagon->GetTransform());
        }
        if (GoldWagon* goldWagon = _goldWagon.Get())
        {
            wagons->AddWagon(&goldWagon->GetTransform());
        }
    }
    if (ResourceWagon* resourceWagon = _resourceWagon.Get())
    {
        resourceWagon->InitResourcesStack();
        // Set after the rebuild, so the flag ends up true whatever the rebuild did to it.
        resourceWagon->CanSell = true;
    }
    if (GoldStack* pile = PileOf(_goldWagon.Get()); pile != nullptr && save != nullptr)
    {
        pile->InitGoldStack(save->GoldStack()->CurrentStackSize);
    }

    std::vector<UnitWagonData> saved;
    if (save != nullptr)
    {
        saved = save->GetUnitWagonsData().value_or(std::vector<UnitWagonData>{});
    }
    // Missing save data and an empty list end here alike. The initialised flag has to be raised on
    // this path too, or touches would stay ignored.
    if (saved.empty())
    {
        *_isInitialized = true;
        co_return;
    }
    co_await engine::WaitForSeconds{0.1f};
    // The chain is rebuilt from front to back, so the entries must be in position order. Only the
    // order counts, not the values: positions 2, 3, 5 load the same way as 2, 3, 4.
    std::stable_sort(saved.begin(), saved.end(),
                     [](const UnitWagonData& a, const UnitWagonData& b) { return a.Position < b.Position; });
    for (const UnitWagonData& entry : saved)
    {
        LoadUnitWagon(entry.Level);
        // Spaces out the spawns and also runs after the last one: 4 saved wagons unlock input
        // after 0.1 + 0.1 + 4 * 0.5 = 2.2 seconds.
        co_await engine::WaitForSeconds{0.5f};
    }
    *_isInitialized = true;
}

// Spawns at the pose of the last wagon, or of the locomotive when the chain is empty, and enters
// the wagon into the chain. The caller still has to call Init to give it a level.
UnitWagon* TrainController::CreateUnitWagon()
{
    WagonManager* wagons = _wagonManager.Get();
    if (wagons == nullptr || !_unitWagonTemplate)
    {
        return nullptr;
    }
    const engine::Transform* last = wagons->GetLastWagon();
    const engine::Transform& from = last != nullptr ? *last : GetTransform();
    UnitWagon* wagon = GetWorld().Instantiate(_unitWagonTemplate, from.Position(), from.Rotation());
    if (wagon != nullptr)
    {
        wagons->AddWagon(&wagon->GetTransform());
    }
    return wagon;
}

UnitWagon* TrainController::LoadUnitWagon(int level)
{
    UnitWagon* wagon = CreateUnitWagon();
    if (wagon != nullptr)
    {
        // No completion is passed, so a restored wagon never starts a merge check and the saved
        // chain comes back unchanged.
        wagon->Init(level);
    }
    return wagon;
}

void TrainController::AddWagonNewSystem(int level)
{
    UnitWagon* wagon = CreateUnitWagon();
    if (wagon == nullptr)
    {
        return;
    }
    // The callback runs after the pop, when either object may be gone; references detect that
    // where raw pointers would dangle.
    const engine::Ref<TrainController> self(this);
    const engine::Ref<UnitWagon> added(wagon);
    wagon->Init(level, [self, added] {
        if (TrainController* train = self.Get())
        {
            train->CheckAndMergeWagons(added.Get());
        }
    });
    // The wagon still appears in the old train, but neither the purchase nor the chain is
    // recorded.
    if (IsSceneChanging())
    {
        return;
    }
    if (SaveDataManager* save = SaveDataManager::Instance())
    {
        save->OnWagonBuy();
    }
    SaveUnitWagonsState();
}

// One step of the merge cycle, looking only at the wagon directly ahead. With levels 3, 2, 1 and a
// new 1, the steps give 3, 2, 2, then 3, 3, then a single 4.
void TrainController::CheckAndMergeWagons(UnitWagon* wagon)
{
    const WagonManager* wagons = _wagonManager.Get();
    if (wagon == nullptr || wagons == nullptr)
    {
        return;
    }
    const auto& chain = wagons->Wagons();
    const auto found = std::find_if(chain.begin(), chain.end(), [wagon](const engine::Ref<engine::Transform>& entry) {
        return entry.Get() == &wagon->GetTransform();
    });
    // The wagon may have left the chain while its pop was running.
    if (found == chain.end())
    {
        return;
    }
    const auto index = static_cast<std::size_t>(found - chain.begin());
    if (index >= 1)
    {
        const engine::Transform* aheadTransform = chain[index - 1].Get();
        UnitWagon* ahead =
            aheadTransform != nullptr ? aheadTransform->GetGameObject().GetComponent<UnitWagon>() : nullptr;
        // Null when the load or gold wagon is ahead, which makes this the foremost unit wagon; the
        // block at the end then closes a running merge.
        if (ahead != nullptr)
        {
            if (ahead->GetLevel() == wagon->GetLevel())
            {
                _isMerging = true;
                const engine::Ref<TrainController> self(this);
                const engine::Ref<UnitWagon> absorber(ahead);
                const engine::Ref<UnitWagon> merged(wagon);
                // The level rises only when the slide has ended, in MergeStep, which then asks for
                // the next check.
                wagon->AnimateToNextWagonForMerge(ahead->GetTransform().Position(), [self, absorber, merged] {
                    if (TrainController* train = self.Get())
                    {
                        train->MergeStep(absorber.Get(), merged.Get());
                    }
                });
                return;
            }
            // Different levels end the cycle. Colliders and touch input come back here even if no
            // merge took place.
            SetUnitColliders(true);
            _stopInputs = false;
        }
    }
    // A finished cycle arrives here from a level mismatch or from the foremost unit wagon, and
    // IsMerging turns false.
    if (_isMerging)
    {
        SetUnitColliders(true);
        _stopInputs = false;
        _isMerging = false;
    }
}

// The wagon ahead survives with one level more; the rear one leaves the camera, the chain and the
// scene.
void TrainController::MergeStep(UnitWagon* ahead, UnitWagon* merged)
{
    if (ahead == nullptr || merged == nullptr)
    {
        // A wagon of the pair is gone: the chain ends here.
        if (_isMerging)
        {
            SetUnitColliders(true);
            _stopInputs = false;
            _isMerging = false;
        }
        return;
    }
    // Must precede the pop, whose completion compares the new level with the next wagon ahead.
    ahead->IncreaseLevel();
    const engine::Ref<TrainController> self(this);
    const engine::Ref<UnitWagon> absorber(ahead);
    ahead->OnSpawn([self, absorber] {
        if (TrainController* train = self.Get())
        {
            train->CheckAndMergeWagons(absorber.Get());
        }
    });
    if (GameManager* game = GameManager::Instance())
    {
        // Camera target and chain entry are both removed before the object is destroyed, so
        // neither keeps pointing at it.
        game->RemoveTargetFromCamera(&merged->GetTransform());
    }
    if (WagonManager* wagons = _wagonManager.Get())
    {
        wagons->RemoveWagon(&merged->GetTransform());
    }
    engine::Destroy(&merged->GetGameObject());
    // Saved after each single merge and after the removal, so positions are those of the shortened
    // chain.
    SaveUnitWagonsState();
}

void TrainController::SaveUnitWagonsState()
{
    SaveDataManager* save = SaveDataManager::Instance();
    const WagonManager* wagons = _wagonManager.Get();
    if (save == nullptr || wagons == nullptr || IsSceneChanging())
    {
        return;
    }
    std::vector<UnitWagonData> data;
    const auto& chain = wagons->Wagons();
    for (std::size_t i = 0; i < chain.size(); ++i)
    {
        const engine::Transform* transform = chain[i].Get();
        if (const UnitWagon* unit =
                transform != nullptr ? transform->GetGameObject().GetComponent<UnitWagon>() : nullptr)
        {
            // The position is the index in the whole chain, counting the load and gold wagons.
            // InitWagons sorts by it.
            data.push_back({unit->GetLevel(), static_cast<int>(i)});
        }
    }
    save->SaveUnitWagonsData(std::move(data));
}

void TrainController::SetUnitColliders(bool isActive)
{
    for (UnitWagon* unit : GetUnitWagons())
    {
        unit->SetCollider(isActive);
    }
}

void TrainController::OnTriggerEnter(engine::Collider& other)
{
    if (!other.GetGameObject().CompareTag(ObjectTag::Rail))
    {
        return;
    }
    RailEntity* rail = other.GetGameObject().GetComponent<RailEntity>();
    const ResourceWagon* resourceWagon = _resourceWagon.Get();
    ResourceStack* load = resourceWagon != nullptr ? resourceWagon->ResourcesStack() : nullptr;
    if (rail != nullptr && load != nullptr)
    {
        // Pieces lying on the rail go to the load before the listeners hear of the entry.
        rail->MoveDroppedResourcesToTrain(load);
    }
    if (onEveryNewRailEntry->ListenerCount() > 0)
    {
        onEveryNewRailEntry->Raise();
    }
}
} // namespace Velmora
