#pragma once
// The two houses inside the rail ring: the sell house and the wagon shop with its purchase bar and price label.

#include "engine/scene/Template.h"

namespace Velmora
{
class GridManager;
class SellHouse;
class UpgradeHouse;
} // namespace Velmora

namespace content
{
struct LevelHouses
{
    static constexpr float ContinuousSellInterval = 1.0f;
    static constexpr float BuyWagonTimeSecond = 1.5f;
    // Height of the shop's bar and price above the house.
    static constexpr float CanvasHeight = 1.2f;

    [[nodiscard]] static engine::Template<Velmora::SellHouse> SellHouseTemplate();
    [[nodiscard]] static engine::Template<Velmora::UpgradeHouse> UpgradeHouseTemplate();
    // Gives the grid manager both house templates.
    static void Configure(Velmora::GridManager& grid);
};
} // namespace content
