#pragma once
// The rectangle of an interface element, a component beside the object's Transform. Anchors (fractions of the
// parent's rectangle), pivot (fraction of its own), anchored position and size delta place it; the interface
// layout turns them into the Transform's local x, y and into the computed corners below. Move and size
// interface elements through these fields: the layout rewrites the Transform's local x and y; the Transform's
// local scale and rotation still apply (popups scale their content).

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UISystem.h"

#include <array>

namespace engine
{
class RectTransform final : public Component
{
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    // Offset of the pivot from the anchor point (the pivot-weighted point between the anchors).
    Vector2 anchoredPosition;
    // Size minus the anchors' span; with both anchors equal it is the size itself.
    Vector2 sizeDelta{100.0f, 100.0f};

    // Sets sizeDelta so that the size becomes the given one with the current anchors.
    void SetSize(Vector2 size);

    // computed by the interface layout (UISystem), in the order: bottom-left, top-left, top-right, bottom-right
    // The rectangle in the element's own space, the pivot at the origin.
    [[nodiscard]] Rect LocalRect() const
    {
        UISystem::SettleLayout();
        return _rect;
    }
    [[nodiscard]] Vector2 Size() const
    {
        UISystem::SettleLayout();
        return _rect.Size();
    }
    [[nodiscard]] const std::array<Vector3, 4>& WorldCorners() const
    {
        UISystem::SettleLayout();
        return _worldCorners;
    }
    // Pixels, (0, 0) at the bottom left. Meaningful only while IsOnScreen.
    [[nodiscard]] const std::array<Vector2, 4>& ScreenCorners() const
    {
        UISystem::SettleLayout();
        return _screenCorners;
    }
    // Smallest screen rectangle holding the four screen corners.
    [[nodiscard]] Rect ScreenRect() const;
    // Laid out under an enabled canvas in this frame, and in front of the camera for a world-space canvas.
    [[nodiscard]] bool IsOnScreen() const
    {
        UISystem::SettleLayout();
        return _onScreen;
    }
    // True when the screen point lies inside the element's (possibly scaled or rotated) screen quad.
    [[nodiscard]] bool ContainsScreenPoint(Vector2 point) const;

    // lifecycle: tell the interface layout that its hierarchy changed
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class UISystem;

    Rect _rect;
    std::array<Vector3, 4> _worldCorners{};
    std::array<Vector2, 4> _screenCorners{};
    bool _onScreen = false;
};
} // namespace engine
