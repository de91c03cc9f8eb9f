// Life: total and current life, heals, healer ticks, its bar and its change event.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/combat/Life.h"
#include "game/combat/LifeBar_WithText.h"
#include "game/core/Constants.h"
#include "tests/support/GameFixture.h"

namespace {
// An empty marker type: the tests find and count heal effects by it alone, and as it has no code
// of its own it does nothing to end itself, so effects add up within a test.
class HealFX final : public Component {};

// Each test builds its target from the GameTest_Life template registered here, so bar, heal effect
// and offset are the same in each. The helpers read results back through the public stats and the
// bar, not through private state.
class LifeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        TemplateLibrary::Register("GameTest_HealFX",
                                  [] { return GameObject::Create("HealFX")->AddComponent<HealFX>(); });
        // The factory sets the tuning on the component before handing it over. The heal effect is
        // named by the template registered above, so the two names must stay equal.
        TemplateLibrary::Register("GameTest_Life", [] {
            Life* life = GameObject::Create("Target")->AddComponent<Life>();
            life->m_Tuning.m_LifeBarTemplate = Template<LifeBar>("LifeBar_Base_Player");
            life->m_Tuning.m_HealFX = Template<Component>("GameTest_HealFX");
            life->m_Tuning.m_LifeBarOffset = {0.f, 1.f, 0.f};
            return life;
        });
        LoadEmptyScene();
    }
    // A Life with the base's bar (life number included) and a heal effect, at total _Total.
    Life* MakeLife(float _Total) {
        Life* life = Template<Life>("GameTest_Life").Build();
        // A total of 0 applies no modifier at all. Tests that watch the first total arrive depend
        // on this and pass 0.
        if (_Total > 0.f) life->ApplyStatModifier(Constants::c_StatTotalLife, _Total, ModifierType::OVERRIDE);
        return life;
    }
    // Gives null when the bar is of a plain kind. FirstTotalFillsTheLifeAndTheBar asserts on that;
    // LifeEdgeCases uses the result directly and so needs a template with a text bar.
    static LifeBar_WithText* Bar(Life* _Life) { return dynamic_cast<LifeBar_WithText*>(_Life->GetLifeBar()); }
    static int HealEffects() { return static_cast<int>(FindObjectsOfType<HealFX>().size()); }
    static float L(Life* _Life) { return _Life->GetStat(Constants::c_StatLife); }
};
} // namespace

TEST_F(LifeTest, FirstTotalFillsTheLifeAndTheBar) {
    Life* life = MakeLife(0.f);
    ASSERT_NE(Bar(life), nullptr);
    EXPECT_EQ(Bar(life)->GetTransform()->GetParent(), life->GetTransform());
    EXPECT_EQ(Bar(life)->GetTransform()->GetLocalPosition(), Vec3(0.f, 1.f, 0.f));
    EXPECT_FLOAT_EQ(life->GetLifePercent(), 0.f); // no total yet: no NaN
    // The first total lifts life from 0 by the same amount, so the target starts full without a
    // separate heal.
    life->ApplyStatModifier(Constants::c_StatTotalLife, 2150.f, ModifierType::OVERRIDE);
    EXPECT_FLOAT_EQ(L(life), 2150.f);
    EXPECT_FLOAT_EQ(life->GetLifePercent(), 1.f);
    EXPECT_FLOAT_EQ(Bar(life)->GetFillAmount(), 1.f);
    EXPECT_EQ(Bar(life)->GetLifeText(), "2150");
    life->SetLevel("3");
    EXPECT_EQ(Bar(life)->GetLevelText(), "3");
}

