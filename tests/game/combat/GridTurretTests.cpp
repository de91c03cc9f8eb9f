// What every turret promises: wear, hits, death with its slots free at once and the object gone
// 2 seconds later, and what the end of the match stops; what bullets, units and the laser do over
// time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "game/combat/Bullet.h"
#include "game/combat/FireLaser.h"
#include "game/combat/GenerateUnits.h"
#include "game/combat/GridTurret_MirrorWall.h"
#include "game/combat/LaserEffect.h"
#include "game/combat/TripleShotBullets.h"
#include "game/combat/Unit.h"
#include "game/content/GameSettings.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/fx/GameAnimations.h"
#include "tests/support/BattleFixture.h"

namespace {
// An override sets the depletion to 0 whatever the card wrote; an offset would need the current
// value first.
void NoWear(GridTurret* _Turret) {
    _Turret->ApplyStatModifier(Constants::c_StatLifeDepletion, 0.f, ModifierType::OVERRIDE);
}
std::string State(const GridTurret* _Turret) {
    // A turret without an animator gives an empty name, so a comparison fails with a readable
    // message instead of dereferencing null.
    return _Turret->m_Animator ? _Turret->m_Animator->GetCurrentStateName() : std::string();
}
} // namespace

TEST_F(BattleTest, ATurretWearsAwayByItsDepletionAndOneWithoutNeverDoes) {
    // A wall covers two slots, so the second one starts at column 2. Both come from the same card
    // on the same side and start with the same life.
    GridTurret* worn = Place("Wall", true, {0, 0});
    GridTurret* kept = Place("Wall", true, {2, 0});
    NoWear(kept);
    const float depletion = worn->GetStat(Constants::c_StatLifeDepletion);
    // With no depletion the test would pass without showing any wear, so that is ruled out first.
    ASSERT_GT(depletion, 0.f);
    const float before = LifeOf(worn);
    Seconds(2.f);
    // Depletion is life lost per second. The tolerance is the wear of 0.05 seconds, which is three
    // frames at 60 per second.
    EXPECT_NEAR(LifeOf(worn), before - 2.f * depletion, depletion * 0.05f);
    EXPECT_FLOAT_EQ(LifeOf(kept), before);
    EXPECT_EQ(State(worn), "Idle") << "wear is not a hit";
}

// A card played onto the grid lands: the turret and the ring on its slots both answer, and the
// turret is back at rest once the landing is over.
TEST_F(BattleTest, APlayedTurretLandsAndItsRingAnswers) {
    for (const bool isPlayer : {true, false}) {
        SCOPED_TRACE(isPlayer ? "player" : "opponent");
        GridTurret* turret = Place("Cannon", isPlayer, {1, 1});
        // One frame lets the animators reach the state they were sent to.
        Frames(1);
        EXPECT_EQ(State(turret), GameAnimations::c_Land);
        const Transform* ring = turret->GetTransform()->Find("LandRing");
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->GetGameObject()->GetComponent<Animator>()->GetCurrentStateName(), "Ring");
        Seconds(1.5f);
        EXPECT_EQ(State(turret), "Idle");
        EXPECT_EQ(ring->GetGameObject()->GetComponent<Animator>()->GetCurrentStateName(), "Hidden");
        // The turret is removed before the next round, and 2.1 seconds outlast the two a dead
        // turret stays.
        turret->Die();
        Seconds(2.1f);
    }
}

TEST_F(BattleTest, AHitThatKillsPlaysTheDeathAndNotTheHit) {
    struct Case {
        // Half of the life left is survived and answers with "Hit". One and a half times it kills,
        // and then "Death" must not be replaced by the hit state.
        float share; // of the life left
        bool dies;
        const char* state;
    };
    for (const Case& c : std::vector<Case>{{0.5f, false, "Hit"}, {1.5f, true, "Death"}}) {
        SCOPED_TRACE(c.state);
        GridTurret* turret = Place("Cannon", true, {1, 1});
        turret->TakeDamage(LifeOf(turret) * c.share);
        Frames(1);
        EXPECT_EQ(turret->IsAlive(), !c.dies);
        EXPECT_EQ(State(turret), c.state);
        // The survivor is killed too, since the next case places its turret on the same slot.
        if (!c.dies) turret->Die();
        Seconds(2.1f);
    }
}

