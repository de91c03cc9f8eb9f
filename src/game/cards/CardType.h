#pragma once
// The kinds of card: three kinds of grid object, then the two kinds of spell.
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
