/*
 * Runs the laser's cycle of charge, shot and cooldown. Play fixes the beam's end and the opposing
 * column's slots, then Charge steps through the sprites and calls Fire. The damage runs as a task
 * of its own, so the next cycle goes on while a shot is on its way. Slots are remembered rather
 * than turrets, so a shot hits whatever stands there when it lands.
 */
#include "game/combat/FireLaser.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/combat/GridTurret.h"
#include "game/combat/MainObject.h"
#include "game/core/GameManager.h"
#include "game/fx/GameAudio.h"
#include "game/grid/GridBlock.h"
#include "game/grid/GridManager.h"

namespace {
MainObject* OpposingBase(const BattleContext& _Battle, bool _IsPlayer) {
    return _IsPlayer ? _Battle.m_Game->GetEnemyMainObject() : _Battle.m_Game->GetPlayerMainObject();
}

GridMatrix* OpposingGrid(const BattleContext& _Battle, bool _IsPlayer) {
    return _IsPlayer ? _Battle.m_Grids->GetEnemyGrid() : _Battle.m_Grids->GetPlayerGrid();
}
} // namespace

Vec3 FireLaser::OriginPosition() const {
    const GameObject* origin = m_LaserOrigin.Get();
    return (origin ? origin->GetTransform() : GetTransform())->GetPosition();
}

void FireLaser::Play(GridTurret* _GridTurret) {
    m_GridTurret = _GridTurret;
    const GridBlock* main = _GridTurret ? _GridTurret->m_MainBlock.Get() : nullptr;
    const GridSlot* slot = main ? main->GetSlot() : nullptr;
    m_ToPos = OriginPosition();
    // Only y is replaced, which keeps the beam straight: an origin at x = 2, y = -3 and a hit
    // height of 8 give x = 2, y = 8.
    if (const MainObject* base = OpposingBase(m_Battle, m_IsPlayer)) m_ToPos.y = base->GetHitPosY();
    m_Slots.clear();
    // The neutral grid between the sides is never hit.
    if (GridMatrix* grid = OpposingGrid(m_Battle, m_IsPlayer); grid && slot)
        for (GridSlot* s : grid->GetColumnSlots(slot->GetCoords().x))
            m_Slots.emplace_back(s);
    BeginPlaying();
    StartTask(Charge());
}

void FireLaser::ShowLoadingSprite(std::size_t _Index) {
    SpriteRenderer* renderer = m_LoadingRenderer.Get();
    if (renderer && _Index < m_Tuning.m_LoadingSprites.size())
        renderer->SetSprite(m_Tuning.m_LoadingSprites[_Index]);
}

TimedTask FireLaser::Charge() {
    // The charge needs an empty and a full picture; the asset check refuses fewer.
    const std::size_t steps = m_Tuning.m_LoadingSprites.size();
    if (steps < 2) co_return;
    while (true) {
        ShowLoadingSprite(0);
        float period = 0.f;
        if (!ReadPeriod(m_Firerate, period)) co_return;
        // The empty sprite takes no step of its own: 5 sprites and a period of 2 s make 4 steps of
        // 0.5 s.
        const float stepTime = period / static_cast<float>(steps - 1);
        for (std::size_t i = 1; i < steps; ++i) {
            // The sound starts with the last step, just before the full sprite shows.
            if (i + 1 == steps) GameAudio::PlayAt(GameSounds::c_LaserCharge, m_IsPlayer, OriginPosition());
            co_await WaitForSeconds(stepTime);
            ShowLoadingSprite(i);
        }
        // Tested once the charge is full, so a charge under way when playing stops runs to its end
        // without a shot.
        if (!m_IsPlaying) co_return;
        Fire();
        // Comes on top of the period: with a period of 2 s, shots are about 2.25 s apart.
        co_await WaitForSeconds(c_CooldownAfterShot);
    }
}

void FireLaser::Fire() {
    if (Animator* animator = m_Animator.Get(); animator && !m_AttackTrigger.empty())
        animator->SetTrigger(m_AttackTrigger);
    GameAudio::PlayAt(GameSounds::c_LaserBeam, m_IsPlayer, OriginPosition());
    if (LaserEffect* beam = Instantiate(m_LaserEffectTemplate, Vec3::zero()))
        beam->Play(m_LaserOrigin.Get(), m_ToPos);
    StartTask(HitAfterDelay());
}

// Neither the playing flag nor the base's life is looked at: a shot on its way lands. The turrets
// ignore it after the match; the base absorbs hits once it is dead.
TimedTask FireLaser::HitAfterDelay() {
    co_await WaitForSeconds(m_Tuning.m_HitDelay);
    // Read as the shot lands, so a damage change during the delay counts.
    const float damage = GetStat(Constants::c_StatDamage);
    std::vector<GridTurret*> hit;
    for (const Ref<GridSlot>& ref : m_Slots) {
        const GridSlot* slot = ref.Get();
        if (!slot || !slot->IsBusy()) continue;
        GridTurret* turret = dynamic_cast<GridTurret*>(slot->GetEntity());
        // A TALL turret fills two slots of the column and would otherwise be damaged twice.
        // Entities that are not turrets are passed over.
        if (!turret || std::find(hit.begin(), hit.end(), turret) != hit.end()) continue;
        hit.push_back(turret);
        turret->TakeDamage(damage);
    }
    if (MainObject* base = OpposingBase(m_Battle, m_IsPlayer)) base->TakeDamage(damage);
}
