#pragma once
// CardData_Spell: a card that casts a spell (area damage, a heal of the own base).
#include "engine/core/Template.h"
#include "game/cards/CardData.h"

class Spell;
class GridObjectPreview;

class CardData_Spell final : public CardData {
public:
    Template<Spell> m_PlayerSpell;
    Template<Spell> m_EnemySpell;
    Template<GridObjectPreview> m_PreviewTemplate;

    std::vector<NamedTemplate> NamedTemplates() const override;

private:
    friend class CardData;
    void ReadSpell(const AssetReader& _Reader);
};
