/*
 * Holds the fill share and cuts the laid-out screen quad down to it, leaving the rectangle itself
 * untouched.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine
{
void Image::SetFillAmount(float amount)
{
    // std::clamp would let a NaN through, because its comparisons are all false for one.
    _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

std::array<Vector2, 4> Image::FilledScreenCorners() const
{
    const RectTransform* rect = GetRectTransform();
    if (rect == nullptr)
    {
        return {};
    }
    std::array<Vector2, 4> c = rect->ScreenCorners();
    if (type != ImageType::Filled)
    {
        return c;
    }
    const auto lerp = [](Vector2 a, Vector2 b, float t) { return a + (b - a) * t; };
    // Moving two corners along their own edges also suits a rotated quad. With edges at x 0 and
    // 200 and a share of 0.25, the right corners land at x 50.
    const float f = _fillAmount;
    if (fillMethod == FillMethod::Horizontal)
    {
        // Right edge moves in from the right toward the left edge.
        c[2] = lerp(c[1], c[2], f);
        c[3] = lerp(c[0], c[3], f);
    }
    else
    {
        c[1] = lerp(c[0], c[1], f);
        c[2] = lerp(c[3], c[2], f);
    }
    return c;
}
} // namespace engine