// Every case starts from a fresh Life at 100 of 100. Damage may push the stored life below zero
// (100 - 150 = -50), while the bar's fill and text stop at 0.
TEST_F(LifeTest, LifeEdgeCases) {
    struct Case {
        const char* what;
        std::function<void(Life*)> act;
        float life;
        bool alive;
        float fill;
        std::string text;
    };
    // Builds an action that overrides the total. The cases capture this helper by reference, so it
    // has to be declared before the vector and live as long as it.
    const auto total = [](float _V) {
        return [_V](Life* _L) { _L->ApplyStatModifier("TotalLife", _V, ModifierType::OVERRIDE); };
    };
    const std::vector<Case> cases{
        {"damage beyond life", [](Life* _L) { _L->TakeDamage(150.f); }, -50.f, false, 0.f, "0"},
        {"exactly to zero", [](Life* _L) { _L->TakeDamage(100.f); }, 0.f, false, 0.f, "0"},
        {"heal capped at total",
         [](Life* _L) {
             // 100 - 10 + 50 would be 140; the heal stops at the total of 100.
             _L->TakeDamage(10.f);
             _L->Heal(50.f);
         },
         100.f, true, 1.f, "100"},
        {"lower total lowers life",
         [&](Life* _L) {
             // Life moves with the total by the difference, not by share: 50 left, the total falls
             // by 20, so life is 30 of 80 and not 40.
             _L->TakeDamage(50.f);
             total(80.f)(_L);
         },
         30.f, true, 30.f / 80.f, "30"},
        {"raise total raises life",
         [&](Life* _L) {
             // At full life, lowering the total to 80 brings life to 80. Damage leaves 30, and the
             // total's rise of 20 gives 50.
             total(80.f)(_L);
             _L->TakeDamage(50.f);
             total(100.f)(_L);
         },
         50.f, true, 0.5f, "50"},
        {"lower total never below 0",
         [&](Life* _L) {
             // 10 left and a total lowered by 50 would make -40. Unlike damage, this path stops at
             // 0, and 0 already counts as dead.
             _L->TakeDamage(90.f);
             total(50.f)(_L);
         },
         0.f, false, 0.f, "0"},
        {"ties to even down", [](Life* _L) { _L->TakeDamage(87.5f); }, 12.5f, true, 0.125f, "12"},
        {"ties to even up", [](Life* _L) { _L->TakeDamage(86.5f); }, 13.5f, true, 0.135f, "14"},
        {"override capped at total",
         [](Life* _L) { _L->ApplyStatModifier("Life", 500.f, ModifierType::OVERRIDE); }, 100.f, true, 1.f,
         "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Targets of earlier cases stay in the scene, so the checks below look at this one only
        // and do no scene-wide counting.
        Life* life = MakeLife(100.f);
        c.act(life);
        EXPECT_FLOAT_EQ(L(life), c.life);
        EXPECT_EQ(life->IsAlive(), c.alive);
        EXPECT_NEAR(Bar(life)->GetFillAmount(), c.fill, 1e-6f);
        // The text is rounded to whole numbers with halves going to the even one: 12.5 shows 12
        // and 13.5 shows 14.
        EXPECT_EQ(Bar(life)->GetLifeText(), c.text);
    }
}

TEST_F(LifeTest, OnlyARiseByOffsetShowsTheHealEffect) {
    Life* life = MakeLife(100.f);
    life->TakeDamage(40.f);
    // Life rises from 60 to 80, yet by an override, which sets a value and does not count as
    // healing.
    life->ApplyStatModifier("Life", 80.f, ModifierType::OVERRIDE);
    EXPECT_EQ(HealEffects(), 0);
    life->ApplyStatModifier("TotalLife", 120.f, ModifierType::OVERRIDE); // the total's rise shows none
    EXPECT_EQ(HealEffects(), 0);
    life->Heal(10.f);
    ASSERT_EQ(HealEffects(), 1);
    EXPECT_EQ(FindObjectsOfType<HealFX>()[0]->GetTransform()->GetParent(), life->GetTransform());
    // Life is 110 of 120 here, so only 10 of the 500 takes hold. It is still a rise by offset and
    // gives the second effect.
    life->ApplyStatModifier("Life", 500.f, ModifierType::OFFSET);
    life->Heal(10.f); // at full life: nothing changes, no effect
    EXPECT_EQ(HealEffects(), 2);
}

TEST_F(LifeTest, StrongestHealerHealsOncePerSecond) {
    Life* life = MakeLife(1000.f);
    life->TakeDamage(500.f);
    Seconds(2.f); // ticks are a second apart from time 0 on
    life->RegisterFeature(Constants::c_FeatureHealAround, 1,
                          std::make_shared<std::vector<float>>(std::vector<float>{5.f}));
    life->RegisterFeature(Constants::c_FeatureHealAround, 2,
                          std::make_shared<std::vector<float>>(std::vector<float>{8.f}));
    life->RegisterFeature("Unknown", 3, std::make_shared<std::vector<float>>(std::vector<float>{100.f}));
    Frames(1); // so the first tick comes on the first frame after the healers arrive
    // Only the strongest value counts: 500 + 8. Adding both healers would give 513, and the
    // unknown feature's 100 is ignored.
    EXPECT_FLOAT_EQ(L(life), 508.f);
    // Three more ticks of 8 make 532. The extra 0.05 s keeps the third tick from falling just past
    // the wait.
    Seconds(3.05f);
    EXPECT_FLOAT_EQ(L(life), 532.f);
    // No time passes between the two removals, so the weaker healer gets no tick of its own. Life
    // is far below 1000, so the cap cannot be what holds it at 532.
    life->UnregisterFeature(Constants::c_FeatureHealAround, 2);
    life->UnregisterFeature(Constants::c_FeatureHealAround, 1);
    Seconds(2.f);
    EXPECT_FLOAT_EQ(L(life), 532.f);
}

TEST_F(LifeTest, LifeRegenIsStoredAndChangesNothingElse) {
    Life* life = MakeLife(100.f);
    int changes = 0;
    // Subscribed after MakeLife, so the change made by the first total is not counted.
    life->onLifeChanged.Subscribe(this, [&](Life*) { ++changes; });
    life->ApplyStatModifier(Constants::c_StatLifeRegen, 12.f, ModifierType::OVERRIDE);
    life->ApplyStatModifier(Constants::c_StatDamage, 12.f, ModifierType::OVERRIDE);
    EXPECT_FLOAT_EQ(life->GetStat(Constants::c_StatLifeRegen), 12.f);
    // A stat that Life does not keep reads as 0 even after a modifier for it was applied.
    EXPECT_FLOAT_EQ(life->GetStat(Constants::c_StatDamage), 0.f);
    EXPECT_FLOAT_EQ(L(life), 100.f);
    EXPECT_EQ(changes, 0);
}

// The AI watches the enemy base's life share through this event.
TEST_F(LifeTest, ChangedEventFollowsEveryChangeOfLifeOrTotal) {
    Life* life = MakeLife(0.f);
    std::vector<float> shares;
    life->onLifeChanged.Subscribe(this, [&](Life* _Life) {
        EXPECT_EQ(_Life, life);
        shares.push_back(_Life->GetLifePercent());
    });
    life->ApplyStatModifier("TotalLife", 200.f, ModifierType::OVERRIDE);
    life->TakeDamage(50.f);
    life->Heal(0.f); // no change: no call
    life->Heal(1000.f);
    life->Heal(10.f); // already full: no call
    life->ApplyStatModifier("TotalLife", 100.f, ModifierType::OVERRIDE);
    life->ApplyStatModifier("TotalLife", 100.f, ModifierType::OVERRIDE); // same total: no call
    life->ApplyStatModifier("Life", 20.f, ModifierType::OVERRIDE);
    // The shares in order: 200/200, 150/200, full again, 100/100 after the lower total, then
    // 20/100. The fourth call comes although the share stays at 1, because life and total both
    // changed.
    EXPECT_EQ(shares, (std::vector<float>{1.f, 0.75f, 1.f, 1.f, 0.2f}));
}

TEST_F(LifeTest, DestroyingTheLifeTakesItsBarAlong) {
    Life* life = MakeLife(100.f);
    // A Ref turns empty once its object is gone, so it can be asked after the destroy; a raw
    // pointer could not.
    Ref<LifeBar> bar = life->GetLifeBar();
    ASSERT_TRUE(bar);
    Object::Destroy(life);
    Frames(1);
    EXPECT_FALSE(bar);
    EXPECT_EQ(FindObjectsOfType<LifeBar>(true).size(), 0u);
}

TEST_F(LifeTest, PlainBarShowsTheShareOnly) {
    LifeBar* bar = Template<LifeBar>("LifeBar_Enemy").Build();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(dynamic_cast<LifeBar_WithText*>(bar), nullptr);
    bar->SetLife(30.f, 120.f);
    EXPECT_FLOAT_EQ(bar->GetFillAmount(), 0.25f);
    ASSERT_TRUE(bar->m_LifeFill);
    // The fill's position is its centre, so a narrower fill has to move left as well, or it would
    // shrink from both ends.
    EXPECT_NEAR(bar->m_LifeFill->GetSize().x, bar->m_FillWidth * 0.25f, 1e-5f);
    // The fill stays anchored on the bar's left edge.
    EXPECT_NEAR(bar->m_LifeFill->GetTransform()->GetLocalPosition().x - bar->m_LifeFill->GetSize().x * 0.5f,
                bar->m_FillLeft, 1e-5f);
    // With a total of 0 the share is 0, whatever the life, instead of a division by zero.
    bar->SetLife(10.f, 0.f);
    EXPECT_FLOAT_EQ(bar->GetFillAmount(), 0.f);
}
