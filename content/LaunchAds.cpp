/*
 * Builds the advert manager's object and a debug panel with a switch, two gold buttons and a timer
 * label, and can wake that panel after a scene load. BuildDebugPanel fills in the panel
 * component's references and then joins the clicks; a bindings component on the same object holds
 * those subscriptions and refreshes the timer each update. EnableDebugPanel only subscribes to the
 * world's SceneLoaded event and finds the panel through its Instance when the event comes. It must
 * therefore be called before the scene with build index 0 finishes loading.
 */
#include "content/LaunchAds.h"

#include "content/InterfaceBuilders.h"
#include "engine/core/Color.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "game/ads/AdsManager.h"
#include "game/ads/ConsentController.h"
#include "game/interface/TestUI.h"

#include <string>
#include <vector>

namespace content
{
namespace
{
// Separate from LevelColours::PanelColour, which has the same name but another value.
constexpr engine::Color PanelColour = engine::Color::FromRgb(0x101828, 0.92f);
constexpr engine::Color ButtonColour = engine::Color::FromRgb(0x7A4FD0);
constexpr engine::Color GoldButtonColour = engine::Color::FromRgb(0xB7831A);
constexpr engine::Color TextColour = engine::Color::FromRgb(0xF2F4F8);

// The debug panel's own bindings: its buttons to TestUI's operations, and the timer label kept current while
// the panel is shown.
class DebugPanelBindings final : public engine::Component
{
  public:
    // Keeps the click subscriptions for as long as the component lives.
    std::vector<engine::Subscription> joins;

