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

  private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    void Touch();

    GameObject* _owner = nullptr;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    std::uint64_t _changeStamp = 0;
};
} // namespace engine
