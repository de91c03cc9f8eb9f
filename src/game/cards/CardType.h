#pragma once
// The kinds of card: three kinds of grid object, then the two kinds of spell; and where a card
// is aimed.
#include <optional>
#include <string_view>

enum class CardType : int {
    ATTACK = 0,
    DEFENSE = 1,
    UTIL = 2,
    SPELL_ATTACK = 3,
    SPELL = 4,
};

// The names card assets spell them with ("ATTACK"...), both ways.
std::optional<CardType> CardTypeFromName(std::string_view _Name);
const char* CardTypeName(CardType _Type);
inline bool IsSpellType(CardType _Type) {
    return _Type == CardType::SPELL_ATTACK || _Type == CardType::SPELL;
}

// Where the player aims a card picked up from the board: at a slot of the own grid or of the
// opposing grid, or nowhere (the card plays the moment it is picked up); or nowhere at all (the
// card cannot be played).
enum class CardAim { UNPLAYABLE, OWN_GRID, OPPOSING_GRID, NO_TARGET };