TEST_F(BattleTest, ADeadTurretFreesItsSlotsAtOnceAndGoesTwoSecondsLater) {
    // The Ref turns false when the object is destroyed, which is what the last checks rely on. A
    // raw pointer would dangle there.
    Ref<GridTurret> wall = Place("Wall", false, {1, 1}); // two slots wide
    ASSERT_TRUE(wall);
    wall->TakeDamage(LifeOf(wall.Get()) + 1.f);
    EXPECT_FALSE(wall->IsAlive());
    // No frame has run since the hit, so both slots must be freed inside the damage call itself.
    EXPECT_FALSE(Slot(false, {1, 1})->IsBusy());
    EXPECT_FALSE(Slot(false, {2, 1})->IsBusy());
    EXPECT_FALSE(wall->m_Life);
    // The slots take a new card while the death plays.
    EXPECT_NE(Place("Cannon", false, {2, 1}), nullptr);
    // 1.9 seconds and then 0.2 more put the removal on either side of the two-second mark.
    Seconds(1.9f);
    EXPECT_TRUE(wall);
    Seconds(0.2f);
    EXPECT_FALSE(wall);
}

TEST_F(BattleTest, TheLastTwoSecondsOfADeadTurretNeitherHealNorHurt) {
    GridTurret* turret = Place("Cannon", true, {0, 1});
    turret->Die();
    // A dead turret has already let go of its life component, so both calls must cope with an
    // empty reference.
    turret->Heal(50.f);
    turret->TakeDamage(50.f);
    EXPECT_FALSE(turret->IsAlive());
    EXPECT_FALSE(turret->m_Behaviour);
}

class MatchEndTest : public BattleTest,
                     public ::testing::WithParamInterface<std::tuple<bool, bool>> {
}; // turret side, player won

TEST_P(MatchEndTest, TurretsStopAndPlayTheirSidesWinOrLoseState) {
    const auto [isPlayer, playerWon] = GetParam();
    GridTurret* turret = Place("Cannon", isPlayer, {1, 0});
    GridTurret* quiet = Place("Cannon", isPlayer, {3, 0});
    // Empty state names mean that the turret has no animation for the outcome.
    quiet->m_WinState.clear();
    quiet->m_LoseState.clear();
    Frames(1);
    // Still landing: the match end must leave it as it is.
    const std::string before = State(quiet);
    // The base of the losing side is emptied: the opponent's when the player won, the player's
    // otherwise. The checks that follow run in the same frame, so the turrets must have reacted
    // within this call.
    Base(!playerWon)->TakeDamage(1e9f);
    EXPECT_FALSE(turret->IsPlaying());
    // The outcome is told from the player's side, so an opponent's turret wins when playerWon is
    // false: both values are then false and compare equal.
    EXPECT_EQ(State(turret), isPlayer == playerWon ? "Win" : "Lose");
    EXPECT_EQ(State(quiet), before) << "an empty state name leaves the animator alone";
    const float life = LifeOf(turret);
    turret->TakeDamage(10.f);
    turret->Heal(10.f);
    Seconds(1.f);
    EXPECT_FLOAT_EQ(LifeOf(turret), life) << "no wear, hits or heals after the match";
    EXPECT_TRUE(turret->IsAlive());
}
INSTANTIATE_TEST_SUITE_P(SidesAndOutcomes, MatchEndTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()));

