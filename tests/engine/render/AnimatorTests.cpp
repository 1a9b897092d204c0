/*
 * Exercises an Animator's boolean parameters, which can be reached by name or by hashed id, along
 * with the revision counter that tracks changes and the warnings for unknown parameters. The
 * Animator tests that need a component create it on a game object in a fresh TestWorld.
 */
#include "engine/render/Animator.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
using engine::Animator;
using testing_support::TestWorld;

constexpr int IsIdle = Animator::StringToHash("IsIdle");

TEST(Animator, HashesAreStableAndDistinct)
{
    static_assert(Animator::StringToHash("IsIdle") == IsIdle);
    EXPECT_NE(Animator::StringToHash("IsIdle"), Animator::StringToHash("isIdle"));
    EXPECT_NE(Animator::StringToHash("IsIdle"), Animator::StringToHash("IsMoving"));
}

TEST(Animator, BooleanParametersByIdAndName)
{
    TestWorld world;
    auto* animator = world->CreateGameObject("Wagon")->AddComponent<Animator>();
    animator->AddBool("IsIdle", true);
    EXPECT_TRUE(animator->HasParameter(IsIdle));
    EXPECT_TRUE(animator->GetBool(IsIdle));

    // Taken after AddBool, so only the SetBool calls below can move the count.
    const auto revision = animator->Revision();
    animator->SetBool(IsIdle, false);
    EXPECT_FALSE(animator->GetBool("IsIdle"));
    EXPECT_GT(animator->Revision(), revision);
    animator->SetBool(IsIdle, false);
    EXPECT_EQ(animator->Revision(), revision + 1) << "writing the same value is no change";
}

TEST(Animator, UnknownParameterWarnsAndReadsFalse)
{
    TestWorld world;
    auto* animator = world->CreateGameObject("Wagon")->AddComponent<Animator>();
    animator->SetBool("Missing", true);
    EXPECT_FALSE(animator->GetBool("Missing"));
    // The write and the read each log one warning, and the failed write does not create the
    // parameter.
    EXPECT_EQ(world.Log().CountContaining("Animator on 'Wagon' has no parameter with id"), 2);
}
} // namespace
