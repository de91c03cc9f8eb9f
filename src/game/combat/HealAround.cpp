/*
 * Registers this healer's regen on the lives around it, again after each card played so that new
 * neighbours get it, and removes it on destruction.
 */
#include "game/combat/HealAround.h"

#include "game/combat/GridTurret.h"
#include "game/core/Constants.h"
#include "game/fx/GameAudio.h"
#include "game/grid/GridBlock.h"

void HealAround::Play(GridTurret* _GridTurret) {
    m_Turret = _GridTurret;
    const GridBlock* main = _GridTurret ? _GridTurret->m_MainBlock.Get() : nullptr;
    // Kept as a copy because a dying turret leaves its slots before its behaviour is destroyed,
    // and Unapply still needs the position.
    if (const GridSlot* slot = main ? main->GetSlot() : nullptr) m_Coords = slot->GetCoords();
    ActionAroundGridPos::Play(_GridTurret);
    GameAudio::PlayAt(GameSounds::c_HealPulse, m_IsPlayerGrid, GetTransform()->GetPosition());
    Apply();
}

void HealAround::OnCardPlayed(CardData*, Vec2i, GridEntity*) {
    Apply();
}

void HealAround::OnDestroy() {
    ActionAroundGridPos::OnDestroy();
    Unapply();
}

void HealAround::Apply() {
    ComputeAround(m_Coords, m_Turret.Get(), m_HealsAround);
    // One vector goes to every neighbour, holding the regen at index 0.
    auto params = std::make_shared<std::vector<float>>(1, GetStat(Constants::c_StatLifeRegen));
    for (const Ref<Life>& life : m_HealsAround)
        if (Life* l = life.Get()) l->RegisterFeature(Constants::c_FeatureHealAround, GetInstanceID(), params);
}

// The neighbours as they are now: the healer's own slots are already free.
void HealAround::Unapply() {
    ComputeAround(m_Coords, m_Turret.Get(), m_HealsAround);
    for (const Ref<Life>& life : m_HealsAround)
        if (Life* l = life.Get()) l->UnregisterFeature(Constants::c_FeatureHealAround, GetInstanceID());
}
