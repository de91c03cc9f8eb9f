#include "game/cards/CardData_Spell.h"

#include "engine/platform/AssetReader.h"
#include "game/core/TemplateKinds.h"

namespace {
// The kinds of template this card names.
const std::string c_SpellKind = "Spell";
const std::string c_PreviewKind = "GridObjectPreview";
} // namespace

std::vector<NamedTemplate> CardData_Spell::NamedTemplates() const {
    return {{"m_PlayerSpell", c_SpellKind, m_PlayerSpell.GetName(), true},
            {"m_EnemySpell", c_SpellKind, m_EnemySpell.GetName(), true},
            {"m_PreviewTemplate", c_PreviewKind, m_PreviewTemplate.GetName(), false}};
}

void CardData_Spell::ReadSpell(const AssetReader& _Reader) {
    ReadCard(_Reader);
    m_PlayerSpell = Template<Spell>(TemplateKinds::Read(_Reader, "m_PlayerSpell", c_SpellKind).value_or(""));
    m_EnemySpell = Template<Spell>(TemplateKinds::Read(_Reader, "m_EnemySpell", c_SpellKind).value_or(""));
    m_PreviewTemplate = Template<GridObjectPreview>(
        TemplateKinds::Read(_Reader, "m_PreviewTemplate", c_PreviewKind).value_or(""));
}
