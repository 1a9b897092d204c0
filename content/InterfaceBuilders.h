#pragma once
// Small builders for interface elements, shared by the scenes: rectangles, canvases, images and labels.

#include "engine/core/Color.h"

#include <string>

namespace engine
{
class Canvas;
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
} // namespace content
