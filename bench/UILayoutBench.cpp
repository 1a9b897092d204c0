// Frame cost of the interface layout: a mostly still overlay of several hundred rectangles with a few changing
// each frame, and world-space labels following moving objects, as a level's interface has them.
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/world/World.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr int Panels = 16;
constexpr int RowsPerPanel = 8;
constexpr int Labels = 20;

engine::RectTransform* Element(engine::World& world, engine::Transform& parent, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size)
{
    engine::GameObject* object = world.CreateGameObject("Element");
    object->GetTransform().SetParent(&parent, false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    object->AddComponent<engine::Image>();
    return rect;
}

struct InterfaceScene
{
    engine::World world;
    std::vector<engine::RectTransform*> changing;
    std::vector<engine::Transform*> movers;
    int rects = 0;

    InterfaceScene()
    {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        world.SetScreenSize(1080, 1920);
        world.RegisterScene(0, "Bench", [this](engine::World& w) { Build(w); });
        world.LoadScene(0);
        world.Frame(16667);
        world.Frame(16667);
    }
    ~InterfaceScene() { engine::Log::SetSink(nullptr); }

    void Build(engine::World& w)
    {
        engine::GameObject* cameraObject = w.CreateGameObject("Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>();
        cameraObject->GetTransform().SetPosition({0.0f, 8.0f, -12.0f});
        cameraObject->GetTransform().SetEulerAngles({30.0f, 0.0f, 0.0f});

        // The overlay: panels of rows, each row a background with an icon and a label.
        engine::GameObject* canvasObject = w.CreateGameObject("Hud");
        canvasObject->AddComponent<engine::RectTransform>();
        canvasObject->AddComponent<engine::CanvasScaler>();
        canvasObject->AddComponent<engine::Canvas>();
        for (int p = 0; p < Panels; ++p)
        {
            engine::RectTransform* panel =
                Element(w, canvasObject->GetTransform(), {0.25f + 0.5f * static_cast<float>(p % 2), 0.5f},
                        {0.0f, static_cast<float>(p / 2) * 200.0f - 700.0f}, {500.0f, 190.0f});
            ++rects;
            for (int r = 0; r < RowsPerPanel; ++r)
            {
                engine::RectTransform* row = Element(w, panel->GetTransform(), {0.5f, 1.0f},
                                                     {0.0f, -20.0f * static_cast<float>(r)}, {480.0f, 20.0f});
                Element(w, row->GetTransform(), {0.0f, 0.5f}, {12.0f, 0.0f}, {18.0f, 18.0f});
                engine::RectTransform* label =
                    Element(w, row->GetTransform(), {0.5f, 0.5f}, {20.0f, 0.0f}, {400.0f, 18.0f});
                label->GetGameObject().AddComponent<engine::Text>();
                rects += 3;
                if (r == 0 && p % 4 == 0)
                {
                    changing.push_back(label);
                }
            }
        }

        // World-space labels above objects that move every frame.
        for (int i = 0; i < Labels; ++i)
        {
            engine::GameObject* mover = w.CreateGameObject("Mover");
            mover->GetTransform().SetPosition({static_cast<float>(i) - 10.0f, 0.0f, 0.0f});
            movers.push_back(&mover->GetTransform());
            engine::GameObject* labelCanvas = w.CreateGameObject("Label");
            labelCanvas->GetTransform().SetParent(&mover->GetTransform(), false);
            labelCanvas->GetTransform().SetLocalPosition({0.0f, 0.75f, 0.0f});
            labelCanvas->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
            auto* rect = labelCanvas->AddComponent<engine::RectTransform>();
            rect->sizeDelta = {90.0f, 60.0f};
            labelCanvas->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
            for (int k = 0; k < 2; ++k)
            {
                engine::RectTransform* child =
                    Element(w, labelCanvas->GetTransform(), {0.5f, 0.5f}, {}, {90.0f, 60.0f});
                child->anchorMin = {0.0f, 0.0f};
                child->anchorMax = {1.0f, 1.0f};
                child->sizeDelta = {};
            }
            rects += 3;
        }
    }

    // What a level frame changes: a few rectangles of the overlay, and the objects under the labels.
    void Change(int frame)
    {
        const float wave = static_cast<float>(frame % 60);
        for (engine::RectTransform* rect : changing)
        {
            rect->anchoredPosition = {20.0f + wave, 0.0f};
        }
        for (engine::Transform* mover : movers)
        {
            mover->Translate({0.0f, 0.0f, 0.01f});
        }
    }
};

// One layout of a frame in which a few overlay rectangles and every label's object moved.
void BM_InterfaceLayoutChanging(benchmark::State& state)
{
    InterfaceScene scene;
    int frame = 0;
    for (auto _ : state)
    {
        scene.Change(++frame);
        scene.world.UI().RefreshLayout();
    }
    state.counters["rects"] = static_cast<double>(scene.rects);
}
BENCHMARK(BM_InterfaceLayoutChanging)->Unit(benchmark::kMicrosecond);

// One layout of a frame in which nothing moved.
void BM_InterfaceLayoutStill(benchmark::State& state)
{
    InterfaceScene scene;
    for (auto _ : state)
    {
        scene.world.UI().RefreshLayout();
    }
    state.counters["rects"] = static_cast<double>(scene.rects);
}
BENCHMARK(BM_InterfaceLayoutStill)->Unit(benchmark::kMicrosecond);

// A whole headless world frame over the same interface and changes (the layout runs in it where the frame has it).
void BM_InterfaceWorldFrame(benchmark::State& state)
{
    InterfaceScene scene;
    int frame = 0;
    for (auto _ : state)
    {
        scene.Change(++frame);
        scene.world.Frame(8333);
    }
    state.counters["rects"] = static_cast<double>(scene.rects);
}
BENCHMARK(BM_InterfaceWorldFrame)->Unit(benchmark::kMicrosecond);
} // namespace
