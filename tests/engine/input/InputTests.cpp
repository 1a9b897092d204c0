/*
 * Checks how queued touch, mouse and key events turn into the state that engine::Input reports for
 * a frame. The tests queue events through a ScriptedInput, let world.Step take them in, and then
 * read phases, positions or keys. A table of scripts covers the phase sequences; separate tests
 * cover deltas, key presses, reads from a component's Update, a bad touch index and a change of
 * source.
 */
#include "engine/input/Input.h"
#include "engine/world/World.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;
using testing_support::ScriptedInput;
using testing_support::TestWorld;

// The switch has no default, so a compiler can warn when a new phase is not handled. The question
// mark is reached only by a value that matches no case.
std::string PhaseName(TouchPhase phase)
{
    switch (phase)
    {
    case TouchPhase::Began:
        return "Began";
    case TouchPhase::Moved:
        return "Moved";
    case TouchPhase::Stationary:
        return "Stationary";
    case TouchPhase::Ended:
        return "Ended";
    case TouchPhase::Cancelled:
        return "Cancelled";
    }
    return "?";
}

// "finger:phase" for every touch of the frame, by index; "-" for a frame without touches.
std::string Describe(const engine::Input& input)
{
    if (input.TouchCount() == 0)
    {
        return "-";
    }
    std::string text;
    // Touches are joined in the order the input lists them, so comparing the text also checks
    // their order.
    for (const engine::Touch& touch : input.Touches())
    {
        text += (text.empty() ? "" : " ") + std::to_string(touch.fingerId) + ":" + PhaseName(touch.phase);
    }
    return text;
}

// The two vectors run in parallel: entry i of the script is carried out, one frame is stepped, and
// the description of that frame must equal expected entry i.
struct PhaseCase
{
    const char* name;
    // What the script does before each frame; one entry per frame.
    std::vector<std::function<void(engine::QueuedInputSource&)>> beforeFrame;
    std::vector<std::string> expected;
};

using Q = engine::QueuedInputSource;

const std::vector<PhaseCase>& PhaseCases()
{
    // Events of one finger that would hide each other are spread over frames: a down and an up
    // queued together show as Began, then Ended a frame later.
    static const std::vector<PhaseCase> cases = {
        {"HoldMoveLift",
         {[](Q& q) {
              q.FingerDown(0, {10, 10});
          },
          [](Q&) {},
          [](Q& q) {
              q.FingerMove(0, {15, 10});
          },
          [](Q&) {}, [](Q& q) { q.FingerUp(0); }, [](Q&) {}},
         {"0:Began", "0:Stationary", "0:Moved", "0:Stationary", "0:Ended", "-"}},
        {"DownAndUpBetweenTwoFramesStillShowsBegan",
         {[](Q& q) {
              q.FingerDown(0, {10, 10});
              q.FingerUp(0);
          },
          [](Q&) {}, [](Q&) {}},
         {"0:Began", "0:Ended", "-"}},
        {"TwoTapsBetweenTwoFramesAreBothSeen",
         {[](Q& q) {
              // Two full taps queued at once need four frames, one for each Began and Ended,
              // although the script does nothing after the first.
              q.FingerDown(0, {1, 1});
              q.FingerUp(0);
              q.FingerDown(0, {2, 2});
              q.FingerUp(0);
          },
          [](Q&) {}, [](Q&) {}, [](Q&) {}, [](Q&) {}},
         {"0:Began", "0:Ended", "0:Began", "0:Ended", "-"}},
        {"MoveBackToTheSameSpotIsStationary",
         {[](Q& q) {
              q.FingerDown(0, {10, 10});
          },
          [](Q& q) {
              q.FingerMove(0, {20, 10});
              // The phase depends on the net change over the frame. Going from 10 to 20 and back
              // to 10 leaves no change, so the finger counts as stationary.
              q.FingerMove(0, {10, 10});
          }},
         {"0:Began", "0:Stationary"}},
        {"MouseButtonIsFingerZeroAndFocusLossCancels",
         {[](Q& q) {
              q.MouseButtonDown({5, 5});
          },
          [](Q& q) {
              // Motion matters here only because the button is held; the next case sends the same
              // motion without a press and gets no touch.
              q.MouseMotion({6, 5});
          },
          [](Q& q) { q.FocusLost(); }, [](Q&) {}},
         {"0:Began", "0:Moved", "0:Cancelled", "-"}},
        {"MouseWithoutAPressMakesNoTouch",
         {[](Q& q) {
              q.MouseMotion({6, 5});
          },
          [](Q& q) {
              // An up with no earlier down is ignored and does not produce an Ended touch.
              q.MouseButtonUp({6, 5});
          },
          [](Q& q) { q.FocusLost(); }},
         {"-", "-", "-"}},
        {"FingersKeepTheOrderTheyWentDownIn",
         {[](Q& q) {
              // The ids are not ascending on purpose: order follows the time of going down. Once 7
              // has ended, 3 moves to the front and the new finger 9 is placed behind it.
              q.FingerDown(7, {1, 1});
              q.FingerDown(3, {2, 2});
          },
          [](Q& q) { q.FingerUp(7); },
          [](Q& q) {
              q.FingerDown(9, {3, 3});
          }},
         {"7:Began 3:Began", "7:Ended 3:Stationary", "3:Stationary 9:Began"}},
        {"FocusLossCancelsEveryFingerDown",
         {[](Q& q) {
              q.FingerDown(0, {1, 1});
              q.FingerDown(1, {2, 2});
          },
          [](Q& q) { q.FocusLost(); }, [](Q&) {}},
         {"0:Began 1:Began", "0:Cancelled 1:Cancelled", "-"}},
        {"SecondDownOfAHeldFingerIsAMove",
         {[](Q& q) {
              q.FingerDown(0, {1, 1});
          },
          [](Q& q) {
              // The repeated down must not start a second touch. The finger moves from x 1 to 4
              // and keeps its identity.
              q.FingerDown(0, {4, 1});
          }},
         {"0:Began", "0:Moved"}},
    };
    return cases;
}

