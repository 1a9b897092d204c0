/*
 * Times one update of a tween manager that is kept busy by 2,000 objects. The setup gives each
 * object, all children of one parent, a tween chosen by its index and makes it loop without end.
 * The timed loop then does nothing but advance the manager by a sixtieth of a second. The tweens
 * work on transforms and components of the world, so the world has to outlive the loop.
 */
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/world/World.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
class Speed final : public engine::Component
{
  public:
    float value = 0.0f;
};

// The tween phase of one frame with 2,000 endless tweens of the kinds the game uses most: local moves, jumps,
// scales, rotations, float values and, every tenth object, a small sequence.
void BM_TweenPhase2000(benchmark::State& state)
{
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::World world;
    engine::GameObject* parent = world.CreateGameObject("Pile");
    for (int i = 0; i < 2000; ++i)
    {
        engine::GameObject* object = world.CreateGameObject("Object");
        engine::Transform& transform = object->GetTransform();
        transform.SetParent(&parent->GetTransform(), false);
        const float f = static_cast<float>(i);
        engine::Tween tween;
        // Each remainder covers 200 objects: 400 moves, 200 jumps, 400 scales, 400 rotations of
        // two kinds, 400 float values and 200 sequences.
        switch (i % 10)
        {
        case 0:
        case 1:
            tween = engine::Tweens::LocalMove(transform, {f, 1, -f}, 1.0f);
            break;
        case 2:
            tween = engine::Tweens::LocalJump(transform, {f, 0, 2}, 1.0f, 1, 0.4f);
            break;
        case 3:
        case 4:
            tween = engine::Tweens::LocalScale(transform, 1.2f, 0.5f).SetEase(engine::Ease::InOutSine);
            break;
        case 5:
            tween = engine::Tweens::Rotate(transform, {720, 1080, 900}, 1.0f, engine::RotateMode::Beyond360)
                        .SetEase(engine::Ease::OutCubic);
            break;
        case 6:
            tween = engine::Tweens::LocalRotate(transform, {0, 0, 15}, 0.8f);
            break;
        case 7:
        case 8: {
            Speed* speed = object->AddComponent<Speed>();
            // Both lambdas keep the raw component pointer, so the component must live as long as
            // the tween runs.
            tween = engine::Tweens::To(
                speed, [speed] { return speed->value; }, [speed](float v) { speed->value = v; }, 5.0f, 2.0f);
            break;
        }
        default:
            tween = engine::Tweens::NewSequence()
                        .Append(engine::Tweens::LocalMoveY(transform, 2.0f, 0.2f))
                        .Join(engine::Tweens::LocalMoveX(transform, 1.0f, 0.4f).SetEase(engine::Ease::Linear))
                        .Insert(0.4f, engine::Tweens::LocalMoveY(transform, 0.0f, 0.2f).SetEase(engine::Ease::InQuad))
                        .AppendCallback([] {});
            break;
        }
        // Endless loops keep the load steady: no tween finishes while the timing runs.
        tween.SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::TweenManager& tweens = world.Tweens();
    // One untimed update keeps any first-update work of the tweens out of the measurement.
    tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
    for (auto _ : state)
    {
        tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
    }
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
    engine::Log::SetSink(nullptr);
}
BENCHMARK(BM_TweenPhase2000)->Unit(benchmark::kMicrosecond);
} // namespace
