/*
 * Answers size and hit questions from the corners that UISystem computes, settling the layout
 * before each read. Lifecycle changes are passed on to UISystem.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace engine
{
void RectTransform::SetSize(Vector2 size)
{
    UISystem::SettleLayout();
    // Size minus sizeDelta leaves the span of the anchors, provided _rect was laid out with the
    // present sizeDelta. With a size of 380 and a sizeDelta of -20 the span is 400, so asking for
    // 300 stores -100.
    const Vector2 span = _rect.Size() - sizeDelta;
    sizeDelta = size - span;
}

Rect RectTransform::ScreenRect() const
{
    UISystem::SettleLayout();
    // Starting from a real corner keeps the origin out of the bounds.
    Vector2 lo = _screenCorners[0];
    Vector2 hi = _screenCorners[0];
    for (const Vector2& c : _screenCorners)
    {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsScreenPoint(Vector2 point) const
{
    UISystem::SettleLayout();
    if (!_onScreen)
    {
        return false;
    }
    // The quad is convex: the point is inside when it lies on the same side of all four edges. A quad squashed
    // to nothing (scale 0) has no inside.
    float area = 0.0f;
    bool anyPositive = false;
    bool anyNegative = false;
    for (std::size_t i = 0; i < 4; ++i)
    {
        const Vector2 a = _screenCorners[i];
        const Vector2 b = _screenCorners[(i + 1) % 4];
        // The sign tells the side of edge a-b. Mirroring flips the winding, so either sign is
        // accepted as long as they don't mix; zero, on an edge, counts as inside.
        const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        anyPositive = anyPositive || cross > 0.0f;
        anyNegative = anyNegative || cross < 0.0f;
        // Sums to twice the signed area: -10000 for an upright 100 x 50 quad.
        area += a.x * b.y - b.x * a.y;
    }
    return std::fabs(area) > 1e-6f && !(anyPositive && anyNegative);
}

void RectTransform::Awake()
{
    UISystem::NoteElementChanged(*this);
}

void RectTransform::OnEnable()
{
    UISystem::NoteElementChanged(*this);
}

void RectTransform::OnDisable()
{
    UISystem::NoteElementChanged(*this);
}

void RectTransform::OnDestroy()
{
    UISystem::NoteElementChanged(*this);
}
} // namespace engine
