#pragma once
// The level scene's train: the locomotive with its movement and controller, the wagon chain, the resource wagon with
// its load, the gold wagon with its coin pile, and the template of every unit wagon.

#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace engine
{
class World;
}

namespace Velmora
{
class TrainController;
class UnitWagon;
} // namespace Velmora

namespace content
{
struct LevelTrain
{
    static constexpr float WagonSpacing = 1.5f;
    static constexpr float WagonLerp = 12.0f;
    static constexpr int MaxWagonCount = 10;

    // Builds the train in the world being loaded and returns the locomotive's controller.
    static Velmora::TrainController* Build(engine::World& world);
    // A unit wagon: a mining cart coloured by its level with the level number above it.
    [[nodiscard]] static engine::Template<Velmora::UnitWagon> UnitWagonTemplate();
    // One coin of the pile and the showers: a small gold disc.
    [[nodiscard]] static engine::Template<engine::Transform> CoinTemplate();
    // The body colour of each wagon level, from level 1 up (higher levels keep the last one).
    [[nodiscard]] static const std::vector<engine::MaterialPtr>& LevelMaterials();
};
} // namespace content
