#pragma once
// CardData_GridObject: a card that places a grid entity (a turret, a wall, a generator) on the
// side that plays it.
#include "engine/core/Template.h"
#include "game/cards/CardData.h"

class GridEntity;
class GridObjectPreview;

class CardData_GridObject final : public CardData {
public:
    // While dragged, the eight slots around the target light up too.
    bool m_HasAroundZone = false;
    Template<GridEntity> m_PlayerEntityTemplate;
    Template<GridEntity> m_EnemyEntityTemplate;
    Template<GridObjectPreview> m_PreviewTemplate;

    std::vector<NamedTemplate> NamedTemplates() const override;

private:
    friend class CardData;
    void ReadGridObject(const AssetReader& _Reader);
};
