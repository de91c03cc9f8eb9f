#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/WorldDraw.h"

namespace {
// sin(2 pi _Turns) to about a thousandth (a parabola through each half-wave, bent towards the
// sine): where a spark flies needs no better, and the library's sin and cos for each particle of
// every hit burst cost more than the rest of its birth.
float FastSinTurns(float _Turns) {
    const float t = _Turns - std::floor(_Turns + 0.5f); // -0.5..0.5
    const float y = 8.f * t - 16.f * t * std::fabs(t);
    return 0.225f * (y * std::fabs(y) - y) + y;
}

// The unit vector _Degrees counter-clockwise from +x.
Vec2 Heading(float _Degrees) {
    const float turns = _Degrees * (1.f / 360.f);
    return {FastSinTurns(turns + 0.25f), FastSinTurns(turns)};
}

// Each particle from _From on by one step, or, with _BornAt, by the part of the step after its
// birth (_BornAt[0] is _From's); whether one died. The arrays never overlap, which the compiler
// is told by restrict on a function's parameters (on local pointers it is not taken into
// account): so it steps four particles at a time, in a loop of its own for each case.
int StepEach(float* __restrict _X, float* __restrict _Y, float* __restrict _Vx, float* __restrict _Vy,
             float* __restrict _Age, const float* __restrict _Lifetime, const float* __restrict _BornAt,
             std::size_t _From, std::size_t _Count, float _DeltaTime, Vec2 _Gravity) {
    int anyDied = 0;
    for (std::size_t i = _From; i < _Count; ++i) {
        const float dt = _BornAt ? _DeltaTime - _BornAt[i - _From] : _DeltaTime;
        _Age[i] += dt;
        _Vx[i] += _Gravity.x * dt;
        _Vy[i] += _Gravity.y * dt;
        _X[i] += _Vx[i] * dt;
        _Y[i] += _Vy[i] * dt;
        anyDied |= !(_Age[i] < _Lifetime[i]);
    }
    return anyDied;
}

} // namespace

void ParticleArrays::Reserve(std::size_t _Capacity) {
    if (_Capacity <= m_Capacity) return;
    const std::size_t capacity = std::max({_Capacity, 2 * m_Capacity, std::size_t{8}});
    std::unique_ptr<float[]> data(new float[FIELDS * capacity]);
    for (std::size_t f = 0; f < FIELDS; ++f)
        std::copy_n(m_Data.get() + f * m_Capacity, m_Count, data.get() + f * capacity);
    m_Data = std::move(data);
    m_Capacity = capacity;
}

void ParticleArrays::PushBack(const Particle& _Particle) {
    if (m_Count == m_Capacity) Reserve(m_Count + 1);
    const std::size_t i = m_Count++;
    (*this)[X][i] = _Particle.position.x;
    (*this)[Y][i] = _Particle.position.y;
    (*this)[VX][i] = _Particle.velocity.x;
    (*this)[VY][i] = _Particle.velocity.y;
    (*this)[AGE][i] = _Particle.age;
    (*this)[LIFETIME][i] = _Particle.lifetime;
    (*this)[ROTATION][i] = _Particle.rotation;
}

Particle ParticleArrays::Get(std::size_t _Index) const {
    Particle p;
    p.position = {(*this)[X][_Index], (*this)[Y][_Index]};
    p.velocity = {(*this)[VX][_Index], (*this)[VY][_Index]};
    p.age = (*this)[AGE][_Index];
    p.lifetime = (*this)[LIFETIME][_Index];
    p.rotation = (*this)[ROTATION][_Index];
    return p;
}

void ParticleArrays::KeepLiving(std::size_t _From) {
    const float* age = (*this)[AGE];
    const float* lifetime = (*this)[LIFETIME];
    std::size_t kept = _From;
    for (std::size_t i = _From; i < m_Count; ++i) {
        if (!(age[i] < lifetime[i])) continue;
        if (kept != i)
            for (std::size_t f = 0; f < FIELDS; ++f)
                m_Data[f * m_Capacity + kept] = m_Data[f * m_Capacity + i];
        ++kept;
    }
    m_Count = kept;
}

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
    m_Particles.Clear();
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
    if (_Clear) m_Particles.Clear();
}

