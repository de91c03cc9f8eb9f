#pragma once
// FirerateBoostAround: the support turret that shortens the action period of the turrets around
// it. Boosts do not stack: each neighbour takes the smallest multiplier registered on it.
#include <memory>
#include <vector>

#include "game/combat/ActionAroundGridPos.h"
#include "game/combat/Firerate.h"

struct FirerateBoostAroundTuning {
    // Multiplies the neighbours' period: below 1 they act more often.
    float m_FirerateMultiplier = 0.6f;
};

class FirerateBoostAround final : public ActionAroundGridPos {
public:
    FirerateBoostAroundTuning m_Tuning;

    void Play(GridTurret* _GridTurret) override;

    const std::vector<Ref<Firerate>>& GetFireratesAround() const { return m_FireratesAround; }

protected:
    void OnCardPlayed(CardData* _Card, Vec2i _Coords, GridEntity* _Entity) override;
    void OnDestroy() override;

private:
    void Apply();
    void Unapply();

    Ref<GridTurret> m_Turret;
    Vec2i m_Coords;
    std::vector<Ref<Firerate>> m_FireratesAround;
};
