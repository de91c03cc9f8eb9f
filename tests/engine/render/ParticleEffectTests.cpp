#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/ParticleEffect.h"
#include "tests/engine/render/RenderFixture.h"

namespace {
ParticleEffect* MakeEffect(const ParticleSettings& _Settings) {
    auto* p = GameObject::Create("Effect")->AddComponent<ParticleEffect>();
    p->Settings() = _Settings;
    return p;
}
} // namespace

TEST_F(RenderTest, ParticlesLiveTheirLifetimeThenTheEffectEnds) {
    ParticleSettings s;
    s.looping = false;
    s.rate = 0.f;
    s.burst = 10;
    s.duration = 0.5f;
    s.lifetime = 1.f;
    auto* p = MakeEffect(s);
    EXPECT_FALSE(p->IsPlaying());
    Frames(); // Start plays it
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_EQ(p->ParticleCount(), 10);
    p->Simulate(0.6f);
    EXPECT_FALSE(p->IsEmitting()); // one cycle, not looping
    EXPECT_TRUE(p->IsPlaying());   // but its particles are still alive
    p->Simulate(0.38f);
    EXPECT_EQ(p->ParticleCount(), 10);
    p->Simulate(0.04f);
    EXPECT_EQ(p->ParticleCount(), 0);
    EXPECT_FALSE(p->IsPlaying());
}

TEST_F(RenderTest, ParticleEmissionFollowsRateCyclesAndStop) {
    ParticleSettings s;
    s.playOnStart = false;
    s.rate = 10.f;
    s.burst = 3;
    s.duration = 1.f;
    s.lifetime = 5.f;
    auto* p = MakeEffect(s);
    Frames();
    EXPECT_FALSE(p->IsPlaying());
    p->Play();
    EXPECT_EQ(p->ParticleCount(), 3);
    for (int i = 0; i < 63; ++i)
        p->Simulate(1.f / 60.f);
    // A little over a second of rate 10, and the next cycle's burst.
    EXPECT_NEAR(p->ParticleCount(), 3 + 10 + 3, 1);
    // One long frame crossing two cycle ends emits both cycles.
    const int before = p->ParticleCount();
    p->Simulate(2.f);
    EXPECT_NEAR(p->ParticleCount() - before, 20 + 6, 1);
    p->Stop();
    const int stopped = p->ParticleCount();
    p->Simulate(0.5f);
    EXPECT_EQ(p->ParticleCount(), stopped);
    p->Stop(true);
    EXPECT_EQ(p->ParticleCount(), 0);
    EXPECT_FALSE(p->IsPlaying());
}

TEST_F(RenderTest, ParticleSizeColourAndCapOverLife) {
    ParticleSettings s;
    s.playOnStart = false;
    s.rate = 0.f;
    s.lifetime = 2.f;
    s.speedMin = s.speedMax = 1.f;
    s.direction = 90.f;
    s.spread = 0.f;
    s.gravity = {0.f, 0.f};
    s.sizeOverLife = Curve::Linear(0.f, 1.f, 1.f, 0.f);
    s.startColor = Color::white();
    s.endColor = Color::black().WithAlpha(0.f);
    s.maxParticles = 4;
    auto* p = MakeEffect(s);
    p->GetTransform()->SetLocalPosition({2.f, 3.f});
    p->Emit(10);
    ASSERT_EQ(p->ParticleCount(), 4);
    p->Simulate(1.f);
    const Particle q = p->Particles()[0];
    EXPECT_NEAR(q.position.x, 2.f, 1e-4f);
    EXPECT_NEAR(q.position.y, 4.f, 1e-4f);
    EXPECT_NEAR(p->SizeOf(q), 0.5f, 1e-4f);
    EXPECT_NEAR(p->ColorOf(q).r, 0.5f, 1e-4f);
    EXPECT_NEAR(p->ColorOf(q).a, 0.5f, 1e-4f);
    // Drawn as the shape, one command per particle, in pixels.
    const auto sprites = Sprites(Build());
    ASSERT_EQ(sprites.size(), 4u);
    EXPECT_EQ(sprites[0].shape, ShapeKind::ELLIPSE);
    EXPECT_FLOAT_EQ(sprites[0].rect.width, 24.f);
}

TEST_F(RenderTest, ParticlesNeverConsumeTheGameRandomSequence) {
    Random::Seed(77);
    const int expected = Random::Range(0, 1000000);
    Random::Seed(77);
    ParticleSettings s;
    s.burst = 50;
    s.emitRadius = 1.f;
    auto* p = MakeEffect(s);
    Frames(10);
    EXPECT_GT(p->ParticleCount(), 0);
    EXPECT_EQ(Random::Range(0, 1000000), expected);
}

