#pragma once
// The animation every dialog of a level scene shares: it opens with its group fading in and its content scaling
// up, closes the other way, and is locked (no taps) while it animates. Each dialog calls these from its own
// lock, unlock, hide, show and close operations.

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>

namespace engine
{
class RectTransform;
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

// The transform of a dialog's content rectangle, or nullptr when it is gone.
[[nodiscard]] engine::Transform* ContentOf(const engine::Ref<engine::RectTransform>& rect);

// A dialog component's own opening and closing, for a dialog with `_canvasGroup`, `_contentRect` and `AnimTime`.
// The completions run only while the dialog lives: an opening ends with alpha 1 and the dialog's unlock, a
// closing with the dialog's hide.
template <class Dialog> void OpenDialog(Dialog& dialog, void (Dialog::*unlock)())
{
    const engine::Ref<Dialog> self = &dialog;
    Open(dialog._canvasGroup.Get(), ContentOf(dialog._contentRect), Dialog::AnimTime, [self, unlock] {
        if (Dialog* popup = self.Get())
        {
            if (engine::CanvasGroup* group = popup->_canvasGroup.Get())
            {
                group->SetAlpha(1.0f);
            }
            (popup->*unlock)();
        }
    });
}

template <class Dialog> void CloseDialog(Dialog& dialog, void (Dialog::*hide)())
{
    const engine::Ref<Dialog> self = &dialog;
    Close(dialog._canvasGroup.Get(), ContentOf(dialog._contentRect), Dialog::AnimTime, [self, hide] {
        if (Dialog* popup = self.Get())
        {
            (popup->*hide)();
        }
    });
}
} // namespace Velmora::PopupAnimation
