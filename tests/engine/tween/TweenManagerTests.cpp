/*
 * Exercises the life of single tweens inside a stepped world: delay, start value, easing, loops,
 * pause, completion and the several ways to kill them. Tweens are created through the static
 * Tweens calls, advance when the world steps, and are observed through a written float, a
 * completion counter or the handle's IsActive and IsPlaying. Most tests step in tenths of a
 * second, so times are often passed by slight overshoot, and end values must still be exact. Many
 * step well past the end on purpose, to show that nothing fires late or twice.
 */
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using testing_support::TestWorld;

// A float the tests tween, with the getter and setter a component would give.
struct Value
{
    float value = 0.0f;
    // Tells a tween that has not written yet from one that wrote an unchanged value.
    int writes = 0;

    // Both lambdas hold this object's address, so it must not move or go out of scope while the
    // world can still step the tween.
    Tween To(float to, float duration, const engine::Object* target = nullptr)
    {
        return Tweens::To(
            target, [this] { return value; },
            [this](float v) {
                value = v;
                ++writes;
            },
            to, duration);
    }
};

class TweenManagerTest : public ::testing::Test
{
  protected:
    TestWorld world;
};

TEST_F(TweenManagerTest, StartValueIsReadWhenTheDelayEnds)
{
    Value v;
    v.To(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    world.Step(3, 0.1f);
    EXPECT_EQ(v.writes, 0);
    // Reading the start at creation would give 0 + 10 * 0.2 = 2 below; reading it at the end of
    // the delay gives 4 + 6 * 0.2 = 5.2.
    v.value = 4.0f;      // moved by the game during the delay
    world.Step(4, 0.1f); // 0.2 s past the delay
    EXPECT_NEAR(v.value, 4.0f + 6.0f * 0.2f, 1e-4f);
}

TEST_F(TweenManagerTest, DefaultEaseIsOutQuad)
{
    Value v;
    v.To(1.0f, 1.0f);
    world.Step(5, 0.1f);
    // OutQuad(0.5) = 1 - 0.5 * 0.5 = 0.75, where linear would give 0.5.
    EXPECT_NEAR(v.value, 0.75f, 1e-4f);
}

TEST_F(TweenManagerTest, CompletionRunsOnceAfterTheEndValue)
{
    Value v;
    std::vector<float> seenAtCompletion;
    v.To(3.0f, 0.25f).OnComplete([&] { seenAtCompletion.push_back(v.value); });
    world.Step(2, 0.1f);
    EXPECT_TRUE(seenAtCompletion.empty());
    // The third frame reaches 0.3 s and overshoots the 0.25 s length. Progress must stop at 1 and
    // the end value must be written before the callback, which therefore sees exactly 3.
    world.Step(1, 0.1f);
    ASSERT_EQ(seenAtCompletion.size(), 1u);
    EXPECT_EQ(seenAtCompletion[0], 3.0f);
    world.Step(5, 0.1f);
    EXPECT_EQ(seenAtCompletion.size(), 1u);
}

TEST_F(TweenManagerTest, ZeroLengthTweensAndCallsCompleteAtTheirFirstUpdate)
{
    Value v;
    int completions = 0;
    const Tween tween = v.To(5.0f, 0.0f).OnComplete([&] { ++completions; });
    const Tween call = Tweens::DelayedCall(0.0f, [&] { ++completions; });
    // Even with no length, nothing runs inside the creating call, so the caller can still chain
    // setters such as OnComplete.
    EXPECT_EQ(completions, 0);
    world.Step(1, 0.1f);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(v.value, 5.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(call.IsActive());
}

// A component whose update and routine note themselves, to place the tween phase in the frame.
class FramePhases final : public engine::Component
{
  public:
    explicit FramePhases(std::vector<std::string>* journal) : _journal(journal) {}
    // Started here, the routine runs to its first co_await and writes nothing until a later frame
    // resumes it.
    void Start() override { StartCoroutine(Loop()); }
    void Update() override { _journal->push_back("Update"); }

  private:
    engine::Routine Loop()
    {
        for (;;)
        {
            co_await engine::NextFrame{};
            _journal->push_back("Routine");
        }
    }
    // Borrowed from the test, which must keep the vector alive for as long as it steps the world.
    std::vector<std::string>* _journal;
};

TEST_F(TweenManagerTest, TweensRunAfterUpdatesAndBeforeRoutines)
{
    std::vector<std::string> journal;
    world->CreateGameObject("Phases")->AddComponent<FramePhases>(&journal);
    // This frame gets Start and the routine's first wait out of the way. Its entries are then
    // dropped so that one settled frame is compared.
    world.Step(1);
    journal.clear();
    Tweens::DelayedCall(0.0f, [&] { journal.push_back("Tween"); });
    world.Step(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Update", "Tween", "Routine"}));
}

TEST_F(TweenManagerTest, LaterCreatedTweenWritesLast)
{
    Value v;
    std::vector<int> order;
    Tweens::To(
        nullptr, [&] { return v.value; },
        [&](float x) {
            v.value = x;
            order.push_back(1);
        },
        10.0f, 1.0f)
        .SetEase(Ease::Linear);
    v.To(-10.0f, 1.0f).SetEase(Ease::Linear);
    // First frame: the first tween writes 1, and the second starts from that 1 and writes 1 - 11 *
    // 0.1 = -0.1. Second frame: the first writes 2, then the second writes 1 - 11 * 0.2 = -1.2,
    // which stays.
    world.Step(2, 0.1f);
    // The second read its start (1) after the first wrote in the first frame, and wrote after it since.
    EXPECT_NEAR(v.value, 1.0f - 11.0f * 0.2f, 1e-4f);
    // The earlier tween is not cancelled by the later one; it goes on writing each frame and is
    // overwritten.
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(TweenManagerTest, LoopsRestartOrMirror)
{
    struct Case
    {
        int loops;
        LoopType type;
        Ease ease;
        float time;
        float expected;
        bool active;
    };
    // A yoyo ends where its last pass leads: two loops finish at 0, three at 1. Yoyo at 1.25 s is
    // 0.25 s into the return, so the curve is read at 1 - 0.25 = 0.75. Easing the return afresh
    // would give 1 - OutQuad(0.25) = 0.5625 instead of 0.9375. A count of -1 repeats without end,
    // so those handles stay active after ten passes.
    const Case cases[] = {
        {2, LoopType::Restart, Ease::Linear, 1.5f, 0.5f, true},
        {2, LoopType::Restart, Ease::Linear, 2.5f, 1.0f, false},
        {2, LoopType::Yoyo, Ease::Linear, 1.25f, 0.75f, true},
        {2, LoopType::Yoyo, Ease::Linear, 2.5f, 0.0f, false},
        {3, LoopType::Yoyo, Ease::Linear, 3.5f, 1.0f, false},
        // the way back mirrors the way out: OutQuad(0.75) at 0.25 s into the return
        {2, LoopType::Yoyo, Ease::OutQuad, 1.25f, 0.9375f, true},
        {-1, LoopType::Yoyo, Ease::Linear, 10.5f, 0.5f, true},
        {-1, LoopType::Restart, Ease::Linear, 10.25f, 0.25f, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.loops << " loops at " << c.time);
        TestWorld fresh;
        Value v;
        const Tween tween = v.To(1.0f, 1.0f).SetEase(c.ease).SetLoops(c.loops, c.type);
        // Rounds to the nearest frame count, 5 for 1.25 s. Quarter-second frames add up exactly.
        fresh.Step(static_cast<int>(c.time / 0.25f + 0.5f), 0.25f);
        EXPECT_NEAR(v.value, c.expected, 1e-4f);
        EXPECT_EQ(tween.IsActive(), c.active);
    }
}

TEST_F(TweenManagerTest, RealTimeTweensRunWhileTheTimeScaleIsZero)
{
    world->SetTimeScale(0.0f);
    Value game;
    Value real;
    game.To(1.0f, 1.0f).SetEase(Ease::Linear);
    real.To(1.0f, 1.0f).SetEase(Ease::Linear).SetRealTime();
    int gameCalls = 0;
    int realCalls = 0;
    Tweens::DelayedCall(0.3f, [&] { ++gameCalls; });
    // The last argument puts the call on the real clock, as SetRealTime does for a tween.
    Tweens::DelayedCall(
        0.3f, [&] { ++realCalls; }, true);
    world.Step(5, 0.1f);
    EXPECT_EQ(game.value, 0.0f);
    EXPECT_NEAR(real.value, 0.5f, 1e-4f);
    EXPECT_EQ(gameCalls, 0);
    EXPECT_EQ(realCalls, 1);

    world->SetTimeScale(2.0f);
    world.Step(2, 0.1f);
    // Game time stood still until now, so the two frames at double speed give 2 * 0.1 * 2 = 0.4 s.
    // That is also enough to pass the 0.3 s of the waiting call.
    EXPECT_NEAR(game.value, 0.4f, 1e-4f);
    EXPECT_EQ(gameCalls, 1);
}

TEST_F(TweenManagerTest, KillLeavesValuesAndSkipsCompletion)
{
    Value v;
    int completions = 0;
    const Tween tween = v.To(1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    world.Step(3, 0.1f);
    tween.Kill();
    // Runs past the tween's original end, so a completion that was merely postponed would be
    // counted.
    world.Step(10, 0.1f);
    EXPECT_NEAR(v.value, 0.3f, 1e-4f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenManagerTest, KillWithCompleteJumpsToTheEnd)
{
    Value v;
    int completions = 0;
    const Tween tween = v.To(1.0f, 1.0f).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++completions; });
    world.Step(2, 0.1f);
    tween.Kill(true);
    // The jump has to take the loop count into account: with two yoyo loops the final value would
    // be 0.
    EXPECT_EQ(v.value, 1.0f); // three yoyo loops end at the far end
    EXPECT_EQ(completions, 1);
    // The handle is already finished, so a second completing kill must not run the callback again,
    // neither here nor in the next frame.
    tween.Kill(true);
    world.Step(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, StaleHandlesAreHarmless)
{
    Value first;
    const Tween stale = first.To(1.0f, 0.1f);
    world.Step(2, 0.1f);
    ASSERT_FALSE(stale.IsActive());

    // The next tween may reuse the slot; the old handle must not reach it.
    Value second;
    const Tween fresh = second.To(1.0f, 1.0f).SetEase(Ease::Linear);
    // Had any of these reached the new tween, it would show: the 5 s delay would hold second at 0,
    // and the callback would fail the test.
    stale.SetLoops(-1).SetDelay(5.0f).OnComplete([] { FAIL(); });
    stale.Kill();
    stale.Pause();
    world.Step(5, 0.1f);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_NEAR(second.value, 0.5f, 1e-4f);
    // A default-made handle refers to no tween and behaves like an expired one: inactive, with
    // calls on it ignored.
    EXPECT_FALSE(Tween{}.IsActive());
    Tween{}.Kill(true);
}

TEST_F(TweenManagerTest, PlayingCoversTheDelayAndStopsWhilePaused)
{
    Value v;
    const Tween tween = v.To(1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    world.Step(2, 0.1f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsPlaying());
    // Seven frames in all: 0.5 s of delay and 0.2 s of movement, so the pause falls in mid-tween.
    world.Step(5, 0.1f);
    tween.Pause();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    const float paused = v.value;
    world.Step(5, 0.1f);
    EXPECT_EQ(v.value, paused);
    // Resumes from the paused progress. About 0.8 s is left, well within the 20 frames.
    tween.Play();
    world.Step(20, 0.1f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(v.value, 1.0f);
}

TEST_F(TweenManagerTest, KillTweensOfATargetIncludesItsSequences)
{
    engine::GameObject* a = world->CreateGameObject("A");
    engine::GameObject* b = world->CreateGameObject("B");
    engine::Transform& ta = a->GetTransform();
    engine::Transform& tb = b->GetTransform();
    int completions = 0;
    const Tween scale = Tweens::LocalScale(ta, 2.0f, 1.0f).OnComplete([&] { ++completions; });
    const Tween move = Tweens::LocalMove(ta, {1, 2, 3}, 1.0f).OnComplete([&] { ++completions; });
    const Tween other = Tweens::LocalMove(tb, {5, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    const engine::Sequence sequence = Tweens::NewSequence()
                                          .Append(Tweens::LocalMoveY(tb, 1.0f, 0.5f))
                                          .Append(Tweens::LocalMoveX(ta, 7.0f, 0.5f))
                                          .OnComplete([&] { ++completions; });
    world.Step(2, 0.1f);

    // Counts scale, move and the sequence. The sequence counts once and dies whole, although just
    // its second tween targets this transform and the playhead, at 0.2 s, has not reached it.
    EXPECT_EQ(Tweens::Kill(ta), 3);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(completions, 0);
    // Tweens that have ended are not counted again.
    EXPECT_EQ(Tweens::Kill(ta), 0);

    // With completion: the end value is written, then the completion runs.
    EXPECT_EQ(Tweens::Kill(tb, true), 1);
    EXPECT_EQ(tb.LocalPosition().x, 5.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, KillByTargetTakesTheGivenTagNotTheTransform)
{
    engine::GameObject* object = world->CreateGameObject("Owner");
    Value speed;
    const Tween ramp = speed.To(1.0f, 1.0f, object);
    const Tween call = Tweens::DelayedCall(1.0f, [] {}).SetTarget(object);
    const Tween scale = Tweens::LocalScale(object->GetTransform(), 2.0f, 1.0f);
    // Matching goes by the exact tagged object: ramp and call carry the game object, while scale
    // carries its transform and is left running.
    EXPECT_EQ(Tweens::Kill(*object), 2);
    EXPECT_FALSE(ramp.IsActive());
    EXPECT_FALSE(call.IsActive());
    EXPECT_TRUE(scale.IsActive());
}

TEST_F(TweenManagerTest, KillAllStopsBothClocksWithoutCompletions)
{
    Value game;
    Value real;
    int completions = 0;
    game.To(1.0f, 1.0f).OnComplete([&] { ++completions; });
    real.To(1.0f, 1.0f).SetRealTime().OnComplete([&] { ++completions; });
    Tweens::DelayedCall(0.2f, [&] { ++completions; });
    Tweens::DelayedCall(
        0.2f, [&] { ++completions; }, true);
    Value nested;
    Tweens::NewSequence().Append(nested.To(1.0f, 0.5f)).AppendCallback([&] { ++completions; });
    // Brings the tweens into motion first, so the kill meets running ones and not just freshly
    // created ones.
    world.Step(1, 0.1f);
    const float gameAtKill = game.value;
    Tweens::KillAll();
    EXPECT_EQ(world->Tweens().ActiveCount(), 0);
    // Two more seconds exceed each length and delay above, so a survivor on either clock would
    // complete or move the value.
    world.Step(20, 0.1f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(game.value, gameAtKill);
}

TEST_F(TweenManagerTest, KillAllFromACompletionStopsTheRestOfTheFrame)
{
    Value later;
    int completions = 0;
    // Created first, so it is updated first. Its callback removes tweens while the manager is
    // still going through them, and the tween below, due in that same frame, must not get even one
    // write.
    Tweens::DelayedCall(0.1f, [&] {
        ++completions;
        Tweens::KillAll();
    });
    later.To(1.0f, 0.1f).OnComplete([&] { ++completions; });
    world.Step(2, 0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(later.writes, 0);
}

// A component that owns a float, as a speed ramp would.
class Speed final : public engine::Component
{
  public:
    float speed = 0.0f;
};

TEST_F(TweenManagerTest, DestroyedTargetsKillTheirTweensWithoutCompletion)
{
    engine::GameObject* object = world->CreateGameObject("Doomed");
    Speed* component = object->AddComponent<Speed>();
    engine::GameObject* keeper = world->CreateGameObject("Keeper");
    int completions = 0;
    int writesAfterDestroy = 0;
    bool destroyed = false;
    const Tween transformTween =
        Tweens::LocalMove(object->GetTransform(), {1, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    // The setter keeps a raw component pointer, so a write after the component is gone would touch
    // freed memory. Naming the component as target is what ties the tween to its lifetime.
    const Tween floatTween = Tweens::To(
                                 component, [component] { return component->speed; },
                                 [&, component](float v) {
                                     writesAfterDestroy += destroyed ? 1 : 0;
                                     component->speed = v;
                                 },
                                 5.0f, 1.0f)
                                 .OnComplete([&] { ++completions; });
    const Tween call = Tweens::DelayedCall(0.5f, [&] { ++completions; }).SetTarget(object);
    // The keeper's move alone would survive, but the second tween targets the doomed object, and
    // its loss ends the whole sequence.
    const engine::Sequence sequence = Tweens::NewSequence()
                                          .Append(Tweens::LocalMove(keeper->GetTransform(), {2, 0, 0}, 0.2f))
                                          .Append(Tweens::LocalScale(object->GetTransform(), 0.0f, 0.2f))
                                          .OnComplete([&] { ++completions; });
    const Tween survivor = Tweens::LocalScale(keeper->GetTransform(), 3.0f, 1.0f);
    world.Step(1, 0.1f);
    engine::Destroy(object);
    world.Step(1, 0.1f); // the object goes at this frame's flush
    // Set after the step, because writes earlier in the frame that removes the object are still
    // allowed.
    destroyed = true;
    world.Step(20, 0.1f);

    EXPECT_FALSE(transformTween.IsActive());
    EXPECT_FALSE(floatTween.IsActive());
    EXPECT_FALSE(call.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(writesAfterDestroy, 0);
    EXPECT_FALSE(survivor.IsActive()); // ran to its end
    EXPECT_EQ(keeper->GetTransform().LocalScale(), (engine::Vector3{3, 3, 3}));
}

TEST_F(TweenManagerTest, TweensMadeInACompletionStartNextFrame)
{
    // The label punch: up, then on completion back down.
    engine::Transform& label = world->CreateGameObject("Label")->GetTransform();
    // The callback refers to the label's transform by reference, which holds because the object
    // lives through the whole test.
    Tweens::LocalScale(label, 1.2f, 0.1f).SetEase(Ease::OutQuad).OnComplete([&] {
        Tweens::LocalScale(label, 1.0f, 0.1f).SetEase(Ease::InQuad);
    });
    world.Step(1, 0.1f);
    EXPECT_NEAR(label.LocalScale().x, 1.2f, 1e-5f);
    // Exactly one tween: the first is gone and the one made by its completion is waiting. Had the
    // new one also run in this 0.1 s frame, the label would already be back at 1.
    EXPECT_EQ(world->Tweens().ActiveCount(), 1);
    world.Step(1, 0.05f);
    // Half-way through its 0.1 s, InQuad(0.5) = 0.25, so the scale is 1.2 - 0.05 = 1.15.
    EXPECT_NEAR(label.LocalScale().x, 1.2f - 0.2f * 0.25f, 1e-4f);
    world.Step(1, 0.05f);
    EXPECT_NEAR(label.LocalScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(world->Tweens().ActiveCount(), 0);
}
} // namespace