TEST(Input, PhasesFollowTheFingerFrameByFrame)
{
    for (const PhaseCase& c : PhaseCases())
    {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps a finger still held at the end of one script out of the
        // next.
        TestWorld world;
        ScriptedInput script(world);
        std::vector<std::string> seen;
        for (const auto& action : c.beforeFrame)
        {
            action(script.Source());
            world.Step();
            seen.push_back(Describe(world->GetInput()));
        }
        EXPECT_EQ(seen, c.expected);
    }
}

TEST(Input, PositionAndDeltaAreInPixelsPerFrame)
{
    TestWorld world;
    ScriptedInput script(world);
    script.Press(0, {100, 200});
    world.Step();
    EXPECT_EQ(world->GetInput().GetTouch(0).position, (Vector2{100, 200}));
    // A finger that has just landed has no earlier position, so its delta is zero.
    EXPECT_EQ(world->GetInput().GetTouch(0).deltaPosition, (Vector2{}));

    script.Move(0, {110, 190});
    script.Move(0, {130, 180});
    world.Step();
    const engine::Touch moved = world->GetInput().GetTouch(0);
    EXPECT_EQ(moved.position, (Vector2{130, 180}));
    // The delta spans the whole frame: 130 - 100 = 30 and 180 - 200 = -20. The point at 110, 190
    // in between leaves no trace.
    EXPECT_EQ(moved.deltaPosition, (Vector2{30, -20}));

    world.Step();
    // Without a new move the delta must go back to zero, or code that adds it up would keep
    // drifting.
    EXPECT_EQ(world->GetInput().GetTouch(0).deltaPosition, (Vector2{}));

    script.Release(0, {140, 180});
    world.Step();
    // The release brings its own position, which is reported together with Ended.
    EXPECT_EQ(world->GetInput().GetTouch(0).position, (Vector2{140, 180}));
    EXPECT_EQ(world->GetInput().GetTouch(0).phase, TouchPhase::Ended);
}

TEST(Input, KeyDownHoldsForTheFrameItWentDownInOnly)
{
    TestWorld world;
    ScriptedInput script(world);
    script.PressKey(KeyCode::H);
    world.Step();
    EXPECT_TRUE(world->GetInput().GetKeyDown(KeyCode::H));
    EXPECT_FALSE(world->GetInput().GetKeyDown(KeyCode::S));
    world.Step();
    // No new press was queued before this step, so the earlier one is no longer reported.
    EXPECT_FALSE(world->GetInput().GetKeyDown(KeyCode::H));
}

// Reads the input from its per-frame update, as game code does.
class TouchReader final : public engine::Component
{
  public:
    // Adds one entry to both lists per frame, so the same index in each refers to the same frame.
    void Update() override
    {
        const engine::Input& input = GetWorld().GetInput();
        keyS.push_back(input.GetKeyDown(KeyCode::S));
        phases.push_back(input.TouchCount() > 0 ? PhaseName(input.GetTouch(0).phase) : "-");
    }
    std::vector<bool> keyS;
    std::vector<std::string> phases;
};

TEST(Input, UpdatesSeeTheInputOfTheirOwnFrame)
{
    TestWorld world;
    ScriptedInput script(world);
    auto* reader = world->CreateGameObject("Reader")->AddComponent<TouchReader>();
    world.Step();
    script.Press(0, {1, 1});
    script.PressKey(KeyCode::S);
    world.Step();
    script.Release(0);
    world.Step();
    // Began appears in the very frame stepped after the press. This needs events to be taken in
    // before components update; otherwise each entry would come one frame late.
    EXPECT_EQ(reader->phases, (std::vector<std::string>{"-", "Began", "Ended"}));
    EXPECT_EQ(reader->keyS, (std::vector<bool>{false, true, false}));
}

TEST(Input, TouchIndexOutOfRangeLogsAndGivesNoFinger)
{
    TestWorld world;
    world.Step();
    const engine::Touch touch = world->GetInput().GetTouch(0);
    // A bad index gives a placeholder touch with finger id -1 and one log line, whereas FindTouch
    // answers with null.
    EXPECT_EQ(touch.fingerId, -1);
    EXPECT_EQ(world.Log().Count("Input: touch index 0 is out of range (0 touches)"), 1);
    EXPECT_EQ(world->GetInput().FindTouch(0), nullptr);
}

TEST(Input, ReplacingTheSourceCancelsTheOldFingers)
{
    TestWorld world;
    ScriptedInput first(world);
    first.Press(0, {1, 1});
    // Two frames take the finger past Began, so it is simply held when the source changes.
    world.Step(2);
    // Creating the second script replaces the world's source. The new source will not send an up
    // for the old finger, so without the cancel that finger would stay down.
    ScriptedInput second(world);
    world.Step();
    EXPECT_EQ(Describe(world->GetInput()), "0:Cancelled");
    world.Step();
    EXPECT_EQ(Describe(world->GetInput()), "-");
}
} // namespace
