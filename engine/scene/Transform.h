#pragma once
// Placement of a GameObject in the hierarchy: parent, ordered children, local values, derived world values.
// Owned by its GameObject; world values are computed from the parent chain on demand.

#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine
{
class GameObject;
class Transform;

// Told when a watched transform's world placement may have changed: it, or an ancestor, moved, turned, scaled or
// changed parent. Each transform is reported once until the observer acknowledges it, and forgotten (so the
// observer drops any pointer to it) when its last watch ends while a report is still unacknowledged.
class TransformObserver
{
  public:
    virtual void TransformMoved(Transform& transform) = 0;
    virtual void TransformForgotten(Transform& transform) = 0;

  protected:
    ~TransformObserver() = default;
};

class Transform final : public Object
{
  public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}

    [[nodiscard]] GameObject& GetGameObject() const { return *_owner; }

    // hierarchy
    [[nodiscard]] Transform* Parent() const { return _parent; }
    // Re-parents; with worldPositionStays the world placement is kept, otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] int ChildCount() const { return static_cast<int>(_children.size()); }
    [[nodiscard]] Transform* GetChild(int index) const;
    [[nodiscard]] const std::vector<Transform*>& Children() const { return _children; }
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(1u << 30)); }
    [[nodiscard]] Transform* Root();
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
    // First direct child with the given name.
    [[nodiscard]] Transform* Find(std::string_view name) const;

    // local placement
    [[nodiscard]] Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    [[nodiscard]] Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    [[nodiscard]] Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    [[nodiscard]] Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    // world placement
    [[nodiscard]] Vector3 Position() const;
    void SetPosition(Vector3 position);
    [[nodiscard]] Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    [[nodiscard]] Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale as the product of the local scales up the chain (exact without rotated non-uniform scale).
    [[nodiscard]] Vector3 LossyScale() const;

    [[nodiscard]] Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    [[nodiscard]] Vector3 Right() const { return Rotation() * Vector3::Right(); }
    [[nodiscard]] Vector3 Up() const { return Rotation() * Vector3::Up(); }

    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;
    [[nodiscard]] Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }

    void Translate(Vector3 worldOffset) { SetPosition(Position() + worldOffset); }

    // Stamp that grows whenever this transform or one of its ancestors changes; lets caches skip still objects.
    [[nodiscard]] std::uint64_t ChangeStamp() const;

    // watching: a subsystem that keeps something derived from the world placement (the physics world's shapes)
    // watches the transform instead of asking it every step; changes then report to the host's transform observer.
    void AddWatch();
    void RemoveWatch();
    [[nodiscard]] bool IsWatched() const { return _watches > 0; }
    void AcknowledgeMove() { _moveReported = false; }

  private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    void Touch();
    void ReportMoves();
    void AddWatchedBelow(std::int64_t count);

    GameObject* _owner = nullptr;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    std::uint64_t _changeStamp = 0;
    // Watches on this transform, and on it and its descendants together (to skip still subtrees when reporting).
    std::uint32_t _watches = 0;
    std::uint32_t _watchedBelow = 0;
    bool _moveReported = false;
};
} // namespace engine
