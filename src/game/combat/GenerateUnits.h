#pragma once
// GenerateUnits: the barracks' behaviour. Every period of its fire rate it releases a burst of
// units, left, right and middle in turn, one every unit delay. A burst runs on its own (the next
// period does not wait for it) and stops only with the behaviour: the end of the match stops new
// bursts, not one already going.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Animator.h"
#include "game/combat/Firerate.h"
#include "game/combat/GridTurretBehaviour.h"
#include "game/combat/IStatModifier.h"
#include "game/combat/Unit.h"
#include "game/core/Constants.h"

struct GenerateUnitsTuning {
    int m_GenUnitCount = 3;         // units per burst, at least 0
    float m_GenUnitXOffset = 0.45f; // sideways offset of the outer units, world units
    float m_GenUnitDelay = 0.3f;    // seconds between two units of a burst, at least 0
};

class GenerateUnits final : public GridTurretBehaviour, public IStatModifier {
public:
    GenerateUnits() { m_NeedsUpdate = false; }

    GenerateUnitsTuning m_Tuning;
    bool m_IsPlayer = true;
    Template<Unit> m_UnitTemplate;
    // Where units start; the behaviour's own position when none.
    Ref<GameObject> m_UnitSpot;
    Ref<Firerate> m_Firerate;
    Ref<Animator> m_Animator;
    // Fired at each burst; empty for none.
    std::string m_GenTrigger;

    void Play(GridTurret* _GridTurret) override;

    // The sideways offset of unit _Index of a burst: left, right, middle, left...
    static float UnitXOffset(int _Index, float _Offset);

    LayerMask GetMask() const { return m_Mask; }
    // "Damage" per unit.
    const StatBlock* GetStatBlock() const override { return &m_StatBlock; }

private:
    TimedTask Loop();
    TimedTask Burst();
    Vec3 SpotPosition() const;

    LayerMask m_Mask;
    StatBlock m_StatBlock{{Constants::c_StatDamage}};
};
