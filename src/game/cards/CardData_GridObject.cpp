#include "game/cards/CardData_GridObject.h"

#include <string>

#include "engine/platform/AssetReader.h"
#include "game/combat/GameSystem.h"
#include "game/core/TemplateKinds.h"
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

void CardData_GridObject::ReadGridObject(const AssetReader& _Reader) {
    ReadCard(_Reader);
    m_HasAroundZone = _Reader.OptionalBool("m_HasAroundZone").value_or(false);
    if (TurretDesign::IsDescribed(_Reader)) {
        m_Turret = TurretDesign::Read(_Reader);
        // Names of templates still to be made from the design: the content registers them.
        const auto own = [&_Reader](const char* _Field) {
            const std::size_t problemsBefore = _Reader.Errors().size();
            const std::string name = _Reader.String(_Field);
            if (_Reader.Errors().size() == problemsBefore && name.empty())
                _Reader.Fail(_Field, "empty template name");
            return Template<GridEntity>(name);
        };
        m_PlayerEntityTemplate = own("m_PlayerEntityTemplate");
        m_EnemyEntityTemplate = own("m_EnemyEntityTemplate");
        if (m_PlayerEntityTemplate.IsSet() &&
            m_PlayerEntityTemplate.GetName() == m_EnemyEntityTemplate.GetName())
            _Reader.Fail("m_EnemyEntityTemplate",
                         "names the player's template too: each side's turret is its own");
    } else {
        m_PlayerEntityTemplate = Template<GridEntity>(
            TemplateKinds::Read(_Reader, "m_PlayerEntityTemplate", c_EntityKind).value_or(""));
        m_EnemyEntityTemplate = Template<GridEntity>(
            TemplateKinds::Read(_Reader, "m_EnemyEntityTemplate", c_EntityKind).value_or(""));
    }
    m_PreviewTemplate = Template<GridObjectPreview>(
        TemplateKinds::Read(_Reader, "m_PreviewTemplate", c_PreviewKind).value_or(""));
}

bool CardData_GridObject::CanPlayOn(bool _IsPlayer, GridSlot* _Slot, std::vector<GridSlot*>& _Slots) const {
    const GridEntity* entity = GetEntityTemplate(_IsPlayer)->Prototype();
    return entity && entity->CanAttachTo(_Slot, _Slots);
}

bool CardData_GridObject::PlayOn(bool _IsPlayer, GridSlot* _Slot, GridEntity*& _Placed) {
    if (!_Slot) return false;
    GridEntity* entity = Instantiate(*GetEntityTemplate(_IsPlayer), _Slot->GetTransform()->GetPosition());
    if (!entity) return false;
    GameSystem::ApplyCardStats(entity->GetGameObject(), this, _IsPlayer);
    entity->SetCardData(this);
    entity->SetLevel(std::to_string((_IsPlayer ? GetLevel() : GetAILevel()) + 1));
    entity->Attach(_Slot, true);
    _Placed = entity;
    return true;
}
