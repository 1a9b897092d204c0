/*
 * Computes world placement by walking the parent chain on each request, so a change stores only
 * local values and descendants need no update. Placement setters convert world values to local
 * ones where needed and end in Touch, which takes a new stamp and reports watched transforms in
 * the subtree to the host's observer. Hierarchy edits keep parent pointers, child lists and
 * subtree watch counts in step, since reporting relies on those counts to skip branches.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <atomic>

namespace engine
{
namespace
{
// Shared by all transforms, so a new stamp exceeds the earlier ones and the maximum along a parent
// chain rises whichever link changed. Starting at 1 keeps it above the 0 of an untouched
// transform.
std::atomic<std::uint64_t> changeCounter{1};

// Divides per axis; a zero divisor gives 0 instead of infinity or NaN, as a flattened axis cannot
// be inverted.
Vector3 SafeDivide(Vector3 a, Vector3 b)
{
    return {b.x != 0.0f ? a.x / b.x : 0.0f, b.y != 0.0f ? a.y / b.y : 0.0f, b.z != 0.0f ? a.z / b.z : 0.0f};
}
} // namespace

void Transform::Touch()
{
    _changeStamp = changeCounter.fetch_add(1, std::memory_order_relaxed);
    if (_watchedBelow > 0)
    {
        ReportMoves();
    }
}

void Transform::ReportMoves()
{
    if (_watches > 0 && !_moveReported)
    {
        if (TransformObserver* observer = _owner->Host().GetTransformObserver())
        {
            // Set before the call, so an observer that acknowledges inside TransformMoved leaves
            // the flag cleared.
            _moveReported = true;
            observer->TransformMoved(*this);
        }
    }
    // Descendants are visited even when this transform was already reported, because each has its
    // own flag and may have been acknowledged since.
    for (Transform* child : _children)
    {
        if (child->_watchedBelow > 0)
        {
            child->ReportMoves();
        }
    }
}

void Transform::AddWatchedBelow(std::int64_t count)
{
    for (Transform* t = this; t != nullptr; t = t->_parent)
    {
        // Widened to signed 64 bits so that a negative count subtracts: 3 with -2 gives 1.
        t->_watchedBelow = static_cast<std::uint32_t>(static_cast<std::int64_t>(t->_watchedBelow) + count);
    }
}

void Transform::AddWatch()
{
    ++_watches;
    AddWatchedBelow(1);
}

void Transform::RemoveWatch()
{
    if (_watches == 0)
    {
        return;
    }
    --_watches;
    AddWatchedBelow(-1);
    if (_watches == 0 && _moveReported)
    {
        _moveReported = false;
        if (TransformObserver* observer = _owner->Host().GetTransformObserver())
        {
            observer->TransformForgotten(*this);
        }
    }
}

std::uint64_t Transform::ChangeStamp() const
{
    std::uint64_t stamp = _changeStamp;
    for (const Transform* t = _parent; t != nullptr; t = t->_parent)
    {
        stamp = std::max(stamp, t->_changeStamp);
    }
    return stamp;
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= ChildCount())
    {
        return nullptr;
    }
    return _children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const
{
    if (_parent == nullptr)
    {
        return 0;
    }
    const auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
    return static_cast<int>(it - _parent->_children.begin());
}

void Transform::SetSiblingIndex(int index)
{
    if (_parent == nullptr)
    {
        return;
    }
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index counts positions after the removal: moving A to 1 in A, B, C leaves B, C and then
    // gives B, A, C. Larger values clamp to the end, which SetAsLastSibling relies on.
    const auto clamped = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(clamped), this);
}

Transform* Transform::Root()
{
    Transform* t = this;
    while (t->_parent != nullptr)
    {
        t = t->_parent;
    }
    return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* t = this; t != nullptr; t = t->_parent)
    {
        if (t == &ancestor)
        {
            return true;
        }
    }
    return false;
}

Transform* Transform::Find(std::string_view name) const
{
    for (Transform* child : _children)
    {
        if (child->GetGameObject().Name() == name)
        {
            return child;
        }
    }
    return nullptr;
}

void Transform::DetachFromParent()
{
    if (_parent != nullptr)
    {
        if (_watchedBelow > 0)
        {
            // The old ancestors lose the whole subtree's watches, which must happen while the
            // parent link still exists.
            _parent->AddWatchedBelow(-static_cast<std::int64_t>(_watchedBelow));
        }
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        _parent = nullptr;
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == _parent)
    {
        return;
    }
    // IsChildOf counts a transform as its own child, so this also refuses parenting to itself.
    if (parent != nullptr && parent->IsChildOf(*this))
    {
        return; // would make a cycle
    }
    // The world placement is only needed when it is kept.
    const Vector3 worldPosition = worldPositionStays ? Position() : Vector3{};
    const Quaternion worldRotation = worldPositionStays ? Rotation() : Quaternion{};
    const Vector3 worldScale = worldPositionStays ? LossyScale() : Vector3{};
    // Read before the link changes, because activity in the hierarchy depends on the ancestors.
    const bool wasActive = _owner->ActiveInHierarchy();

    DetachFromParent();
    _parent = parent;
    if (parent != nullptr)
    {
        parent->_children.push_back(this);
        if (_watchedBelow > 0)
        {
            parent->AddWatchedBelow(_watchedBelow);
        }
    }
    if (worldPositionStays)
    {
        const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 becomes a local 3. Where the parent scale
        // is 0 the result is 0, so that axis cannot keep its world scale.
        _localScale = SafeDivide(worldScale, parentScale);
        SetPositionAndRotation(worldPosition, worldRotation);
    }
    // Needed even when the local values stay the same: the new ancestors may carry older stamps,
    // and a fresh one keeps ChangeStamp growing.
    Touch();
    _owner->OnHierarchyActivityChanged(wasActive);
}

void Transform::SetLocalPosition(Vector3 position)
{
    _localPosition = position;
    Touch();
}

void Transform::SetLocalRotation(Quaternion rotation)
{
    _localRotation = rotation.Normalized();
    Touch();
}

void Transform::SetLocalScale(Vector3 scale)
{
    _localScale = scale;
    Touch();
}

Vector3 Transform::Position() const
{
    return _parent != nullptr ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position)
{
    _localPosition = _parent != nullptr ? _parent->InverseTransformPoint(position) : position;
    Touch();
}

Quaternion Transform::Rotation() const
{
    return _parent != nullptr ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion rotation)
{
    // World rotation is parent times local, so the parent's inverse goes on the left; normalizing
    // stops rounding errors from building up.
    _localRotation =
        _parent != nullptr ? (Quaternion::Inverse(_parent->Rotation()) * rotation).Normalized() : rotation.Normalized();
    Touch();
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const
{
    return _parent != nullptr ? Vector3::Scale(_parent->LossyScale(), _localScale) : _localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    return Position() + Rotation() * Vector3::Scale(LossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    // Undoes TransformPoint in reverse order: offset, rotation, then scale. Without rotation, at
    // position 10 and scale 2, local 3 maps to 16, and (16 - 10) / 2 returns 3.
    return SafeDivide(Quaternion::Inverse(Rotation()) * (world - Position()), LossyScale());
}
} // namespace engine
