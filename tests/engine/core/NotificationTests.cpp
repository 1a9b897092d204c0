/*
 * Checks who is called when a notification is raised and when a join ends. Joining returns a
 * subscription that owns the join: it ends on Leave, on destruction or when another subscription
 * is assigned over it. Each raise works on the listeners as they were when it began, so changes
 * made by a callback show only in the next one. Either the notification or the subscription may be
 * destroyed first.
 */
#include "engine/core/Notification.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using testing_support::TestWorld;
using Lines = std::vector<std::string>;

TEST(Notification, RaiseCallsEveryCallbackInJoinOrderWithTheArguments)
{
    engine::Notification<int, const std::string&> changed;
    Lines calls;
    const auto first =
        changed.Join([&](int n, const std::string& s) { calls.push_back("1:" + std::to_string(n) + s); });
    const auto second =
        changed.Join([&](int n, const std::string& s) { calls.push_back("2:" + std::to_string(n) + s); });
    changed.Raise(7, "g");
    EXPECT_EQ(calls, (Lines{"1:7g", "2:7g"}));
    EXPECT_EQ(changed.ListenerCount(), 2u);
}

// What the first callback does during the first raise, and who is called in that raise and in the next.
enum class DuringRaise
{
    JoinNew,
    LeaveLater,
    LeaveItself,
    LeaveAndRejoin,
};

// One row of the table: the action callback "a" takes in the first raise, and the calls expected
// in that raise and the next.
struct SnapshotCase
{
    const char* name;
    DuringRaise action;
    Lines firstRaise;
    Lines secondRaise;
};

class NotificationSnapshot : public ::testing::TestWithParam<SnapshotCase>
{
};

TEST_P(NotificationSnapshot, JoinsAndLeavesDuringARaiseTakeEffectNextRaise)
{
    const SnapshotCase& c = GetParam();
    engine::Notification<> raised;
    Lines calls;
    // Declared ahead of the callbacks, which capture them by reference so that "a" can end its own
    // join or that of "b" while being called.
    engine::Subscription a;
    engine::Subscription b;
    engine::Subscription added;
    bool acted = false;
    a = raised.Join([&] {
        calls.push_back("a");
        // The action happens once only; otherwise JoinNew would join again and LeaveAndRejoin
        // would swap "b" again in the second raise.
        if (acted)
        {
            return;
        }
        acted = true;
        switch (c.action)
        {
        case DuringRaise::JoinNew:
            added = raised.Join([&] { calls.push_back("new"); });
            break;
        case DuringRaise::LeaveLater:
            b.Leave();
            break;
        case DuringRaise::LeaveItself:
            // Ends the very join whose callback is running at this moment.
            a.Leave();
            break;
        case DuringRaise::LeaveAndRejoin:
            b.Leave();
            // The old join has left and the new one is too late for this raise, yet "b" is still
            // called once from the listeners taken at the start.
            b = raised.Join([&] { calls.push_back("b again"); });
            break;
        }
    });
    b = raised.Join([&] { calls.push_back("b"); });

    raised.Raise();
    EXPECT_EQ(calls, c.firstRaise);
    calls.clear();
    raised.Raise();
    EXPECT_EQ(calls, c.secondRaise);
}

// The first raise gives "a", "b" in every row, whatever "a" does; only the second differs. The
// row's name becomes part of the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Actions, NotificationSnapshot,
    ::testing::Values(SnapshotCase{"JoinNew", DuringRaise::JoinNew, {"a", "b"}, {"a", "b", "new"}},
                      SnapshotCase{"LeaveLater", DuringRaise::LeaveLater, {"a", "b"}, {"a"}},
                      SnapshotCase{"LeaveItself", DuringRaise::LeaveItself, {"a", "b"}, {"b"}},
                      SnapshotCase{"LeaveAndRejoin", DuringRaise::LeaveAndRejoin, {"a", "b"}, {"a", "b again"}}),
    [](const ::testing::TestParamInfo<SnapshotCase>& testCase) { return std::string(testCase.param.name); });

TEST(Notification, LeavingTwiceOrWithoutJoiningDoesNothing)
{
    engine::Notification<> raised;
    int calls = 0;
    engine::Subscription kept = raised.Join([&] { ++calls; });
    engine::Subscription gone = raised.Join([&] { ++calls; });
    gone.Leave();
    // The second Leave must not disturb the join of kept, which is still called once below.
    gone.Leave();
    EXPECT_FALSE(gone.IsJoined());
    engine::Subscription never;
    never.Leave();
    raised.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(kept.IsJoined());
}

TEST(Notification, ASubscriptionLeavesWhenItEndsOrIsReplaced)
{
    engine::Notification<> raised;
    Lines calls;
    {
        const engine::Subscription scoped = raised.Join([&] { calls.push_back("scoped"); });
        raised.Raise();
    }
    engine::Subscription moved = raised.Join([&] { calls.push_back("first"); });
    // Assigning over a joined subscription ends its old join, so "first" is never called.
    moved = raised.Join([&] { calls.push_back("second"); });
    // Moving hands the join over without ending it, so one listener remains.
    engine::Subscription taken = std::move(moved);
    raised.Raise();
    EXPECT_EQ(calls, (Lines{"scoped", "second"}));
    EXPECT_EQ(raised.ListenerCount(), 1u);
}

TEST(Notification, EitherSideMayEndFirst)
{
    engine::Subscription outliving;
    {
        engine::Notification<> shortLived;
        outliving = shortLived.Join([] {});
    }
    outliving.Leave(); // the notification is gone: nothing to leave, nothing touched

    engine::Notification<> longLived;
    int calls = 0;
    {
        // Held only by this scope, so the callback is gone before the raise below.
        const engine::Subscription shortLived = longLived.Join([&] { ++calls; });
    }
    longLived.Raise();
    EXPECT_EQ(calls, 0);
}

// Joins a notification for as long as it lives, as a component's joins do.
class Listener final : public engine::Component
{
  public:
    explicit Listener(engine::Notification<int>& source, int* total)
        : _subscription(source.Join([total](int amount) { *total += amount; }))
    {
    }

  private:
    // Ends the join when the component is destroyed; no explicit Leave is needed.
    engine::Subscription _subscription;
};

TEST(Notification, AComponentsJoinEndsWithTheComponent)
{
    TestWorld world;
    engine::Notification<int> goldChanged;
    int total = 0;
    engine::GameObject* object = world->CreateGameObject("Listener");
    object->AddComponent<Listener>(goldChanged, &total);
    goldChanged.Raise(5);
    // Only marks the object: it is removed during the next step, so the raise that follows still
    // adds 5 and makes the total 10.
    engine::Destroy(object);
    goldChanged.Raise(5);
    EXPECT_EQ(total, 10) << "alive until the flush";
    world.Step();
    goldChanged.Raise(5);
    EXPECT_EQ(total, 10);
    EXPECT_EQ(goldChanged.ListenerCount(), 0u);
}
} // namespace
