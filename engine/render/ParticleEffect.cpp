/*
 * Runs a particle emitter on the CPU: enabling registers it and may start a play, LateUpdate steps
 * it, and disabling unregisters it and drops its particles. Each step moves and removes old
 * particles before emitting new ones, so the dead free room under maxParticles and newcomers are
 * not aged at once.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneHost.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine
{
void ParticleEffect::Play()
{
    // Zero marks an unseeded generator. The | 1u keeps the seed non-zero, because xorshift would
    // return zero for ever from a zero state.
    if (_rng == 0)
    {
        // Its own generator, so that effects never shift the game's random sequence.
        _rng = static_cast<std::uint32_t>(Serial() * 2654435761u) | 1u;
    }
    _playing = true;
    _emitting = true;
    _time = 0.0f;
    _emitDebt = 0.0f;
    Emit(burstCount);
}

void ParticleEffect::Stop()
{
    _playing = false;
    _emitting = false;
}

void ParticleEffect::OnEnable()
{
    RenderRegistry::Current().Add(*this);
    if (playOnActivation)
    {
        Play();
    }
}

void ParticleEffect::OnDisable()
{
    RenderRegistry::Current().Remove(*this);
    Stop();
    Clear();
}

void ParticleEffect::LateUpdate()
{
    Simulate(Host().DeltaTime());
}

void ParticleEffect::Simulate(float dt)
{
    if (dt < 0.0f)
    {
        dt = 0.0f;
    }
    for (Particle& p : _particles)
    {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (_emitting)
    {
        const float before = _time;
        _time += dt;
        // A step that crosses the end counts only the part inside the duration: from 0.9 with dt
        // 0.3 and duration 1, just 0.1 seconds emit.
        const float emitUntil = looping ? _time : std::min(_time, duration);
        if (emitUntil > before && emissionRate > 0.0f)
        {
            // The fraction of a particle carries over to later steps. At 10 per second and dt
            // 0.25, the first step owes 2.5 and emits 2, the next owes 3 and emits 3.
            _emitDebt += (emitUntil - before) * emissionRate;
            const int count = static_cast<int>(_emitDebt);
            _emitDebt -= static_cast<float>(count);
            Emit(count);
        }
        if (!looping && _time >= duration)
        {
            _emitting = false;
        }
    }
    if (_playing && !_emitting && _particles.empty())
    {
        _playing = false;
    }
}

void ParticleEffect::Emit(int count)
{
    const Transform& transform = GetTransform();
    const Vector3 origin = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const float maxCone = std::clamp(coneAngle, 0.0f, 180.0f) * 0.017453292f;
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i)
    {
        // Uniform over the spherical cap around local up.
        const float cosCone = std::cos(maxCone);
        // Equal steps in the cosine cover equal areas of the cap; drawing the angle itself evenly
        // would crowd particles near the axis.
        const float cosTheta = 1.0f - NextUnit() * (1.0f - cosCone);
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = NextUnit() * 2.0f * std::numbers::pi_v<float>;
        const Vector3 local{sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
        Particle p;
        p.position = origin;
        p.velocity = rotation * local * startSpeed;
        // The floor keeps the age / lifetime division in AppendParticles away from zero.
        p.lifetime = std::max(startLifetime, 1e-3f);
        p.size = startSize;
        _particles.push_back(p);
    }
}

void ParticleEffect::AppendParticles(std::vector<ParticleItem>& out) const
{
    for (const Particle& p : _particles)
    {
        out.push_back({p.position, p.size, Color::LerpUnclamped(startColor, endColor, p.age / p.lifetime)});
    }
}

float ParticleEffect::NextUnit()
{
    // xorshift32
    _rng ^= _rng << 13;
    _rng ^= _rng >> 17;
    _rng ^= _rng << 5;
    // The top 24 bits fit a float exactly, so the largest result stays below 1.
    return static_cast<float>(_rng >> 8) * (1.0f / 16777216.0f);
}
} // namespace engine
