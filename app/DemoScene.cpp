/*
 * Builds the demo scene in code: RegisterDemoScene hands BuildDemo to the world, and BuildDemo
 * makes the camera, then the 3D island, then the interface. Small helpers (Element, Picture,
 * Label, Mesh) create one object each, and the two large builders compose them. Two components
 * carry the motion afterwards: DemoHud animates interface elements and DemoMotion drives the
 * train, flashes and bars. The builders give these components Refs to the objects they move, and
 * each Update checks a Ref before using it, so an object that has gone is passed over.
 */
#include "app/DemoScene.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TargetGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/world/World.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace app
{
namespace
{
using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Where an element sits in its parent. The call sites fill this by position, as {anchorMin,
// anchorMax, pivot, position, size}, so reordering the fields would silently change the layouts.
// An axis whose anchors run from 0 to 1 is given size 0 here, as in the top bar's {0, 170}.
struct Placement
{
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position;
    Vector2 size{100.0f, 100.0f};
};

// Common base of Picture and Label: a named child with a RectTransform laid out from the
// placement. The caller adds whatever is to be drawn.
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
    // Labels sit on top of buttons, so they are taken out of raycasts and leave the pointer to the
    // graphic beneath.
    label->raycastTarget = false;
    return label;
}

// Covers the whole parent. The last pair of empty braces matters: leaving it out would bring in
// Placement's default size of 100 by 100.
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
        // Swings between 0.35 and 0.65, one cycle in about 7.9 seconds. At time 0 the sine is 0,
        // which gives 0.35 + 0.3 * 0.5 = 0.5, the same as the "50%" the label is built with.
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
            // Climbs by 20 a second from the 1250 that the label starts with; after 3 seconds it
            // reads 1310.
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

// Lays out the whole screen under one canvas. DemoHud is added to the canvas object first, so that
// its Refs can be filled in as the gold label, the completion bar and the pulsing button are made.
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
    // The step of 170 leaves 30 between buttons 140 high: their positions are 420, 250, 80 and
    // -90. The count here has to match the bonuses array.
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
    // Makes 14 * 12 = 168 tiles. The last column ends at 14 + 45 * 11 + 38 = 547 and the last row
    // at 14 + 44 * 13 + 38 = 624, inside the shelf's 560 by 640, so a larger grid needs a larger
    // shelf or smaller steps. Row plus column picks the colour, which gives diagonal stripes.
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
    // The pivot's x of 0 puts the fill's origin on its left edge, unlike the centred pivot that
    // Fill() would give.
    engine::Image* sliderFill = Picture(world, &sliderBack->GetGameObject(), "Fill",
                                        {{0, 0}, {1, 1}, {0, 0.5f}, {}, {}}, Color::FromRgb(0x3AA7F0));
    sliderFill->raycastTarget = false;
    auto* slider = sliderBack->GetGameObject().AddComponent<engine::Slider>();
    // The slider works on the fill's RectTransform, which Element put there, and not on its Image.
    // It is assigned before SetValue so that the slider already has its fill when the value
    // arrives.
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
        // DemoHud has room for one pulsing object. Speed is the one affordable row; with several,
        // the last would win.
        if (upgrade.affordable)
        {
            hud->pulsing = engine::Ref<GameObject>(&button->GetGameObject());
        }
    }
}

// The 3D part: a low-poly island of ground blocks with a rail ring, trees, resource blocks with bars above
// them, and a small train circling the ring under a camera rig.
constexpr int GroundSide = 62;
constexpr float RingRadius = 9.0f;
// On a circle of radius 9 this puts a sleeper about every 0.59 units.
constexpr int RailCount = 96;
constexpr int BlockCount = 36;