TEST_F(BattleTest, AMirrorWallStillReflectsAfterTheMatchAndTheOutcomeStands) {
    GridTurret_MirrorWall* wall = dynamic_cast<GridTurret_MirrorWall*>(Place("MirrorWall", true, {1, 0}));
    ASSERT_NE(wall, nullptr);
    // A list and not a single flag, so that a second announcement of the outcome would show up.
    std::vector<bool> finished;
    GameManager::Instance()->onGameFinished.Subscribe(this, [&](bool _Won) { finished.push_back(_Won); });
    Base(true)->TakeDamage(1e9f); // the player loses
    const float life = LifeOf(wall);
    wall->TakeDamage(40.f);
    // The wall takes no damage once the match is over, yet the hit must still send a bullet back,
    // worth the tuning's factor times the 40 received.
    EXPECT_FLOAT_EQ(LifeOf(wall), life);
    std::vector<Bullet*> bullets = FindObjectsOfType<Bullet>();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_FLOAT_EQ(bullets[0]->GetDamage(), wall->m_Tuning.m_DamageFactor * 40.f);
    EXPECT_EQ(bullets[0]->GetDirection(), Vec3(0.f, 1.f, 0.f));
    // Even a late bullet that empties the winner's base changes nothing.
    bullets[0]->Play(1e9f, bullets[0]->GetDirection(), bullets[0]->GetMask());
    Seconds(2.f);
    // The winner's base really is emptied by the late bullet, but the list still holds the one
    // result announced first.
    EXPECT_FALSE(Base(false)->IsAlive());
    EXPECT_EQ(finished, std::vector<bool>{false});
    // The subscription captures a local by reference, so it has to end before the test returns.
    GameManager::Instance()->onGameFinished.Unsubscribe(this);
}

TEST_F(BattleTest, EverythingInFlightEndsWithItsHitEffectWhenTheMatchEnds) {
    Place("Cannon", true, {0, 0});
    Place("Barracks", false, {3, 2});
    // Bullets and units come at their own pace, so up to six seconds of frames are allowed for a
    // moment when both are on the field.
    ASSERT_TRUE(FramesUntil(
        [] { return !FindObjectsOfType<Bullet>().empty() && !FindObjectsOfType<Unit>().empty(); }, 6 * 60));
    Base(false)->TakeDamage(1e9f);
    Frames(1);
    EXPECT_TRUE(FindObjectsOfType<Bullet>().empty());
    EXPECT_TRUE(FindObjectsOfType<Unit>().empty());
    // No new shots: the behaviours stopped.
    Seconds(5.f);
    EXPECT_TRUE(FindObjectsOfType<Bullet>().empty());
    EXPECT_TRUE(FindObjectsOfType<Unit>().empty());
}

TEST_F(BattleTest, DamageIsReadWhenEachShotIsMade) {
    GridTurret* cannon = Place("Cannon", true, {0, 0});
    ASSERT_TRUE(FramesUntil([] { return !FindObjectsOfType<Bullet>().empty(); }, 2 * 60));
    // Held by Ref because this bullet may hit and vanish while the test waits for the next one.
    Ref<Bullet> first = FindObjectsOfType<Bullet>().front();
    const float damage = first->GetDamage();
    dynamic_cast<IStatModifier*>(cannon->m_Behaviour.Get())
        ->ApplyStatModifier(Constants::c_StatDamage, damage * 3.f, ModifierType::OVERRIDE);
    // The bullet took its damage when it was fired, so tripling the cannon's stat must not reach
    // it.
    EXPECT_FLOAT_EQ(first->GetDamage(), damage);
    ASSERT_TRUE(FramesUntil(
        [&] {
            // Once the first bullet is gone its Ref gives null, and any bullet found then counts
            // as a new one.
            for (Bullet* b : FindObjectsOfType<Bullet>())
                if (b != first.Get()) return true;
            return false;
        },
        2 * 60));
    for (Bullet* b : FindObjectsOfType<Bullet>()) {
        if (b != first.Get()) {
            EXPECT_FLOAT_EQ(b->GetDamage(), damage * 3.f);
        }
    }
}

TEST(BurstTest, UnitsComeOutLeftRightAndMiddleInTurn) {
    // The pattern repeats every three units: index 3 is back at -1 and index 4 at 1.
    const std::vector<float> expected{-1.f, 1.f, 0.f, -1.f, 1.f};
    for (int i = 0; i < static_cast<int>(expected.size()); ++i)
        EXPECT_FLOAT_EQ(GenerateUnits::UnitXOffset(i, 1.f), expected[i]) << i;
}

