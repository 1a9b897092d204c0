#include "engine/platform/SceneGatherer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace engine
{
void SceneGatherer::Gather(World& world, RenderFrame& frame, int width, int height)
{
    frame.ClearInstances();
    const float aspect = static_cast<float>(width) / static_cast<float>(height > 0 ? height : 1);
    if (const Camera* camera = Camera::Main())
    {
        const Transform& t = camera->GetTransform();
        frame.view = Matrix4::View(t.Position(), t.Rotation());
        frame.projection =
            Matrix4::Perspective(camera->fieldOfView, aspect, camera->nearClipPlane, camera->farClipPlane);
        frame.cameraRight = t.Right();
        frame.cameraUp = t.Up();
    }
    else
    {
        frame.view = Matrix4::View({0.0f, 10.0f, -10.0f}, Quaternion::Euler(45.0f, 0.0f, 0.0f));
        frame.projection = Matrix4::Perspective(60.0f, aspect, 0.3f, 1000.0f);
    }
    (void)world;
}
} // namespace engine
