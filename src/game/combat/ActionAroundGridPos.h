#pragma once
// ActionAroundGridPos: the base of the support turrets that act on the turrets around them (the
// 3 x 3 block of slots centred on their own, themselves left out). The effect travels as a feature
// registered under the supporter's own identifier, so every neighbour keeps only the strongest;
// it is applied when the supporter starts and again whenever its side plays a card (a turret just
// placed next to it is then found), and withdrawn when the supporter dies.
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vec2i.h"
#include "game/combat/GridTurretBehaviour.h"
#include "game/grid/GridEntity.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridMatrix.h"
#include "game/grid/GridSlot.h"

class CardData;

class ActionAroundGridPos : public GridTurretBehaviour {
public:
    // The player's turrets search the player's grid and hear the player's cards; the opponent's
    // theirs.
    bool m_IsPlayerGrid = true;

    // Starts listening for the side's cards.
    void Play(GridTurret* _GridTurret) override;

protected:
    ActionAroundGridPos() { m_NeedsUpdate = false; }

    virtual void OnCardPlayed(CardData* _Card, Vec2i _Coords, GridEntity* _Entity) = 0;

    // Into _List, the T of every entity standing in the 3 x 3 block around _Coords, each once
    // however many of the slots it covers, _IgnoredEntity left out. Empty once the grids are gone.
    template <class T>
    void ComputeAround(Vec2i _Coords, const GridEntity* _IgnoredEntity, std::vector<Ref<T>>& _List) const;

    // Stops listening; the kinds then withdraw their effect.
    void OnDestroy() override;

private:
    bool m_IsSubscribed = false;
};

template <class T>
void ActionAroundGridPos::ComputeAround(Vec2i _Coords, const GridEntity* _IgnoredEntity,
                                        std::vector<Ref<T>>& _List) const {
    _List.clear();
    GridManager* grids = m_Battle.m_Grids.Get();
    if (!grids) return;
    const GridMatrix* grid = m_IsPlayerGrid ? grids->GetPlayerGrid() : grids->GetEnemyGrid();
    if (!grid) return;
    std::vector<const GridEntity*> seen;
    for (int x = _Coords.x - 1; x <= _Coords.x + 1; ++x) {
        for (int y = _Coords.y - 1; y <= _Coords.y + 1; ++y) {
            if (!grid->IsInside({x, y})) continue;
            const GridSlot* slot = grid->GetSlot({x, y});
            const GridEntity* entity = slot && slot->IsBusy() ? slot->GetEntity() : nullptr;
            if (!entity || entity == _IgnoredEntity) continue;
            if (std::find(seen.begin(), seen.end(), entity) != seen.end()) continue;
            seen.push_back(entity);
            if (T* found = entity->GetGameObject()->template GetComponent<T>()) _List.emplace_back(found);
        }
    }
}
