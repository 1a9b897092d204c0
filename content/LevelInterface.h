#pragma once
// The interface of a level scene, built in code: the tutorial layer, the heads-up panels, the three dialogs
// with their registry, and the scene's sound-effect player. Screen-space overlays laid out for 1080 x 1920.

namespace engine
{
class Canvas;
class World;
} // namespace engine

namespace Velmora
{
class TrainController;
class UIManager;
} // namespace Velmora

namespace content
{
struct LevelInterface
{
    // interface layers, bottom to top (the scene lies below them all)
    static constexpr int TutorialSortingOrder = 1;
    static constexpr int HudSortingOrder = 2;
    static constexpr int RaisedHandSortingOrder = 3;
    static constexpr int PopupSortingOrder = 10;

    // The object of the heads-up canvas (sorting 2), parent of the panels and of the completion bar.
    static constexpr const char* HudCanvasName = "HUDCanvas";
    // Reference units from the top edge taken by the top panel; what stands below it starts lower.
    static constexpr float TopPanelHeight = 190.0f;
    // Reference units from the bottom edge taken by the bottom panel and its banner placeholder.
    static constexpr float BottomPanelHeight = 470.0f;

    // The environment track's volume on the sound player's environment source.
    static constexpr float EnvironmentVolume = 0.5f;

    // Builds the whole interface of a level into the world being loaded; the tutorial locks this train.
    static Velmora::UIManager* Build(engine::World& world, Velmora::TrainController* train);
    // The heads-up canvas of the loaded level, or nullptr.
    [[nodiscard]] static engine::Canvas* HudCanvas(engine::World& world);
};
} // namespace content
