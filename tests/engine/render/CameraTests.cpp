/*
 * Tests how the main camera is chosen, whether the projection matrices, screen points and rays
 * agree with each other, and which way the triangles of a cube wind on screen. Each test builds
 * its cameras in its own TestWorld, and the geometric ones multiply projection by view to take
 * world points to normalized device coordinates.
 */
#include "engine/render/Camera.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
using engine::Camera;
using engine::Quaternion;
using engine::Vector3;
using testing_support::TestWorld;

Camera* MakeCamera(engine::World& world, const char* name, const char* tag = "Untagged")
{
    auto* object = world.CreateGameObject(name);
    object->SetTag(tag);
    return object->AddComponent<Camera>();
}

TEST(Camera, MainPrefersTheTaggedCameraThenTheFirstEnabled)
{
    TestWorld world;
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* first = MakeCamera(world.World(), "First");
    Camera* tagged = MakeCamera(world.World(), "Tagged", "MainCamera");
    EXPECT_EQ(Camera::Main(), tagged);
    // Disabling the component and, below, deactivating its whole object both take a camera out of
    // the choice.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), first);
    first->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    tagged->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), tagged);
}

// The GL matrices must show the same picture as WorldToScreenPoint, or taps would miss what is drawn.
TEST(Camera, ViewProjectionAgreesWithWorldToScreenPoint)
{
    TestWorld world;
    world->SetScreenSize(1080, 1920);
    Camera* camera = MakeCamera(world.World(), "Camera");
    camera->GetTransform().SetPositionAndRotation({3, 12, -9}, Quaternion::Euler(50, 20, 0));
    const engine::Matrix4x4 viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();

    for (const Vector3 point : {Vector3{0, 0, 0}, Vector3{4, 1, 2}, Vector3{-2, 0.5f, -1}})
    {
        const Vector3 ndc = viewProjection.MultiplyPoint(point);
        const Vector3 screen = camera->WorldToScreenPoint(point);
        // Maps the -1 to 1 range onto pixels, so 0 lands on 540. The y line has no flip, which
        // means screen y grows upwards.
        EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * 1080.0f, screen.x, 0.05f);
        EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * 1920.0f, screen.y, 0.05f);
        EXPECT_GT(screen.z, 0.0f);
        EXPECT_GT(ndc.z, -1.0f);
        EXPECT_LT(ndc.z, 1.0f);

        // And a ray through that screen point passes through the world point.
        const engine::Ray ray = camera->ScreenPointToRay(screen);
        // Projects the point onto the ray to find the nearest spot on it; this relies on the ray
        // direction having unit length.
        const Vector3 closest = ray.GetPoint(Vector3::Dot(point - ray.origin, ray.direction));
        EXPECT_LT(Vector3::Distance(closest, point), 1e-3f);
    }
}

// The header promises clockwise front faces on screen; check it on the cube face that looks at the camera.
TEST(Camera, OutwardFacesAppearClockwiseOnScreen)
{
    TestWorld world;
    Camera* camera = MakeCamera(world.World(), "Camera");
    camera->GetTransform().SetPosition({0, 0, -5});
    const engine::Matrix4x4 viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();
    const engine::MeshData cube = engine::PrimitiveMesh::Build(engine::MeshKind::Cube);
    // Counts the triangles checked, so the test cannot pass by skipping them all; a square face
    // has two.
    int facing = 0;
    for (std::size_t i = 0; i < cube.indices.size(); i += 3)
    {
        const auto& v0 = cube.vertices[cube.indices[i]];
        // The first vertex's normal stands for the whole triangle, which works because the cube's
        // faces have flat normals.
        if (v0.normal.z > -0.5f)
        {
            continue; // only the -z face looks at this camera
        }
        const Vector3 a = viewProjection.MultiplyPoint(v0.position);
        const Vector3 b = viewProjection.MultiplyPoint(cube.vertices[cube.indices[i + 1]].position);
        const Vector3 c = viewProjection.MultiplyPoint(cube.vertices[cube.indices[i + 2]].position);
        // Twice the triangle's signed area, negative for clockwise order with y up: (0,0), (0,1),
        // (1,0) gives 0 * 0 - 1 * 1 = -1.
        const float signedArea = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        EXPECT_LT(signedArea, 0.0f);
        ++facing;
    }
    EXPECT_EQ(facing, 2);
}
} // namespace
