#pragma once
// A small CPU particle emitter: a burst when it starts, then a steady rate for `duration` seconds (or for ever
// when looping). Particles live in world space, move with gravity and fade from startColor to endColor; the
// renderer draws them through RenderRegistry::CollectParticles. Simulated in LateUpdate with scaled time.

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine
{
class ParticleEffect final : public Component
{
  public:
    struct Particle
    {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.1f;
    };

    // settings
    // Plays whenever the component becomes active and enabled (object activated, e.g. taken from a pool).
    bool playOnActivation = true;
    bool looping = false;
    float duration = 1.0f;      // seconds of emission per play
    int burstCount = 10;        // particles emitted at once when the effect starts
    float emissionRate = 0.0f;  // particles per second while emitting
    float startLifetime = 0.6f; // seconds
    float startSpeed = 3.0f;    // world units per second
    float startSize = 0.15f;    // world units
    float coneAngle = 35.0f;    // degrees from the object's up direction; 180 emits in every direction
    float gravity = 9.81f;      // downward acceleration, world units per second squared
    int maxParticles = 200;
    Color startColor = Color::White();
    Color endColor = Color{1, 1, 1, 0};

    // Starts emitting from the beginning (a fresh burst); particles already flying live on.
    void Play();
    // Stops emitting; living particles fly out their lifetime.
    void Stop();
    // Removes every living particle.
    void Clear() { _particles.clear(); }
    // True from Play until Stop, or until a non-looping effect has finished emitting and its last particle died.
    [[nodiscard]] bool IsPlaying() const { return _playing; }
    [[nodiscard]] bool IsEmitting() const { return _emitting; }
    [[nodiscard]] const std::vector<Particle>& Particles() const { return _particles; }
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Advances the simulation by dt seconds (LateUpdate does this with the frame's scaled time).
    void Simulate(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    friend class RenderRegistry;
    void Emit(int count);
    void AppendParticles(std::vector<ParticleItem>& out) const;
    [[nodiscard]] float NextUnit(); // uniform in [0, 1)

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emitting = false;
    float _time = 0.0f;
    float _emitDebt = 0.0f;
    std::uint32_t _rng = 0;
};
} // namespace engine
