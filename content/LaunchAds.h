#pragma once
// The launch scene's advertising content: the persistent advert manager with its consent component, and the
// dormant debug panel, which a developer's switch wakes up.

namespace engine
{
class World;
}

namespace content
{
struct LaunchAds
{
    // The debug panel's canvas, above every scene's own interface.
    static constexpr int DebugPanelSortingOrder = 50;
    // What the debug panel's two gold buttons add.
    static constexpr int SmallGoldAmount = 100;
    static constexpr int LargeGoldAmount = 1000;

    static void BuildAdsManager(engine::World& world);
    static void BuildDebugPanel(engine::World& world);
    // Makes the debug panel show itself once the launch scene has loaded (it switches itself off as it wakes).
    static void EnableDebugPanel(engine::World& world);
};
} // namespace content
