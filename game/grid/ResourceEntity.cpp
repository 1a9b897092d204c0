/*
 * Wears a block down hit by hit, then hands its cell over to rail. Control runs from the trigger
 * to OnHit, which drops pieces and either squashes the model or calls Finish. The end of the
 * shrink starts a count of rail entries, and CountRailEntry swaps the block for a rail once that
 * count is high enough. Durability steers the first half and the rail-entry subscription the
 * second. Start has to run before the first hit, because durability is zero until then and OnHit
 * ignores such a block.
 */
#include "game/grid/ResourceEntity.h"

#include "engine/physics/Collider.h"
#include "engine/render/HighlightEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/world/World.h"
#include "game/economy/GameManager.h"
#include "game/foundation/AutoReturnHandler.h"
#include "game/foundation/GameConstants.h"
#include "game/foundation/PoolManager.h"
#include "game/grid/BaseGrid.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridNames.h"
#include "game/grid/RailEntity.h"
#include "game/interface/SFXManager.h"
#include "game/save_system/SaveDataManager.h"
#include "game/train/TrainController.h"
#include "game/train/UnitWagon.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Velmora
{
namespace
{
// Squash stages are measured against a little less than a block's durability, so the first stage lasts
// until the durability is below three quarters of it.
constexpr float SquashDivisor = 180.0f;
constexpr float SquashTime = 0.1f;
constexpr float ShrinkTime = 0.1f;
// Rail entries after the shrink, beyond the unit-wagon count, before the cell becomes rail.
constexpr int RailEntriesBeyondWagons = 4;
} // namespace

void ResourceEntity::Start()
{
    BaseEntity::Start();
    _currentDurability = _resourceLevel * GameConstants::BaseResourceDurability;
}

void ResourceEntity::OnDisable()
{
    // Ends the count of rail entries. The subscription is joined in OnShrinkComplete, so a block
    // that is still being mined has nothing to leave.
    _railEntrySubscription.Leave();
}

// Strikes on entry, not while the wagon stays inside, so the time a wagon spends in the trigger
// does not change the damage.
void ResourceEntity::OnTriggerEnter(engine::Collider& other)
{
    if (!TrainController::IsInitialized() || !other.GetGameObject().CompareTag(ObjectTag::UnitWagon))
    {
        return;
    }
    const UnitWagon* wagon = other.GetGameObject().GetComponent<UnitWagon>();
    if (wagon == nullptr)
    {
        return;
    }
    OnHit(wagon->GetLevel());
}

int ResourceEntity::GetDamagePerHit(int wagonLevel) const
{
    const GameManager* gameManager = GameManager::Instance();
    const float strength = gameManager != nullptr ? gameManager->GetStrengthBoostValue() : 1.0f;
    // Rounds up, so a fractional strength bonus still counts: a product of 10.2 costs 11
    // durability.
    const float damage = std::ceil(strength * static_cast<float>(wagonLevel * GameConstants::BaseUnitWagonDamage));
    // 2147483520 is the largest float below 2^31. Casting a larger float to int is undefined, so
    // the clamp must come before the cast.
    return static_cast<int>(std::clamp(damage, 0.0f, 2147483520.0f));
}

void ResourceEntity::OnHit(int wagonLevel, std::function<void()> onFinished)
{
    // A mined-out block stays on its cell until rail replaces it, and wagons can still enter its
    // trigger. This return keeps them from dropping more pieces or running Finish twice.
    if (_currentDurability <= 0)
    {
        return;
    }
    _currentDurability -= GetDamagePerHit(wagonLevel);
    // Pieces fall before durability is tested, so the hit that mines the block out yields as many
    // as the others.
    DropResource();
    DropResource();
    if (engine::HighlightEffect* highlight = _hitHighlight.Get())
    {
        highlight->PlayHitFlash();
    }
    if (SFXManager* sfx = SFXManager::Instance())
    {
        sfx->PlaySoundEffect(_hitSFX, HitSoundVolume);
    }
    if (_currentDurability > 0)
    {
        if (PoolManager* pools = PoolManager::Instance())
        {
            (void)pools->Spawn<AutoReturnHandler>(PoolManager::HitVFXKey, &GetTransform(), EffectLifetime);
        }
        Squash();
        return;
    }
    Finish();
    if (onFinished)
    {
        onFinished();
    }
}

void ResourceEntity::DropResource()
{
    PoolManager* pools = PoolManager::Instance();
    if (pools == nullptr)
    {
        return;
    }
    DroppedResourcePiece* piece = pools->Spawn<DroppedResourcePiece>(PoolManager::DroppedResourceKey);
    if (piece == nullptr)
    {
        return;
    }
    engine::Transform& pieceTransform = piece->GetTransform();
    pieceTransform.SetPositionAndRotation(GetTransform().Position(), engine::Quaternion::Identity());
    pieceTransform.SetLocalScale({PieceScale, PieceScale, PieceScale});
    const BaseGrid* cell = GetOwnerGrid();
    RailEntity* rail = nullptr;
    if (cell != nullptr)
    {
        // A rail sharing a side is preferred; the wider search serves blocks that touch the rail
        // only at a corner.
        rail = cell->GetRailOn4Neighbors();
        if (rail == nullptr)
        {
            rail = cell->GetRailOn8Neighbors();
        }
    }
    // A block with no rail beside it has nowhere to drop: the piece goes straight back.
    if (rail == nullptr)
    {
        pools->Return(PoolManager::DroppedResourceKey, piece);
        return;
    }
    rail->MoveDroppedResourceToRail(&piece->GetGameObject());
}

// Squash and Finish both take their transform from here, so they animate the same one. Without a
// model it is the block's own transform.
engine::Transform& ResourceEntity::AnimationTarget() const
{
    engine::Transform* model = _model.Get();
    return model != nullptr ? *model : GetTransform();
}

void ResourceEntity::Squash()
{
    engine::Transform& target = AnimationTarget();
    engine::Tweens::Kill(target);
    const float left = std::min(static_cast<float>(_currentDurability) / SquashDivisor, 1.0f);
    // Durability 200 caps left at 1 and gives stage 1, scale 0.85. Durability 100 gives left 0.56,
    // stage 2, scale 0.7. Durability 20 gives left 0.11, stage 4, scale 0.4. OnHit calls this only
    // above zero durability, so stage 4 is the last one reached.
    const int stage = static_cast<int>(std::floor(4.0f * (1.0f - left))) + 1;
    const float s = std::clamp(1.0f - 0.15f * static_cast<float>(stage), 0.3f, 1.0f);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::LocalScale(target, engine::Vector3{s + 0.2f, s + 0.7f, s + 0.2f}, SquashTime)
                    .SetEase(engine::Ease::OutQuad))
        .Append(engine::Tweens::LocalScale(target, engine::Vector3{s, s, s}, SquashTime).SetEase(engine::Ease::InQuad))
        .SetTarget(&target);
}