    void Update() override
    {
        Velmora::TestUI* panel = GetGameObject().GetComponent<Velmora::TestUI>();
        const Velmora::AdsManager* ads = Velmora::AdsManager::Instance();
        // Without a panel or an advert manager, or while the panel is hidden, the label simply
        // keeps its last text.
        if (panel != nullptr && ads != nullptr && panel->IsVisible())
        {
            panel->UpdateInterstitialAdTimerText(ads->CurrentInterstitialAdsCooldown());
        }
    }
};

// Unlike MakeButton, this always makes a caption, at size 40 in TextColour, and leaves the pivot
// as it is.
engine::Button* DebugButton(engine::World& world, std::string name, engine::GameObject* parent, std::string caption,
                            engine::Color colour, engine::Vector2 anchor, engine::Vector2 position,
                            engine::Vector2 size)
{
    engine::Image* face = MakeImage(world, std::move(name), parent, colour);
    face->raycastTarget = true;
    engine::RectTransform* rect = face->GetRectTransform();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    auto* button = face->GetGameObject().AddComponent<engine::Button>();
    engine::Text* text = MakeText(world, "Caption", &face->GetGameObject(), std::move(caption), 40);
    text->color = TextColour;
    Stretch(*text->GetRectTransform());
    return button;
}

struct DebugSwitch
{
    engine::Subscription sceneLoaded;
};
// Kept outside any scene object, so the load handler can reach its own subscription and end it.
engine::RunLocal<DebugSwitch> debugSwitch;
} // namespace

void LaunchAds::BuildAdsManager(engine::World& world)
{
    engine::GameObject* object = world.CreateGameObject("AdsManager");
    auto* consent = object->AddComponent<Velmora::ConsentController>();
    auto* ads = object->AddComponent<Velmora::AdsManager>();
    // Set after both components are added, so code that runs during AddComponent does not see this
    // link yet.
    ads->_consentController = consent;
}

void LaunchAds::BuildDebugPanel(engine::World& world)
{
    engine::Canvas* canvas = MakeCanvas(world, "TestUI", DebugPanelSortingOrder, nullptr);
    engine::GameObject* root = &canvas->GetGameObject();
    auto* panel = root->AddComponent<Velmora::TestUI>();
    auto* bindings = root->AddComponent<DebugPanelBindings>();

    // The switch sits at the left edge, halfway up, clear of the heads-up panels.
    engine::Button* toggle = DebugButton(world, "SwitchButton", root, "TestPanel ON", ButtonColour, {0.0f, 0.5f},
                                         {150.0f, 0.0f}, {260.0f, 90.0f});
    // DebugButton returns only the button, so its caption is looked up among the children, where
    // it is the single text.
    panel->_switchBtnTxt = toggle->GetGameObject().GetComponentInChildren<engine::Text>();

    // The body is a sibling of the switch button, not its parent, so hiding the body leaves the
    // switch on screen.
    engine::Image* body = MakeImage(world, "MainPanel", root, PanelColour);
    body->raycastTarget = true;
    engine::RectTransform* bodyRect = body->GetRectTransform();
    bodyRect->anchorMin = bodyRect->anchorMax = {0.5f, 0.5f};
    bodyRect->anchoredPosition = {0.0f, -160.0f};
    bodyRect->sizeDelta = {640.0f, 420.0f};
    engine::GameObject* bodyObject = &body->GetGameObject();
    panel->_mainPanel = bodyObject;

    engine::RectTransform* page = Element(world, "GoldPage", bodyObject);
    Stretch(*page);
    panel->_subPanels.emplace_back(&page->GetGameObject());
    engine::Text* title = MakeText(world, "Title", &page->GetGameObject(), "Debug", 48);
    title->color = TextColour;
    engine::RectTransform* titleRect = title->GetRectTransform();
    titleRect->anchorMin = titleRect->anchorMax = {0.5f, 1.0f};
    titleRect->anchoredPosition = {0.0f, -60.0f};
    titleRect->sizeDelta = {600.0f, 80.0f};
    // The caption and the click handler below use the same constant, so "+100 gold" always matches
    // the amount passed to AddGold. The two gold buttons are 260 wide and 300 apart, which leaves
    // a gap of 40.
    engine::Button* small =
        DebugButton(world, "AddSmallGold", &page->GetGameObject(), "+" + std::to_string(SmallGoldAmount) + " gold",
                    GoldButtonColour, {0.5f, 0.5f}, {-150.0f, 10.0f}, {260.0f, 110.0f});
    engine::Button* large =
        DebugButton(world, "AddLargeGold", &page->GetGameObject(), "+" + std::to_string(LargeGoldAmount) + " gold",
                    GoldButtonColour, {0.5f, 0.5f}, {150.0f, 10.0f}, {260.0f, 110.0f});
    // Stays empty until the bindings' Update writes the first cooldown.
    engine::Text* timer = MakeText(world, "InterstitialTimer", &page->GetGameObject(), "", 38);
    timer->color = TextColour;
    engine::RectTransform* timerRect = timer->GetRectTransform();
    timerRect->anchorMin = timerRect->anchorMax = {0.5f, 0.0f};
    timerRect->anchoredPosition = {0.0f, 70.0f};
    timerRect->sizeDelta = {600.0f, 70.0f};
    panel->_interstitialAdTimerText = timer;

    // The handlers capture a Ref instead of the raw pointer and ask it again at each click; when
    // Get gives null, the click does nothing.
    const engine::Ref<Velmora::TestUI> panelRef = panel;
    bindings->joins.push_back(toggle->OnClick.Join([panelRef] {
        if (Velmora::TestUI* live = panelRef.Get())
        {
            live->ChangeVisibilityStatus();
        }
    }));
    bindings->joins.push_back(small->OnClick.Join([panelRef] {
        if (Velmora::TestUI* live = panelRef.Get())
        {
            live->AddGold(SmallGoldAmount);
        }
    }));
    bindings->joins.push_back(large->OnClick.Join([panelRef] {
        if (Velmora::TestUI* live = panelRef.Get())
        {
            live->AddGold(LargeGoldAmount);
        }
    }));
}

void LaunchAds::EnableDebugPanel(engine::World& world)
{
    debugSwitch->sceneLoaded = world.SceneLoaded.Join([](int buildIndex) {
        // Other scenes are ignored but the subscription stays: loading index 2 returns here, and a
        // later load of index 0 still wakes the panel.
        if (buildIndex != 0)
        {
            return;
        }
        if (Velmora::TestUI* panel = Velmora::TestUI::Instance())
        {
            panel->GetGameObject().SetActive(true);
        }
        // Ends the subscription after the first load of index 0, so later returns to that scene do
        // not show the panel again. This happens even when no panel was found.
        debugSwitch->sceneLoaded.Leave();
    });
}
} // namespace content
