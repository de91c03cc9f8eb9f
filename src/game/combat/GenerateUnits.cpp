/*
 * Loop keeps the rhythm and starts a separate Burst task each period, so several bursts can be
 * under way at once. Play sets the mask before the loop starts because each unit is handed it.
 */
#include "game/combat/GenerateUnits.h"

#include "engine/core/Transform.h"
#include "game/fx/GameAudio.h"

void GenerateUnits::Play(GridTurret*) {
    m_Mask = OpposingMask(m_IsPlayer);
    BeginPlaying();
    StartTask(Loop());
}

// With an offset of 0.45, indices 0 to 3 give -0.45, 0.45, 0 and -0.45.
float GenerateUnits::UnitXOffset(int _Index, float _Offset) {
    switch (_Index % 3) {
    case 0:
        return -_Offset;
    case 1:
        return _Offset;
    default:
        return 0.f;
    }
}

Vec3 GenerateUnits::SpotPosition() const {
    const GameObject* spot = m_UnitSpot.Get();
    return (spot ? spot->GetTransform() : GetTransform())->GetPosition();
}

TimedTask GenerateUnits::Loop() {
    while (true) {
        float period = 0.f;
        if (!ReadPeriod(m_Firerate, period)) co_return;
        co_await WaitForSeconds(period);
        if (!m_IsPlaying) co_return;
        if (Animator* animator = m_Animator.Get(); animator && !m_GenTrigger.empty())
            animator->SetTrigger(m_GenTrigger);
        // Not awaited: 3 units at 0.3 seconds take 0.9, which may outlast a boosted period.
        StartTask(Burst());
    }
}

TimedTask GenerateUnits::Burst() {
    // Taken once: the burst comes out where it started.
    const Vec3 from = SpotPosition();
    for (int i = 0; i < m_Tuning.m_GenUnitCount; ++i) {
        const Vec3 at = from + Vec3(UnitXOffset(i, m_Tuning.m_GenUnitXOffset), 0.f, 0.f);
        if (Unit* unit = Instantiate(m_UnitTemplate, at)) {
            unit->m_Game = m_Battle.m_Game;
            // Damage is read per unit, so a change during a burst reaches the units still to come.
            unit->Play(GetStat(Constants::c_StatDamage), Forward(m_IsPlayer), m_Mask);
            GameAudio::PlayAt(GameSounds::c_UnitSpawn, m_IsPlayer, at);
        }
        co_await WaitForSeconds(m_Tuning.m_GenUnitDelay);
    }
}
