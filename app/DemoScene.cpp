#include "app/DemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <cmath>
#include <string>

namespace app
{
namespace
{
using engine::Color;
using engine::GameObject;
using engine::Vector2;

struct Placement
{
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position;
    Vector2 size{100.0f, 100.0f};
};

GameObject* Element(engine::World& world, GameObject* parent, const std::string& name, const Placement& p)
{
    GameObject* object = world.CreateGameObject(name);
    object->GetTransform().SetParent(&parent->GetTransform(), false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->anchorMin = p.anchorMin;
    rect->anchorMax = p.anchorMax;
    rect->pivot = p.pivot;
    rect->anchoredPosition = p.position;
    rect->sizeDelta = p.size;
    return object;
}

engine::Image* Picture(engine::World& world, GameObject* parent, const std::string& name, const Placement& p,
                       Color color)
{
    auto* image = Element(world, parent, name, p)->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Text* Label(engine::World& world, GameObject* parent, const std::string& name, const Placement& p,
                    const std::string& text, int size,
                    engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter)
{
    auto* label = Element(world, parent, name, p)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = alignment;
    label->color = Color::White();
    label->raycastTarget = false;
    return label;
}

Placement Fill()
{
    return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}};
}

// Keeps the demo's interface moving: the completion bar fills, the gold count rises, a button pulses.
class DemoHud final : public engine::Component
{
  public:
    engine::Ref<engine::Image> completionFill;
    engine::Ref<engine::Text> completionLabel;
    engine::Ref<engine::Text> goldLabel;
    engine::Ref<engine::GameObject> pulsing;

    void Update() override
    {
        _time += engine::Time::DeltaTime();
        const float share = 0.35f + 0.3f * (0.5f + 0.5f * std::sin(_time * 0.8f));
        if (engine::Image* fill = completionFill.Get())
        {
            fill->SetFillAmount(share);
        }
        if (engine::Text* label = completionLabel.Get())
        {
            label->text = std::to_string(static_cast<int>(std::lround(share * 100.0f))) + "%";
        }
        if (engine::Text* gold = goldLabel.Get())
        {
            gold->text = std::to_string(1250 + static_cast<int>(_time * 20.0f));
        }
        if (GameObject* object = pulsing.Get())
        {
            const float scale = 1.0f + 0.05f * std::sin(_time * 5.0f);
            object->GetTransform().SetLocalScale({scale, scale, 1.0f});
        }
    }

  private:
    float _time = 0.0f;
};

void BuildInterface(engine::World& world)
{
    GameObject* canvasObject = world.CreateGameObject("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::CanvasScaler>();
    canvasObject->AddComponent<engine::Canvas>();
    auto* hud = canvasObject->AddComponent<DemoHud>();

    // Top bar: gold and level.
    engine::Image* top = Picture(world, canvasObject, "TopBar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 170}},
                                 Color::FromRgb(0x23304A, 0.92f));
    Picture(world, &top->GetGameObject(), "GoldIcon", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {80, 0}, {90, 90}},
            Color::FromRgb(0xF7C531));
    hud->goldLabel = engine::Ref<engine::Text>(Label(world, &top->GetGameObject(), "GoldText",
                                                     {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {145, 0}, {400, 100}}, "1250",
                                                     64, engine::TextAlignment::MiddleLeft));
    Label(world, &top->GetGameObject(), "LevelText", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {360, 100}},
          "Level <color=#F7C531>2</color>", 56, engine::TextAlignment::MiddleRight);

    // Completion bar under the top bar.
    engine::Image* barBack = Picture(world, canvasObject, "CompletionBar",
                                     {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -200}, {760, 64}}, Color::FromRgb(0x1C2333));
    engine::Image* fill = Picture(world, &barBack->GetGameObject(), "Fill", Fill(), Color::FromRgb(0x7DDB4A));
    fill->type = engine::ImageType::Filled;
    fill->raycastTarget = false;
    hud->completionFill = engine::Ref<engine::Image>(fill);
    hud->completionLabel =
        engine::Ref<engine::Text>(Label(world, &barBack->GetGameObject(), "Percent", Fill(), "50%", 40));

