/*
 * Builds the dialogs' opening and closing as a single tween sequence in which the group's alpha
 * and the content's scale move side by side to the same end value. Open and Close both go through
 * Play and differ only in that value, 1 or 0, and in the ease of the scale. Either part may be
 * null and the completion is still attached. Lock, Unlock and Hide take effect at once, and the
 * animation calls none of them itself.
 */
#include "game/interface/PopupAnimation.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace Velmora::PopupAnimation
{
namespace
{
engine::Tween FadeGroup(engine::CanvasGroup& group, float to, float animTime)
{
    // The getter and setter run on later frames, after this call has returned. Through the Ref, a
    // group destroyed midway reads as 0 and ignores the write.
    const engine::Ref<engine::CanvasGroup> target = &group;
    return engine::Tweens::To(
               &group, [target] { return target ? target->Alpha() : 0.0f; },
               [target](float alpha) {
                   if (engine::CanvasGroup* shown = target.Get())
                   {
                       shown->SetAlpha(alpha);
                   }
               },
               to, animTime)
        .SetEase(engine::Ease::Linear);
}

void Play(engine::CanvasGroup* group, engine::Transform* content, float to, engine::Ease scaleEase, float animTime,
          std::function<void()> onDone)
{
    engine::Sequence sequence = engine::Tweens::NewSequence();
    if (group != nullptr)
    {
        sequence.Append(FadeGroup(*group, to, animTime));
    }
    if (content != nullptr)
    {
        engine::Tween scale = engine::Tweens::LocalScale(*content, to, animTime).SetEase(scaleEase);
        if (group != nullptr)
        {
            // Join starts the scale together with the fade, so the whole takes animTime and not
            // twice that. Without a group there is no fade to join, and the scale becomes the
            // first step.
            sequence.Join(scale);
        }
        else
        {
            sequence.Append(scale);
        }
    }
    if (group == nullptr && content == nullptr)
    {
        // With nothing to animate, an empty interval still delays the completion by animTime.
        sequence.AppendInterval(animTime);
    }
    if (group != nullptr)
    {
        sequence.SetTarget(group);
    }
    sequence.OnComplete(std::move(onDone));
}
} // namespace

void Lock(engine::CanvasGroup* group)
{
    if (group != nullptr)
    {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
}

void Unlock(engine::CanvasGroup* group)
{
    if (group != nullptr)
    {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
}

void Hide(engine::CanvasGroup* group, engine::Transform* content)
{
    if (content != nullptr)
    {
        content->SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    if (group != nullptr)
    {
        group->SetAlpha(0.0f);
    }
}

void Open(engine::CanvasGroup* group, engine::Transform* content, float animTime, std::function<void()> onOpened)
{
    // Out-back carries the scale slightly past 1 before it settles, while in-back in Close swells
    // it a little before it shrinks.
    Play(group, content, 1.0f, engine::Ease::OutBack, animTime, std::move(onOpened));
}

void Close(engine::CanvasGroup* group, engine::Transform* content, float animTime, std::function<void()> onClosed)
{
    Play(group, content, 0.0f, engine::Ease::InBack, animTime, std::move(onClosed));
}

engine::Transform* ContentOf(const engine::Ref<engine::RectTransform>& rect)
{
    engine::RectTransform* content = rect.Get();
    return content != nullptr ? &content->GetTransform() : nullptr;
}
} // namespace Velmora::PopupAnimation
