#pragma once
// Trigger physics of one world, owned by the World: the registered colliders, their cached world shapes in a
// spatial hash, the contacts of the last step and the ray casts.
//
// Each fixed step (after FixedUpdate) the world:
//   1. refreshes the world shape of every collider whose transform (or an ancestor's) or shape values changed
//      (they report themselves as they change, so colliders that stand still cost a step nothing);
//   2. finds the overlapping pairs around each collider that belongs to a moving body (a Rigidbody on its object
//      or a parent); a pair counts when at least one side is a moving body and at least one side a trigger, and
//      never between two colliders of the same body;
//   3. raises, pair by pair in the creation order of the colliders (first by the older collider of the pair,
//      then by the younger): OnTriggerExit for a pair that stopped overlapping; OnTriggerEnter then
//      OnTriggerStay for a new pair; OnTriggerStay for a pair that still overlaps, moving or not.
// Each callback goes to every component of the one collider's object (disabled components too) with the other
// collider as argument, then to every component of the other object. A collider that leaves the world (OnDisable) drops
// its pairs without an exit; once it joins again, a pair that still overlaps starts over with an enter on the next
// step.

#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SpatialHash.h"
#include "engine/physics/WorldShape.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine
{
class Collider;
class GameObject;

class PhysicsWorld final : public TransformObserver
{
  public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step: moves nothing itself; finds overlaps and raises the trigger callbacks.
    void Step();

    // First collider along the ray (nearest entry point; the older collider on a tie) within maxDistance,
    // which may be infinite. Triggers count only with includeTriggers; a collider that contains the ray's
    // origin is not hit. Sees every collider where it stands now, also between steps.
    [[nodiscard]] bool Raycast(const Ray& ray, RaycastHit& hit,
                               float maxDistance = std::numeric_limits<float>::infinity(),
                               bool includeTriggers = false);

    // Edge length of the broad phase's cells (default 2); about the size of the common colliders works best.
    [[nodiscard]] float CellSize() const { return _hash.CellSize(); }
    void SetCellSize(float size);

    [[nodiscard]] std::size_t ColliderCount() const { return _proxies.size() - _freeProxies.size(); }
    // Pairs that overlapped at the end of the last step.
    [[nodiscard]] std::size_t ContactCount() const { return _contacts.size(); }

    // changes, reported by the watched transforms of the colliders
    void TransformMoved(Transform& transform) override { _moved.push_back(&transform); }
    void TransformForgotten(Transform& transform) override;

  private:
    friend class Collider;
    friend class Rigidbody;

    enum class Phase : std::uint8_t
    {
        Enter,
        Stay,
        Exit,
    };

    struct Proxy
    {
        Collider* collider = nullptr;
        std::uint64_t serial = 0;
        std::uint32_t generation = 0;
        bool live = false;
        WorldShape shape;
        // broad phase
        SpatialHash::CellRange cells;
        bool hashed = false;
        // Registered since the last sync: its cells are known but it goes into the hash at the next sync, so a
        // collider that is made and then moved into place is not hashed twice.
        bool pendingHash = false;
        bool oversized = false;
        bool reportedBadShape = false;
        // Listed in _changed, to be refreshed at the next sync.
        bool changed = false;
        // serial of the moving body's object, 0 for a collider that stands still
        std::uint64_t body = 0;
        std::uint64_t visitMark = 0;
    };

    // A pair of colliders, the older (lower serial) first.
    struct Contact
    {
        std::uint64_t serialA = 0;
        std::uint64_t serialB = 0;
        std::uint32_t proxyA = 0;
        std::uint32_t proxyB = 0;
        std::uint32_t generationA = 0;
        std::uint32_t generationB = 0;

        [[nodiscard]] bool operator<(const Contact& other) const
        {
            return serialA != other.serialA ? serialA < other.serialA : serialB < other.serialB;
        }
        [[nodiscard]] bool SameKey(const Contact& other) const
        {
            return serialA == other.serialA && serialB == other.serialB;
        }
        [[nodiscard]] bool SameRegistration(const Contact& other) const
        {
            return SameKey(other) && generationA == other.generationA && generationB == other.generationB;
        }
    };

    struct Event
    {
        Contact contact;
        Phase phase = Phase::Stay;
    };

    // registration (colliders and bodies call these from OnEnable / OnDisable)
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void BodiesChanged() { _bodiesChanged = true; }
    // A collider's centre or size changed.
    void ShapeChanged(std::uint32_t index);

    // stepping
    void SyncShapes();
    void UpdateProxy(std::uint32_t index);
    void Rehash(std::uint32_t index);
    void Unhash(std::uint32_t index);
    void HashPending();
    void RebuildBodyList();
    void FindContacts();
    void VisitCandidate(std::uint32_t bodyIndex, std::uint32_t otherIndex);
    void MergeContacts();
    void Dispatch();
    void Raise(const Contact& contact, Phase phase);
    bool RaiseOn(GameObject& object, const Contact& contact, bool sideA, Phase phase);
    [[nodiscard]] bool IsCurrent(const Contact& contact) const;

    SpatialHash _hash;
    std::vector<Proxy> _proxies;
    std::vector<std::uint32_t> _freeProxies;
    std::vector<std::uint32_t> _bodies;
    std::vector<std::uint32_t> _oversized;
    std::vector<std::uint32_t> _pendingHash;
    // Transforms that moved and proxies whose shapes changed since the last sync.
    std::vector<Transform*> _moved;
    std::vector<std::uint32_t> _changed;
    bool _bodiesChanged = false;
    bool _bodyListDirty = false;
    std::uint64_t _visitMark = 0;

    std::vector<Contact> _contacts;
    std::vector<Contact> _found;
    std::vector<Event> _events;
};
} // namespace engine