    // Bonus buttons down the right edge.
    const char* bonuses[] = {"x2", "x3", "+100", "Free"};
    for (int i = 0; i < 4; ++i)
    {
        engine::Image* button =
            Picture(world, canvasObject, std::string("Bonus") + bonuses[i],
                    {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, 420.0f - 170.0f * static_cast<float>(i)}, {140, 140}},
                    Color::FromRgb(i % 2 == 0 ? 0x8E5BE8 : 0x3AA7F0));
        button->GetGameObject().AddComponent<engine::Button>();
        Label(world, &button->GetGameObject(), "Label", Fill(), bonuses[i], 44);
    }

    // Wagon shelf: a translucent panel of small tiles, the bulk of the elements.
    GameObject* shelf = &Picture(world, canvasObject, "Shelf", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 180}, {560, 640}},
                                 Color::FromRgb(0x23304A, 0.75f))
                             ->GetGameObject();
    shelf->AddComponent<engine::CanvasGroup>()->SetAlpha(0.9f);
    const unsigned tileColours[] = {0xE8554E, 0xF29A2E, 0xF7C531, 0x7DDB4A, 0x3AA7F0, 0x8E5BE8};
    for (int row = 0; row < 14; ++row)
    {
        for (int column = 0; column < 12; ++column)
        {
            Picture(world, shelf, "Tile",
                    {{0, 1},
                     {0, 1},
                     {0, 1},
                     {14.0f + 45.0f * static_cast<float>(column), -14.0f - 44.0f * static_cast<float>(row)},
                     {38, 38}},
                    Color::FromRgb(tileColours[(row + column) % 6]))
                ->raycastTarget = false;
        }
    }

    // Settings: a toggle and a slider.
    engine::Image* toggleBack =
        Picture(world, canvasObject, "SoundToggle", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, -220}, {120, 64}},
                Color::FromRgb(0x1C2333));
    engine::Image* mark = Picture(world, &toggleBack->GetGameObject(), "Checkmark",
                                  {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-6, 0}, {52, 52}}, Color::FromRgb(0x7DDB4A));
    mark->raycastTarget = false;
    toggleBack->GetGameObject().AddComponent<engine::Toggle>()->graphic = engine::Ref<engine::Graphic>(mark);
    engine::Image* sliderBack =
        Picture(world, canvasObject, "MusicSlider", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {180, -220}, {400, 40}},
                Color::FromRgb(0x1C2333));
    engine::Image* sliderFill = Picture(world, &sliderBack->GetGameObject(), "Fill",
                                        {{0, 0}, {1, 1}, {0, 0.5f}, {}, {}}, Color::FromRgb(0x3AA7F0));
    sliderFill->raycastTarget = false;
    auto* slider = sliderBack->GetGameObject().AddComponent<engine::Slider>();
    slider->fillRect =
        engine::Ref<engine::RectTransform>(sliderFill->GetGameObject().GetComponent<engine::RectTransform>());
    slider->SetValue(0.6f);

    // Bottom panel: the two upgrade buttons, one of them too expensive.
    engine::Image* bottom = Picture(world, canvasObject, "BottomPanel", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 330}},
                                    Color::FromRgb(0x23304A, 0.92f));
    const struct
    {
        const char* name;
        const char* title;
        const char* price;
        unsigned colour;
        float x;
        bool affordable;
    } upgrades[] = {{"SpeedButton", "Speed", "150", 0x5BC236, 0.27f, true},
                    {"CapacityButton", "Capacity", "900", 0xF29A2E, 0.73f, false}};
    for (const auto& upgrade : upgrades)
    {
        engine::Image* button = Picture(world, &bottom->GetGameObject(), upgrade.name,
                                        {{upgrade.x, 0.5f}, {upgrade.x, 0.5f}, {0.5f, 0.5f}, {0, 10}, {440, 220}},
                                        Color::FromRgb(upgrade.colour));
        button->GetGameObject().AddComponent<engine::Button>()->SetInteractable(upgrade.affordable);
        Label(world, &button->GetGameObject(), "Title", {{0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {}, {}}, upgrade.title, 56);
        Label(world, &button->GetGameObject(), "Price", {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {}, {}}, upgrade.price, 48);
        if (upgrade.affordable)
        {
            hud->pulsing = engine::Ref<GameObject>(&button->GetGameObject());
        }
    }
}

void BuildDemo(engine::World& world)
{
    GameObject* cameraObject = world.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->GetTransform().SetPositionAndRotation({0.0f, 38.0f, -30.0f},
                                                        engine::Quaternion::Euler(52.0f, 0.0f, 0.0f));
    BuildInterface(world);
}
} // namespace

void RegisterDemoScene(engine::World& world)
{
    world.RegisterScene(0, "Demo", BuildDemo);
}
} // namespace app