TEST(TripleShotTest, TurningUpByAnAngleGoesLeftFirst) {
    // A positive angle turns left: 12 degrees takes straight up to about (-0.208, 0.978). The
    // negative one checks that -45 leans right, with x near 0.707.
    for (float degrees : {12.f, 30.f, -45.f}) {
        const Vec3 d = TripleShotBullets::Turn({0.f, 1.f, 0.f}, degrees);
        const float a = degrees * Mathf::Deg2Rad;
        EXPECT_NEAR(d.x, -std::sin(a), 1e-6f);
        EXPECT_NEAR(d.y, std::cos(a), 1e-6f);
    }
}

TEST_F(BattleTest, TheLaserChargesSpriteBySpriteAndFiresAPeriodAfterItIsPlaced) {
    GridTurret* turret = Place("Laser", true, {0, 0});
    auto* laser = dynamic_cast<FireLaser*>(turret->m_Behaviour.Get());
    ASSERT_NE(laser, nullptr);
    const std::vector<Sprite>& sprites = laser->m_Tuning.m_LoadingSprites;
    ASSERT_GE(sprites.size(), 2u);
    Firerate* firerate = turret->GetGameObject()->GetComponent<Firerate>();
    // The first sprite shows from the start, so N sprites share N - 1 steps: five sprites over 2
    // seconds would change every 0.5. The check for two sprites above keeps the divisor from being
    // 0.
    const float step = firerate->GetValue() / static_cast<float>(sprites.size() - 1);
    Frames(1);
    const float start = Time::time();
    EXPECT_EQ(laser->m_LoadingRenderer->GetSprite(), sprites[0]);
    std::vector<float> changes;
    Sprite shown = sprites[0];
    float firedAt = -1.f;
    Vec3 toPos;
    // The extra half second leaves room for the return to sprite 0 after the shot.
    while (Time::time() - start < firerate->GetValue() + 0.5f) {
        Frames(1);
        if (laser->m_LoadingRenderer->GetSprite() != shown) {
            shown = laser->m_LoadingRenderer->GetSprite();
            changes.push_back(Time::time() - start);
        }
        // Only the first sighting is kept, and the target is copied then because the effect does
        // not last.
        if (firedAt < 0.f && !FindObjectsOfType<LaserEffect>().empty()) {
            firedAt = Time::time() - start;
            toPos = FindObjectsOfType<LaserEffect>().front()->GetToPos();
        }
    }
    // Every sprite in turn, then sprite 0 again a quarter of a second after the shot.
    ASSERT_EQ(changes.size(), sprites.size());
    // The last change is the return to sprite 0, so this loop stops one short and covers the
    // charging steps only. Times are read once a frame, hence a tolerance of one and a half
    // frames.
    for (std::size_t i = 0; i + 1 < sprites.size(); ++i)
        EXPECT_NEAR(changes[i], step * static_cast<float>(i + 1), 1.5f / 60.f) << i;
    EXPECT_NEAR(firedAt, firerate->GetValue(), 1.5f / 60.f);
    EXPECT_NEAR(changes.back(), firedAt + FireLaser::c_CooldownAfterShot, 1.5f / 60.f);
    // Straight up the lane to the base's hit line.
    EXPECT_FLOAT_EQ(toPos.y, Base(false)->GetHitPosY());
    // The target has the same x as the laser's origin, so the beam is vertical.
    EXPECT_FLOAT_EQ(toPos.x, laser->m_LaserOrigin->GetTransform()->GetPosition().x);
}

TEST_F(BattleTest, ALaserShotWhoseTurretDiesBeforeTheHitNeverLands) {
    GridTurret* turret = Place("Laser", true, {1, 0});
    const float baseBefore = BaseLife(false);
    ASSERT_TRUE(FramesUntil([] { return !FindObjectsOfType<LaserEffect>().empty(); }, 5 * 60));
    // The beam is already visible but its damage comes later, so the turret dies between the two
    // and the base must keep its exact life.
    turret->Die();
    Seconds(1.f);
    EXPECT_FLOAT_EQ(BaseLife(false), baseBefore);
    // Its beam fades out as usual.
    EXPECT_TRUE(FindObjectsOfType<LaserEffect>().empty());
}
