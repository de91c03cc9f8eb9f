#include "game/combat/Spell_DamageOnGrid.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/combat/Life.h"
#include "game/grid/GridEntity.h"
#include "game/grid/GridSlot.h"

void Spell_DamageOnGrid::Apply(const std::vector<GridSlot*>& _Slots) {
    const float damage = GetStat(Constants::c_StatDamage);
    std::vector<const GridEntity*> hit;
    for (GridSlot* slot : _Slots) {
        if (!slot) continue;
        GridEntity* entity = slot->IsBusy() ? slot->GetEntity() : nullptr;
        if (entity && std::find(hit.begin(), hit.end(), entity) == hit.end()) {
            hit.push_back(entity);
            Life* life = entity->GetGameObject()->GetComponent<Life>();
            if (life && life->IsAlive()) life->TakeDamage(damage);
        }
        if (!m_HitFX.IsSet()) continue;
        // The board is flat: of the effect's own turn only the angle in the board's plane counts,
        // and a random one keeps a row of blasts from looking stamped.
        if (Component* fx = Instantiate(m_HitFX, slot->GetTransform()->GetPosition()))
            fx->GetTransform()->SetRotation(Random::Range(0.f, 360.f));
    }
}
