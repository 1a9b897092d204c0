#pragma once
// Base of the drawn interface elements (Image, Text): a colour, whether it catches touches, and the state the
// interface layout computes for the renderer and the hit test. Needs a RectTransform on the same object.

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/UISystem.h"

namespace engine
{
class Canvas;
class RectTransform;

class Graphic : public Component
{
  public:
    Color color = Color::White();
    // Catches touches (and so hides what lies below from them), whatever its alpha.
    bool raycastTarget = true;

    [[nodiscard]] RectTransform* GetRectTransform() const;

    // computed by the interface layout
    // Active, enabled, under an enabled canvas, and laid out in this frame.
    [[nodiscard]] bool IsVisible() const
    {
        UISystem::SettleLayout();
        return _visible;
    }
    // Product of the canvas-group alphas above the element.
    [[nodiscard]] float GroupAlpha() const
    {
        UISystem::SettleLayout();
        return _groupAlpha;
    }
    // The alpha to draw with: the colour's alpha times the group alpha.
    [[nodiscard]] float EffectiveAlpha() const
    {
        UISystem::SettleLayout();
        return color.a * _groupAlpha;
    }
    // Visible, a raycast target, and under no group that stops blocking raycasts.
    [[nodiscard]] bool CatchesTouches() const
    {
        UISystem::SettleLayout();
        return _visible && raycastTarget && _groupsBlockRaycasts;
    }
    // The nearest canvas above (or on) the element.
    [[nodiscard]] Canvas* GetCanvas() const;
    // The sorting order it draws with (its nearest canvas's).
    [[nodiscard]] int SortingOrder() const
    {
        UISystem::SettleLayout();
        return _sortingOrder;
    }
    // Place in the draw order of this frame, 0 drawn first; -1 when not drawn.
    [[nodiscard]] int DrawIndex() const
    {
        UISystem::SettleLayout();
        return _drawIndex;
    }

    // lifecycle: tell the interface layout that its hierarchy changed
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class UISystem;

    bool _visible = false;
    float _groupAlpha = 1.0f;
    bool _groupsBlockRaycasts = true;
    Ref<Canvas> _canvas;
    int _sortingOrder = 0;
    bool _overlay = true;
    int _drawIndex = -1;
};
} // namespace engine