// Shared materials by colour, as an artist's palette would be.
class Palette
{
  public:
    // Looking up an unknown colour inserts an empty pointer, which is then filled, so each colour
    // gets its material once and later calls share it. The name holds the colour in decimal:
    // 0xFFFFFF becomes "Demo 16777215".
    engine::MaterialPtr Get(unsigned rgb)
    {
        auto& material = _materials[rgb];
        if (!material)
        {
            material = engine::Material::Create("Demo " + std::to_string(rgb), Color::FromRgb(rgb));
        }
        return material;
    }

  private:
    std::map<unsigned, engine::MaterialPtr> _materials;
};

// The position is local to the parent when there is one and in world space otherwise. The scale is
// local in both cases, so a part on a car is stretched by the car's own scale too.
GameObject* Mesh(engine::World& world, Palette& palette, const std::string& name, engine::MeshKind kind, unsigned rgb,
                 engine::Vector3 position, engine::Vector3 scale, GameObject* parent = nullptr)
{
    GameObject* object = world.CreateGameObject(name);
    if (parent != nullptr)
    {
        object->GetTransform().SetParent(&parent->GetTransform(), false);
        object->GetTransform().SetLocalPosition(position);
    }
    else
    {
        object->GetTransform().SetPosition(position);
    }
    object->GetTransform().SetLocalScale(scale);
    object->AddComponent<engine::MeshRenderer>(kind, palette.Get(rgb));
    return object;
}

// Ground height in steps of a quarter unit: a gentle island falling into water at the edges.
int GroundStep(int x, int z)
{
    // Distance is 0 at the centre and 1 at 31 units out, along an axis. At the centre the hills
    // term is 0, so the step is 3. It adds at most 1.8 either way, so from distance 1 outwards the
    // value is at most 3 - 5.5 + 1.8 = -0.7, and the floor makes that -1 or lower: the rim is
    // under water whatever the hills do.
    const float fx = static_cast<float>(x);
    const float fz = static_cast<float>(z);
    const float distance = std::sqrt(fx * fx + fz * fz) / (GroundSide * 0.5f);
    const float hills = std::sin(fx * 0.31f) * std::cos(fz * 0.27f) + 0.5f * std::sin((fx + fz) * 0.17f);
    return static_cast<int>(std::floor(3.0f - distance * 5.5f + hills * 1.2f));
}

// Keeps the 3D demo moving: the train runs round the ring, and every so often a block flashes and bursts.
class DemoMotion final : public engine::Component
{
  public:
    // In running order, the locomotive first: a car's index sets how far it trails.
    std::vector<engine::Ref<GameObject>> train;
    std::vector<engine::Ref<engine::HighlightEffect>> blocks;
    // Shares its index with blocks, with empty Refs for blocks that have no bar. It may be shorter
    // than blocks, so check the size before indexing.
    std::vector<engine::Ref<engine::Image>> bars;
    engine::Ref<engine::ParticleEffect> burst;

    void Update() override
    {
        _time += engine::Time::DeltaTime();
        for (std::size_t i = 0; i < train.size(); ++i)
        {
            GameObject* car = train[i].Get();
            if (car == nullptr)
            {
                continue;
            }
            // Each car trails the one before by 0.15 radians, which is 1.35 units at radius 9 and
            // leaves a 0.15 gap between cars 1.2 long. The lead car covers about 3.15 units a
            // second, a lap in roughly 18 seconds.
            const float angle = _time * 0.35f - static_cast<float>(i) * 0.15f;
            car->GetTransform().SetPositionAndRotation(
                {std::cos(angle) * RingRadius, 0.75f, std::sin(angle) * RingRadius},
                engine::Quaternion::Euler(0.0f, -angle * 57.29578f, 0.0f));
        }
        _nextFlash -= engine::Time::DeltaTime();
        if (_nextFlash <= 0.0f && !blocks.empty())
        {
            _nextFlash = 0.6f;
            // Takes the blocks in turn and starts over after the last. The counter moves on even
            // if the block has gone, so a lost block costs one beat and does not hold up the rest.
            const std::size_t index = _flashed++ % blocks.size();
            if (engine::HighlightEffect* block = blocks[index].Get())
            {
                block->PlayHitFlash();
                if (engine::ParticleEffect* effect = burst.Get())
                {
                    // One effect serves all the blocks, so it is moved before it plays. The blocks
                    // are 1 unit high, which puts the burst 0.1 above the top face.
                    effect->GetTransform().SetPosition(block->GetTransform().Position() +
                                                       engine::Vector3{0.0f, 0.6f, 0.0f});
                    effect->Play();
                }
            }
            if (index < bars.size())
            {
                if (engine::Image* bar = bars[index].Get())
                {
                    // A bar built at 0.9 goes to 0.7, 0.5, 0.3 and 0.1 over four hits and then
                    // stays at 0.1.
                    bar->SetFillAmount(std::max(0.1f, bar->FillAmount() - 0.2f));
                }
            }
        }
    }

