#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/WorldDraw.h"

float ParticleEffect::NextRandom() {
    if (m_RandomState == 0) m_RandomState = static_cast<std::uint32_t>(GetInstanceID()) * 2654435761u | 1u;
    // xorshift32: cheap, and good enough for where smoke puffs go.
    std::uint32_t x = m_RandomState;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    m_RandomState = x;
    return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

void ParticleEffect::Start() {
    if (m_Settings.playOnStart && !m_Played) Play();
}

void ParticleEffect::OnReuse() {
    m_Particles.clear();
    m_BornAt.clear();
    m_Emitting = false;
    m_Played = false;
    m_CycleTime = 0.f;
    m_EmitDebt = 0.f;
    m_RandomState = 0;
}

void ParticleEffect::Update() {
    Simulate(Time::deltaTime());
    // Faded and done emitting: nothing to do until it is played or emitted into again. A battle
    // keeps a couple of hundred spent hit bursts waiting for their removal.
    if (!IsPlaying()) PauseUpdate();
}

void ParticleEffect::Play() {
    m_Played = true;
    m_Emitting = true;
    m_CycleTime = 0.f;
    m_EmitDebt = 0.f;
    Emit(m_Settings.burst);
}

void ParticleEffect::Stop(bool _Clear) {
    m_Emitting = false;
    if (_Clear) m_Particles.clear();
}

void ParticleEffect::Emit(int _Count) {
    ResumeUpdate();
    // A burst grows the list once, not particle by particle.
    if (_Count > 0)
        m_Particles.reserve(std::min(m_Particles.size() + static_cast<std::size_t>(_Count),
                                     static_cast<std::size_t>(std::max(m_Settings.maxParticles, 0))));
    for (int i = 0; i < _Count; ++i)
        Spawn();
}

void ParticleEffect::Spawn() {
    if (static_cast<int>(m_Particles.size()) >= m_Settings.maxParticles) return;
    const Vec3 origin = GetTransform()->GetPosition();
    Particle p;
    const float angle = m_Settings.direction + (NextRandom() - 0.5f) * m_Settings.spread;
    const float speed = m_Settings.speedMin + (m_Settings.speedMax - m_Settings.speedMin) * NextRandom();
    p.velocity = Vec2::Rotate(Vec2::right(), angle) * speed;
    p.position = origin.xy();
    if (m_Settings.emitRadius > 0.f) {
        // sqrt keeps births uniform over the disc instead of crowding its centre.
        const float r = m_Settings.emitRadius * std::sqrt(NextRandom());
        p.position += Vec2::Rotate(Vec2::right(), NextRandom() * 360.f) * r;
    }
    p.lifetime = std::max(m_Settings.lifetime, 1e-3f);
    p.rotation = NextRandom() * 360.f;
    m_Particles.push_back(p);
}

void ParticleEffect::Step(Particle& _Particle, float _DeltaTime) const {
    _Particle.age += _DeltaTime;
    _Particle.velocity += m_Settings.gravity * _DeltaTime;
    _Particle.position += _Particle.velocity * _DeltaTime;
}

void ParticleEffect::StepAll(std::size_t _From, float _DeltaTime) {
    // One pass ages, moves and drops the dead, keeping the order of the living. Every frame's
    // pass has one step for all (and a battle steps a thousand particles a frame); only the
    // newborn of a step live less than all of it.
    std::size_t kept = _From;
    const std::size_t count = m_Particles.size();
    Particle* particles = m_Particles.data();
    if (m_BornAt.empty()) {
        const Vec2 pull = m_Settings.gravity * _DeltaTime;
        for (std::size_t i = _From; i < count; ++i) {
            Particle p = particles[i];
            p.age += _DeltaTime;
            p.velocity += pull;
            p.position += p.velocity * _DeltaTime;
            particles[kept] = p;
            kept += p.age < p.lifetime ? 1 : 0;
        }
    } else {
        for (std::size_t i = _From; i < count; ++i) {
            Particle p = particles[i];
            Step(p, _DeltaTime - m_BornAt[i - _From]);
            particles[kept] = p;
            kept += p.age < p.lifetime ? 1 : 0;
        }
    }
    m_Particles.resize(kept);
}

void ParticleEffect::Simulate(float _DeltaTime) {
    if (_DeltaTime <= 0.f) return;
    // A burst that has faded waits for its removal at no cost.
    if (m_Particles.empty() && !m_Emitting) return;
    m_BornAt.clear();
    StepAll(0, _DeltaTime);
    if (!m_Emitting) return;

    // Births are spread over the step and each newborn lives the rest of it, so a long step
    // (a prewarm, a hitch) leaves a trail instead of a clump at the emitter.
    const std::size_t firstBorn = m_Particles.size();
    std::vector<float>& bornAt = m_BornAt; // time into the step of each birth from firstBorn on
    auto spawnAt = [&](float _Time, int _Count) {
        for (int i = 0; i < _Count; ++i) {
            const std::size_t before = m_Particles.size();
            Spawn();
            if (m_Particles.size() > before) bornAt.push_back(_Time);
        }
    };
    const float rate = std::max(m_Settings.rate, 0.f);
    float t = 0.f; // time into the step
    // A long step can cross cycle ends: finish this cycle's emission, then start the next.
    // (A thousand cycles in one step is a designer's typo, not a reason to hang.)
    for (int cycles = 0; m_Emitting && t < _DeltaTime && cycles < 1000; ++cycles) {
        const float cycleLeft = std::max(m_Settings.duration - m_CycleTime, 0.f);
        const bool endsStep = cycleLeft >= _DeltaTime - t;
        const float slice = endsStep ? _DeltaTime - t : cycleLeft;
        if (rate > 0.f) {
            // A birth each time the debt, growing at the rate, reaches a whole particle.
            float into = 0.f;
            while (true) {
                const float untilNext = std::max((1.f - m_EmitDebt) / rate, 0.f);
                if (into + untilNext > slice) {
                    m_EmitDebt += (slice - into) * rate;
                    break;
                }
                into += untilNext;
                m_EmitDebt = 0.f;
                spawnAt(t + into, 1);
            }
        }
        t = endsStep ? _DeltaTime : t + slice;
        m_CycleTime = endsStep ? m_CycleTime + slice : m_Settings.duration;
        if (m_CycleTime >= m_Settings.duration) {
            if (!m_Settings.looping || m_Settings.duration <= 0.f) {
                m_Emitting = false;
            } else {
                m_CycleTime = 0.f;
                spawnAt(t, m_Settings.burst);
            }
        }
    }
    // The survivors before firstBorn were stepped and culled above: only the newborn remain.
    StepAll(firstBorn, _DeltaTime);
    m_BornAt.clear();
}

float ParticleEffect::SizeOf(const Particle& _Particle) const {
    return std::max(m_Settings.sizeOverLife.Evaluate(_Particle.age / _Particle.lifetime), 0.f);
}

Color ParticleEffect::ColorOf(const Particle& _Particle) const {
    return Color::Lerp(m_Settings.startColor, m_Settings.endColor,
                       Mathf::Clamp01(_Particle.age / _Particle.lifetime));
}

void ParticleEffect::Emit(WorldDraw& _Draw) const {
    for (const Particle& p : m_Particles) {
        const float size = SizeOf(p) * _Draw.PixelsPerUnit();
        if (size <= 0.f) continue;
        SpriteCommand c;
        c.shape = m_Settings.sprite.empty() ? m_Settings.shape : ShapeKind::SPRITE;
        c.sprite = m_Settings.sprite;
        const Vec2 centre = _Draw.ToPixels(p.position);
        c.rect = {centre.x - size * 0.5f, centre.y - size * 0.5f, size, size};
        c.color = ColorOf(p);
        if (c.shape == ShapeKind::SPRITE) c.rotation = p.rotation;
        if (c.shape == ShapeKind::ROUNDED_RECTANGLE) c.cornerRadius = size * 0.25f;
        _Draw.AddSprite(std::move(c));
    }
}