TEST_F(RenderTest, PausedGameTimeFreezesParticles) {
    ParticleSettings s;
    s.burst = 5;
    s.rate = 0.f;
    s.lifetime = 0.5f;
    auto* p = MakeEffect(s);
    Frames();
    Time::SetTimeScale(0.f);
    Frames(120);
    EXPECT_EQ(p->ParticleCount(), 5);
    Time::SetTimeScale(1.f);
    Frames(40);
    EXPECT_EQ(p->ParticleCount(), 0);
}

TEST_F(RenderTest, OneLongStepLeavesATrailNotAClump) {
    ParticleSettings s;
    s.playOnStart = false;
    s.rate = 10.f;
    s.lifetime = 1.f;
    s.speedMin = s.speedMax = 2.f;
    s.spread = 0.f;
    auto* p = MakeEffect(s);
    p->Play();
    p->Simulate(1.5f); // a prewarm: 15 births, the first 5 already dead
    ASSERT_NEAR(p->ParticleCount(), 10, 1);
    float low = 1e9f, high = -1e9f;
    for (const Particle& q : p->Particles()) {
        EXPECT_NEAR(q.position.y, 2.f * q.age, 1e-3f); // each has flown for exactly its age
        low = std::min(low, q.position.y);
        high = std::max(high, q.position.y);
    }
    EXPECT_LT(low, 0.3f);
    EXPECT_GT(high, 1.7f);
}

// A burst that has faded costs its frames nothing, and plays again in full when asked: by Play
// or by Emit, over the frames of the game.
TEST_F(RenderTest, AFadedBurstRestsUntilPlayedAgain) {
    ParticleSettings s;
    s.looping = false;
    s.rate = 0.f;
    s.burst = 6;
    s.duration = 0.05f;
    s.lifetime = 0.2f;
    auto* p = MakeEffect(s);
    Frames(); // Start plays it
    EXPECT_EQ(p->ParticleCount(), 6);
    Frames(18); // 0.3 s
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_TRUE(p->IsUpdatePaused());
    for (bool byPlay : {true, false}) {
        SCOPED_TRACE(byPlay ? "Play" : "Emit");
        if (byPlay)
            p->Play();
        else
            p->Emit(4);
        EXPECT_FALSE(p->IsUpdatePaused());
        const int born = p->ParticleCount();
        EXPECT_GT(born, 0);
        const float y = p->Particles()[0].position.y;
        Frames(2);
        EXPECT_EQ(p->ParticleCount(), born) << "alive and moving";
        EXPECT_NE(p->Particles()[0].position.y, y);
        Frames(18); // 0.3 s
        EXPECT_EQ(p->ParticleCount(), 0);
        EXPECT_TRUE(p->IsUpdatePaused());
    }
}

// Particles are born in the emitter's disc and fly inside its cone at a speed of its range, and
// a burst of many fills the cone to both edges.
TEST_F(RenderTest, ParticlesFlyInsideTheirConeFromInsideTheirDisc) {
    ParticleSettings s;
    s.playOnStart = false;
    s.rate = 0.f;
    s.speedMin = 2.f;
    s.speedMax = 3.f;
    s.direction = 30.f; // the cone from 0 to 60 degrees
    s.spread = 60.f;
    s.emitRadius = 0.5f;
    s.maxParticles = 400;
    auto* p = MakeEffect(s);
    p->GetTransform()->SetLocalPosition({2.f, 3.f});
    p->Emit(400);
    ASSERT_EQ(p->ParticleCount(), 400);
    float lowest = 90.f, highest = -90.f;
    for (const Particle& q : p->Particles()) {
        const float speed = q.velocity.Magnitude();
        EXPECT_GE(speed, 2.f * 0.998f);
        EXPECT_LE(speed, 3.f * 1.002f);
        const float degrees = std::atan2(q.velocity.y, q.velocity.x) * Mathf::Rad2Deg;
        EXPECT_GE(degrees, -0.1f);
        EXPECT_LE(degrees, 60.1f);
        lowest = std::min(lowest, degrees);
        highest = std::max(highest, degrees);
        EXPECT_LE((q.position - Vec2{2.f, 3.f}).Magnitude(), 0.5f * 1.002f);
    }
    EXPECT_LT(lowest, 3.f);
    EXPECT_GT(highest, 57.f);
}
