#pragma once
// Finding interface elements by name and tapping them through the interface's hit test, as a finger would.

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/world/World.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestWorld.h"

#include <string_view>

namespace testing_support
{
// The first element with that name that is active in the hierarchy, or nullptr.
inline engine::RectTransform* FindElement(engine::World& world, std::string_view name)
{
    for (engine::RectTransform* rect : world.FindObjectsByType<engine::RectTransform>())
    {
        if (rect->GetGameObject().Name() == name && !rect->GetGameObject().IsDestroyPending())
        {
            return rect;
        }
    }
    return nullptr;
}

// Taps the centre of the named element (press, a frame, release, a frame); false when no such element is active.
inline bool TapElement(TestWorld& world, ScriptedInput& input, std::string_view name)
{
    world->UI().RefreshLayout();
    engine::RectTransform* rect = FindElement(world.World(), name);
    if (rect == nullptr)
    {
        return false;
    }
    input.Tap(world, rect->ScreenRect().Center());
    return true;
}
} // namespace testing_support
