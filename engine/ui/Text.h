#pragma once
// A text label of the interface. The string is kept exactly as set, rich-text tags (<color=#hex>, <b>)
// included; the drawing layer reads them.

#include "engine/ui/Graphic.h"

#include <string>

namespace engine
{
enum class TextAlignment
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text final : public Graphic
{
  public:
    std::string text;
    // Canvas units.
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;
};
} // namespace engine
