/*
 * Builds the advert card, the banner strip and the choice dialog as canvas objects in the world,
 * and reports closings, clicks and choices through callbacks. The helpers at the top assemble
 * canvases, panels, labels and buttons; a component on the card's root then runs the countdown and
 * decides how the card ended. The screen object keeps a reference to the root of each kind, so
 * opening one replaces the previous one of that kind. Destruction takes effect later than the
 * request, so the open checks also ask whether a root is already on its way out. Click
 * subscriptions sit on a component of the same root and go away with it.
 */
#include "services/LocalAdScreen.h"

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"

#include <cmath>
#include <utility>

namespace services
{
namespace
{
// palette of the stand-in screens: neutral, so that nobody takes them for the game's own panels
constexpr engine::Color CardBackground = engine::Color::FromRgb(0x101418);
constexpr engine::Color CardPanel = engine::Color::FromRgb(0x242B33);
constexpr engine::Color CardAccent = engine::Color::FromRgb(0xE8E8E8);
constexpr engine::Color CardMuted = engine::Color::FromRgb(0x9AA5B1);
constexpr engine::Color CloseColour = engine::Color::FromRgb(0x3D7BD9);
constexpr engine::Color SkipColour = engine::Color::FromRgb(0x4A525C);
constexpr engine::Color BannerColour = engine::Color::FromRgb(0xD9DDE2);
constexpr engine::Color BannerText = engine::Color::FromRgb(0x39424C);
constexpr engine::Color DialogShade = engine::Color::FromRgb(0x000000, 0.6f);

// Every object of these screens starts here, so each has a RectTransform before an Image, Text or
// Button is added and laid out. A null parent leaves the object at the root, which is how
// RootCanvas uses it.
engine::RectTransform* Element(engine::World& world, std::string name, engine::GameObject* parent)
{
    engine::GameObject* object = world.CreateGameObject(std::move(name));
    if (parent != nullptr)
    {
        object->GetTransform().SetParent(&parent->GetTransform(), false);
    }
    return object->AddComponent<engine::RectTransform>();
}

// Anchors on opposite corners with a zero sizeDelta make the rectangle exactly as large as its
// parent and let it follow the parent's size.
void Stretch(engine::RectTransform& rect)
{
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.anchoredPosition = {0.0f, 0.0f};
    rect.sizeDelta = {0.0f, 0.0f};
}

// A persistent root canvas above every scene's own.
engine::GameObject* RootCanvas(engine::World& world, std::string name, int sortingOrder)
{
    engine::RectTransform* rect = Element(world, std::move(name), nullptr);
    engine::GameObject* root = &rect->GetGameObject();
    root->AddComponent<engine::CanvasScaler>();
    root->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    world.DontDestroyOnLoad(root);
    return root;
}

// The rectangle is left at its default layout, so the caller has to place it. catchesTouches
// decides whether the image stops a press or lets it through to what lies below.
engine::Image* Panel(engine::World& world, std::string name, engine::GameObject* parent, engine::Color color,
                     bool catchesTouches)
{
    engine::RectTransform* rect = Element(world, std::move(name), parent);
    auto* image = rect->GetGameObject().AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = catchesTouches;
    return image;
}

// Labels never take touches; otherwise a caption stretched over a button would catch the press
// meant for the button's face.
engine::Text* Label(engine::World& world, std::string name, engine::GameObject* parent, std::string text, int fontSize,
                    engine::Color color)
{
    engine::RectTransform* rect = Element(world, std::move(name), parent);
    auto* label = rect->GetGameObject().AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = engine::TextAlignment::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

// The face image is the touch target and carries the Button. Both anchors sit on one point, so
// sizeDelta is the button's full size and not an addition to the parent's.
engine::Button* MakeButton(engine::World& world, std::string name, engine::GameObject* parent, std::string caption,
                           engine::Color color, engine::Vector2 anchor, engine::Vector2 size, int fontSize)
{
    engine::Image* face = Panel(world, std::move(name), parent, color, true);
    engine::RectTransform* rect = face->GetRectTransform();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->sizeDelta = size;
    auto* button = face->GetGameObject().AddComponent<engine::Button>();
    engine::Text* text =
        Label(world, "Caption", &face->GetGameObject(), std::move(caption), fontSize, engine::Color::White());
    Stretch(*text->GetRectTransform());
    return button;
}

// Counts the card's time in real time (game time may stand still while an advert shows), keeps its countdown
// label current, and swaps the skip button for the close button when the time is up.
class LocalAdCard final : public engine::Component
{
  public:
    // Set by OpenCard before the first Update; zero or less makes the card closable on that first
    // Update.
    float seconds = 0.0f;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::GameObject> closeButton;
    // Stays empty on a card that cannot be skipped, so Update tests it before use.
    engine::Ref<engine::GameObject> skipButton;
    // Moved out before it is called, by Finish or by OnDestroy, whichever comes first, so it runs
    // at most once.
    std::function<void(bool)> onClosed;

    // With seconds at 3 and 0.8 elapsed, 2.2 are left and the label is refreshed. Once nothing is
    // left, the block below runs again on each frame until the card is closed; that is harmless
    // because it sets the same values each time.
    void Update() override
    {
        if (_finished)
        {
            return;
        }
        _elapsed += GetWorld().UnscaledDeltaTime();
        const float left = seconds - _elapsed;
        if (left > 0.0f)
        {
            Refresh(left);
            return;
        }
        // From here on the close button counts as a full view; Finish reads this flag.
        _ranToEnd = true;
        if (countdown)
        {
            countdown->text = "You can close the advert now";
        }
        if (skipButton)
        {
            skipButton->SetActive(false);
        }
        if (closeButton)
        {
            closeButton->SetActive(true);
        }
    }

    void Refresh(float left)
    {
        if (countdown)
        {
            // Rounding up keeps the label from reaching 0 while time is left: 2.2 shows as 3 and
            // 0.4 as 1.
            countdown->text = "Closes in " + std::to_string(static_cast<int>(std::ceil(left)));
        }
    }

    // Closes the card once; the callback learns whether it ran to its end.
    void Finish(bool byCloseButton)
    {
        if (_finished)
        {
            return;
        }
        // Set before the destruction and the callback, so neither a second press nor the later
        // OnDestroy can report the card again.
        _finished = true;
        // Both conditions are needed: a skip or a replacement by another card passes false and so
        // never counts as a full view, whatever the clock says.
        const bool ranToEnd = byCloseButton && _ranToEnd;
        auto callback = std::exchange(onClosed, nullptr);
        // Destruction is requested before the callback runs, so a callback that asks IsCardOpen
        // already gets false and may open the next card.
        engine::Destroy(&GetGameObject());
        if (callback)
        {
            callback(ranToEnd);
        }
    }

    void OnDestroy() override
    {
        // Taken down from outside (another card, the end of the run): it did not run to its end.
        if (!_finished)
        {
            _finished = true;
            if (auto callback = std::exchange(onClosed, nullptr))
            {
                callback(false);
            }
        }
    }

  private:
    float _elapsed = 0.0f;
    bool _ranToEnd = false;
    // Shared by Finish and OnDestroy: whichever sets it first is the one that reports the outcome.
    bool _finished = false;
};

// Keeps the joined click callbacks of a stand-in screen for as long as its object lives.
class LocalScreenJoins final : public engine::Component
{
  public:
    std::vector<engine::Subscription> joins;
};
} // namespace

LocalAdScreen::~LocalAdScreen() = default;

void LocalAdScreen::OpenCard(const std::string& placement, float seconds, bool skippable,
                             std::function<void(bool)> onClosed)
{
    // The old card's callback runs here, with false, before any part of the new card exists. If
    // the old card had already finished and is merely waiting to be destroyed, Finish returns at
    // once and nothing is reported twice.
    if (engine::GameObject* open = _card.Get())
    {
        if (auto* card = open->GetComponent<LocalAdCard>())
        {
            card->Finish(false);
        }
    }
    engine::GameObject* root = RootCanvas(_world, "LocalAdCard", CardSortingOrder);
    auto* card = root->AddComponent<LocalAdCard>();
    auto* joins = root->AddComponent<LocalScreenJoins>();
    card->seconds = seconds;
    card->onClosed = std::move(onClosed);

    // The card covers the screen and catches every touch, so nothing of the game below can be pressed.
    engine::Image* background = Panel(_world, "Background", root, CardBackground, true);
    Stretch(*background->GetRectTransform());

    // Does not catch touches itself; the background behind it already does.
    engine::Image* panel = Panel(_world, "Panel", root, CardPanel, false);
    engine::RectTransform* panelRect = panel->GetRectTransform();
    panelRect->anchorMin = panelRect->anchorMax = {0.5f, 0.55f};
    panelRect->sizeDelta = {900.0f, 900.0f};
    engine::GameObject* panelObject = &panel->GetGameObject();

    engine::Text* title = Label(_world, "Title", panelObject, "Advertisement", 96, CardAccent);
    title->GetRectTransform()->anchorMin = title->GetRectTransform()->anchorMax = {0.5f, 0.78f};
    title->GetRectTransform()->sizeDelta = {860.0f, 140.0f};
    engine::Text* where = Label(_world, "Placement", panelObject, placement, 52, CardMuted);
    where->GetRectTransform()->anchorMin = where->GetRectTransform()->anchorMax = {0.5f, 0.56f};
    where->GetRectTransform()->sizeDelta = {860.0f, 90.0f};
    engine::Text* countdown = Label(_world, "Countdown", panelObject, "", 60, CardAccent);
    countdown->GetRectTransform()->anchorMin = countdown->GetRectTransform()->anchorMax = {0.5f, 0.34f};
    countdown->GetRectTransform()->sizeDelta = {860.0f, 90.0f};
    card->countdown = countdown;
    // Fills the label now, so that it is not blank until the first Update.
    card->Refresh(seconds);

    engine::Button* close =
        MakeButton(_world, "CloseButton", root, "Close", CloseColour, {0.5f, 0.2f}, {460.0f, 150.0f}, 64);
    // Hidden until the countdown ends. Without a skip button this leaves the player no button to
    // press before then.
    close->GetGameObject().SetActive(false);
    card->closeButton = &close->GetGameObject();
    // The click handlers hold a reference and not a raw pointer, so a press that arrives after the
    // card has gone finds nothing and does nothing.
    engine::Ref<LocalAdCard> cardRef = card;
    joins->joins.push_back(close->OnClick.Join([cardRef] {
        if (LocalAdCard* live = cardRef.Get())
        {
            live->Finish(true);
        }
    }));
    // The skip button has the same anchor as the close button. They never show together, because
    // Update hides the one in the same step that shows the other.
    if (skippable)
    {
        engine::Button* skip =
            MakeButton(_world, "SkipButton", root, "Skip", SkipColour, {0.5f, 0.2f}, {320.0f, 120.0f}, 52);
        card->skipButton = &skip->GetGameObject();
        joins->joins.push_back(skip->OnClick.Join([cardRef] {
            if (LocalAdCard* live = cardRef.Get())
            {
                live->Finish(false);
            }
        }));
    }
    _card = root;
}

bool LocalAdScreen::IsCardOpen() const
{
    const engine::GameObject* card = _card.Get();
    // A closed card can still be reached until its destruction is carried out; without the second
    // test it would count as open for that time.
    return card != nullptr && !card->IsDestroyPending();
}

// Any earlier banner is removed first, so there is at most one and its click callback goes with
// it. The strip catches touches even when onClicked is empty.
void LocalAdScreen::ShowBanner(std::function<void()> onClicked)
{
    HideBanner();
    engine::GameObject* root = RootCanvas(_world, "LocalBanner", BannerSortingOrder);
    auto* joins = root->AddComponent<LocalScreenJoins>();
    engine::Image* strip = Panel(_world, "Strip", root, BannerColour, true);
    engine::RectTransform* rect = strip->GetRectTransform();
    // The anchors span the full width at the bottom edge and the pivot is on that edge too, so the
    // strip grows upwards from it by BannerHeight.
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 0.0f};
    rect->pivot = {0.5f, 0.0f};
    rect->anchoredPosition = {0.0f, 0.0f};
    rect->sizeDelta = {0.0f, BannerHeight};
    auto* button = strip->GetGameObject().AddComponent<engine::Button>();
    engine::Text* text = Label(_world, "Caption", &strip->GetGameObject(), "Advertisement", 44, BannerText);
    Stretch(*text->GetRectTransform());
    if (onClicked)
    {
        joins->joins.push_back(button->OnClick.Join(std::move(onClicked)));
    }
    _banner = root;
}

void LocalAdScreen::HideBanner()
{
    if (engine::GameObject* banner = _banner.Get())
    {
        engine::Destroy(banner);
    }
    // Clearing the reference makes IsBannerShown false at once, without waiting for the
    // destruction.
    _banner = engine::Ref<engine::GameObject>();
}

bool LocalAdScreen::IsBannerShown() const
{
    const engine::GameObject* banner = _banner.Get();
    return banner != nullptr && !banner->IsDestroyPending();
}

void LocalAdScreen::OpenDialog(const std::string& title, const std::string& text,
                               const std::vector<std::string>& choices, std::function<void(int)> onChoice)
{
    if (engine::GameObject* open = _dialog.Get())
    {
        engine::Destroy(open);
    }
    engine::GameObject* root = RootCanvas(_world, "LocalConsentDialog", DialogSortingOrder);
    auto* joins = root->AddComponent<LocalScreenJoins>();
    engine::Image* shade = Panel(_world, "Shade", root, DialogShade, true);
    Stretch(*shade->GetRectTransform());

    // The fixed 520 holds the title, the text and the margins, and each choice adds a row of 170.
    // Two choices give 520 + 340 = 860.
    const float height = 520.0f + 170.0f * static_cast<float>(choices.size());
    engine::Image* panel = Panel(_world, "Panel", root, CardPanel, true);
    engine::RectTransform* panelRect = panel->GetRectTransform();
    panelRect->anchorMin = panelRect->anchorMax = {0.5f, 0.5f};
    panelRect->sizeDelta = {920.0f, height};
    engine::GameObject* panelObject = &panel->GetGameObject();

    engine::Text* heading = Label(_world, "Title", panelObject, title, 72, CardAccent);
    engine::RectTransform* headingRect = heading->GetRectTransform();
    headingRect->anchorMin = headingRect->anchorMax = {0.5f, 1.0f};
    headingRect->anchoredPosition = {0.0f, -110.0f};
    headingRect->sizeDelta = {860.0f, 120.0f};
    engine::Text* body = Label(_world, "Text", panelObject, text, 44, CardMuted);
    engine::RectTransform* bodyRect = body->GetRectTransform();
    bodyRect->anchorMin = bodyRect->anchorMax = {0.5f, 1.0f};
    bodyRect->anchoredPosition = {0.0f, -290.0f};
    bodyRect->sizeDelta = {840.0f, 200.0f};

    // The handlers of all the buttons share this one callback, so the first press empties it for
    // the others as well.
    auto chosen = std::make_shared<std::function<void(int)>>(std::move(onChoice));
    engine::Ref<engine::GameObject> dialogRef = root;
    for (std::size_t i = 0; i < choices.size(); ++i)
    {
        engine::Button* button = MakeButton(_world, "Choice" + std::to_string(i), panelObject, choices[i],
                                            i == 0 ? CloseColour : SkipColour, {0.5f, 0.0f}, {760.0f, 140.0f}, 48);
        // Rows are counted from the bottom edge, so the first choice ends up on top: with two
        // choices, index 0 sits at 110 + 170 = 280 and index 1 at 110. A button is 140 high, which
        // leaves a gap of 30 between rows. The unsigned subtraction cannot wrap, because i stays
        // below the size.
        button->GetGameObject().GetComponent<engine::RectTransform>()->anchoredPosition = {
            0.0f, 110.0f + 170.0f * static_cast<float>(choices.size() - 1 - i)};
        // Each handler captures its own copy of the index, since the loop variable moves on.
        const int index = static_cast<int>(i);
        joins->joins.push_back(button->OnClick.Join([chosen, dialogRef, index] {
            engine::GameObject* dialog = dialogRef.Get();
            // A second press before the destruction is carried out, on this button or another one,
            // ends here.
            if (dialog == nullptr || dialog->IsDestroyPending())
            {
                return;
            }
            // Requested before the callback, so the callback sees this dialog as closed and can
            // open another.
            engine::Destroy(dialog);
            if (*chosen)
            {
                auto callback = std::exchange(*chosen, nullptr);
                callback(index);
            }
        }));
    }
    _dialog = root;
}

bool LocalAdScreen::IsDialogOpen() const
{
    const engine::GameObject* dialog = _dialog.Get();
    return dialog != nullptr && !dialog->IsDestroyPending();
}
} // namespace services
