#pragma once
// ParticleEffect: a small emitter for smoke, hits and heals. Particles are born at the object's
// position (within emitRadius), fly at a random speed inside a cone, fall with gravity, and
// change size and colour over their life. They live in world space, so a moving emitter leaves
// its trail behind, and an animator above the emitter does not move or tint them. Simulated in
// Update on game time: pausing the game freezes them. An effect that has faded and stopped
// emitting leaves the Update walk until it is played or emitted into again.
//
// Randomness comes from the effect's own generator, seeded from its instance id, so cosmetic
// particles never consume the game's Random sequence (a seeded run stays reproducible whether
// effects play or not).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

struct ParticleSettings {
    float duration = 1.f; // seconds of emission per cycle
    bool looping = true;  // start a new cycle (and burst) when one ends
    bool playOnStart = true;
    float rate = 10.f;    // particles per second while emitting
    int burst = 0;        // particles emitted at once when a cycle starts
    float lifetime = 1.f; // seconds
    float speedMin = 1.f; // world units per second
    float speedMax = 2.f;
    float direction = 90.f;                                  // degrees counter-clockwise from +x (90: up)
    float spread = 360.f;                                    // full cone angle in degrees
    float emitRadius = 0.f;                                  // born anywhere in a disc of this radius
    Vec2 gravity{0.f, 0.f};                                  // world units per second squared
    Curve sizeOverLife = Curve::Linear(0.f, 0.3f, 1.f, 0.f); // world units, by age 0..1
    Color startColor = Color::white();
    Color endColor = Color::white().WithAlpha(0.f);
    ShapeKind shape = ShapeKind::ELLIPSE;
    std::string sprite;     // drawn instead of the shape when set
    int maxParticles = 256; // births beyond this are skipped
};

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0.f;
    float lifetime = 1.f;
    float rotation = 0.f;
};

// An effect's particles, one array per field in a single block: the every-frame step runs down
// each array four particles at a time, where particle by particle it cost the battle's frame a
// tenth of its instructions. Keeps its block when cleared, so that a reused effect allocates
// nothing.
class ParticleArrays {
public:
    enum Field : std::size_t { X, Y, VX, VY, AGE, LIFETIME, ROTATION, FIELDS };

    std::size_t Size() const { return m_Count; }
    bool Empty() const { return m_Count == 0; }
    float* operator[](Field _Field) { return m_Data.get() + _Field * m_Capacity; }
    const float* operator[](Field _Field) const { return m_Data.get() + _Field * m_Capacity; }

    void Reserve(std::size_t _Capacity);
    void Clear() { m_Count = 0; }
    void PushBack(const Particle& _Particle);
    Particle Get(std::size_t _Index) const;
    // Keeps, in their order, the particles from _From on whose age is below their lifetime.
    void KeepLiving(std::size_t _From);

private:
    std::unique_ptr<float[]> m_Data;
    std::size_t m_Count = 0;
    std::size_t m_Capacity = 0;
};

class ParticleEffect final : public Renderer {
public:
    ParticleEffect() { m_NeedsUpdate = true; }

    ParticleSettings& Settings() { return m_Settings; }
    const ParticleSettings& GetSettings() const { return m_Settings; }

    // Starts a new cycle (with its burst); particles already alive carry on.
    void Play();
    // Stops emitting; the particles alive finish their lives (or vanish at once with _Clear).
    void Stop(bool _Clear = false);
    // Emitting, or particles still alive.
    bool IsPlaying() const { return m_Emitting || !m_Particles.Empty(); }
    bool IsEmitting() const { return m_Emitting; }
    // Emits _Count particles now, playing or not.
    void Emit(int _Count);
    void Clear() { m_Particles.Clear(); }

    // The particles alive, copied out (to look at them: the effect keeps them by field).
    std::vector<Particle> Particles() const;
    int ParticleCount() const { return static_cast<int>(m_Particles.Size()); }
    // Size and colour of a particle at its current age.
    float SizeOf(const Particle& _Particle) const;
    Color ColorOf(const Particle& _Particle) const;

    // Advances the simulation by _DeltaTime seconds (Update calls it with the game's delta).
    void Simulate(float _DeltaTime);

    void Emit(WorldDraw& _Draw) const override;

protected:
    void Start() override;
    void Update() override;
    // A reused copy starts as a new effect does: nothing alive, not played, and its generator
    // seeded again from its new instance id.
    void OnReuse() override;

private:
    float NextRandom(); // 0..1
    // One particle born at _Origin (the emitter's position, read once for a whole burst).
    void Spawn(Vec2 _Origin);
    // Steps the particles from _From on (by _DeltaTime less their birth time in m_BornAt, when
    // it is filled) and drops those whose life is over.
    void StepAll(std::size_t _From, float _DeltaTime);

    ParticleSettings m_Settings;
    ParticleArrays m_Particles;
    // Simulate's births of this step (see there), kept so that emitting allocates nothing.
    std::vector<float> m_BornAt;
    bool m_Emitting = false;
    bool m_Played = false;
    float m_CycleTime = 0.f;
    float m_EmitDebt = 0.f;
    std::uint32_t m_RandomState = 0;
};
