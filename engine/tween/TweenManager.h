#pragma once
// Runs the world's tweens and delayed calls. (Filled in by the tween library.)

namespace engine
{
class TweenManager
{
  public:
    // The tween phase of a frame: game-time tweens advance by deltaTime, real-time ones by unscaledDeltaTime.
    void Update(float deltaTime, float unscaledDeltaTime);
    // Kills every tween and delayed call of both clocks without running completions.
    void KillAll();
};
} // namespace engine
