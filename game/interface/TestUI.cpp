/*
 * Drives the debug panel: showing its body, adding gold, showing the advert timer, choosing a
 * wagon damage value and paging through sub-panels. Awake settles the single instance and leaves
 * the object inactive with its body hidden. Scene references are checked before use, so a control
 * that is not set is skipped. Listeners for the slider and the paging buttons are kept together in
 * _controlJoins.
 */
#include "game/interface/TestUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "game/economy/GameManager.h"

#include <cstdio>
#include <string>

namespace Velmora
{
namespace
{
void SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (engine::GameObject* shown = object.Get())
    {
        shown->SetActive(active);
    }
}
} // namespace

void TestUI::Awake()
{
    Singleton<TestUI>::Awake();
    // The base Awake may have marked this object for destruction; it must then not be made
    // persistent.
    if (GetGameObject().IsDestroyPending())
    {
        return;
    }
    GetWorld().DontDestroyOnLoad(&GetGameObject());
    // Matches _isVisible, which starts false; with the body left on, the first
    // ChangeVisibilityStatus would switch on what is already shown.
    SetActive(_mainPanel, false);
    GetGameObject().SetActive(false);
}

void TestUI::ChangeVisibilityStatus()
{
    _isVisible = !_isVisible;
    SetActive(_mainPanel, _isVisible);
    if (engine::Text* caption = _switchBtnTxt.Get())
    {
        caption->text = _isVisible ? "TestPanel OFF" : "TestPanel ON";
    }
}

void TestUI::AddGold(int amount)
{
    if (GameManager* game = GameManager::Instance())
    {
        game->AddGold(amount);
    }
}

void TestUI::UpdateInterstitialAdTimerText(float time)
{
    if (engine::Text* label = _interstitialAdTimerText.Get())
    {
        // The buffer holds any finite float: the longest, about 39 digits before the point with a
        // minus sign, takes 63 characters with the terminator. A time of 2.5 reads "Interstitial
        // Ad: 2.50 s".
        char text[64];
        std::snprintf(text, sizeof(text), "Interstitial Ad: %.2f s", static_cast<double>(time));
        label->text = text;
    }
}

int TestUI::GetResourceWagonDamage() const
{
    const engine::Slider* slider = _wagonDamageSlider.Get();
    // The cast drops any fraction, and a missing slider counts as 0 damage.
    return slider != nullptr ? static_cast<int>(slider->Value()) : 0;
}

void TestUI::InitResourceWagonOption()
{
    engine::Slider* slider = _wagonDamageSlider.Get();
    if (slider == nullptr)
    {
        return;
    }
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(300.0f);
    slider->SetWholeNumbers(true);
    // The range is set before the value so that 20 is checked against 0 to 300. The listener is
    // joined only below, so the label is filled in by hand.
    slider->SetValue(20.0f);
    if (engine::Text* label = _currentAmountText.Get())
    {
        label->text = "20";
    }
    _controlJoins.push_back(slider->OnValueChanged.Join([this](float value) { OnResourceWagonDamageChanged(value); }));
}

void TestUI::OnResourceWagonDamageChanged(float value)
{
    if (engine::Text* label = _currentAmountText.Get())
    {
        label->text = std::to_string(static_cast<int>(value));
    }
}

void TestUI::InitSubPanelsButtons()
{
    // With one panel or none there is nothing to page through, so both arrows are hidden.
    const bool paged = _subPanels.size() > 1;
    for (const engine::Ref<engine::Button>* control : {&_nextSubPanelButton, &_prevSubPanelButton})
    {
        if (engine::Button* button = control->Get())
        {
            button->GetGameObject().SetActive(paged);
        }
    }
    if (engine::Button* next = _nextSubPanelButton.Get())
    {
        _controlJoins.push_back(next->OnClick.Join([this] { ShowNextPanel(); }));
    }
    if (engine::Button* previous = _prevSubPanelButton.Get())
    {
        _controlJoins.push_back(previous->OnClick.Join([this] { ShowPrevPanel(); }));
    }
}

void TestUI::ShowNextPanel()
{
    if (_subPanels.empty())
    {
        return;
    }
    const int count = static_cast<int>(_subPanels.size());
    // Wraps past the end: with three panels, index 2 gives 3 % 3 = 0. The empty check above keeps
    // the divisor from being zero.
    SwitchSubPanel((_currentSelectedSubPanel + 1) % count);
}

void TestUI::ShowPrevPanel()
{
    if (_subPanels.empty())
    {
        return;
    }
    const int count = static_cast<int>(_subPanels.size());
    // The count is added because % keeps a negative sign in C++: with three panels, index 0 gives
    // (0 - 1 + 3) % 3 = 2, not -1.
    SwitchSubPanel((_currentSelectedSubPanel - 1 + count) % count);
}

void TestUI::SwitchSubPanel(int index)
{
    _currentSelectedSubPanel = index;
    // Sets every panel, not just the old and the new one, so exactly one stays on whatever the
    // scene had active.
    for (std::size_t i = 0; i < _subPanels.size(); ++i)
    {
        SetActive(_subPanels[i], static_cast<int>(i) == index);
    }
}
} // namespace Velmora
