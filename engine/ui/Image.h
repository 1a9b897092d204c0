#pragma once
// A picture or a plain coloured rectangle of the interface: a sprite id (empty draws a flat colour) and, for a
// filled image, the share of it shown (progress bars). The fill only changes what is drawn: the whole rectangle
// catches touches.

#include "engine/core/Vector3.h"
#include "engine/ui/Graphic.h"

#include <array>
#include <string>

namespace engine
{
enum class ImageType
{
    Simple,
    Filled,
};

enum class FillMethod
{
    // From the left edge to the right.
    Horizontal,
    // From the bottom edge to the top.
    Vertical,
};

class Image final : public Graphic
{
  public:
    // Sprite or icon id the renderer resolves; empty draws the colour alone.
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;

    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    // Clamped to 0 .. 1 (not a number gives 0).
    void SetFillAmount(float amount);

    // The part to draw in screen pixels (bottom-left, top-left, top-right, bottom-right): the whole rectangle for
    // a simple image, the filled share for a filled one.
    [[nodiscard]] std::array<Vector2, 4> FilledScreenCorners() const;

  private:
    float _fillAmount = 1.0f;
};
} // namespace engine
