#pragma once
// The launch scene's interface: the run's scene fader with its full-screen black image on the top canvas, and
// the loading screen (title, bar and percentage label) that opens the level to play.

namespace engine
{
class World;
}

namespace Velmora
{
class FadeManager;
class LoadingScreen;
} // namespace Velmora

namespace content
{
class LaunchInterface
{
  public:
    // The fade canvas draws above every other canvas of the game.
    static constexpr int FadeSortingOrder = 32767;
    static constexpr const char* Title = "Velmora Rails";

    // The fader's object holds its canvas and image, so all three survive the scene changes together. The image
    // starts transparent and lets touches through.
    static Velmora::FadeManager* BuildFader(engine::World& world);
    // A portrait loading screen on its own canvas; it goes with the launch scene.
    static Velmora::LoadingScreen* BuildLoadingScreen(engine::World& world);
};
} // namespace content
