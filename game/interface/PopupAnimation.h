#pragma once
// The animation every dialog of a level scene shares: it opens with its group fading in and its content scaling
// up, closes the other way, and is locked (no taps) while it animates. Each dialog calls these from its own
// lock, unlock, hide, show and close operations.

#include <functional>

namespace engine
{
class CanvasGroup;
class Transform;
} // namespace engine

namespace Velmora::PopupAnimation
{
// Seconds of the opening and of the closing animation.
inline constexpr float AnimTime = 0.25f;

// Not interactable, not blocking raycasts.
void Lock(engine::CanvasGroup* group);
// Interactable and blocking raycasts.
void Unlock(engine::CanvasGroup* group);
// Content scale 0, alpha 0 (the caller deactivates the object).
void Hide(engine::CanvasGroup* group, engine::Transform* content);
// Alpha to 1 (linear) joined with the content's scale to 1 (out-back) over AnimTime; then alpha 1 and the
// completion. Does not stop a sequence still running on the dialog.
void Open(engine::CanvasGroup* group, engine::Transform* content, float animTime, std::function<void()> onOpened);
// Alpha to 0 (linear) joined with the content's scale to 0 (in-back) over AnimTime; then the completion.
void Close(engine::CanvasGroup* group, engine::Transform* content, float animTime, std::function<void()> onClosed);
} // namespace Velmora::PopupAnimation
