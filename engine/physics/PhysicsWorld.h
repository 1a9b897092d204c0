#pragma once
// Trigger physics of one world. (Filled in by the physics module.)

namespace engine
{
class PhysicsWorld
{
  public:
    // One fixed step: moves nothing itself; finds overlaps and raises the trigger callbacks.
    void Step(float fixedDeltaTime);
};
} // namespace engine
