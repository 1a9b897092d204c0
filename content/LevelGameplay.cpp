/*
 * Supplies the grid and the game manager with what they place or play during a level, and builds
 * the completion bar. Each template function creates its materials once and captures them in the
 * build function, so objects from one template share them. Rails and blocks follow one pattern: a
 * box on the root, the visuals in a model object under it, and the entity added after both and
 * told which transform is its model. The bar is different: it is built at once, on the heads-up
 * canvas if that already exists.
 */
#include "content/LevelGameplay.h"

#include "content/InterfaceBuilders.h"
#include "content/LevelInterface.h"
#include "content/SceneBuilders.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Material.h"
#include "engine/render/TargetGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "game/economy/GameManager.h"
#include "game/grid/GridNames.h"
#include "game/grid/RailEntity.h"
#include "game/grid/ResourceEntity.h"
#include "game/interface/CompletionProgressBar.h"

#include <string>

namespace content
{
namespace
{
using engine::Color;
using engine::MaterialPtr;
using engine::MeshKind;
using engine::Vector3;

// Warm stone outside fading to cool ore toward the track.
Color RingColor(int ring, int rings)
{
    // Four rings give 0, 1/3, 2/3 and 1. A single ring would divide by zero, so it takes the outer
    // colour. The blend isn't clamped, so ring must stay between 0 and rings - 1 to keep the
    // colour between the two ends.
    const float t = rings > 1 ? static_cast<float>(ring) / static_cast<float>(rings - 1) : 0.0f;
    return Color::LerpUnclamped(Color::FromRgb(0xB08D6A), Color::FromRgb(0x6F8FAF), t);
}
} // namespace

engine::Template<Velmora::RailEntity> LevelGameplay::RailTemplate()
{
    const MaterialPtr sleeper = engine::Material::Create("Sleeper", SceneColours::DarkWood);
    const MaterialPtr steel = engine::Material::Create("Steel", SceneColours::Steel);
    return {"Rail", [sleeper, steel](engine::GameObject& root) {
                root.SetTag(Velmora::ObjectTag::Rail);
                AddBox(root, {0.6f, 0.6f, 0.6f}, true);
                engine::GameObject* model = Holder(root, "Model");
                // The bed's top is at -0.46 and the rails start at -0.47, so the rails sink 0.01
                // into it and don't appear to float.
                Part(*model, "Bed", MeshKind::Cube, sleeper, {0.0f, -0.5f, 0.0f}, {0.92f, 0.08f, 0.92f});
                Part(*model, "RailA", MeshKind::Cube, steel, {-0.22f, -0.44f, 0.0f}, {0.07f, 0.06f, 0.92f});
                Part(*model, "RailB", MeshKind::Cube, steel, {0.22f, -0.44f, 0.0f}, {0.07f, 0.06f, 0.92f});
                // Pieces keep their size under the holder: it stays at scale 1.
                engine::GameObject* pieces = Holder(root, "DroppedResources");
                auto* rail = root.AddComponent<Velmora::RailEntity>();
                rail->SetModel(&model->GetTransform());
                rail->SetDroppedResourcesParent(&pieces->GetTransform());
                return rail;
            }};
}

Velmora::ResourceTemplate LevelGameplay::BlockTemplate(int ring, int rings)
{
    // Ring 2 gives the type id "ore_2", while its object and material are called "Block_2". Only
    // the first is matched against level data, so a change to its form has to be made there too.
    const std::string id = "ore_" + std::to_string(ring);
    const MaterialPtr material = engine::Material::Create("Block_" + std::to_string(ring), RingColor(ring, rings));
    const engine::AudioClipPtr hitSound = engine::ClipLibrary::Get("hit");
    auto build = [id, material, hitSound](engine::GameObject& root) {
        AddBox(root, {1.0f, 1.0f, 1.0f}, true);
        // The model spans y from -0.5 to 0.3: it rests on the floor of the unit box and stays
        // below its top. The 0.86 width leaves 0.07 free on each side, so neighbouring blocks look
        // separate.
        engine::GameObject* model =
            Part(root, "Model", MeshKind::Cube, material, {0.0f, -0.1f, 0.0f}, {0.86f, 0.8f, 0.86f});
        auto* flash = root.AddComponent<engine::HighlightEffect>();
        flash->hitFlashColor = Color::White();
        flash->hitFlashIntensity = 0.8f;
        auto* block = root.AddComponent<Velmora::ResourceEntity>();
        block->_resourceTypeId = id;
        // The same for each ring: ring and rings affect only the id, the names and the colour.
        block->_resourceLevel = 1;
        block->_hitSFX = hitSound;
        block->_hitHighlight = flash;
        block->SetModel(&model->GetTransform());
        return block;
    };
    // The id is returned beside the template as well as written on each block, so the type can be
    // read without building a block first.
    return {engine::Template<Velmora::ResourceEntity>("Block_" + std::to_string(ring), build), id};
}

engine::Template<engine::Transform> LevelGameplay::CoinTemplate()
{
    const MaterialPtr gold = engine::Material::Create("Coin", Color::FromRgb(0xFFC83D));
    return {"Coin", [gold](engine::GameObject& root) {
                Part(root, "Disc", MeshKind::Cylinder, gold, {0.0f, 0.0f, 0.0f}, {0.32f, 0.05f, 0.32f});
                // The coin has no component of its own to return, so the template hands out the
                // bare transform for its user to move.
                return &root.GetTransform();
            }};
}

void LevelGameplay::ConfigureGameManager(engine::World& world, Velmora::GameManager& gameManager)
{
    gameManager._coinTemplate = CoinTemplate();
    gameManager._coinSFX = engine::ClipLibrary::Get("coin");
    gameManager._upgradeSFX = engine::ClipLibrary::Get("upgrade");
    // Looked up once, so the target group has to be in the world before this call; otherwise the
    // field is left with no group.
    gameManager.CameraTargetGroup = world.FindFirstObjectByType<engine::TargetGroup>();
}

Velmora::CompletionProgressBar* LevelGameplay::BuildCompletionBar(engine::World& world)
{
    engine::Canvas* hud = LevelInterface::HudCanvas(world);
    if (hud == nullptr)
    {
        hud = MakeCanvas(world, "CompletionCanvas", LevelInterface::HudSortingOrder, nullptr);
    }
    engine::RectTransform* bar = Element(world, "CompletionProgressBar", &hud->GetGameObject());
    bar->anchorMin = bar->anchorMax = {0.5f, 1.0f};
    bar->pivot = {0.5f, 1.0f};
    bar->anchoredPosition = {0.0f, -(LevelInterface::TopPanelHeight + CompletionBarGap)};
    bar->sizeDelta = {CompletionBarWidth, CompletionBarHeight};

    // A dark frame, the track inside it, the green fill over the track, the percentage on top.
    engine::Image* frame = MakeImage(world, "Frame", &bar->GetGameObject(), SceneColours::Slate);
    Stretch(*frame->GetRectTransform());
    engine::Image* track = MakeImage(world, "Track", &bar->GetGameObject(), Color::FromRgb(0x55606E));
    Stretch(*track->GetRectTransform());
    // On a stretched rectangle a negative size is an inset: 12 less each way leaves a border of 6,
    // so the 640 by 64 bar has a track of 628 by 52. The fill uses the same inset to cover the
    // track exactly.
    track->GetRectTransform()->sizeDelta = {-12.0f, -12.0f};
    engine::Image* fill = MakeImage(world, "Fill", &bar->GetGameObject(), Color::FromRgb(0x6BCB5A));
    Stretch(*fill->GetRectTransform());
    fill->GetRectTransform()->sizeDelta = {-12.0f, -12.0f};
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    // Starts empty, in step with the label's opening text, until the progress component changes
    // both.
    fill->SetFillAmount(0.0f);
    engine::Text* label = MakeText(world, "Percentage", &bar->GetGameObject(), "0,0%", 40);
    Stretch(*label->GetRectTransform());

    auto* progress = bar->GetGameObject().AddComponent<Velmora::CompletionProgressBar>();
    progress->_fillImage = fill;
    progress->_percantageText = label;
    return progress;
}
} // namespace content
