#pragma once
// The world's one seedable random source.

#include <cstdint>
#include <random>

namespace engine
{
class Random
{
  public:
    explicit Random(std::uint32_t seed = 5489u) : _engine(seed) {}

    void Seed(std::uint32_t seed) { _engine.seed(seed); }
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    [[nodiscard]] int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive], both ends included.
    [[nodiscard]] float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1], both ends included.
    [[nodiscard]] float Value();

  private:
    std::mt19937 _engine;
};
} // namespace engine
