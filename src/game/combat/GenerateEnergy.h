#pragma once
// GenerateEnergy: the generator's behaviour. Every period of its fire rate it sends up a burst of
// energy icons, one every energy delay, and each icon credits one energy to the generator's own
// side as it appears. The end of the match stops it before the next icon.
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/combat/Firerate.h"
#include "game/combat/GridTurretBehaviour.h"
#include "game/fx/BonusEffect.h"

struct GenerateEnergyTuning {
    int m_GenCount = 1;          // icons per burst, at least 0
    float m_EnergyDelay = 0.25f; // seconds between two icons of a burst, at least 0
};

class GenerateEnergy final : public GridTurretBehaviour {
public:
    GenerateEnergy() { m_NeedsUpdate = false; }

    GenerateEnergyTuning m_Tuning;
    bool m_IsPlayer = true;
    Ref<Firerate> m_Firerate;
    // The rising icon, made and played from the behaviour's position; it removes itself.
    Template<BonusEffect> m_EnergyEffect;

    void Play(GridTurret* _GridTurret) override;

private:
    TimedTask Loop();
    void ShowAndCredit();
};
