/*
 * Runs one endless coroutine that alternates a wait of one period with a burst of credits, reading
 * the period anew each round so that a changed fire rate counts from the next wait.
 */
#include "game/combat/GenerateEnergy.h"

#include "engine/core/Transform.h"
#include "game/cards/EnergyManager.h"

void GenerateEnergy::Play(GridTurret*) {
    BeginPlaying();
    StartTask(Loop());
}

TimedTask GenerateEnergy::Loop() {
    while (true) {
        float period = 0.f;
        if (!ReadPeriod(m_Firerate, period)) co_return;
        co_await WaitForSeconds(period);
        for (int i = 0; i < m_Tuning.m_GenCount; ++i) {
            if (!m_IsPlaying) co_return;
            ShowAndCredit();
            // Follows the last icon too: a period of 2 with 3 icons and 0.25 between them repeats
            // every 2.75 seconds.
            co_await WaitForSeconds(m_Tuning.m_EnergyDelay);
        }
    }
}

void GenerateEnergy::ShowAndCredit() {
    if (m_EnergyEffect.IsSet()) {
        const Vec3 from = GetTransform()->GetPosition();
        // The credit below does not depend on an icon being made.
        if (BonusEffect* icon = Instantiate(m_EnergyEffect, from)) icon->Play(from);
    }
    EnergyManager& energy = *m_Battle.m_Energy;
    if (m_IsPlayer)
        energy.EarnPlayerEnergy(1);
    else
        energy.EarnEnemyEnergy(1);
}
