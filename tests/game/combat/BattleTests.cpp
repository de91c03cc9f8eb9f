// Headless battles on both grids of the game scene: what the turrets, bullets, units, lasers and
// supporters promise, played out through the shipped templates and cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "game/cards/EnergyManager.h"
#include "game/combat/Bullet.h"
#include "game/combat/FireLaser.h"
#include "game/combat/Firerate.h"
#include "game/combat/FirerateBoostAround.h"
#include "game/combat/GenerateUnits.h"
#include "game/combat/Projectile.h"
#include "game/combat/TripleShotBullets.h"
#include "game/combat/Unit.h"
#include "game/content/GameSettings.h"
#include "game/core/Constants.h"
#include "game/core/GameLayers.h"
#include "game/core/GameManager.h"
#include "tests/support/BattleFixture.h"

namespace {
// Asks the turret's behaviour for its damage through IStatModifier, so one helper serves cannons,
// lasers and fans alike. A behaviour passed in must implement that interface; a turret without a
// behaviour counts as dealing 0.
float Damage(const GridTurret* _Turret) {
    return _Turret->m_Behaviour ? dynamic_cast<const IStatModifier*>(_Turret->m_Behaviour.Get())
                                      ->GetStat(Constants::c_StatDamage)
                                : 0.f;
}
// Exact life sums: the target stops wearing away by itself.
void NoWear(GridTurret* _Turret) {
    // OVERRIDE puts 0 in place of the depletion stat. Without it, the checks that expect a life to
    // be exactly its old value less one hit would also see the wear of the frames waited.
    _Turret->ApplyStatModifier(Constants::c_StatLifeDepletion, 0.f, ModifierType::OVERRIDE);
}
// Walks the transforms because each object has one, and compares whole names. The pointers are
// good only until the objects are destroyed, so callers read them before running another frame.
std::vector<GameObject*> ObjectsNamed(const std::string& _Name) {
    std::vector<GameObject*> found;
    for (Transform* t : FindObjectsOfType<Transform>())
        if (t->GetGameObject()->GetName() == _Name) found.push_back(t->GetGameObject());
    return found;
}
} // namespace

TEST_F(BattleTest, ACannonKillsTheTurretInFrontOfItThenHitsTheBase) {
    GridTurret* cannon = Place("Cannon", true, {1, 0});
    // Held by Ref because the turret may be destroyed during the long wait below; the predicate
    // tests the reference before it calls IsAlive.
    Ref<GridTurret> target = Place("EnergyGenerator", false, {1, 2});
    ASSERT_TRUE(cannon && target);
    NoWear(target.Get());
    const float damage = Damage(cannon);
    ASSERT_GT(damage, 0.f);
    const float baseBefore = BaseLife(false);
    // The limit is in frames of 1/60 s, so 60 * 60 allows a minute of play for the cannon to wear
    // the target down.
    ASSERT_TRUE(FramesUntil([&] { return !target || !target->IsAlive(); }, 60 * 60));
    EXPECT_FALSE(Slot(false, {1, 2})->IsBusy()); // free at once
    EXPECT_FLOAT_EQ(BaseLife(false), baseBefore) << "the turret stood in the way until it died";
    // Stops on the first frame the base has lost life, so the next line can expect exactly one
    // bullet's damage.
    ASSERT_TRUE(FramesUntil([&] { return BaseLife(false) < baseBefore; }, 3 * 60));
    EXPECT_FLOAT_EQ(BaseLife(false), baseBefore - damage) << "one bullet, through the base and not its Life";
}

TEST_F(BattleTest, ABulletFliesThroughADyingTurretToTheBase) {
    GridTurret* cannon = Place("Cannon", true, {2, 0});
    GridTurret* target = Place("Wall", false, {2, 2});
    ASSERT_TRUE(cannon && target);
    const float baseBefore = BaseLife(false);
    // Dead, but its death plays for 2 s with its collider still in the lane.
    ASSERT_TRUE(FramesUntil([] { return !FindObjectsOfType<Bullet>().empty(); }, 2 * 60));
    // Killed only once a bullet is in the air, so the shot under test was fired at a living turret
    // and meets a dying one.
    target->Die();
    // The limit of 60 frames is one second, less than the 2 s the death lasts, so a hit in time
    // proves the bullet passed while the collider was still there.
    ASSERT_TRUE(FramesUntil([&] { return BaseLife(false) < baseBefore; }, 60));
    EXPECT_FLOAT_EQ(BaseLife(false), baseBefore - Damage(cannon));
}

