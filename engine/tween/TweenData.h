#pragma once
// Internal state of one tween, sequence or delayed call, owned by the TweenManager's slot table.
// Game code never sees it; it holds the tween through a Tween handle.

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace engine
{
enum class TweenKind : std::uint8_t
{
    Position,
    LocalPosition,
    PositionAxis,
    LocalPositionAxis,
    Jump,
    LocalJump,
    LocalScale,
    Rotation,
    LocalRotation,
    Float,
    Color,
    Call,
    Sequence,
};

struct TweenData
{
    static constexpr std::uint32_t NoParent = std::numeric_limits<std::uint32_t>::max();

    // A tween placed on a sequence's timeline.
    struct Child
    {
        std::uint32_t slot = 0;
        double start = 0.0; // from the start of the sequence, the child's own delay included
        double span = 0.0;
        bool done = false; // reached its end in the running loop
    };

    // identity
    std::uint64_t serial = 0; // 0 while the slot is free
    TweenKind kind = TweenKind::Call;
    std::uint32_t parent = NoParent; // the sequence that holds it

    // what it writes and whom it belongs to
    Ref<Transform> transform;
    ObjectId target; // serial 0: none
    int axis = 0;
    bool beyond360 = false;
    Vector3 from;
    Vector3 to;
    Color fromColor;
    Color toColor;
    float jumpHeight = 0.0f;
    int jumpCount = 1;
    std::function<float()> getFloat;
    std::function<void(float)> setFloat;
    std::function<engine::Color()> getColor;
    std::function<void(engine::Color)> setColor;
    std::function<void()> onComplete;

    // settings
    Ease ease = DefaultEase;
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1; // -1 endless
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool paused = false;

    // progress
    double delayElapsed = 0.0;
    double elapsed = 0.0; // since the end of the delay
    bool started = false; // start values read
    bool killed = false;
    bool completed = false;

    // sequences
    std::vector<Child> children; // ordered by start, then by the order added
    double sequenceDuration = 0.0;
    double lastInsertAt = 0.0;
    int currentLoop = -1;

    [[nodiscard]] bool IsActive() const { return serial != 0 && !killed && !completed; }
};
} // namespace engine
