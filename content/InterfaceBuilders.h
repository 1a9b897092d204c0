#pragma once
// Small builders for interface elements, shared by the scenes: rectangles, canvases, images, labels, buttons and
// dialogs, and the colours the level's panels share.

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

#include <string>

namespace engine
{
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class World;
} // namespace engine

namespace content
{
// A rectangle under the parent (or a root when there is none).
engine::RectTransform* Element(engine::World& world, std::string name, engine::GameObject* parent);
// Makes the rectangle fill its parent.
void Stretch(engine::RectTransform& rect);
engine::Canvas* MakeCanvas(engine::World& world, std::string name, int sortingOrder, engine::GameObject* parent);
// An image that does not catch touches.
engine::Image* MakeImage(engine::World& world, std::string name, engine::GameObject* parent, engine::Color color);
// A centred white label that does not catch touches.
engine::Text* MakeText(engine::World& world, std::string name, engine::GameObject* parent, std::string text,
                       int fontSize);

// Anchors the rectangle at one point of its parent and gives it its pivot, position and size.
engine::RectTransform* Place(engine::RectTransform* rect, engine::Vector2 anchor, engine::Vector2 position,
                             engine::Vector2 size, engine::Vector2 pivot = {0.5f, 0.5f});
// A placed image that does not catch touches.
engine::Image* Box(engine::World& world, std::string name, engine::GameObject* parent, engine::Color color,
                   engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
// A placed label in the given colour.
engine::Text* Label(engine::World& world, std::string name, engine::GameObject* parent, std::string text, int fontSize,
                    engine::Color color, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
// A pressable face with a caption that fills it; the face catches the touches. An empty caption makes no label
// unless captionOut asks for it.
engine::Button* MakeButton(engine::World& world, std::string name, engine::GameObject* parent, std::string caption,
                           engine::Color color, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                           int fontSize, engine::Text** captionOut = nullptr);

// The level's dialogs: a canvas at the sorting order, a dimmed backdrop that catches touches, a card and a header
// with the title.
struct Dialog
{
    engine::GameObject* root = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::RectTransform* content = nullptr;
    engine::Text* title = nullptr;
};
// The card and header take their colours from LevelColours.
Dialog BuildDialog(engine::World& world, std::string name, int sortingOrder, engine::Vector2 size, std::string title);

// The colours the level's panels and its advert elements share.
namespace LevelColours
{
inline constexpr engine::Color PanelColour = engine::Color::FromRgb(0x16213A, 0.92f);
inline constexpr engine::Color PillColour = engine::Color::FromRgb(0x0E1628, 0.85f);
inline constexpr engine::Color GoldColour = engine::Color::FromRgb(0xFFC83D);
inline constexpr engine::Color Cream = engine::Color::FromRgb(0xFFF6E5);
inline constexpr engine::Color Ink = engine::Color::FromRgb(0x1D2438);
} // namespace LevelColours
} // namespace content
