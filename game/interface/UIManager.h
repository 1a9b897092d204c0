#pragma once
// The level scene's panel registry: gameplay and services reach the heads-up panels and the dialogs through it.
// One per level scene; a read of Instance in a scene without one makes an empty registry there.

#include "engine/core/Object.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Component.h"

namespace Velmora
{
class AdBonusPopup;
class BottomPanel;
class ReloadLevelPopup;
class TopPanel;
class WagonUpgradePopup;
class WeightPanel;

class UIManager : public engine::Component
{
  public:
    // The name of the object a read of Instance makes when the scene holds no registry.
    static constexpr const char* MadeObjectName = "UIManager (Singleton)";

    // The current scene's registry: the registered one while it lives, else the first active one in the scene,
    // else a new empty one. nullptr only when there is no world at all.
    [[nodiscard]] static UIManager* Instance();

    // The scene's references; nullptr when the scene set none (or it is gone).
    [[nodiscard]] Velmora::WeightPanel* WeightPanel() const;
    [[nodiscard]] Velmora::TopPanel* TopPanel() const;
    [[nodiscard]] Velmora::BottomPanel* BottomPanel() const;
    [[nodiscard]] Velmora::ReloadLevelPopup* ReloadLevelPopup() const;
    [[nodiscard]] Velmora::WagonUpgradePopup* WagonUpgradePopup() const;
    // Handed out as the handle, so that this header needs no definition of the bonus popup.
    [[nodiscard]] engine::Ref<Velmora::AdBonusPopup> AdBonusPopup() const { return _adBonusPopup; }

    // set in the scene
    engine::Ref<Velmora::WeightPanel> _weightPanel;
    engine::Ref<Velmora::TopPanel> _topPanel;
    engine::Ref<Velmora::BottomPanel> _bottomPanel;
    engine::Ref<Velmora::AdBonusPopup> _adBonusPopup;
    engine::Ref<Velmora::ReloadLevelPopup> _reloadLevelPopup;
    engine::Ref<Velmora::WagonUpgradePopup> _wagonUpgradePopup;

    void Awake() override;

  private:
    static inline engine::RunLocal<engine::Ref<UIManager>> _instance;
};
} // namespace Velmora
