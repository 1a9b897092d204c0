/*
 * Blends the width and height ratios into one canvas scale, and passes each lifecycle change to
 * UISystem so that the layout hears of it.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace engine
{
float CanvasScaler::ScaleFactor(int screenWidth, int screenHeight) const
{
    // The logarithms below need positive ratios, so an unset reference or a zero-sized window gets
    // the neutral scale.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenWidth <= 0 || screenHeight <= 0)
    {
        return 1.0f;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
    // A 2160 x 960 screen against 1080 x 1920 gives logs 1 and -1; match 0.5 lands on 0, so the
    // scale is 1.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::Awake()
{
    UISystem::NoteElementChanged(*this);
}

void CanvasScaler::OnEnable()
{
    UISystem::NoteElementChanged(*this);
}

void CanvasScaler::OnDisable()
{
    UISystem::NoteElementChanged(*this);
}

void CanvasScaler::OnDestroy()
{
    UISystem::NoteElementChanged(*this);
}
} // namespace engine
