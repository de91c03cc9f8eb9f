#include "game/cards/CardData_GridObject.h"

#include "engine/platform/AssetReader.h"

std::vector<NamedTemplate> CardData_GridObject::NamedTemplates() const {
    return {{"m_PlayerEntityTemplate", "GridEntity", m_PlayerEntityTemplate.GetName(), true},
            {"m_EnemyEntityTemplate", "GridEntity", m_EnemyEntityTemplate.GetName(), true},
            {"m_PreviewTemplate", "GridObjectPreview", m_PreviewTemplate.GetName(), false}};
}

void CardData_GridObject::ReadGridObject(const AssetReader& _Reader) {
    ReadCard(_Reader);
    m_HasAroundZone = _Reader.OptionalBool("m_HasAroundZone").value_or(false);
    m_PlayerEntityTemplate = Template<GridEntity>(_Reader.String("m_PlayerEntityTemplate"));
    m_EnemyEntityTemplate = Template<GridEntity>(_Reader.String("m_EnemyEntityTemplate"));
    m_PreviewTemplate = Template<GridObjectPreview>(_Reader.String("m_PreviewTemplate"));
}
