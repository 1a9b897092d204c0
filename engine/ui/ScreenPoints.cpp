/*
 * Converts points between world, screen and rectangle space. Without a camera, screen pixels are
 * taken as world x and y; with one, a ray is cast onto the rectangle's plane and the hit is
 * brought into local space.
 */
#include "engine/ui/ScreenPoints.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine
{
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world)
{
    if (camera == nullptr)
    {
        return {world.x, world.y};
    }
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                          const Camera* camera)
{
    const Transform& t = rect.GetTransform();
    if (camera == nullptr)
    {
        // The rectangle's own depth stands in for the z that a screen point lacks.
        const Vector3 local = t.InverseTransformPoint({screen.x, screen.y, t.Position().z});
        return Vector2{local.x, local.y};
    }
    const Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    const Vector3 normal = t.Forward();
    const float denominator = Vector3::Dot(ray.direction, normal);
    // A ray nearly parallel to the plane would make the division below blow up.
    if (std::fabs(denominator) < 1e-6f)
    {
        return std::nullopt;
    }
    // Ray and plane intersection, with the plane through the pivot: a pivot 10 units straight
    // ahead gives 10 / 1 = 10. A negative result lies behind the ray's origin.
    const float distance = Vector3::Dot(t.Position() - ray.origin, normal) / denominator;
    if (distance < 0.0f)
    {
        return std::nullopt;
    }
    const Vector3 local = t.InverseTransformPoint(ray.GetPoint(distance));
    return Vector2{local.x, local.y};
}

std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen)
{
    const Canvas* canvas = rect.GetGameObject().GetComponentInParent<Canvas>();
    // A rectangle with no canvas above it is treated like one on an overlay.
    return ScreenPointToLocalPointInRectangle(rect, screen, canvas != nullptr ? canvas->EventCamera() : nullptr);
}
} // namespace engine
