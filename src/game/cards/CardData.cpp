/*
 * Turns card types into names and back, passes unlocking on to the save store and texts to the
 * language tables under keys made from m_Key, and formats a stat for display. Two levels live side
 * by side: GetDisplayStat works from GetLevel, while SetAILevel fills m_AILevel, which the
 * opponent's copy is played with.
 */
#include "game/cards/CardData.h"

#include <cstdint>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/platform/Texts.h"
#include "game/core/SaveManager.h"

// The match is exact and case-sensitive, so "attack" gives nullopt. The strings must stay the same
// as those in CardTypeName for a type to survive the trip both ways.
std::optional<CardType> CardTypeFromName(std::string_view _Name) {
    if (_Name == "ATTACK") return CardType::ATTACK;
    if (_Name == "DEFENSE") return CardType::DEFENSE;
    if (_Name == "UTIL") return CardType::UTIL;
    if (_Name == "SPELL_ATTACK") return CardType::SPELL_ATTACK;
    if (_Name == "SPELL") return CardType::SPELL;
    return std::nullopt;
}

const char* CardTypeName(CardType _Type) {
    switch (_Type) {
    case CardType::ATTACK:
        return "ATTACK";
    case CardType::DEFENSE:
        return "DEFENSE";
    case CardType::UTIL:
        return "UTIL";
    case CardType::SPELL_ATTACK:
        return "SPELL_ATTACK";
    case CardType::SPELL:
        return "SPELL";
    }
    // Reached only by a value outside the enumerators above; CardTypeFromName does not accept "?"
    // back.
    return "?";
}

bool CardData::IsUnlocked() const {
    return SaveManager::IsCardUnlocked(m_Key);
}

void CardData::Unlock() {
    SaveManager::UnlockCard(m_Key);
}

std::string CardData::DisplayName() const {
    return Texts::Get(NameKey());
}

std::string CardData::Desc() const {
    return Texts::Get(DescKey());
}

std::string CardData::GetDisplayStat(int _StatIndex) const {
    if (_StatIndex < 0 || _StatIndex >= static_cast<int>(m_Stats.size())) return {};
    const CardStat& stat = m_Stats[static_cast<std::size_t>(_StatIndex)];
    const int level = GetLevel();
    const float value = stat.GetValue(level);
    std::string text = std::to_string(RoundToInt(value));
    if (!stat.m_DisplaySuffix.empty()) text += stat.m_DisplaySuffix;
    if (!stat.m_SendToUnit || IsMax()) return text;
    // Adding one to the largest int would overflow, so the level is kept there; the gain is then 0
    // and the plain text is returned.
    const int nextLevel = level == std::numeric_limits<int>::max() ? level : level + 1;
    // The gain is rounded after subtracting: 10.4 growing to 11.6 shows "10" with "(+1)", although
    // the next level will show 12.
    const float gain = stat.GetValue(nextLevel) - value;
    // A stat the next level does not change (as shown, rounded) has no gain to show: "(+0)" reads
    // as a promise of more that never comes.
    const int shownGain = RoundToInt(gain);
    if (shownGain == 0) return text;
    std::string gainText = std::to_string(shownGain);
    // A negative number already brings its own sign from to_string.
    if (shownGain > 0) gainText = "+" + gainText;
    return text + " <color=green>(" + gainText + ")</color>";
}

// With m_MaxLevel 10, a request for 12 stores 9 and one for -3 stores 0; with m_MaxLevel -1, 12 is
// stored as it is.
void CardData::SetAILevel(int _Level) {
    if (_Level < 0)
        m_AILevel = 0;
    else if (m_MaxLevel >= 1 && _Level > m_MaxLevel - 1)
        m_AILevel = m_MaxLevel - 1;
    else
        m_AILevel = _Level;
}