TEST_F(BattleTest, TheSideBulletsOfATripleShotEndAtTheSideLimitWithTheirHitEffect) {
    GridTurret* triple = Place("TripleShot", true, {0, 0});
    ASSERT_NE(triple, nullptr);
    // Wide enough to leave the board before the lane's end reaches the base.
    dynamic_cast<TripleShotBullets*>(triple->m_Behaviour.Get())->m_Tuning.m_FireAngle = 50.f;
    const float limit = GameManager::Instance()->GetXSideLimit();
    ASSERT_TRUE(FramesUntil([] { return FindObjectsOfType<Bullet>().size() == 3; }, 3 * 60));
    // The checks below take the list to be in creation order. If the search returned bullets in
    // another order, fan[1] would no longer be the left one.
    std::vector<Bullet*> fan = FindObjectsOfType<Bullet>();
    // In firing order: straight, turned left (counter-clockwise), turned right.
    EXPECT_FLOAT_EQ(fan[0]->GetDirection().x, 0.f);
    EXPECT_LT(fan[1]->GetDirection().x, 0.f);
    EXPECT_GT(fan[2]->GetDirection().x, 0.f);
    // The Ref turns empty when the bullet is destroyed, which is what ends the loop below.
    Ref<Bullet> left = fan[1];
    float lastX = left->GetTransform()->GetPosition().x;
    const float shotAt = Time::time();
    while (left) {
        // Read before the frame runs, since the bullet can't be asked once it is gone. On the
        // frame it disappears this still holds its last position, which the hit effect must match
        // exactly.
        lastX = left->GetTransform()->GetPosition().x;
        Frames(1);
        if (!left) {
            const std::vector<GameObject*> effects = ObjectsNamed("HitFX_Bullet");
            EXPECT_TRUE(std::any_of(effects.begin(), effects.end(), [&](GameObject* _Fx) {
                return _Fx->GetTransform()->GetPosition().x == lastX;
            })) << "its hit effect where it ended";
        }
        // Keeps the loop from running forever if the bullet never ends.
        ASSERT_LT(Time::time() - shotAt, 5.f);
    }
    EXPECT_LT(lastX, -limit) << "it ends on the first frame it is past the limit";
    // The distance a bullet covers in one frame. A slanted bullet moves less than this sideways,
    // so it can't be further past the limit than one step if it ends on the first frame beyond it.
    const float step = GameSettings::Turrets().m_Bullet.m_Speed / 60.f;
    EXPECT_GT(lastX, -limit - step);
    EXPECT_LT(Time::time() - shotAt, GameSettings::Turrets().m_Bullet.m_Timeout) << "not its timeout";
}

TEST_F(BattleTest, UnitsStopAtADeadTurretWithoutDamage) {
    GridTurret* barracks = Place("Barracks", true, {3, 0});
    GridTurret* target = Place("Cannon", false, {3, 2});
    ASSERT_TRUE(barracks && target);
    const float baseBefore = BaseLife(false);
    ASSERT_TRUE(FramesUntil([] { return !FindObjectsOfType<Unit>().empty(); }, 6 * 60));
    // Waiting for the first unit before the kill makes sure the barracks has begun its burst; the
    // 1.5 s that follow stay inside the 2 s for which a dead turret remains.
    target->Die();
    // The whole burst comes out and walks into the dying turret, which still blocks the lane.
    Seconds(1.5f);
    EXPECT_TRUE(FindObjectsOfType<Unit>().empty());
    EXPECT_FLOAT_EQ(BaseLife(false), baseBefore);
}

