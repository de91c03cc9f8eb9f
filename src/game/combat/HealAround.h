#pragma once
// HealAround: the support turret that heals the turrets around it, once a second each, with its
// "LifeRegen". Heals do not stack: each neighbour takes the largest amount registered on it. It
// never heals itself or a base.
#include <memory>
#include <vector>

#include "game/combat/ActionAroundGridPos.h"
#include "game/combat/IStatModifier.h"
#include "game/combat/Life.h"
#include "game/core/Constants.h"

class HealAround final : public ActionAroundGridPos, public IStatModifier {
public:
    void Play(GridTurret* _GridTurret) override;

    const std::vector<Ref<Life>>& GetHealsAround() const { return m_HealsAround; }
    // "LifeRegen": life given to each neighbour per one-second tick.
    const StatBlock* GetStatBlock() const override { return &m_StatBlock; }

protected:
    void OnCardPlayed(CardData* _Card, Vec2i _Coords, GridEntity* _Entity) override;
    void OnDestroy() override;

private:
    void Apply();
    void Unapply();

    Ref<GridTurret> m_Turret;
    Vec2i m_Coords;
    std::vector<Ref<Life>> m_HealsAround;
    StatBlock m_StatBlock{{Constants::c_StatLifeRegen}};
};