void ResourceEntity::Finish()
{
    engine::Transform& target = AnimationTarget();
    const engine::Ref<ResourceEntity> self(this);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::LocalScale(target, 0.0f, ShrinkTime).SetEase(engine::Ease::InBack))
        .SetTarget(&target)
        .OnComplete([self] {
            if (ResourceEntity* block = self.Get())
            {
                block->OnShrinkComplete();
            }
        });
    // The resource is counted off as soon as the shrink starts, without waiting for its callback,
    // so the count does not depend on the block outliving the tween.
    if (GameManager* gameManager = GameManager::Instance())
    {
        gameManager->DecreaseResourceOnDestroy();
    }
}

void ResourceEntity::OnShrinkComplete()
{
    if (PoolManager* pools = PoolManager::Instance())
    {
        if (AutoReturnHandler* effect =
                pools->Spawn<AutoReturnHandler>(PoolManager::DestroyVFXKey, &GetTransform(), EffectLifetime))
        {
            effect->GetTransform().SetPosition(GetTransform().Position());
        }
    }
    _isReadyForRail = true;
    OnRecordChanged();
    const engine::Ref<ResourceEntity> self(this);
    // Counting starts only after the shrink, so rail entries made while the block was being mined
    // do not bring the swap forward.
    _railEntrySubscription = TrainController::onEveryNewRailEntry->Join([self] {
        if (ResourceEntity* block = self.Get())
        {
            block->CountRailEntry();
        }
    });
    if (const BaseGrid* cell = GetOwnerGrid())
    {
        for (RailEntity* rail : cell->GetRailsOn8Neighbors())
        {
            // A rail that is already waiting because of another block is left alone, so its own
            // wait is not started again.
            if (!rail->IsReadyForBeingInner())
            {
                rail->SetReadyForBeingInner();
            }
        }
    }
}

void ResourceEntity::CountRailEntry()
{
    ++_railCounter;
    SaveDataManager* save = SaveDataManager::Instance();
    // Read again on each entry, so a wagon bought during the wait pushes the swap further out.
    // With 3 unit wagons the limit is 7, and the seventh entry makes the swap.
    const int unitWagons = save != nullptr ? save->UnitWagonCount() : 0;
    if (_railCounter < unitWagons + RailEntriesBeyondWagons)
    {
        return;
    }
    if (BaseGrid* cell = GetOwnerGrid())
    {
        const Coordinates coordinates = cell->coordinates;
        // The order matters: the block leaves the cell before the rail is added, and the corner is
        // refreshed last, when the new rail is in place.
        cell->RemoveEntity(true);
        if (GridManager* grid = GridManager::Instance())
        {
            grid->CreateRailEntityAddTo(cell, true);
            grid->RefreshSingleCorner(coordinates.x, coordinates.y);
        }
    }
    // Stops the count and clears the waiting state before OnRecordChanged, so the change is
    // reported with the block no longer ready for rail.
    _railEntrySubscription.Leave();
    _railCounter = 0;
    _isReadyForRail = false;
    OnRecordChanged();
}
} // namespace Velmora
