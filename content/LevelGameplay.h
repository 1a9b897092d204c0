#pragma once
// The gameplay pieces of a level scene built in code: the rail and block templates the grid places, the coin of
// the coin showers, the game manager's settings, and the level completion bar on the heads-up canvas.

#include "engine/scene/Template.h"
#include "game/grid/ResourceTemplate.h"

namespace engine
{
class Transform;
class World;
} // namespace engine

namespace Velmora
{
class CompletionProgressBar;
class GameManager;
class RailEntity;
} // namespace Velmora

namespace content
{
struct LevelGameplay
{
    // The completion bar's place: centred under the top panel, in heads-up canvas units.
    static constexpr float CompletionBarWidth = 640.0f;
    static constexpr float CompletionBarHeight = 64.0f;
    static constexpr float CompletionBarGap = 24.0f;

    // A rail: trigger box tagged "Rail", an unscaled holder for the pieces lying on it, the model.
    [[nodiscard]] static engine::Template<Velmora::RailEntity> RailTemplate();
    // The block of ring `ring` out of `rings`, carrying the type id the level files write for that ring.
    [[nodiscard]] static Velmora::ResourceTemplate BlockTemplate(int ring, int rings);
    // One gold coin (not pooled).
    [[nodiscard]] static engine::Template<engine::Transform> CoinTemplate();

    // The game manager's scene settings: coin, sounds and the camera's target group.
    static void ConfigureGameManager(engine::World& world, Velmora::GameManager& gameManager);
    // The completion bar at the top centre of the heads-up canvas (a root canvas of its own when there is none).
    static Velmora::CompletionProgressBar* BuildCompletionBar(engine::World& world);
};
} // namespace content
