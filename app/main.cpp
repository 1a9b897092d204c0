// Entry point of the game. For now it runs the engine's headless demo loop.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace
{
class Spinner final : public engine::Component
{
  public:
    void Update() override
    {
        GetTransform().SetLocalEulerAngles({0.0f, angle, 0.0f});
        angle += 90.0f * engine::Time::DeltaTime();
    }
    float angle = 0.0f;
};
} // namespace

int main(int argc, char** argv)
{
    int frames = 120;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        if (arg == "--frames" && i + 1 < argc)
        {
            const std::string_view value = argv[++i];
            std::from_chars(value.data(), value.data() + value.size(), frames);
        }
        else if (arg == "--help")
        {
            std::puts("velmora-rails [--headless] [--frames N]");
            return 0;
        }
    }
    engine::World world;
    world.RegisterScene(0, "Demo", [](engine::World& w) { w.CreateGameObject("Spinner")->AddComponent<Spinner>(); });
    world.LoadScene(0);
    for (int i = 0; i < frames; ++i)
    {
        world.Frame(16667);
    }
    engine::Log::Info("Headless demo ran " + std::to_string(frames) + " frames.");
    return 0;
}
