/*
 * Drives sequences through a stepped TestWorld and checks where nested tweens land on the
 * timeline, when they read their start values and how loops replay them. Each test builds a
 * sequence by chained calls, advances the world by fixed frames and then reads transforms,
 * recorded marks or log counts. Building has to be finished before the first step, because a
 * sequence that has begun to play refuses additions. Handles are const throughout, since their
 * calls act on the tween they refer to and not on the handle.
 */
#include "engine/tween/Sequence.h"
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
using engine::Sequence;
using engine::Transform;
using engine::Tween;
using engine::Tweens;
using testing_support::TestWorld;

class SequenceTest : public ::testing::Test
{
  protected:
    // Notes "<name>@<game time>" when called.
    std::function<void()> Mark(std::string name)
    {
        // The clock is read when the callback runs, not when it is built. Adding 0.5 before the
        // cast rounds to the nearest hundredth, so a time of 0.4999 is still noted as 50. The
        // captured fixture must outlive the tween.
        return [this, name] {
            marks.push_back(name + "@" + std::to_string(static_cast<int>(world->GameTime() * 100.0 + 0.5)));
        };
    }
    Tween Delay(float seconds, std::string name)
    {
        return Tweens::DelayedCall(seconds, [] {}).OnComplete(Mark(std::move(name)));
    }

    TestWorld world;
    std::vector<std::string> marks;
};

TEST_F(SequenceTest, LayoutFollowsAppendJoinInsertIntervalAndCallback)
{
    // A 0-1, B joins A at 0 (ends 0.5), interval 1-1.5, callback at 1.5, C 1.5-2.5, D inserted 0.25-0.5,
    // E joins D at 0.25 with a delay of 0.5 (0.75-1).
    const Sequence sequence = Tweens::NewSequence()
                                  .Append(Delay(1.0f, "A"))
                                  .Join(Delay(0.5f, "B"))
                                  .AppendInterval(0.5f)
                                  .AppendCallback(Mark("callback"))
                                  .Append(Delay(1.0f, "C"))
                                  .Insert(0.25f, Delay(0.25f, "D"))
                                  .Join(Delay(0.25f, "E").SetDelay(0.5f))
                                  .OnComplete(Mark("sequence"));
    // Only the appended parts add up here: 1 + 0.5 + 1. B, D and E all end by 1 s, inside that
    // length.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    // Twelve frames reach 3 s, past the end at 2.5 s, so a callback that fired twice would show up
    // as an extra mark.
    world.Step(12, 0.25f);
    // Marks that share a time come in the order the tweens were added: B before D at 0.5 s, A
    // before E at 1 s. The sequence's own completion follows that of its last tween.
    const std::vector<std::string> expected = {"B@50",         "D@50",  "A@100",       "E@100",
                                               "callback@150", "C@250", "sequence@250"};
    EXPECT_EQ(marks, expected);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, NestedTweensReadStartValuesWhenThePlayheadReachesThem)
{
    // The coin's hop: up to 2 by 0.2 s, hold the peak, fall back from 0.4 s to 0.6 s.
    Transform& coin = world->CreateGameObject("Coin")->GetTransform();
    coin.SetPosition({0, 1, 0});
    int completions = 0;
    // All three MoveY tweens are created while y is 1, yet the fall must start from 3. The last
    // one is appended after the furthest end so far, 0.4 + 0.2 = 0.6 s, and not after the 0.4 s
    // MoveX that was appended before it.
    Tweens::NewSequence()
        .Append(Tweens::MoveX(coin, 4.0f, 0.4f).SetEase(Ease::Linear))
        .Join(Tweens::MoveY(coin, 3.0f, 0.2f).SetEase(Ease::OutQuad))
        .Insert(0.4f, Tweens::MoveY(coin, 1.0f, 0.2f).SetEase(Ease::InQuad))
        .Append(Tweens::MoveY(coin, 1.5f, 0.25f))
        .SetDelay(0.1f)
        .OnComplete([&] { ++completions; });
    world.Step(2, 0.05f); // inside the delay
    EXPECT_EQ(coin.Position().y, 1.0f);
    world.Step(2, 0.05f); // 0.1 s in
    EXPECT_NEAR(coin.Position().y, 1.0f + 2.0f * 0.75f, 1e-4f);
    EXPECT_NEAR(coin.Position().x, 1.0f, 1e-4f);
    world.Step(4, 0.05f); // 0.3 s: holding the peak
    EXPECT_NEAR(coin.Position().y, 3.0f, 1e-4f);
    world.Step(4, 0.05f); // 0.5 s: half-way down with in-quad
    EXPECT_NEAR(coin.Position().y, 3.0f - 2.0f * 0.25f, 1e-4f);
    EXPECT_NEAR(coin.Position().x, 4.0f, 1e-4f);
    world.Step(2, 0.05f); // 0.6 s
    EXPECT_NEAR(coin.Position().y, 1.0f, 1e-4f);
    // The 19 frames so far make 0.95 s: the 0.1 s delay plus the 0.85 s timeline.
    world.Step(5, 0.05f); // the bounce starts from the ground and ends at 0.85 s
    EXPECT_NEAR(coin.Position().y, 1.5f, 1e-4f);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, ALongFrameStillChainsNestedStartValues)
{
    engine::Transform& box = world->CreateGameObject("Box")->GetTransform();
    Tweens::NewSequence()
        .Append(Tweens::LocalScale(box, {1.2f, 0.8f, 1.2f}, 0.1f))
        .Append(Tweens::LocalScale(box, {0.9f, 1.1f, 0.9f}, 0.1f))
        .Append(Tweens::LocalScale(box, 1.0f, 0.1f).SetEase(Ease::Linear));
    // The single frame must run the skipped tweens to their ends in order, as each end is the next
    // start. The last one then goes from 0.9 to 1 and is at 0.95; had it read the scale at
    // creation, x would be 1 throughout.
    world.Step(1, 0.25f); // passes the first two and stops half-way through the last
    EXPECT_NEAR(box.LocalScale().x, 0.95f, 1e-4f);
    EXPECT_NEAR(box.LocalScale().y, 1.05f, 1e-4f);
}

