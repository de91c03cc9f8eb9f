// The bases: hit pulse, death, haptics, the collapse, and a base's whole end in the game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteMask.h"
#include "game/combat/LifeBar_WithText.h"
#include "game/combat/MainObject.h"
#include "game/content/GameSettings.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/fx/VibrationManager.h"
#include "tests/support/GameFixture.h"

namespace {
class MainObjectTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SaveManager::SetVibrationEnabled(true);
        // No lesson holds the game time.
        MarkTutorialDone();
        LoadGameScene();
        QuietOpponent();
        // Every request plays on its frame, so tests see exactly what was asked for.
        VibrationManager::Instance()->m_Tuning = {0.f, 0.f, 0.f};
    }
    // A base as the match builds it: from its template, then its level text and total life.
    MainObject* MakeBase(float _TotalLife = 1000.f, const char* _Template = "MainObject_Player") {
        MainObject* base = BuildBase(_Template, Vec3(0.f, -5.5f, 0.f));
        EXPECT_NE(base, nullptr);
        base->m_Life->SetLevel("1");
        base->m_Life->ApplyStatModifier(Constants::c_StatTotalLife, _TotalLife, ModifierType::OVERRIDE);
        Frames(1); // its first frame takes the rest position
        Haptics().Clear();
        return base;
    }
    static float Scale(MainObject* _Base) {
        return _Base->m_MainContainer->GetTransform()->GetLocalScale().x;
    }
    static float ContainerY(MainObject* _Base) {
        return _Base->m_MainContainer->GetTransform()->GetPosition().y;
    }
};
} // namespace

TEST_F(MainObjectTest, TemplateWiresTheBase) {
    MainObject* base = MakeBase();
    ASSERT_TRUE(base->m_Life);
    // Whoever looks for the first ILife on the base (a bullet) finds the base itself, not its Life.
    ILife* firstLife = nullptr;
    for (const auto& c : base->GetGameObject()->Components())
        if ((firstLife = dynamic_cast<ILife*>(c.get()))) break;
    EXPECT_EQ(firstLife, static_cast<ILife*>(base));
    ASSERT_NE(dynamic_cast<LifeBar_WithText*>(base->m_Life->GetLifeBar()), nullptr);
    EXPECT_EQ(dynamic_cast<LifeBar_WithText*>(base->m_Life->GetLifeBar())->GetLifeText(), "1000");
    EXPECT_EQ(base->m_Life->GetLifeBar()->GetLevelText(), "1");
    ASSERT_TRUE(base->m_CollapseMask);
    EXPECT_FALSE(base->m_CollapseMask->activeSelf());
    ASSERT_EQ(base->m_MainRenderers.size(), 1u);
    EXPECT_EQ(base->m_MainRenderers[0]->GetSprite().name, GameSettings::MainObject().m_Player.m_Sprite);
    EXPECT_EQ(base->m_MainRenderers[0]->GetMaskInteraction(), SpriteMaskInteraction::NONE);
    EXPECT_TRUE(base->IsAlive());
    EXPECT_FLOAT_EQ(base->GetHitPosY(), -5.5f + base->m_Tuning.m_HitOffset);
    EXPECT_EQ(base->GetRefPos(), Vec3(0.f, -5.5f, 0.f));
}

TEST_F(MainObjectTest, SecondHitRestartsThePulseWithoutAccumulating) {
    MainObject* base = MakeBase();
    base->m_Tuning.m_HitPulseDuration = 0.5f;
    base->m_Tuning.m_HitPulseFactor = 1.2f;
    base->m_Tuning.m_HitPulseCurve = Curve::Constant(0.f, 1.f, 1.f);
    base->TakeDamage(10.f);
    EXPECT_FLOAT_EQ(Scale(base), 1.2f);
    Frames(15); // a quarter of a second
    base->TakeDamage(10.f);
    float largest = 0.f;
    int framesPulsing = 0;
    for (int i = 0; i < 60; ++i) {
        largest = std::max(largest, Scale(base));
        if (Scale(base) != 1.f) ++framesPulsing;
        Frames(1);
    }
    EXPECT_FLOAT_EQ(largest, 1.2f);
    // Back to rest half a second after the second hit, not the first.
    EXPECT_NEAR(framesPulsing, 30, 1);
    EXPECT_FLOAT_EQ(Scale(base), 1.f);
}