void ParticleEffect::Emit(int _Count) {
    ResumeUpdate();
    // A burst grows the list once, not particle by particle.
    if (_Count > 0)
        m_Particles.Reserve(std::min(m_Particles.Size() + static_cast<std::size_t>(_Count),
                                     static_cast<std::size_t>(std::max(m_Settings.maxParticles, 0))));
    const Vec2 origin = GetTransform()->GetPosition().xy();
    for (int i = 0; i < _Count; ++i)
        Spawn(origin);
}

void ParticleEffect::Spawn(Vec2 _Origin) {
    if (static_cast<int>(m_Particles.Size()) >= m_Settings.maxParticles) return;
    Particle p;
    const float angle = m_Settings.direction + (NextRandom() - 0.5f) * m_Settings.spread;
    const float speed = m_Settings.speedMin + (m_Settings.speedMax - m_Settings.speedMin) * NextRandom();
    p.velocity = Heading(angle) * speed;
    p.position = _Origin;
    if (m_Settings.emitRadius > 0.f) {
        // sqrt keeps births uniform over the disc instead of crowding its centre.
        const float r = m_Settings.emitRadius * std::sqrt(NextRandom());
        p.position += Heading(NextRandom() * 360.f) * r;
    }
    p.lifetime = std::max(m_Settings.lifetime, 1e-3f);
    p.rotation = NextRandom() * 360.f;
    m_Particles.PushBack(p);
}

void ParticleEffect::StepAll(std::size_t _From, float _DeltaTime) {
    // Every frame's pass steps a battle's thousand particles: down each array, which the compiler
    // does four at a time, and only when one died the living are closed up, in their order. The
    // newborn of a step live only the part of it after their birth.
    const std::size_t count = m_Particles.Size();
    if (count <= _From) return;
    using A = ParticleArrays;
    float *x = m_Particles[A::X], *y = m_Particles[A::Y], *vx = m_Particles[A::VX], *vy = m_Particles[A::VY];
    float* age = m_Particles[A::AGE];
    const float* lifetime = m_Particles[A::LIFETIME];
    const int anyDied = StepEach(x, y, vx, vy, age, lifetime, m_BornAt.empty() ? nullptr : m_BornAt.data(),
                                 _From, count, _DeltaTime, m_Settings.gravity);
    if (anyDied) m_Particles.KeepLiving(_From);
}

void ParticleEffect::Simulate(float _DeltaTime) {
    if (_DeltaTime <= 0.f) return;
    // A burst that has faded waits for its removal at no cost.
    if (m_Particles.Empty() && !m_Emitting) return;
    m_BornAt.clear();
    StepAll(0, _DeltaTime);
    if (!m_Emitting) return;

    // Births are spread over the step and each newborn lives the rest of it, so a long step
    // (a prewarm, a hitch) leaves a trail instead of a clump at the emitter.
    const std::size_t firstBorn = m_Particles.Size();
    std::vector<float>& bornAt = m_BornAt; // time into the step of each birth from firstBorn on
    const Vec2 origin = GetTransform()->GetPosition().xy();
    auto spawnAt = [&](float _Time, int _Count) {
        for (int i = 0; i < _Count; ++i) {
            const std::size_t before = m_Particles.Size();
            Spawn(origin);
            if (m_Particles.Size() > before) bornAt.push_back(_Time);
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

std::vector<Particle> ParticleEffect::Particles() const {
    std::vector<Particle> particles;
    particles.reserve(m_Particles.Size());
    for (std::size_t i = 0; i < m_Particles.Size(); ++i)
        particles.push_back(m_Particles.Get(i));
    return particles;
}

void ParticleEffect::Emit(WorldDraw& _Draw) const {
    for (std::size_t i = 0; i < m_Particles.Size(); ++i) {
        const Particle p = m_Particles.Get(i);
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
