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
    const Template<Spell>* GetSpellTemplate(bool _IsPlayer) const override {
        return _IsPlayer ? &m_PlayerSpell : &m_EnemySpell;
    }
    const Template<GridObjectPreview>* GetPreviewTemplate() const override { return &m_PreviewTemplate; }
    // Where the player's spell is aimed; unplayable while the card names no spell that builds.
    CardAim GetPlayerAim() const override;
    // Anywhere: the spell's area around _Slot is appended.
    bool CanPlayOn(bool _IsPlayer, GridSlot* _Slot, std::vector<GridSlot*>& _Slots) const override;

private:
    bool PlayOn(bool _IsPlayer, GridSlot* _Slot, const BattleContext& _Battle, GridEntity*& _Placed) override;
};
