#pragma once
// Easing curves for tweens: pure functions from linear progress in [0, 1] to eased progress.
// Every curve maps 0 to 0 and 1 to 1; the back curves overshoot in between.

namespace engine
{
enum class Ease
{
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// A tween with no ease of its own uses this one.
inline constexpr Ease DefaultEase = Ease::OutQuad;
// How far the back curves pull past their ends.
inline constexpr float BackOvershoot = 1.70158f;

// Eased progress of t (expected in [0, 1]; values outside are evaluated as they come).
[[nodiscard]] float EvaluateEase(Ease ease, float t);
} // namespace engine
