#pragma once
// A small interface scene for the toolkit's tests: a 1080 x 1920 screen with an overlay canvas scaled from the
// same reference resolution, and helpers to hang rectangles with images under it.

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/world/World.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestWorld.h"

#include <string>

namespace ui_tests
{
struct UITestScene
{
    testing_support::TestWorld world;
    testing_support::ScriptedInput input{world};
    engine::Canvas* canvas = nullptr;

    UITestScene()
    {
        world->SetScreenSize(1080, 1920);
        canvas = MakeCanvas("Canvas", 0);
    }

    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder)
    {
        engine::GameObject* object = world->CreateGameObject(name);
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<engine::CanvasScaler>();
        auto* c = object->AddComponent<engine::Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }

    // A rectangle of the given size centred on `center` (canvas units from the parent's centre) with an image.
    engine::GameObject* Element(const std::string& name, engine::Vector2 center, engine::Vector2 size,
                                engine::GameObject* parent = nullptr)
    {
        engine::GameObject* object = world->CreateGameObject(name);
        object->GetTransform().SetParent(parent != nullptr ? &parent->GetTransform() : &canvas->GetTransform(), false);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->anchoredPosition = center;
        rect->sizeDelta = size;
        object->AddComponent<engine::Image>();
        return object;
    }

    // Screen point of a canvas point given from the screen's centre (scale 1 on this screen).
    static engine::Vector2 Screen(engine::Vector2 fromCenter) { return {540.0f + fromCenter.x, 960.0f + fromCenter.y}; }

    engine::UISystem& UI() { return world->UI(); }
};
} // namespace ui_tests
