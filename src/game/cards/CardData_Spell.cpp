#include "game/cards/CardData_Spell.h"

#include "engine/platform/AssetReader.h"

std::vector<NamedTemplate> CardData_Spell::NamedTemplates() const {
    return {{"m_PlayerSpell", "Spell", m_PlayerSpell.GetName(), true},
            {"m_EnemySpell", "Spell", m_EnemySpell.GetName(), true},
            {"m_PreviewTemplate", "GridObjectPreview", m_PreviewTemplate.GetName(), false}};
}

void CardData_Spell::ReadSpell(const AssetReader& _Reader) {
    ReadCard(_Reader);
    m_PlayerSpell = Template<Spell>(_Reader.String("m_PlayerSpell"));
    m_EnemySpell = Template<Spell>(_Reader.String("m_EnemySpell"));
    m_PreviewTemplate = Template<GridObjectPreview>(_Reader.String("m_PreviewTemplate"));
}
