/*
 * Runs the shooting loop of a turret: wait one period, trigger the animation, then fire from the
 * spot. Play fixes the target mask from m_IsPlayer, which must be set before it. Fire is the
 * virtual step, and FireOne creates and launches a single bullet.
 */
#include "game/combat/FireBullets.h"

#include "engine/core/Transform.h"
#include "game/fx/GameAudio.h"

void FireBullets::Play(GridTurret*) {
    m_Mask = OpposingMask(m_IsPlayer);
    BeginPlaying();
    StartTask(Loop());
}

TimedTask FireBullets::Loop() {
    while (true) {
        // Read at the start of each period: a boost counts from the next one.
        float period = 0.f;
        if (!ReadPeriod(m_Firerate, period)) co_return;
        co_await WaitForSeconds(period);
        // Playing may have stopped during the wait.
        if (!m_IsPlaying) co_return;
        if (Animator* animator = m_Animator.Get(); animator && !m_AttackTrigger.empty())
            animator->SetTrigger(m_AttackTrigger);
        Fire(SpotPosition());
    }
}

Vec3 FireBullets::SpotPosition() const {
    const GameObject* spot = m_BulletSpot.Get();
    return (spot ? spot->GetTransform() : GetTransform())->GetPosition();
}

void FireBullets::Fire(Vec3 _From) {
    GameAudio::PlayAt(GameSounds::c_CannonShot, m_IsPlayer, _From);
    FireOne(_From, Forward(m_IsPlayer));
}

Bullet* FireBullets::FireOne(Vec3 _From, Vec3 _Direction) {
    Bullet* bullet = Instantiate(m_BulletTemplate, _From);
    if (!bullet) return bullet;
    // Must come before Play, which reads the side limit from the match.
    bullet->m_Game = m_Battle.m_Game;
    bullet->Play(GetStat(Constants::c_StatDamage), _Direction, m_Mask);
    return bullet;
}