  private:
    float _time = 0.0f;
    float _nextFlash = 0.2f;
    std::size_t _flashed = 0;
};

// Builds everything in 3D and finishes by aiming the rig on the given camera object. DemoMotion is
// made early because the blocks, bars, cars and burst are handed to it as they are created.
void BuildWorld(engine::World& world, GameObject* cameraObject)
{
    Palette palette;
    GameObject* root = world.CreateGameObject("Demo");
    auto* motion = root->AddComponent<DemoMotion>();

    // Ground: one block per cell, coloured by height (water, sand, two greens in a checker, hills).
    for (int z = -GroundSide / 2; z < GroundSide / 2; ++z)
    {
        for (int x = -GroundSide / 2; x < GroundSide / 2; ++x)
        {
            // Steps below -1 all look like the same water, so they are folded into -1, which no
            // colour case matches and which keeps the blue set below.
            const int step = std::clamp(GroundStep(x, z), -1, 4);
            // True for cells whose centre is strictly less than 1 unit from the ring: (9, 3) is
            // 9.49 out and counts, while (8, 0) and (10, 0) do not.
            const bool onRing = std::fabs(std::sqrt(static_cast<float>(x * x + z * z)) - RingRadius) < 1.0f;
            unsigned colour = 0x4FA3E0;
            if (step == 0)
            {
                colour = 0xEAD9A0;
            }
            else if (step >= 1 && step <= 2)
            {
                colour = (x + z) % 2 == 0 ? 0x7CC35A : 0x72B852;
            }
            else if (step > 2)
            {
                colour = 0x5E9E46;
            }
            // Ring cells are levelled to 0.25 whatever the terrain, because the sleepers and the
            // train run at fixed heights: a sleeper centred at 0.3 and 0.1 thick rests exactly on
            // this. Water is raised to 0, level with the sand.
            const float top = onRing ? 0.25f : static_cast<float>(std::max(step, 0)) * 0.25f;
            // Cubes are placed by their centre, so half a unit comes off to bring the top face to
            // the wanted height.
            Mesh(world, palette, "Ground", engine::MeshKind::Cube, onRing ? 0xC9B28A : colour,
                 {static_cast<float>(x), top - 0.5f, static_cast<float>(z)}, {1.0f, 1.0f, 1.0f});
        }
    }

    // The rail ring: sleepers round the circle.
    for (int i = 0; i < RailCount; ++i)
    {
        const float angle = static_cast<float>(i) / RailCount * 6.2831853f;
        GameObject* sleeper =
            Mesh(world, palette, "Rail", engine::MeshKind::Cube, 0x6B4A32,
                 {std::cos(angle) * RingRadius, 0.3f, std::sin(angle) * RingRadius}, {1.1f, 0.1f, 0.22f});
        sleeper->GetTransform().SetRotation(engine::Quaternion::Euler(0.0f, -angle * 57.29578f + 90.0f, 0.0f));
    }

    // Resource blocks inside the ring, each with a bar and a label above it on a world-space canvas.
    const unsigned blockColours[] = {0x9AA5B1, 0xC97B4A, 0x4FB3A9};
    for (int i = 0; i < BlockCount; ++i)
    {
        const int column = i % 6;
        const int row = i / 6;
        // The 6 by 6 grid runs from -4 to 4 on both axes. With a half width of 0.55 its outermost
        // corner is about 6.4 from the centre, clear of the ring's inner edge at 8.
        const engine::Vector3 position{static_cast<float>(column) * 1.6f - 4.0f, 0.75f,
                                       static_cast<float>(row) * 1.6f - 4.0f};
        GameObject* block =
            Mesh(world, palette, "Resource", engine::MeshKind::Cube, blockColours[i % 3], position, {1.1f, 1.0f, 1.1f});
        auto* highlight = block->AddComponent<engine::HighlightEffect>();
        highlight->hitFlashColor = Color{2.4f, 2.4f, 2.4f, 1.0f};
        highlight->outlineEnabled = i == 14;
        highlight->outlineColor = Color::FromRgb(0xFFE14D);
        highlight->outlineWidth = 0.08f;
        // Added for each block, with or without a bar, so that the position in this list equals i.
        motion->blocks.emplace_back(highlight);
        // Rows 1, 3 and 5 with columns 0, 2 and 4 give nine bars, at indices 6, 8, 10, 18, 20, 22,
        // 30, 32 and 34.
        if (row % 2 == 1 && column % 2 == 0)
        {
            GameObject* canvasObject = world.CreateGameObject("BlockCanvas");
            canvasObject->GetTransform().SetPosition(position + engine::Vector3{0.0f, 1.3f, 0.0f});
            // Shrinks the canvas's 150 by 40 to 1.5 by 0.4 world units, a little wider than the
            // block below it.
            canvasObject->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
            auto* rect = canvasObject->AddComponent<engine::RectTransform>();
            rect->sizeDelta = {150.0f, 40.0f};
            canvasObject->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
            Picture(world, canvasObject, "Back", Fill(), Color::FromRgb(0x1C2333));
            engine::Image* bar = Picture(world, canvasObject, "Fill", Fill(), Color::FromRgb(0xE8554E));
            bar->type = engine::ImageType::Filled;
            bar->SetFillAmount(0.9f);
            // Grows the list just far enough for this index and leaves empty Refs in the gaps:
            // after i = 8 it has nine entries, with bars at 6 and 8. Since i rises, earlier bars
            // are kept.
            motion->bars.resize(static_cast<std::size_t>(i) + 1);
            motion->bars[static_cast<std::size_t>(i)] = engine::Ref<engine::Image>(bar);
            Label(world, canvasObject, "Hp", Fill(), std::to_string(60 + i), 28);
        }
    }

    // Trees on the green, trunk and crown.
    int trees = 0;
    for (int z = -GroundSide / 2 + 2; z < GroundSide / 2 - 2 && trees < 160; z += 3)
    {
        for (int x = -GroundSide / 2 + 2; x < GroundSide / 2 - 2 && trees < 160; x += 3)
        {
            const int step = GroundStep(x, z);
            const float radius = std::sqrt(static_cast<float>(x * x + z * z));
            // Leaves out water and sand, keeps trees one unit clear of the flattened ring, and
            // thins the rest to one grid point in five by a fixed pattern, so each run plants the
            // same trees.
            if (step < 1 || radius < RingRadius + 2.0f || (x * 7 + z * 13) % 5 != 0)
            {
                continue;
            }
            // Has to agree with the top worked out for the ground block at the same x and z, or
            // the trees would float or sink.
            const float ground = static_cast<float>(std::min(step, 4)) * 0.25f;
            Mesh(world, palette, "Trunk", engine::MeshKind::Cylinder, 0x8A5A3B,
                 {static_cast<float>(x), ground + 0.3f, static_cast<float>(z)}, {0.25f, 0.6f, 0.25f});
            Mesh(world, palette, "Crown", engine::MeshKind::Cone, (x + z) % 2 == 0 ? 0x3F8F3A : 0x4C9E3F,
                 {static_cast<float>(x), ground + 1.2f, static_cast<float>(z)}, {1.0f, 1.4f, 1.0f});
            ++trees;
        }
    }

    // The train: a locomotive with a cab and a chimney, then wagons.
    auto* group = root->AddComponent<engine::TargetGroup>();
    const unsigned carColours[] = {0xE8554E, 0xF7C531, 0x3AA7F0, 0x8E5BE8, 0x7DDB4A};
    for (int i = 0; i < 5; ++i)
    {
        // All cars start on the same spot; DemoMotion spreads them along the ring at its first
        // Update.
        GameObject* car = Mesh(world, palette, i == 0 ? "Locomotive" : "Wagon", engine::MeshKind::Cube, carColours[i],
                               {RingRadius, 0.75f, 0.0f}, {0.8f, 0.7f, 1.2f});
        motion->train.emplace_back(car);
        if (i == 0)
        {
            Mesh(world, palette, "Cab", engine::MeshKind::Wedge, 0xFFFFFF, {0.0f, 0.85f, -0.2f}, {1.0f, 0.6f, 0.5f},
                 car);
            GameObject* chimney = Mesh(world, palette, "Chimney", engine::MeshKind::Cylinder, 0x30343C,
                                       {0.0f, 0.8f, 0.3f}, {0.3f, 0.5f, 0.3f}, car);
            auto* smoke = chimney->AddComponent<engine::ParticleEffect>();
            smoke->looping = true;
            // No opening burst: smoke comes from the steady rate alone, about 20 puffs alive at a
            // time (14 a second for 1.4 seconds).
            smoke->burstCount = 0;
            smoke->emissionRate = 14.0f;
            smoke->startSpeed = 1.2f;
            smoke->gravity = -0.6f;
            smoke->startSize = 0.35f;
            smoke->startLifetime = 1.4f;
            smoke->coneAngle = 20.0f;
            smoke->startColor = Color{0.95f, 0.95f, 0.95f, 0.9f};
            smoke->endColor = Color{0.8f, 0.8f, 0.85f, 0.0f};
            group->AddMember(&car->GetTransform(), 1.0f, 4.0f);
        }
    }
    // Besides the moving locomotive the group holds the demo's root, which nothing here moves,
    // with twice the locomotive's first figure.
    group->AddMember(&root->GetTransform(), 2.0f, RingRadius + 2.0f);

    GameObject* burstObject = world.CreateGameObject("HitBurst");
    auto* burst = burstObject->AddComponent<engine::ParticleEffect>();
    // The burst stays quiet until DemoMotion has put it over a block and calls Play.
    burst->playOnActivation = false;
    burst->burstCount = 18;
    burst->startColor = Color::FromRgb(0xF7C531);
    burst->endColor = Color{1.0f, 0.6f, 0.2f, 0.0f};
    burst->startSize = 0.22f;
    motion->burst = engine::Ref<engine::ParticleEffect>(burst);

    auto* rig = cameraObject->AddComponent<engine::CameraRig>();
    rig->angles = {55.0f, 0.0f, 0.0f};
    rig->minDistance = 18.0f;
    rig->damping = 0.3f;
    rig->SetTargetGroup(group);
    // Comes last, when the group has its members and the rig its angles, distance and damping.
    rig->Snap();
}

void BuildDemo(engine::World& world)
{
    // Made before the world because BuildWorld attaches the camera rig to it.
    GameObject* cameraObject = world.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = Color::FromRgb(0x9FD8F0);
    BuildWorld(world, cameraObject);
    BuildInterface(world);
}
} // namespace

void RegisterDemoScene(engine::World& world)
{
    world.RegisterScene(0, "Demo", BuildDemo);
}
} // namespace app
