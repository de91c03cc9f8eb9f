#pragma once
// CardData_GridObject: a card that places a grid entity (a turret, a wall, a generator) on the
// side that plays it. A card that describes its turret (TurretDesign) defines the two entity
// templates it names; any other names templates the game builds.
#include <optional>

#include "engine/core/Template.h"
#include "game/cards/CardData.h"
#include "game/cards/TurretDesign.h"

class GridEntity;
class GridObjectPreview;

class CardData_GridObject final : public CardData {
public:
    // While dragged, the eight slots around the target light up too.
    bool m_HasAroundZone = false;
    Template<GridEntity> m_PlayerEntityTemplate;
    Template<GridEntity> m_EnemyEntityTemplate;
    Template<GridObjectPreview> m_PreviewTemplate;
    std::optional<TurretDesign> m_Turret;

    std::vector<NamedTemplate> NamedTemplates() const override;
    const Template<GridEntity>* GetEntityTemplate(bool _IsPlayer) const override {
        return _IsPlayer ? &m_PlayerEntityTemplate : &m_EnemyEntityTemplate;
    }
    const Template<GridObjectPreview>* GetPreviewTemplate() const override { return &m_PreviewTemplate; }
    // On the own grid, wherever its shape fits.
    CardAim GetPlayerAim() const override { return CardAim::OWN_GRID; }
    bool CanPlayOn(bool _IsPlayer, GridSlot* _Slot, std::vector<GridSlot*>& _Slots) const override;
    bool HasAroundZone() const override { return m_HasAroundZone; }
    const TurretDesign* GetTurretDesign() const override { return m_Turret ? &*m_Turret : nullptr; }

private:
    bool PlayOn(bool _IsPlayer, GridSlot* _Slot, const BattleContext& _Battle, GridEntity*& _Placed) override;
};
