/*
 * Spreads a fire-rate multiplier to the turrets around the booster. Play stores the coordinates,
 * subscribes and applies the boost; each card its side plays applies it again. Both Apply and
 * Unapply search the block afresh instead of relying on the last list.
 */
#include "game/combat/FirerateBoostAround.h"

#include "game/combat/GridTurret.h"
#include "game/core/Constants.h"
#include "game/fx/GameAudio.h"
#include "game/grid/GridBlock.h"

void FirerateBoostAround::Play(GridTurret* _GridTurret) {
    m_Turret = _GridTurret;
    const GridBlock* main = _GridTurret ? _GridTurret->m_MainBlock.Get() : nullptr;
    if (const GridSlot* slot = main ? main->GetSlot() : nullptr) m_Coords = slot->GetCoords();
    ActionAroundGridPos::Play(_GridTurret);
    GameAudio::PlayAt(GameSounds::c_BoostPulse, m_IsPlayerGrid, GetTransform()->GetPosition());
    Apply();
}

void FirerateBoostAround::OnCardPlayed(CardData*, Vec2i, GridEntity*) {
    Apply();
}

void FirerateBoostAround::OnDestroy() {
    // Unsubscribes first, so that no card played can apply the boost again after it is withdrawn.
    ActionAroundGridPos::OnDestroy();
    Unapply();
}

void FirerateBoostAround::Apply() {
    ComputeAround(m_Coords, m_Turret.Get(), m_FireratesAround);
    // One parameter block is shared by all the neighbours; a multiplier below 1 shortens their
    // period.
    auto params = std::make_shared<std::vector<float>>(1, m_Tuning.m_FirerateMultiplier);
    for (const Ref<Firerate>& firerate : m_FireratesAround)
        if (Firerate* f = firerate.Get())
            f->RegisterFeature(Constants::c_FeatureFirerateBoostAround, GetInstanceID(), params);
}

// The neighbours as they are now: the booster's own slots are already free.
void FirerateBoostAround::Unapply() {
    ComputeAround(m_Coords, m_Turret.Get(), m_FireratesAround);
    for (const Ref<Firerate>& firerate : m_FireratesAround)
        if (Firerate* f = firerate.Get())
            f->UnregisterFeature(Constants::c_FeatureFirerateBoostAround, GetInstanceID());
}
