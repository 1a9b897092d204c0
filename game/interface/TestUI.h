#pragma once
// The developer's debug panel: a switch that shows or hides its body, gold buttons and a few further controls.
// A persistent single instance that switches itself off as it wakes; only a developer's build switch turns it
// on again.

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "game/foundation/Singleton.h"

#include <vector>

namespace engine
{
class Button;
class GameObject;
class Slider;
class Text;
} // namespace engine

namespace Velmora
{
class TestUI : public Singleton<TestUI>
{
  public:
    // scene references
    engine::Ref<engine::Text> _switchBtnTxt;
    engine::Ref<engine::GameObject> _mainPanel;
    std::vector<engine::Ref<engine::GameObject>> _subPanels;
    engine::Ref<engine::Button> _nextSubPanelButton;
    engine::Ref<engine::Button> _prevSubPanelButton;
    engine::Ref<engine::Text> _currentAmountText;
    engine::Ref<engine::Slider> _wagonDamageSlider;
    engine::Ref<engine::Text> _interstitialAdTimerText;

    void ChangeVisibilityStatus();
    void AddGold(int amount);
    void UpdateInterstitialAdTimerText(float time);
    [[nodiscard]] int GetResourceWagonDamage() const;

    [[nodiscard]] bool IsVisible() const { return _isVisible; }
    [[nodiscard]] int CurrentSelectedSubPanel() const { return _currentSelectedSubPanel; }

    void Awake() override;

  private:
    void InitResourceWagonOption();
    void OnResourceWagonDamageChanged(float value);
    void InitSubPanelsButtons();
    void ShowNextPanel();
    void ShowPrevPanel();
    void SwitchSubPanel(int index);

    bool _isVisible = false;
    int _currentSelectedSubPanel = 0;
    std::vector<engine::Subscription> _controlJoins;
};
} // namespace Velmora