// The visuals can go before the base (a scene being torn down, a designer's test object): the pulse
// must let go of them instead of scaling freed memory.
TEST_F(MainObjectTest, PulseSurvivesItsContainerGoingMidPulse) {
    MainObject* base = MakeBase();
    LogCapture log;
    base->TakeDamage(10.f);
    Frames(2);
    Object::Destroy(base->m_MainContainer.Get());
    Frames(30); // the memory goes at the end of the first; the pulse had more frames to run
    EXPECT_FALSE(base->m_MainContainer);
    base->TakeDamage(10.f); // a new pulse with nothing to scale
    Frames(30);
    EXPECT_TRUE(base->IsAlive());
    EXPECT_FLOAT_EQ(base->m_Life->GetStat(Constants::c_StatLife), 980.f);
    EXPECT_EQ(log.Count(LogLevel::ERROR), 0); // no task ended on a dead Ref
}

// A hit restarts the pulse and nothing else: other work of the base goes on.
TEST_F(MainObjectTest, AHitStopsOnlyThePulse) {
    MainObject* base = MakeBase();
    int ticks = 0;
    base->StartTask([](int* _Ticks) -> TimedTask {
        while (true) {
            ++*_Ticks;
            co_await NextFrame();
        }
    }(&ticks));
    base->TakeDamage(10.f);
    Frames(1);
    base->TakeDamage(10.f);
    const int before = ticks;
    Frames(5);
    EXPECT_EQ(ticks, before + 5);
}

