/*
 * Draws integers and floats from one Mersenne Twister engine, so each draw moves the sequence on
 * for later callers.
 */
#include "engine/core/Random.h"

namespace engine
{
int Random::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive)
    {
        return minInclusive;
    }
    // The distribution includes both ends, hence the minus one: Range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(_engine);
}

float Random::Value()
{
    // 2^24 + 1 equally likely steps so that both 0 and 1 can come out.
    constexpr std::uint32_t Steps = (1u << 24);
    std::uniform_int_distribution<std::uint32_t> distribution(0, Steps);
    return static_cast<float>(distribution(_engine)) / static_cast<float>(Steps);
}

float Random::Range(float minInclusive, float maxInclusive)
{
    return minInclusive + (maxInclusive - minInclusive) * Value();
}
} // namespace engine
