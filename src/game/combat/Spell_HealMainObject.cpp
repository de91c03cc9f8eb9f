#include "game/combat/Spell_HealMainObject.h"

#include "game/combat/MainObject.h"
#include "game/core/GameManager.h"

void Spell_HealMainObject::Apply(GridSlot*) {
    const GameManager& game = *m_Battle.m_Game;
    MainObject* base = m_IsPlayer ? game.GetPlayerMainObject() : game.GetEnemyMainObject();
    if (base) base->Heal(GetStat(Constants::c_StatLifeRegen));
}
