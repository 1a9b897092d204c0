/*
 * Builds interface objects in layers: the lowest helper creates an object with a rectangle, the
 * next ones add a canvas, an image or a text to it, and the upper ones combine these into placed
 * boxes, buttons and whole dialogs. The lower helpers set plain defaults, which the upper ones or
 * the caller then overwrite through the returned pointer. Touch handling follows this pattern:
 * images and texts start without it, and only the parts that need it turn it on.
 */
#include "content/InterfaceBuilders.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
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
    // The rectangle is added here, so the canvas, image and text builders all start from an object
    // that already has one.
    return object->AddComponent<engine::RectTransform>();
}

void Stretch(engine::RectTransform& rect)
{
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    // With the anchors on opposite corners, sizeDelta is the difference from the parent's size, so
    // zero means equal size. The anchored position is not reset: a rectangle moved earlier keeps
    // its offset.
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
    // Keeps decoration from taking touches meant for what lies beneath; callers that want them set
    // this back to true afterwards.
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

engine::RectTransform* Place(engine::RectTransform* rect, engine::Vector2 anchor, engine::Vector2 position,
                             engine::Vector2 size, engine::Vector2 pivot)
{
    // Both anchors meet in one point, so sizeDelta is the rectangle's own size and does not depend
    // on the parent's.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->pivot = pivot;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

engine::Image* Box(engine::World& world, std::string name, engine::GameObject* parent, engine::Color color,
                   engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size)
{
    engine::Image* image = MakeImage(world, std::move(name), parent, color);
    Place(image->GetRectTransform(), anchor, position, size);
    return image;
}

engine::Text* Label(engine::World& world, std::string name, engine::GameObject* parent, std::string text, int fontSize,
                    engine::Color color, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size)
{
    engine::Text* label = MakeText(world, std::move(name), parent, std::move(text), fontSize);
    label->color = color;
    Place(label->GetRectTransform(), anchor, position, size);
    return label;
}

engine::Button* MakeButton(engine::World& world, std::string name, engine::GameObject* parent, std::string caption,
                           engine::Color color, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                           int fontSize, engine::Text** captionOut)
{
    engine::Image* face = Box(world, std::move(name), parent, color, anchor, position, size);
    // Box leaves touches off, and the button needs them on its face. The caption keeps them off,
    // so a press on the text still reaches the face.
    face->raycastTarget = true;
    auto* button = face->GetGameObject().AddComponent<engine::Button>();
    // An empty caption without captionOut creates no text object. An empty caption with captionOut
    // creates an empty label for the caller to fill later. A captionOut that is not null is
    // therefore always written.
    if (!caption.empty() || captionOut != nullptr)
    {
        engine::Text* text = MakeText(world, "Caption", &face->GetGameObject(), std::move(caption), fontSize);
        Stretch(*text->GetRectTransform());
        if (captionOut != nullptr)
        {
            *captionOut = text;
        }
    }
    return button;
}

Dialog BuildDialog(engine::World& world, std::string name, int sortingOrder, engine::Vector2 size, std::string title)
{
    Dialog dialog;
    engine::Canvas* canvas = MakeCanvas(world, std::move(name), sortingOrder, nullptr);
    dialog.root = &canvas->GetGameObject();
    // The group sits on the root, above the backdrop and the card, so it covers the whole dialog.
    dialog.group = dialog.root->AddComponent<engine::CanvasGroup>();
    engine::Image* backdrop = MakeImage(world, "Backdrop", dialog.root, engine::Color::FromRgb(0x000000, 0.6f));
    backdrop->raycastTarget = true;
    Stretch(*backdrop->GetRectTransform());
    engine::Image* card = Box(world, "Content", dialog.root, LevelColours::Cream, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    // The card catches touches too, so one that lands between its controls stops there and not at
    // the backdrop.
    card->raycastTarget = true;
    dialog.content = card->GetRectTransform();
    // The widths follow the dialog's: a size.x of 900 gives a header of 860 and a title of 820. A
    // size.x of 80 or less would leave the title no width.
    engine::Image* header = Box(world, "Header", &card->GetGameObject(), LevelColours::Ink, {0.5f, 1.0f},
                                {0.0f, -80.0f}, {size.x - 40.0f, 130.0f});
    dialog.title = Label(world, "Title", &header->GetGameObject(), std::move(title), 60, LevelColours::GoldColour,
                         {0.5f, 0.5f}, {0.0f, 0.0f}, {size.x - 80.0f, 120.0f});
    return dialog;
}
} // namespace content