TEST_F(BattleTest, AMirrorWallSendsBackHalfOfWhatItTakes) {
    GridTurret* wall = Place("MirrorWall", true, {1, 0});
    GridTurret* cannon = Place("Cannon", false, {1, 2});
    ASSERT_TRUE(wall && cannon);
    // Both lives are compared exactly below, so neither the wall nor the cannon may wear.
    NoWear(wall);
    NoWear(cannon);
    const float factor = GameSettings::Turrets().m_MirrorWall.m_DamageFactor;
    const float wallBefore = LifeOf(wall);
    const float cannonBefore = LifeOf(cannon);
    const float damage = Damage(cannon);
    ASSERT_TRUE(FramesUntil([&] { return LifeOf(wall) < wallBefore; }, 3 * 60));
    EXPECT_FLOAT_EQ(LifeOf(wall), wallBefore - damage);
    std::vector<Bullet*> reflected;
    // The enemy cannon fires down the board and the wall sends its shot back up, so a positive y
    // direction picks out the reflected bullet.
    for (Bullet* b : FindObjectsOfType<Bullet>())
        if (b->GetDirection().y > 0.f) reflected.push_back(b);
    ASSERT_EQ(reflected.size(), 1u);
    EXPECT_FLOAT_EQ(reflected[0]->GetDamage(), factor * damage);
    // The mask must be the enemy layer's bit alone: a reflected bullet now strikes the side that
    // fired it and no longer the wall's own side.
    EXPECT_EQ(reflected[0]->GetMask().GetValue(), 1 << GameLayers::c_Enemy);
    ASSERT_TRUE(FramesUntil([&] { return LifeOf(cannon) < cannonBefore; }, 2 * 60));
    EXPECT_FLOAT_EQ(LifeOf(cannon), cannonBefore - factor * damage);
}

TEST_F(BattleTest, ALaserHitsATwoSlotTurretOnceThenTheBase) {
    GridTurret* laser = Place("Laser", true, {2, 0});
    GridTurret* target = Place("Laser", false, {2, 0}); // rows 0 and 1 of the same lane
    ASSERT_TRUE(laser && target);
    NoWear(target);
    const float damage = Damage(laser);
    const float targetBefore = LifeOf(target);
    const float baseBefore = BaseLife(false);
    const float period = GameSettings::Turrets().m_LaserFirerate.m_Firerate;
    const float hitDelay = GameSettings::Turrets().m_Laser.m_HitDelay;
    // Long enough for the first shot and its delayed hit, with 0.1 s to spare, but too short for a
    // second shot to land.
    Seconds(period + hitDelay + 0.1f);
    // The target covers two slots in the lane. If each slot counted as a hit, it would have lost 2
    // * damage here.
    EXPECT_FLOAT_EQ(LifeOf(target), targetBefore - damage);
    EXPECT_FLOAT_EQ(BaseLife(false), baseBefore - damage);
}

TEST_F(BattleTest, TheStrongestBoostWinsAndIsWithdrawnWhenItsBoosterDies) {
    GridTurret* cannon = Place("Cannon", true, {1, 1});
    Firerate* firerate = cannon->GetGameObject()->GetComponent<Firerate>();
    ASSERT_NE(firerate, nullptr);
    const float base = firerate->GetValue();
    auto placeBooster = [&](Vec2i _Coords, float _Multiplier) {
        GridTurret* booster = Place("FirerateBoostTurrer", true, _Coords);
        // Written on this instance after it is placed, so the two boosters can differ. The frame
        // run before the checks lets the new factors take effect.
        dynamic_cast<FirerateBoostAround*>(booster->m_Behaviour.Get())->m_Tuning.m_FirerateMultiplier =
            _Multiplier;
        return booster;
    };
    // The value is the time between shots, so the smaller factor is the stronger boost. With a
    // base of 1 s, 0.5 and 0.7 must give 0.5 s. One booster stands beside the cannon and the other
    // diagonally, and both reach it.
    GridTurret* strong = placeBooster({0, 1}, 0.5f);
    GridTurret* weak = placeBooster({2, 2}, 0.7f);
    Frames(1);
    EXPECT_FLOAT_EQ(firerate->GetValue(), base * 0.5f) << "not 0.35: boosts do not stack";
    EXPECT_NE(firerate->GetBoostFXInstance(), nullptr);
    strong->Die();
    Frames(1);
    // The weaker boost was held back rather than lost: once the strong one is withdrawn, the value
    // goes to 0.7 of the base, not straight back to the base.
    EXPECT_FLOAT_EQ(firerate->GetValue(), base * 0.7f);
    weak->Die();
    Frames(1);
    EXPECT_FLOAT_EQ(firerate->GetValue(), base);
    EXPECT_EQ(firerate->GetBoostFXInstance(), nullptr);
}