TEST_F(SequenceTest, PopupOpeningJoinsFadeAndScale)
{
    engine::GameObject* popup = world->CreateGameObject("Popup");
    Transform& content = world->CreateGameObject("Content")->GetTransform();
    content.SetLocalScale({0, 0, 0});
    float alpha = 0.0f;
    bool unlocked = false;
    Tweens::NewSequence()
        .Append(Tweens::To(
                    popup, [&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.25f)
                    .SetEase(Ease::Linear))
        .Join(Tweens::LocalScale(content, 1.0f, 0.25f).SetEase(Ease::OutBack))
        .OnComplete([&] { unlocked = true; });
    world.Step(1, 0.125f);
    EXPECT_NEAR(alpha, 0.5f, 1e-5f);
    // OutBack is past 1 at its midpoint, about 1.088, so the scale must not be clamped to the
    // target on the way.
    EXPECT_NEAR(content.LocalScale().x, engine::EvaluateEase(Ease::OutBack, 0.5f), 1e-5f);
    EXPECT_FALSE(unlocked);
    world.Step(1, 0.125f);
    // Exact comparison: the last write is the end value itself, not an interpolation that comes
    // close to it.
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_EQ(content.LocalScale().x, 1.0f);
    EXPECT_TRUE(unlocked);
}

TEST_F(SequenceTest, LoopsReplayOrMirrorTheTimeline)
{
    // Restart at 1.25 s is 0.25 s into the second pass, half-way from 0 to 1, so 0.5; the first
    // tween must reuse its recorded start 0 instead of reading the 3 left by the first pass. Yoyo
    // at 1.25 s has the playhead back at 0.75 s, half-way between 1 and 3, so 2. At 2.5 s both
    // loops are over and yoyo rests at the start.
    struct Case
    {
        LoopType type;
        float time;
        float expected;
    };
    // 0 to 1 over 0.5 s, then 1 to 3 over 0.5 s, linear; two loops.
    const Case cases[] = {
        {LoopType::Restart, 1.25f, 0.5f}, {LoopType::Restart, 1.75f, 2.0f}, {LoopType::Yoyo, 1.25f, 2.0f},
        {LoopType::Yoyo, 1.75f, 0.5f},    {LoopType::Yoyo, 2.5f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " at " << c.time);
        TestWorld fresh;
        Transform& bar = fresh->CreateGameObject("Bar")->GetTransform();
        bar.SetLocalScale({0, 0, 0});
        Tweens::NewSequence()
            .Append(Tweens::LocalScale(bar, 1.0f, 0.5f).SetEase(Ease::Linear))
            .Append(Tweens::LocalScale(bar, 3.0f, 0.5f).SetEase(Ease::Linear))
            .SetLoops(2, c.type);
        // Adding 0.5 before the cast picks the nearest frame count, 10 for 1.25 s. A frame of
        // 0.125 is exact in binary, so the summed time does not drift.
        fresh.Step(static_cast<int>(c.time / 0.125f + 0.5f), 0.125f);
        EXPECT_NEAR(bar.LocalScale().x, c.expected, 1e-4f);
    }
}

TEST_F(SequenceTest, CannotBeChangedOnceItPlays)
{
    Transform& box = world->CreateGameObject("Box")->GetTransform();
    const Tween running = Tweens::LocalMoveX(box, 1.0f, 1.0f);
    const Sequence sequence = Tweens::NewSequence().Append(Tweens::LocalMoveY(box, 1.0f, 0.5f));
    world.Step(1, 0.1f);
    // The refused addition leaves the length at 0.5 s and does not take the tween over, so the z
    // move stays an independent tween and still reaches its target below.
    sequence.Append(Tweens::LocalMoveZ(box, 1.0f, 0.5f));
    EXPECT_EQ(world.Log().CountContaining("has started playing"), 1);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);

    // A tween that has already advanced cannot be given a place on a timeline. The refusal leaves
    // the new sequence empty, with length 0.
    const Sequence fresh = Tweens::NewSequence().Append(running);
    EXPECT_EQ(world.Log().CountContaining("has run"), 1);
    EXPECT_FLOAT_EQ(fresh.Duration(), 0.0f);
    fresh.Append(Tweens::NewSequence());
    EXPECT_EQ(world.Log().CountContaining("cannot hold a sequence"), 1);
    world.Step(10, 0.1f);
    EXPECT_NEAR(box.LocalPosition().x, 1.0f, 1e-6f); // the refused tween ran on its own
    EXPECT_NEAR(box.LocalPosition().z, 1.0f, 1e-6f);
}

