/*
 * Rewrites the gold label from the saved amount whenever the game manager reports a change, and
 * gives it a short pulse.
 */
#include "game/interface/TopPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/economy/GameManager.h"
#include "game/save_system/SaveDataManager.h"

#include <string>

namespace Velmora
{
void TopPanel::Start()
{
    if (GameManager* game = GameManager::Instance())
    {
        _goldChange = game->OnGoldChange.Join([this] { UpdateGoldText(); });
    }
}

void TopPanel::UpdateGoldText()
{
    engine::Text* label = _goldText.Get();
    if (label == nullptr)
    {
        return;
    }
    SaveDataManager* save = SaveDataManager::Instance();
    label->text = std::to_string(save != nullptr ? save->CurrentGold() : 0);

    engine::Transform& transform = label->GetTransform();
    // Gold can change again in mid-pulse. The running tween is stopped and the scale put back to
    // 1, or the next pulse would start from a half-grown size such as 1.1.
    engine::Tweens::Kill(transform);
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    // The label may be gone when the growth ends 0.1 s later, so the callback holds a reference it
    // can check instead of a raw pointer.
    const engine::Ref<engine::Transform> target = &transform;
    engine::Tweens::LocalScale(transform, 1.2f, 0.1f).SetEase(engine::Ease::OutQuad).OnComplete([target] {
        if (engine::Transform* grown = target.Get())
        {
            engine::Tweens::LocalScale(*grown, 1.0f, 0.1f).SetEase(engine::Ease::InQuad);
        }
    });
}
} // namespace Velmora
