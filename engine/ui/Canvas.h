#pragma once
// The root of a tree of interface elements. A screen-space overlay canvas covers the screen and is drawn above
// the scene; a world-space canvas is a rectangle placed in the scene and seen through its camera. A canvas
// inside another one draws and catches touches by its own sorting order; disabling a canvas hides its tree.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class Camera;

enum class RenderMode
{
    ScreenSpaceOverlay,
    WorldSpace,
};

class Canvas final : public Component
{
  public:
    // Only the root canvas's mode counts; nested canvases follow their root.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Higher draws above and catches touches first. Ties keep the order of creation, then hierarchy order.
    int sortingOrder = 0;
    // The camera of a world-space canvas; empty means the main camera.
    Ref<Camera> worldCamera;

    // Canvas units to pixels, from the CanvasScaler beside a root canvas (1 without one). Set by the layout.
    [[nodiscard]] float ScaleFactor() const;
    [[nodiscard]] bool IsRootCanvas() const;
    // The camera that sees this canvas: none for an overlay, the world camera or the main camera otherwise.
    [[nodiscard]] Camera* EventCamera() const;
    [[nodiscard]] Canvas* RootCanvas();

    // lifecycle: tell the interface layout that its hierarchy changed
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class UISystem;
    float _scaleFactor = 1.0f;
};
} // namespace engine
