/*
 * Checks the registration that Singleton keeps for each class: who gets it, how a duplicate is
 * turned away and when it is cleared. Components wake as they are added to an object in a running
 * world, so the first one added registers at once and a later one is rejected. Clearing follows
 * destruction, which waits for the end of the frame, so the tests step the world between the two.
 */
#include "game/foundation/Singleton.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
class FirstManager : public Velmora::Singleton<FirstManager>
{
  public:
    void Awake() override
    {
        // The base call does the registering, so it has to come first; only afterwards does
        // comparing Instance() with this tell an accepted component from a rejected one.
        Singleton<FirstManager>::Awake();
        acceptedAtWake = Instance() == this;
    }
    bool acceptedAtWake = false;
};

class SecondManager : public Velmora::Singleton<SecondManager>
{
};

// Gives the duplicate's object a second component, so it is more than a bare carrier of the
// manager when it is removed.
struct Marker : engine::Component
{
};

using testing_support::TestWorld;

TEST(Singleton, FirstToWakeRegistersAndDuplicateRemovesItsWholeObject)
{
    TestWorld world;
    auto* first = world->CreateGameObject("First")->AddComponent<FirstManager>();
    engine::GameObject* duplicateObject = world->CreateGameObject("Duplicate");
    duplicateObject->AddComponent<Marker>();
    auto* duplicate = duplicateObject->AddComponent<FirstManager>();
    const engine::Ref<engine::GameObject> duplicateRef(duplicateObject);

    EXPECT_TRUE(first->acceptedAtWake);
    EXPECT_FALSE(duplicate->acceptedAtWake);
    EXPECT_EQ(FirstManager::Instance(), first);
    EXPECT_EQ(world.Log().Count("Trying to create a second instance of FirstManager"), 1);
    EXPECT_EQ(world.Log().CountAt(engine::LogLevel::Warning), 1);
    // Removal is deferred to the end of the frame, and the rejected duplicate's destroy keeps the registration.
    EXPECT_TRUE(duplicateRef.IsAlive());
    world.Step();
    EXPECT_FALSE(duplicateRef.IsAlive());
    EXPECT_EQ(FirstManager::Instance(), first);
    EXPECT_TRUE(FirstManager::InstanceExists());
}

// Two classes waking in one world must not be taken for duplicates, hence the empty log.
TEST(Singleton, RegistrationsOfDifferentClassesAreIndependent)
{
    TestWorld world;
    auto* first = world->CreateGameObject("First")->AddComponent<FirstManager>();
    auto* second = world->CreateGameObject("Second")->AddComponent<SecondManager>();
    EXPECT_EQ(FirstManager::Instance(), first);
    EXPECT_EQ(SecondManager::Instance(), second);
    EXPECT_TRUE(world.Log().Lines().empty());
}

TEST(Singleton, DestroyClearsAndTheNextComponentRegistersWithoutWarning)
{
    TestWorld world;
    engine::GameObject* object = world->CreateGameObject("First");
    object->AddComponent<FirstManager>();
    engine::Destroy(object);
    world.Step();
    EXPECT_FALSE(FirstManager::InstanceExists());
    EXPECT_EQ(FirstManager::Instance(), nullptr);

    // A registration left over from the destroyed manager would make this one a duplicate and log
    // a warning.
    auto* next = world->CreateGameObject("Next")->AddComponent<FirstManager>();
    EXPECT_EQ(FirstManager::Instance(), next);
    EXPECT_TRUE(world.Log().Lines().empty());
}

TEST(Singleton, TryGetInstanceReportsLiveness)
{
    TestWorld world;
    engine::Ref<FirstManager> result;
    EXPECT_FALSE(FirstManager::TryGetInstance(result));
    // A failed lookup leaves the Ref unset, which differs from the last check, where it refers to
    // an object that has died.
    EXPECT_TRUE(result.IsUnset());

    engine::GameObject* object = world->CreateGameObject("First");
    auto* manager = object->AddComponent<FirstManager>();
    EXPECT_TRUE(FirstManager::TryGetInstance(result));
    EXPECT_EQ(result.Get(), manager);

    // Destroyed but not yet flushed: still alive. After the flush the answer is false.
    engine::Destroy(object);
    EXPECT_TRUE(FirstManager::TryGetInstance(result));
    world.Step();
    EXPECT_FALSE(FirstManager::TryGetInstance(result));
    EXPECT_FALSE(result.IsAlive());
}

TEST(Singleton, EachRunStartsWithoutInstance)
{
    {
        // The inner scope ends this world with its manager still registered, so the closing check
        // shows that the static registration does not leak into the next world.
        TestWorld world;
        world->CreateGameObject("First")->AddComponent<FirstManager>();
        EXPECT_TRUE(FirstManager::InstanceExists());
    }
    TestWorld world;
    EXPECT_FALSE(FirstManager::InstanceExists());
}
} // namespace