TEST_F(MainObjectTest, HapticsOfHitsAndDeath) {
    struct Case {
        const char* what;
        bool hapticOnHit;
        float damage;
        int light, heavy;
        bool dies;
    };
    const std::vector<Case> cases{
        {"hit, haptic on hit", true, 10.f, 1, 0, false},
        {"hit, silent hits", false, 10.f, 0, 0, false},
        {"kill, haptic on hit", true, 5000.f, 0, 1, true},
        {"kill, silent hits", false, 5000.f, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainObject* base = MakeBase();
        base->m_Tuning.m_HapticOnHit = c.hapticOnHit;
        int deaths = 0;
        base->onDie.Subscribe(this, [&] { ++deaths; });
        base->TakeDamage(c.damage);
        Frames(2);
        EXPECT_EQ(Haptics().LightCount(), c.light);
        EXPECT_EQ(Haptics().HeavyCount(), c.heavy);
        EXPECT_EQ(deaths, c.dies ? 1 : 0);
        EXPECT_EQ(base->IsAlive(), !c.dies);
        Object::Destroy(base->GetGameObject());
        Frames(1);
    }
}

TEST_F(MainObjectTest, CollapseShakesSinksCallsBackThenGoes) {
    MainObject* base = MakeBase();
    base->m_Tuning.m_HapticOnHit = false;
    base->m_Tuning.m_CollapseDelay = 0.5f;
    base->m_Tuning.m_CollapseDuration = 1.f;
    base->m_Tuning.m_CollapseOffset = 2.f;
    base->m_Tuning.m_CollapseCurve = Curve::Linear(0.f, 0.f, 1.f, 1.f);
    Ref<GameObject> object = base->GetGameObject();
    Ref<LifeBar> bar = base->m_Life->GetLifeBar();
    base->TakeDamage(5000.f);
    ASSERT_TRUE(base->IsDead());

    const float start = Time::time();
    int callbacks = 0;
    float callbackTime = -1.f;
    base->Collapse([&] {
        ++callbacks;
        callbackTime = Time::time();
    });
    base->Collapse([&] { ++callbacks; }); // asked twice: still one collapse, one callback
    EXPECT_TRUE(base->m_SmokeEffect->IsEmitting());
    EXPECT_TRUE(base->m_CollapseMask->activeSelf());
    EXPECT_EQ(base->m_MainRenderers[0]->GetMaskInteraction(), SpriteMaskInteraction::VISIBLE_OUTSIDE_MASK);
    Haptics().Clear();

    // Shaking in place first: the base has not sunk yet.
    Seconds(0.4f);
    EXPECT_NEAR(ContainerY(base) - base->GetShakeOffset().y, -5.5f, 1e-4f);
    EXPECT_FALSE(base->m_Life); // the life went with the collapse, and its bar with it
    EXPECT_FALSE(bar);

    ASSERT_TRUE(FramesUntil([&] { return callbacks > 0; }, 200));
    EXPECT_NEAR(callbackTime - start, 1.5f, 2.5f / 60.f);
    EXPECT_NEAR(ContainerY(base) - base->GetShakeOffset().y, -7.5f, 1e-3f);
    EXPECT_FALSE(base->m_SmokeEffect->IsEmitting());
    // Silent hits, but the collapse still buzzes, at most every 0.4 s: at 0.4+, 0.8+, 1.2+.
    EXPECT_EQ(Haptics().LightCount(), 3);
    EXPECT_EQ(Haptics().HeavyCount(), 1); // the death's, played on the frame after the hit

    ASSERT_TRUE(FramesUntil([&] { return !object; }, 100));
    EXPECT_NEAR(Time::time() - callbackTime, 0.5f, 2.5f / 60.f);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(MainObjectTest, SinkingDepthFollowsTheCurveWithinTheOffset) {
    MainObject* base = MakeBase();
    base->m_Tuning.m_ShakeXAmplitude = {0.f, 0.f};
    base->m_Tuning.m_ShakeYAmplitude = {0.f, 0.f};
    base->m_Tuning.m_CollapseDelay = 0.1f;
    base->m_Tuning.m_CollapseDuration = 1.f;
    base->m_Tuning.m_CollapseOffset = 2.f;
    // Overshoots above 1 and dips below 0: the depth is held within 0..offset.
    base->m_Tuning.m_CollapseCurve =
        Curve({{0.f, 0.f, 0.f, -6.f}, {0.2f, -0.5f, 0.f, 0.f}, {0.6f, 1.6f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}});
    bool called = false;
    base->TakeDamage(5000.f);
    base->Collapse([&] { called = true; });
    float shallowest = 0.f, deepest = 0.f;
    while (!called) {
        Frames(1);
        const float depth = -5.5f - ContainerY(base);
        shallowest = std::min(shallowest, depth);
        deepest = std::max(deepest, depth);
        ASSERT_LT(Time::time(), 5.f);
    }
    EXPECT_GE(shallowest, 0.f);
    EXPECT_FLOAT_EQ(deepest, 2.f);
}

TEST_F(MainObjectTest, HitsAndHealsAfterDeathAreAbsorbed) {
    MainObject* base = MakeBase(100.f);
    int deaths = 0;
    base->onDie.Subscribe(this, [&] { ++deaths; });
    base->TakeDamage(100.f);
    Frames(1);
    const float scaleAtDeath = Scale(base);
    base->TakeDamage(100.f); // a laser shot fired before the death lands now
    base->Heal(500.f);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(base->IsAlive());
    EXPECT_FLOAT_EQ(base->m_Life->GetStat(Constants::c_StatLife), 0.f);
    EXPECT_FLOAT_EQ(Scale(base), scaleAtDeath); // the pulse did not start over
    Frames(2);
    EXPECT_EQ(Haptics().HeavyCount(), 1);
}

// The same, with the match under way: its two bases stand.
class GameSceneTest : public MainObjectTest {
protected:
    void SetUp() override {
        MainObjectTest::SetUp();
        ASSERT_TRUE(PlayFromPreparation());
    }
};

// The match's view of a base's end, through the game scene and the shipped template and settings.
TEST_F(GameSceneTest, BaseDiesOnceCollapsesToTheEndAndIsGoneHalfASecondAfterTheCallback) {
    MainObject* base = MakeBase(2000.f, "MainObject_Enemy");
    Ref<GameObject> object = base->GetGameObject();
    int deaths = 0, callbacks = 0;
    float callbackTime = -1.f;
    base->onDie.Subscribe(this, [&] {
        ++deaths;
        base->Collapse([&] {
            ++callbacks;
            callbackTime = Time::time();
        });
    });

    int hits = 0;
    while (base->IsAlive() && hits < 100) {
        base->TakeDamage(333.f);
        ++hits;
        Frames(1);
    }
    EXPECT_EQ(hits, 7);
    EXPECT_EQ(deaths, 1);
    // Late hits keep landing during the collapse; none may cut it short.
    while (callbacks == 0 && Time::time() < 20.f) {
        base->TakeDamage(333.f);
        Frames(1);
    }
    EXPECT_EQ(deaths, 1);
    ASSERT_EQ(callbacks, 1);
    EXPECT_EQ(Haptics().HeavyCount(), 1);
    EXPECT_TRUE(object);

    while (object && Time::time() < callbackTime + 2.f)
        Frames(1);
    EXPECT_FALSE(object);
    EXPECT_NEAR(Time::time() - callbackTime, 0.5f, 1.5f / 60.f);
    EXPECT_EQ(callbacks, 1);
    // Only the match's own two bases are left.
    GameManager* game = GameManager::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(FindObjectsOfType<MainObject>(true),
              (std::vector<MainObject*>{game->GetPlayerMainObject(), game->GetEnemyMainObject()}));
}
