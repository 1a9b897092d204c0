/*
 * Joins and leaves the host's PhysicsWorld as the component is enabled and disabled, and passes
 * shape edits on by proxy index.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneHost.h"

namespace engine
{
Rigidbody* Collider::AttachedRigidbody() const
{
    return GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable()
{
    Host().Service<PhysicsWorld>()->Register(*this);
}

void Collider::ShapeChanged()
{
    // Values set while unregistered need no notice, since Register reads them afresh.
    if (_proxy != NoProxy)
    {
        Host().Service<PhysicsWorld>()->ShapeChanged(_proxy);
    }
}

void Collider::OnDisable()
{
    Host().Service<PhysicsWorld>()->Unregister(*this);
}
} // namespace engine
