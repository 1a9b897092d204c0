#pragma once
// A scripted player for whole-level runs: it holds a finger on the screen to drive, lets go to stop in the wagon
// shop while it can pay for a wagon and the train has room, lets go to stop in the sell house when the load is
// full, taps the upgrade buttons when it can pay and no cheaper wagon waits, and confirms any dialog that opens.
// Every press goes through the interface's hit test. Call BeforeFrame ahead of each frame of the world.

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <string>

namespace engine
{
class Component;
class QueuedInputSource;
class World;
} // namespace engine

namespace Velmora
{
class SellHouse;
class TrainController;
class UpgradeHouse;
} // namespace Velmora

namespace testing_support
{
class ScriptedPlayer
{
  public:
    enum class Intent
    {
        Drive,
        BuyAtShop,
        SellAtHouse,
    };

    struct Stats
    {
        int goldEarned = 0;
        int wagonsBought = 0;
        int highestWagonLevel = 0;
        int speedUpgrades = 0;
        int capacityUpgrades = 0;
        int sales = 0;
        int dialogsConfirmed = 0;
    };

    // Where the driving finger holds: clear of every panel at any portrait size.
    static constexpr engine::Vector2 DrivePoint{300.0f, 820.0f};
    static constexpr engine::Vector2 LiftPoint{780.0f, 1000.0f};
    // Seconds it waits at a house for something to happen before it drives on.
    static constexpr float PatienceSeconds = 6.0f;

    // Installs its own input source on the world.
    explicit ScriptedPlayer(engine::World& world);
    // Uses an input source the caller installed.
    ScriptedPlayer(engine::World& world, std::shared_ptr<engine::QueuedInputSource> source);

    // Decides this frame's touches from what the scene shows.
    void BeforeFrame();

    // Whether it may tap the upgrade buttons (a test switches it off to keep gold for a step of its own).
    void SetUpgrading(bool upgrading) { _upgrading = upgrading; }

    [[nodiscard]] const Stats& GetStats() const { return _stats; }
    [[nodiscard]] Intent CurrentIntent() const { return _intent; }
    [[nodiscard]] bool IsHolding() const { return _holding; }
    // The level's next-level move has begun (or another scene has loaded since the player started).
    [[nodiscard]] bool LevelCompleted() const;

  private:
    void Track();
    [[nodiscard]] bool ConfirmOpenDialog();
    [[nodiscard]] bool TryUpgrade();
    void Drive(bool hold);
    void Tap(const engine::Component& control);
    [[nodiscard]] Intent ChooseIntent(const Velmora::TrainController& train) const;
    // True when the locomotive, braking now, would come to rest inside the house's trigger.
    [[nodiscard]] bool WouldStopInside(const engine::Component& house, const Velmora::TrainController& train) const;
    [[nodiscard]] static bool IsInside(const engine::Component& house, engine::Vector3 point, float margin);

    engine::World& _world;
    std::shared_ptr<engine::QueuedInputSource> _source;
    bool _holding = false;
    bool _upgrading = true;
    // A tap in flight: the finger went down last frame and comes up this one.
    bool _tapPending = false;
    engine::Vector2 _tapPoint;
    Intent _intent = Intent::Drive;
    // Real seconds spent stopped at the current house without a purchase or a sale.
    float _waited = 0.0f;
    // Set when it gave up on a house; cleared once the locomotive has left that house.
    bool _leaving = false;
    int _startScene = -1;

    engine::Ref<Velmora::UpgradeHouse> _shop;
    engine::Ref<Velmora::SellHouse> _sellHouse;

    // for the figures
    int _lastGold = -1;
    int _lastBought = -1;
    int _lastSpeedLevel = -1;
    int _lastCapacityLevel = -1;
    int _lastLoad = 0;
    Stats _stats;
};
} // namespace testing_support