// The glow of a boosted turret is part of its look: it fades out with the turret's death rather
// than staying on an empty slot until the dead turret is cleared away.
TEST_F(BattleTest, ABoostedTurretsGlowFadesWithItsDeath) {
    GridTurret* cannon = Place("Cannon", true, {1, 1});
    GridTurret* booster = Place("FirerateBoostTurrer", true, {0, 1});
    ASSERT_TRUE(cannon && booster);
    // The booster has to outlast the cannon; otherwise the glow could go because the boost was
    // withdrawn and not because of the death.
    NoWear(booster);
    Frames(1);
    ASSERT_NE(cannon->GetGameObject()->GetComponent<Firerate>()->GetBoostFXInstance(), nullptr);
    // The most opaque of the glows drawn this frame; -1 when none is.
    const auto glowAlpha = [] {
        // Looks at what would be drawn rather than at the effect object, since the object may
        // still exist while it is fully transparent.
        DrawList list;
        FrameRenderer::Build(list);
        float alpha = -1.f;
        for (const DrawCommand& c : list.Commands())
            if (const auto* s = std::get_if<SpriteCommand>(&c); s && s->sprite == "fx_overclock")
                alpha = std::max(alpha, s->color.a);
        return alpha;
    };
    ASSERT_GT(glowAlpha(), 0.5f);
    cannon->Die();
    Seconds(0.6f); // the death animation takes half a second; the turret goes at 2 s
    // Accepts both outcomes: 0 when the glow is still drawn but transparent, -1 when it is not
    // drawn at all.
    EXPECT_LE(glowAlpha(), 0.f);
}

class GeneratorTest : public BattleTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GeneratorTest, EachEnergyIconCreditsOneEnergyToItsOwnSide) {
    const bool isPlayer = GetParam();
    EnergyManager* energy = EnergyManager::Instance();
    ASSERT_NE(Place("EnergyGenerator", isPlayer, {0, 0}), nullptr);
    const float period = GameSettings::Turrets().m_GeneratorFirerate.m_Firerate;
    // Both sides refill alike by the clock: the generator's side is ahead by what it made.
    Seconds(period + 0.05f);
    // Comparing the sides cancels the refill both get from the clock, so the test need not know
    // how much that was.
    const int own = isPlayer ? energy->GetPlayerEnergy() : energy->GetEnemyEnergy();
    const int other = isPlayer ? energy->GetEnemyEnergy() : energy->GetPlayerEnergy();
    // The cap is 10: a side at 9 that earns 2 would show 10, and the difference would come out one
    // short.
    ASSERT_LT(own, Constants::c_EnergyMaxAmount) << "the cap would hide the credit";
    EXPECT_EQ(own - other, GameSettings::Turrets().m_Generator.m_GenCount);
}
INSTANTIATE_TEST_SUITE_P(BothSides, GeneratorTest, ::testing::Bool(),
                         [](const auto& _Info) { return _Info.param ? "Player" : "Enemy"; });

