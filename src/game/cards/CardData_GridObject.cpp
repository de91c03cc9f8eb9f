/*
 * Tests and carries out the placing of a grid entity for either side. CanPlayOn only questions the
 * template's prototype, while PlayOn builds a new entity, fits it with stats, card and level, and
 * attaches it to the slot.
 */
#include "game/cards/CardData_GridObject.h"

#include <string>

#include "game/combat/GameSystem.h"
#include "game/grid/GridEntity.h"
#include "game/grid/GridSlot.h"

namespace {
// The kinds of template this card names.
const std::string c_EntityKind = "GridEntity";
const std::string c_PreviewKind = "GridObjectPreview";
} // namespace

std::vector<NamedTemplate> CardData_GridObject::NamedTemplates() const {
    return {{"m_PlayerEntityTemplate", c_EntityKind, m_PlayerEntityTemplate.GetName(), true},
            {"m_EnemyEntityTemplate", c_EntityKind, m_EnemyEntityTemplate.GetName(), true},
            {"m_PreviewTemplate", c_PreviewKind, m_PreviewTemplate.GetName(), false}};
}

bool CardData_GridObject::CanPlayOn(bool _IsPlayer, GridSlot* _Slot, std::vector<GridSlot*>& _Slots) const {
    // A template without a prototype makes the card unplayable and leaves _Slots untouched.
    const GridEntity* entity = GetEntityTemplate(_IsPlayer)->Prototype();
    return entity && entity->CanAttachTo(_Slot, _Slots);
}

bool CardData_GridObject::PlayOn(bool _IsPlayer, GridSlot* _Slot, const BattleContext& _Battle,
                                 GridEntity*& _Placed) {
    if (!_Slot) return false;
    const Vec3 at = _Slot->GetTransform()->GetPosition();
    GridEntity* entity = GetEntityTemplate(_IsPlayer)->Build(
        nullptr, &at, [&_Battle](GridEntity& _E) { _E.m_Battle = _Battle; });
    if (!entity) return false;
    // Stats, card and level are set before Attach, so the entity is complete when it joins the
    // slot.
    GameSystem::ApplyCardStats(entity->GetGameObject(), this, _IsPlayer);
    entity->SetCardData(this);
    // Levels count from 0 but are written from 1: a stored level 0 becomes "1".
    entity->SetLevel(std::to_string((_IsPlayer ? GetLevel() : GetAILevel()) + 1));
    entity->Attach(_Slot, true);
    // Written only on success; after a false return the caller's pointer is as it was.
    _Placed = entity;
    return true;
}
