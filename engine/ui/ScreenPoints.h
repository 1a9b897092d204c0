#pragma once
// Conversions between world points, screen points (pixels, (0, 0) at the bottom left) and points in the own
// space of an interface rectangle. An overlay canvas lives in screen pixels and needs no camera; a world-space
// canvas is seen through its camera.

#include "engine/core/Vector3.h"

#include <optional>

namespace engine
{
class Camera;
class RectTransform;

// Through the camera; with no camera the point's own x and y (an element of an overlay canvas).
[[nodiscard]] Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);

// The point of the rectangle's plane under the screen point, in the rectangle's own space (pivot at the origin,
// the units of its canvas); empty when the camera's ray runs parallel to the plane or away from it. Use no
// camera for an overlay canvas and the canvas's camera otherwise.
[[nodiscard]] std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                                        const Camera* camera);
// The same with the camera of the rectangle's canvas (none for an overlay).
[[nodiscard]] std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen);
} // namespace engine