TEST_F(BattleTest, HitAndHealBurstsRemoveThemselvesAfterTheirDelay) {
    // Bullets and units hit a wall, and a medic heals the worn cannon beside it.
    ASSERT_NE(Place("Cannon", true, {1, 0}), nullptr);
    ASSERT_NE(Place("HealTurret", true, {0, 0}), nullptr);
    ASSERT_NE(Place("Barracks", true, {2, 0}), nullptr);
    for (int x : {0, 2})
        ASSERT_NE(Place("Wall", false, {x, 2}), nullptr);
    const float delay = GameSettings::Turrets().m_Effect.m_Delay;
    const std::vector<std::string> names{"HitFX_Bullet", "HitFX_Unit", "FX_Heal"};
    // The name and the time of birth are kept beside the Ref because they are still needed after
    // the effect has removed itself.
    struct Seen {
        Ref<GameObject> object;
        std::string name;
        float born;
    };
    std::vector<Seen> seen;
    float now = 0.f;
    float oldest = 0.f;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Frames(1);
        // Time is counted in frames here, so an effect's age is 0 on the frame it is first seen
        // and grows by 1/60 s with each frame it survives.
        now += 1.f / 60.f;
        for (const std::string& name : names)
            for (GameObject* fx : ObjectsNamed(name))
                if (std::none_of(seen.begin(), seen.end(),
                                 [&](const Seen& _S) { return _S.object.Get() == fx; }))
                    seen.push_back({fx, name, now});
        // Effects already gone are skipped, so this keeps the greatest age at which one was still
        // present.
        for (const Seen& s : seen)
            if (s.object) oldest = std::max(oldest, now - s.born);
    }
    for (const std::string& name : names)
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const Seen& _S) { return _S.name == name; }))
            << name << " never showed: the battle did not test it";
    // Gone on the first frame strictly after the delay.
    EXPECT_LE(oldest, delay + 1.5f / 60.f);
    // The margin of a frame and a half, 0.025 s, absorbs the rounding to whole frames. As this is
    // the greatest age of all the effects, it shows that at least one lasted its full delay.
    EXPECT_GT(oldest, delay - 1.5f / 60.f) << "removed before its delay";
}

TEST_F(BattleTest, AMatchEndingInABusyBattleEndsEveryShotInFlightOnceAndNoneThatWentBefore) {
    // Both grids full of quick shooters that never die: shots by the hundred fire and land.
    const char* rows[3] = {"Cannon", "TripleShot", "Barracks"};
    for (bool isPlayer : {true, false})
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 3; ++y) {
                // The enemy's rows are mirrored: its row 0 takes Barracks and its row 2 Cannon,
                // the reverse of the player's, so both sides face each other with the same order
                // of turrets.
                GridTurret* turret = Place(rows[isPlayer ? y : 2 - y], isPlayer, {x, y});
                ASSERT_NE(turret, nullptr);
                NoWear(turret);
                turret->m_Life->ApplyStatModifier(Constants::c_StatTotalLife, 1e9f, ModifierType::OVERRIDE);
                // A shot every 0.25 s is four a second for each of the 24 turrets, enough to have
                // many in the air when the match ends.
                turret->GetGameObject()->GetComponent<Firerate>()->m_Tuning.m_Firerate = 0.25f;
            }
    // The bases get the same huge life, or the crossfire could end the match before the test does.
    for (bool isPlayer : {true, false})
        Base(isPlayer)->m_Life->ApplyStatModifier(Constants::c_StatTotalLife, 1e9f, ModifierType::OVERRIDE);
    Seconds(4.f);
    std::vector<Projectile*> flying = FindObjectsOfType<Projectile>();
    // Guards the test itself: with few shots flying, the count of effects would prove little.
    ASSERT_GE(flying.size(), 50u);
    // One lands on this very frame, before the end: it leaves its own effect, and no second one.
    flying.back()->Hit();
    // Taken off the list because it has already landed; only shots still flying may add an effect
    // at the end.
    flying.pop_back();
    const auto effects = [] {
        return ObjectsNamed("HitFX_Bullet").size() + ObjectsNamed("HitFX_Unit").size();
    };
    // Counted after that hit, so its effect is already included. A second effect from the same
    // shot would make the difference one too many.
    const std::size_t before = effects();
    // The end of the match destroys the shots and leaves the plain pointers dangling; only the
    // Refs can be asked afterwards whether they are gone.
    std::vector<Ref<Projectile>> refs(flying.begin(), flying.end());

    // Far more than the base's 1e9 life, so this single call ends the match. The checks that
    // follow run before any frame, so the shots must end within the call.
    Base(false)->TakeDamage(1e12f);
    EXPECT_EQ(effects() - before, flying.size()) << "one hit effect for each shot still flying";
    EXPECT_TRUE(std::none_of(refs.begin(), refs.end(), [](const Ref<Projectile>& _P) { return bool(_P); }));
    Frames(1);
    // A frame later there must still be none, which shows that no turret fired again after the
    // end.
    EXPECT_TRUE(FindObjectsOfType<Projectile>().empty());
}
