#pragma once
// CardData: a card asset (assets/Cards): its cost, type, level-scaled stats and collection rules.
// Its unlock flag, level and shards are persisted under m_Key; only the AI level of the current
// match lives in the asset.
#include <memory>
#include <string>
#include <vector>

#include "game/cards/CardStat.h"
#include "game/cards/CardType.h"
#include "game/cards/ShardableData.h"

struct BattleContext;
class GridEntity;
class GridObjectPreview;
class GridSlot;
class Spell;
struct TurretDesign;
template <class T> class Template;

// A template a card names, with the kind of template it must be, for the asset checks.
struct NamedTemplate {
    std::string field; // "m_PlayerEntityTemplate"
    std::string kind;  // "GridEntity"
    std::string name;  // "Turret_Cannon_Player"
    // The object made from it takes the card's stats (an entity or a spell; not a preview).
    bool receivesStats = false;
};

class CardData : public ShardableData {
public:
    // The most levels a card may have.
    static constexpr int c_MaxLevelCount = 100;

    bool m_UnlockAtStart = false;
    int m_Order = 0;
    int m_UnlockLevel = 0; // player level (0-based) from which the card unlocks
    // A locked card shows its icon in greys: the same art, drawn desaturated, unless the asset
    // names a grey icon of its own.
    Sprite m_GreyIcon;
    int m_MaxLevel = -1; // levels run 0 .. m_MaxLevel - 1; -1: no maximum
    int m_Cost = 0;
    CardType m_Type = CardType::ATTACK;
    std::vector<CardStat> m_Stats;

    bool IsUnlocked() const override;
    void Unlock() override;
    // A card's name and description live in the language tables under keys made of its own:
    // "card.Cannon.name" and "card.Cannon.desc".
    std::string NameKey() const { return "card." + m_Key + ".name"; }
    std::string DescKey() const { return "card." + m_Key + ".desc"; }
    std::string DisplayName() const override;
    std::string Desc() const;

    // Stat _StatIndex at the card's level, rounded, with its suffix; for a stat the unit receives,
    // followed by the next level's gain in green (" <color=green>(+11)</color>") unless the card
    // is at its maximum. The empty string for an index outside m_Stats.
    std::string GetDisplayStat(int _StatIndex) const;

    // The level the opponent plays this card at in the current match, kept within the card's
    // levels (from 0 up for a card without a maximum).
    void SetAILevel(int _Level);
    int GetAILevel() const { return m_AILevel; }

    // The templates this card names, for the asset checks.
    virtual std::vector<NamedTemplate> NamedTemplates() const { return {}; }

    // What the card does on the battlefield: each kind of card answers for itself, so that the
    // input, the opponent and the one way of playing a card (CardPlay) need not ask which kind
    // it is.

    // The grid object the side's copy of the card places; none for a card that places none.
    virtual const Template<GridEntity>* GetEntityTemplate(bool) const { return nullptr; }
    // The spell the side's copy of the card casts; none for a card that casts none.
    virtual const Template<Spell>* GetSpellTemplate(bool) const { return nullptr; }
    // What follows the finger while the player holds the card; none for a card without one.
    virtual const Template<GridObjectPreview>* GetPreviewTemplate() const { return nullptr; }
    // Where the player aims the card once it is picked up from the board.
    virtual CardAim GetPlayerAim() const { return CardAim::UNPLAYABLE; }
    // Whether the side's copy of the card can be played on _Slot. The slots it would cover or
    // act on are appended to _Slots; after a no, a grid object leaves there the slots it tried
    // before it met the one that failed.
    virtual bool CanPlayOn(bool, GridSlot*, std::vector<GridSlot*>&) const { return false; }
    // Held over a slot where it fits, the card lights the selectors of the eight slots around.
    virtual bool HasAroundZone() const { return false; }
    // The turret the card describes in its file, whose templates it defines; none for a card
    // that names templates the game builds.
    virtual const TurretDesign* GetTurretDesign() const { return nullptr; }

protected:
    int GetMaxLevel() const override { return m_MaxLevel; }

private:
    friend class CardPlay;
    // Makes the side's object of the card and plays it on _Slot (none: a spell cast where its
    // template stands): a grid object is given the card's stats at the side's level, the card
    // and its level, and attached to the slot; a spell is given the stats and cast. The caller
    // has checked that the card can go there. Whether anything was played; _Placed is the grid
    // object placed (none for a spell). Only CardPlay calls it, which tells the card manager.
    // What it puts down is handed _Battle before it wakes.
    virtual bool PlayOn(bool, GridSlot*, const BattleContext& /*_Battle*/, GridEntity*&) { return false; }

    int m_AILevel = 0;
};
