#include "content/InterfaceBuilders.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"

namespace content
{
// A rectangle under the parent (or a root when there is none).
engine::RectTransform* Element(engine::World& world, std::string name, engine::GameObject* parent)
{
    engine::GameObject* object = world.CreateGameObject(std::move(name));
    if (parent != nullptr)
    {
        object->GetTransform().SetParent(&parent->GetTransform(), false);
    }
    return object->AddComponent<engine::RectTransform>();
}

void Stretch(engine::RectTransform& rect)
{
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
}

engine::Canvas* MakeCanvas(engine::World& world, std::string name, int sortingOrder, engine::GameObject* parent)
{
    engine::GameObject& object = Element(world, std::move(name), parent)->GetGameObject();
    object.AddComponent<engine::CanvasScaler>();
    auto* canvas = object.AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

engine::Image* MakeImage(engine::World& world, std::string name, engine::GameObject* parent, engine::Color color)
{
    engine::GameObject& object = Element(world, std::move(name), parent)->GetGameObject();
    auto* image = object.AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

engine::Text* MakeText(engine::World& world, std::string name, engine::GameObject* parent, std::string text,
                       int fontSize)
{
    engine::GameObject& object = Element(world, std::move(name), parent)->GetGameObject();
    auto* label = object.AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->alignment = engine::TextAlignment::MiddleCenter;
    label->color = engine::Color::White();
    label->raycastTarget = false;
    return label;
}
} // namespace content
