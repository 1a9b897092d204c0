#include "game/train/TrainController.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISystem.h"
#include "engine/world/World.h"
#include "game/grid/GridNames.h"
#include "game/save_system/SaveDataManager.h"
#include "game/train/GoldWagon.h"
#include "game/train/ResourceWagon.h"
#include "game/train/TrainGridMovement.h"
#include "game/train/WagonManager.h"

namespace Velmora
{
void TrainController::Start()
{
    if (const engine::Transform* model = _model.Get())
    {
        _initialModelScale = model->LocalScale();
    }
    onEveryNewRailEntry->Clear();
}

bool TrainController::HasReachedMaxWagons() const
{
    const WagonManager* wagons = _wagonManager.Get();
    return wagons != nullptr && static_cast<int>(wagons->Wagons().size()) >= _maxWagonCount;
}

void TrainController::Update()
{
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
    _firstMove = true;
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
    _stopInputs = true;
    _isMoving = false;
    if (engine::ParticleEffect* effect = _foamVFX.Get())
    {
        effect->Stop();
    }
    if (TrainGridMovement* movement = _gridMovement.Get())
    {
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
    engine::Transform* model = _model.Get();
    if (model == nullptr)
    {
        return;
    }
    model->SetLocalScale(engine::Vector3::Zero());
    engine::Sequence pop = engine::Tweens::NewSequence();
    pop.Append(engine::Tweens::LocalScale(*model, _initialModelScale * 1.1f, 0.3f).SetEase(engine::Ease::OutBack));
    pop.Append(engine::Tweens::LocalScale(*model, _initialModelScale, 0.2f).SetEase(engine::Ease::InOutSine));
}

void TrainController::InitTrain(BaseGrid* start, BaseGrid* next)
{
    if (TrainGridMovement* movement = _gridMovement.Get())
    {
        movement->InitTrainMovement(start, next);
    }
    StartCoroutine(InitWagons());
}

engine::Routine TrainController::InitWagons()
{
    co_await engine::WaitForSeconds{0.1f};
    SaveDataManager* save = SaveDataManager::Instance();
    const int unitWagons = save != nullptr ? save->UnitWagonCount() : 0;
    if (WagonManager* wagons = _wagonManager.Get())
    {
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
        resourceWagon->CanSell = true;
    }
    *_isInitialized = true;
}

void TrainController::OnTriggerEnter(engine::Collider& other)
{
    if (!other.GetGameObject().CompareTag(ObjectTag::Rail))
    {
        return;
    }
    if (onEveryNewRailEntry->ListenerCount() > 0)
    {
        onEveryNewRailEntry->Raise();
    }
}
} // namespace Velmora
