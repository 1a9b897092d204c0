#pragma once
// Beside a root overlay canvas: scales the canvas with the screen so that a layout made for the reference
// resolution (a portrait phone, 1080 x 1920) fits any window.

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine
{
class CanvasScaler final : public Component
{
  public:
    Vector2 referenceResolution{1080.0f, 1920.0f};
    // 0 matches the width, 1 the height; between them the scale is blended on a logarithmic scale, so a
    // window twice as wide and half as high at 0.5 keeps scale 1.
    float matchWidthOrHeight = 0.5f;

    // Pixels per canvas unit for a screen of the given size.
    [[nodiscard]] float ScaleFactor(int screenWidth, int screenHeight) const;

    // lifecycle: tell the interface layout that its hierarchy changed
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
} // namespace engine