TEST_F(SequenceTest, HandlesOfNestedTweensActOnTheSequence)
{
    Transform& box = world->CreateGameObject("Box")->GetTransform();
    const Tween first = Tweens::LocalMoveX(box, 1.0f, 0.5f);
    const Sequence sequence = Tweens::NewSequence().Append(first).Append(Tweens::LocalMoveY(box, 1.0f, 0.5f));
    first.SetDelay(1.0f).SetLoops(3); // its place on the timeline is fixed
    // One message for each refused setter, SetDelay and SetLoops. Had either been applied, the
    // length would no longer be 0.5 + 0.5.
    EXPECT_EQ(world.Log().CountContaining("before adding it to a sequence"), 2);
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    // At 0.7 s the playhead is inside the second tween, 0.2 s after the first one ended.
    world.Step(7, 0.1f);
    EXPECT_TRUE(first.IsActive()); // its own part is over, but the sequence runs on
    EXPECT_NEAR(box.LocalPosition().x, 1.0f, 1e-6f);
    // A nested tween has no play state of its own: pausing or killing it through its handle does
    // so to the whole sequence.
    first.Pause();
    EXPECT_FALSE(sequence.IsPlaying());
    first.Kill();
    EXPECT_FALSE(sequence.IsActive());
}
} // namespace
