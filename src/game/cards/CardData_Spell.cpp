/*
 * Aims and casts a spell card for either side. The aim and the covered slots are read from the
 * template's prototype, and PlayOn builds a fresh spell, gives it the card's stats and plays it on
 * the slot, if there is one.
 */
#include "game/cards/CardData_Spell.h"

#include "game/combat/GameSystem.h"
#include "game/combat/Spell.h"
#include "game/grid/GridSlot.h"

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

CardAim CardData_Spell::GetPlayerAim() const {
    if (!m_PlayerSpell.IsSet()) return CardAim::UNPLAYABLE;
    const Spell* spell = m_PlayerSpell.Prototype();
    return spell ? spell->GetAim() : CardAim::UNPLAYABLE;
}

bool CardData_Spell::CanPlayOn(bool _IsPlayer, GridSlot* _Slot, std::vector<GridSlot*>& _Slots) const {
    // The slots serve to show the area and do not decide the answer: without a prototype nothing
    // is appended and the result is still true. A spell that cannot be built is reported by PlayOn
    // returning false.
    if (const Spell* spell = GetSpellTemplate(_IsPlayer)->Prototype()) spell->AppendSlots(_Slot, _Slots);
    return true;
}

bool CardData_Spell::PlayOn(bool _IsPlayer, GridSlot* _Slot, const BattleContext& _Battle, GridEntity*&) {
    const Template<Spell>& spellTemplate = *GetSpellTemplate(_IsPlayer);
    // A spell without target comes where its template stands.
    const Vec3 at = _Slot ? _Slot->GetTransform()->GetPosition() : Vec3();
    Spell* spell =
        spellTemplate.Build(nullptr, _Slot ? &at : nullptr, [&_Battle](Spell& _S) { _S.m_Battle = _Battle; });
    if (!spell) return false;
    // Stats go on before Play, so that the cast works with the values of the side's level.
    GameSystem::ApplyCardStats(spell->GetGameObject(), this, _IsPlayer);
    spell->Play(_Slot);
    return true;
}
