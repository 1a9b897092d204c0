/*
 * Tracks each registered collider in a proxy slot, reports trigger contacts and answers ray casts.
 * Moves, shape edits and registrations are only noted when they happen; SyncShapes brings the
 * proxies up to date at the start of a step or a ray cast. A step then collects overlaps through
 * the spatial hash, compares them with those of the step before, and calls the components.
 * Callbacks may disable colliders in the middle of this, so contacts carry slot generations that
 * are checked again before each call.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine
{
namespace
{
// A collider whose bounds cover more cells than this is kept out of the hash and tested against every body.
constexpr std::int64_t MaxCellsPerCollider = 64;

// The shape values of a collider as one vector: a box's size, or a sphere's radius in x.
Vector3 LocalSizeOf(const Collider& collider)
{
    // The casts below rely on the shape tag set by the constructor of each collider class.
    if (collider.Shape() == ColliderShape::Box)
    {
        return static_cast<const BoxCollider&>(collider).size;
    }
    return {static_cast<const SphereCollider&>(collider).radius, 0.0f, 0.0f};
}

float LargestAbs(Vector3 v)
{
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}
} // namespace

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

// ---- registration ----

void PhysicsWorld::Register(Collider& collider)
{
    // Registering twice changes nothing, so a collider never holds two slots.
    if (collider._proxy != Collider::NoProxy)
    {
        return;
    }
    std::uint32_t index = 0;
    if (!_freeProxies.empty())
    {
        index = _freeProxies.back();
        _freeProxies.pop_back();
    }
    else
    {
        index = static_cast<std::uint32_t>(_proxies.size());
        _proxies.emplace_back();
    }
    Proxy& proxy = _proxies[index];
    // The generation survives the reset, so contacts recorded for an earlier user of this slot
    // cannot match the new one.
    const std::uint32_t generation = proxy.generation;
    proxy = Proxy{};
    proxy.generation = generation;
    proxy.collider = &collider;
    collider.GetTransform().AddWatch();
    proxy.serial = collider.Serial();
    proxy.live = true;
    // Entry into the hash waits for the next SyncShapes. UpdateProxy below works out shape and
    // cells, and Rehash only stores them while this flag is set, so a collider that leaves again
    // before then costs no hash work.
    proxy.pendingHash = true;
    _pendingHash.push_back(index);
    collider._proxy = index;
    UpdateProxy(index);
}

void PhysicsWorld::Unregister(Collider& collider)
{
    const std::uint32_t index = collider._proxy;
    if (index == Collider::NoProxy || index >= _proxies.size())
    {
        return;
    }
    Proxy& proxy = _proxies[index];
    // Must run while the cells and flags still tell where the proxy is stored.
    Unhash(index);
    if (proxy.body != 0)
    {
        _bodyListDirty = true;
    }
    proxy.live = false;
    // The index may still be listed in _changed; SyncShapes skips it because the flag is off.
    proxy.changed = false;
    proxy.collider = nullptr;
    collider.GetTransform().RemoveWatch();
    proxy.body = 0;
    // A new generation makes every contact recorded for this registration stale: it ends without an exit.
    ++proxy.generation;
    _freeProxies.push_back(index);
    collider._proxy = Collider::NoProxy;
}

void PhysicsWorld::ShapeChanged(std::uint32_t index)
{
    Proxy& proxy = _proxies[index];
    // The flag keeps several edits between two syncs down to one update.
    if (proxy.live && !proxy.changed)
    {
        proxy.changed = true;
        _changed.push_back(index);
    }
}

void PhysicsWorld::TransformForgotten(Transform& transform)
{
    // SyncShapes dereferences the pointers in _moved, so a forgotten transform must not stay
    // there.
    std::erase(_moved, &transform);
}

void PhysicsWorld::SetCellSize(float size)
{
    // Written as a negated comparison so that NaN is refused as well.
    if (!(size > 0.0f) || !std::isfinite(size))
    {
        Log::Warning("Physics: cell size " + std::to_string(size) + " refused; it stays " +
                     std::to_string(_hash.CellSize()));
        return;
    }
    _hash.Reset(size);
    _oversized.clear();
    for (Proxy& proxy : _proxies)
    {
        // With the flags cleared, Rehash files each live proxy of finite shape anew instead of
        // trying to take it out of its old cells. Proxies still pending only get new cells and go
        // on waiting.
        proxy.hashed = false;
        proxy.oversized = false;
    }
    for (std::uint32_t i = 0; i < _proxies.size(); ++i)
    {
        if (_proxies[i].live)
        {
            Rehash(i);
        }
    }
}

// ---- shapes and broad phase ----

void PhysicsWorld::UpdateProxy(std::uint32_t index)
{
    Proxy& proxy = _proxies[index];
    const Collider& collider = *proxy.collider;
    const Transform& transform = collider.GetTransform();
    const Vector3 size = LocalSizeOf(collider);
    const Vector3 scale = transform.LossyScale();
    const Vector3 worldCenter = transform.TransformPoint(collider.center);
    if (collider.Shape() == ColliderShape::Box)
    {
        // Half the scaled size is passed: size (2, 4, 6) with scale (1, 1, 2) gives (1, 2, 6).
        proxy.shape = WorldShape::Box(worldCenter, transform.Rotation(), Vector3::Scale(size, scale) * 0.5f);
    }
    else
    {
        // A sphere stays a sphere under uneven scale by taking the largest axis: radius 0.5 with
        // scale (1, -3, 2) gives 1.5.
        proxy.shape = WorldShape::Sphere(worldCenter, size.x * LargestAbs(scale));
    }

    const Rigidbody* body = collider.AttachedRigidbody();
    // Zero stands for no enabled body. Colliders moved by the same body share its object's serial,
    // which is how VisitCandidate keeps them from touching each other.
    const std::uint64_t bodySerial = body != nullptr && body->Enabled() ? body->GetGameObject().Serial() : 0;
    // _bodies lists proxy slots, so it goes stale only when a collider gains or loses a body, not
    // when it changes from one body to another.
    if ((bodySerial != 0) != (proxy.body != 0))
    {
        _bodyListDirty = true;
    }
    proxy.body = bodySerial;
    Rehash(index);
}

void PhysicsWorld::Rehash(std::uint32_t index)
{
    Proxy& proxy = _proxies[index];
    if (!proxy.shape.IsFinite())
    {
        // Warns once; the flag is reset when the shape is finite again, so a later relapse is
        // reported anew.
        if (!proxy.reportedBadShape)
        {
            proxy.reportedBadShape = true;
            Log::Warning("Physics: the collider on '" + proxy.collider->GetGameObject().Name() +
                         "' has a position or size that is not a finite number; it takes part in nothing until "
                         "that changes");
        }
        Unhash(index);
        return;
    }
    proxy.reportedBadShape = false;
    const SpatialHash::CellRange cells = _hash.RangeOf(proxy.shape.boundsMin, proxy.shape.boundsMax);
    const bool oversized = cells.CellCount() > MaxCellsPerCollider;
    // Not in the hash yet, so the result is just recorded for HashPending.
    if (proxy.pendingHash)
    {
        proxy.cells = cells;
        proxy.oversized = oversized;
        return;
    }
    // Nothing to move if the collider covers the same cells, or was oversized and still is, since
    // the oversized list does not depend on cells.
    if (proxy.hashed && proxy.oversized == oversized && (oversized || cells == proxy.cells))
    {
        proxy.cells = cells;
        return;
    }
    // Has to come before the new cells are stored, because removal uses the old ones.
    Unhash(index);
    if (oversized)
    {
        _oversized.push_back(index);
    }
    else
    {
        _hash.Insert(index, cells);
    }
    proxy.cells = cells;
    proxy.hashed = true;
    proxy.oversized = oversized;
}

void PhysicsWorld::Unhash(std::uint32_t index)
{
    Proxy& proxy = _proxies[index];
    // A pending proxy is in neither the hash nor the oversized list. Clearing the flag is enough,
    // as HashPending skips its leftover entry.
    if (proxy.pendingHash)
    {
        proxy.pendingHash = false;
        proxy.oversized = false;
        return;
    }
    if (!proxy.hashed)
    {
        return;
    }
    if (proxy.oversized)
    {
        // The last entry fills the gap, which changes the order of the list; FindContacts sorts
        // its results, so that does not show.
        const auto it = std::find(_oversized.begin(), _oversized.end(), index);
        if (it != _oversized.end())
        {
            *it = _oversized.back();
            _oversized.pop_back();
        }
    }
    else
    {
        _hash.Remove(index, proxy.cells);
    }
    proxy.hashed = false;
    proxy.oversized = false;
}

void PhysicsWorld::SyncShapes()
{
    // What moved: every registered collider on a reported transform.
    for (Transform* transform : _moved)
    {
        transform->AcknowledgeMove();
        for (const auto& component : transform->GetGameObject().Components())
        {
            if (const auto* collider = dynamic_cast<const Collider*>(component.get());
                collider != nullptr && collider->_proxy != Collider::NoProxy)
            {
                ShapeChanged(collider->_proxy);
            }
        }
    }
    _moved.clear();
    if (_bodiesChanged)
    {
        // A body came or went: which colliders it moves is asked again of all of them.
        _bodiesChanged = false;
        for (std::uint32_t i = 0; i < _proxies.size(); ++i)
        {
            if (_proxies[i].live)
            {
                ShapeChanged(i);
            }
        }
    }
    // The steps above only fill _changed, so a collider that both moved and had its body change is
    // updated once.
    for (const std::uint32_t index : _changed)
    {
        Proxy& proxy = _proxies[index];
        if (proxy.changed && proxy.live)
        {
            proxy.changed = false;
            UpdateProxy(index);
        }
    }
    _changed.clear();
    // Comes after the updates so that new proxies enter the hash with their latest cells.
    if (!_pendingHash.empty())
    {
        HashPending();
    }
}

void PhysicsWorld::HashPending()
{
    // An index may be listed twice when its slot was freed and taken again; the flag makes it count once.
    for (const std::uint32_t index : _pendingHash)
    {
        Proxy& proxy = _proxies[index];
        if (!proxy.pendingHash)
        {
            continue;
        }
        proxy.pendingHash = false;
        if (proxy.oversized)
        {
            _oversized.push_back(index);
        }
        else
        {
            _hash.Insert(index, proxy.cells);
        }
        proxy.hashed = true;
    }
    _pendingHash.clear();
}

void PhysicsWorld::RebuildBodyList()
{
    _bodyListDirty = false;
    _bodies.clear();
    for (std::uint32_t i = 0; i < _proxies.size(); ++i)
    {
        if (_proxies[i].live && _proxies[i].body != 0)
        {
            _bodies.push_back(i);
        }
    }
}

// ---- contacts ----

void PhysicsWorld::Step()
{
    // The order matters: the search needs current shapes, the merge needs the sorted result of the
    // search, and callbacks run last, when the contact lists are complete.
    SyncShapes();
    FindContacts();
    MergeContacts();
    Dispatch();
}

void PhysicsWorld::FindContacts()
{
    if (_bodyListDirty)
    {
        RebuildBodyList();
    }
    _found.clear();
    for (const std::uint32_t bodyIndex : _bodies)
    {
        const Proxy& body = _proxies[bodyIndex];
        // The proxy's shape is not finite, so it has no place in the broad phase.
        if (!body.hashed)
        {
            continue;
        }
        // A new mark for each body makes the earlier marks stale without clearing them. A collider
        // that turns up in several cells is then tested once per body.
        ++_visitMark;
        // A body covering more than 64 cells is checked against all hashed proxies instead of
        // walking its cells.
        if (body.oversized)
        {
            for (std::uint32_t i = 0; i < _proxies.size(); ++i)
            {
                if (_proxies[i].hashed)
                {
                    VisitCandidate(bodyIndex, i);
                }
            }
            continue;
        }
        _hash.ForEachInRange(body.cells, [&](std::uint32_t other) { VisitCandidate(bodyIndex, other); });
        // Oversized colliders are not in the hash, so they have to be visited separately.
        for (const std::uint32_t other : _oversized)
        {
            VisitCandidate(bodyIndex, other);
        }
    }
    // MergeContacts walks both contact lists in step and depends on this order.
    std::sort(_found.begin(), _found.end());
}

void PhysicsWorld::VisitCandidate(std::uint32_t bodyIndex, std::uint32_t otherIndex)
{
    Proxy& other = _proxies[otherIndex];
    if (other.visitMark == _visitMark || otherIndex == bodyIndex)
    {
        return;
    }
    other.visitMark = _visitMark;
    const Proxy& body = _proxies[bodyIndex];
    // Two bodies see each other; the pair is taken from the one with the lower index only.
    if (other.body != 0 && (other.body == body.body || otherIndex < bodyIndex))
    {
        // With bodies in slots 2 and 5, slot 2 records the pair and slot 5 skips it.
        return;
    }
    // At least one of the two must be a trigger.
    if (!body.collider->isTrigger && !other.collider->isTrigger)
    {
        return;
    }
    if (!WorldShape::Overlaps(body.shape, other.shape))
    {
        return;
    }
    // Ordering the pair by serial gives the same key in each step, whichever side is the body, so
    // the merge can recognise it.
    const bool bodyFirst = body.serial < other.serial;
    const Proxy& a = bodyFirst ? body : other;
    const Proxy& b = bodyFirst ? other : body;
    _found.push_back(Contact{a.serial, b.serial, bodyFirst ? bodyIndex : otherIndex, bodyFirst ? otherIndex : bodyIndex,
                             a.generation, b.generation});
}

bool PhysicsWorld::IsCurrent(const Contact& contact) const
{
    // Slots are reused, so an index alone proves nothing. If a collider leaves, its slot goes from
    // generation 3 to 4, say, and a contact recorded with 3 stays stale even after another
    // collider takes the slot.
    const Proxy& a = _proxies[contact.proxyA];
    const Proxy& b = _proxies[contact.proxyB];
    return a.live && b.live && a.generation == contact.generationA && b.generation == contact.generationB;
}

void PhysicsWorld::MergeContacts()
{
    _events.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    // Old contacts {A, C} against found {B, C} give Exit for A, Enter for B and Stay for C.
    while (i < _contacts.size() || j < _found.size())
    {
        if (j == _found.size() || (i < _contacts.size() && _contacts[i] < _found[j]))
        {
            if (IsCurrent(_contacts[i]))
            {
                _events.push_back(Event{_contacts[i], Phase::Exit});
            }
            ++i;
        }
        else if (i == _contacts.size() || _found[j] < _contacts[i])
        {
            _events.push_back(Event{_found[j], Phase::Enter});
            ++j;
        }
        else
        {
            // The same two colliders: a stay, unless one of them left and joined again since the last step.
            const Phase phase = _contacts[i].SameRegistration(_found[j]) ? Phase::Stay : Phase::Enter;
            // The found contact is used because it holds the current slots and generations.
            _events.push_back(Event{_found[j], phase});
            ++i;
            ++j;
        }
    }
    // What was found becomes the baseline for the next step; the old list is cleared by the next
    // FindContacts.
    _contacts.swap(_found);
}

void PhysicsWorld::Dispatch()
{
    for (std::size_t k = 0; k < _events.size(); ++k)
    {
        // Copied, so the contact passed through the callbacks does not depend on _events keeping
        // its storage.
        const Event event = _events[k];
        if (event.phase == Phase::Enter)
        {
            Raise(event.contact, Phase::Enter);
            // A new contact gets its first stay in the same step. Raise checks again, so a
            // collider disabled during the enter callback gets no stay.
            Raise(event.contact, Phase::Stay);
        }
        else
        {
            Raise(event.contact, event.phase);
        }
    }
}

void PhysicsWorld::Raise(const Contact& contact, Phase phase)
{
    if (!IsCurrent(contact))
    {
        return;
    }
    if (!RaiseOn(_proxies[contact.proxyA].collider->GetGameObject(), contact, true, phase))
    {
        return;
    }
    // Asked again although RaiseOn returned true, because the last component called on side A may
    // itself have ended the contact.
    if (IsCurrent(contact))
    {
        RaiseOn(_proxies[contact.proxyB].collider->GetGameObject(), contact, false, phase);
    }
}

bool PhysicsWorld::RaiseOn(GameObject& object, const Contact& contact, bool sideA, Phase phase)
{
    // Components added by a callback wait for the next step; a collider that leaves stops the pair's callbacks.
    const std::size_t count = object.Components().size();
    // The size is read again each round, since a callback may also remove components.
    for (std::size_t i = 0; i < count && i < object.Components().size(); ++i)
    {
        if (!IsCurrent(contact))
        {
            return false;
        }
        // Looked up afresh for each component, because a callback that registers a collider can
        // make _proxies grow and move.
        Collider& other = *_proxies[sideA ? contact.proxyB : contact.proxyA].collider;
        Component& component = *object.Components()[i];
        switch (phase)
        {
        case Phase::Enter:
            component.OnTriggerEnter(other);
            break;
        case Phase::Stay:
            component.OnTriggerStay(other);
            break;
        case Phase::Exit:
            component.OnTriggerExit(other);
            break;
        }
    }
    return true;
}

// ---- ray casts ----

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, bool includeTriggers)
{
    const Vector3 direction = ray.direction.Normalized();
    // Normalized gives zero for lengths up to 1e-5, so a tiny direction is refused too.
    if (direction == Vector3::Zero())
    {
        Log::Warning("Physics: ray cast with a zero direction hits nothing");
        return false;
    }
    // An infinite direction component turns into NaN when normalised and is caught here.
    if (!std::isfinite(ray.origin.x) || !std::isfinite(ray.origin.y) || !std::isfinite(ray.origin.z) ||
        !std::isfinite(direction.x) || !std::isfinite(direction.y) || !std::isfinite(direction.z))
    {
        Log::Warning("Physics: ray cast from a point that is not finite hits nothing");
        return false;
    }
    // Refuses NaN as well as negative distances; zero and infinity are accepted.
    if (!(maxDistance >= 0.0f))
    {
        return false;
    }
    // Makes the cast see colliders moved, changed or enabled since the last step.
    SyncShapes();
    const Proxy* best = nullptr;
    float bestDistance = maxDistance;
    // Goes through all slots rather than the hash; the hashed flag leaves out free slots and
    // shapes that are not finite.
    for (const Proxy& proxy : _proxies)
    {
        if (!proxy.hashed || (!includeTriggers && proxy.collider->isTrigger))
        {
            continue;
        }
        float distance = 0.0f;
        if (!proxy.shape.IntersectRay(ray.origin, direction, bestDistance, distance))
        {
            continue;
        }
        // The serial settles equal distances: of two hits at 4.0 with serials 7 and 3, the
        // collider with serial 3 wins whatever the slot order.
        if (best == nullptr || distance < bestDistance || proxy.serial < best->serial)
        {
            best = &proxy;
            bestDistance = distance;
        }
    }
    if (best == nullptr)
    {
        return false;
    }
    // The direction has unit length here, so bestDistance is a distance in world units. The hit is
    // written only on success.
    hit.point = ray.origin + direction * bestDistance;
    hit.distance = bestDistance;
    hit.collider = best->collider;
    return true;
}
} // namespace engine
