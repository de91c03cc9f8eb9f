#include "game/cards/CardData.h"

#include <cstdint>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/platform/AssetReader.h"
#include "game/cards/CardData_GridObject.h"
#include "game/cards/CardData_Spell.h"
#include "game/core/AssetLimits.h"
#include "game/core/Constants.h"
#include "game/core/SaveManager.h"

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
    return "?";
}

bool CardData::IsUnlocked() const {
    return SaveManager::IsCardUnlocked(m_Key);
}

void CardData::Unlock() {
    SaveManager::UnlockCard(m_Key);
}

std::string CardData::GetDisplayStat(int _StatIndex) const {
    if (_StatIndex < 0 || _StatIndex >= static_cast<int>(m_Stats.size())) return {};
    const CardStat& stat = m_Stats[static_cast<std::size_t>(_StatIndex)];
    const int level = GetLevel();
    const float value = stat.GetValue(level);
    std::string text = std::to_string(RoundToInt(value));
    if (!stat.m_DisplaySuffix.empty()) text += stat.m_DisplaySuffix;
    if (!stat.m_SendToUnit || IsMax()) return text;
    const int nextLevel = level == std::numeric_limits<int>::max() ? level : level + 1;
    const float gain = stat.GetValue(nextLevel) - value;
    std::string gainText = std::to_string(RoundToInt(gain));
    if (gain > 0.f) gainText = "+" + gainText;
    return text + " <color=green>(" + gainText + ")</color>";
}

void CardData::SetAILevel(int _Level) {
    if (_Level < 0)
        m_AILevel = 0;
    else if (m_MaxLevel >= 1 && _Level > m_MaxLevel - 1)
        m_AILevel = m_MaxLevel - 1;
    else
        m_AILevel = _Level;
}

void CardData::ReadCard(const AssetReader& _Reader) {
    ReadShardable(_Reader);
    m_UnlockAtStart = _Reader.Bool("m_UnlockAtStart");
    m_Order = _Reader.Int("m_Order");
    m_UnlockLevel = _Reader.IntAtLeast("m_UnlockLevel", 0, m_UnlockLevel);
    m_GreyIcon = Sprite(_Reader.OptionalString("m_GreyIcon").value_or(m_Icon.name));
    m_Desc = _Reader.String("m_Desc");
    const std::size_t problemsBefore = _Reader.Errors().size();
    m_MaxLevel = _Reader.Int("m_MaxLevel");
    // The shard capacity walks every level still to go.
    if (_Reader.Errors().size() == problemsBefore &&
        (m_MaxLevel == 0 || m_MaxLevel < -1 || m_MaxLevel > c_MaxLevelCount))
        _Reader.Fail("m_MaxLevel",
                     "must be between 1 and " + std::to_string(c_MaxLevelCount) + ", or -1 for no maximum");
    // A card dearer than a full gauge could never be played.
    m_Cost = AssetLimits::IntWithin(_Reader, "m_Cost", 0, Constants::c_EnergyMaxAmount, m_Cost);
    for (const AssetReader& stat : _Reader.Objects("m_Stats"))
        m_Stats.push_back(CardStat::FromAsset(stat, m_MaxLevel));
}

std::unique_ptr<CardData> CardData::FromAsset(const AssetReader& _Reader) {
    if (!_Reader.Json().is_object()) return nullptr;
    const std::string typeName = _Reader.String("m_Type");
    const std::optional<CardType> type = CardTypeFromName(typeName);
    if (!type && _Reader.Has("m_Type") && _Reader.Json()["m_Type"].is_string())
        _Reader.Fail("m_Type",
                     "unknown card type \"" + typeName + "\" (ATTACK, DEFENSE, UTIL, SPELL_ATTACK or SPELL)");
    std::unique_ptr<CardData> card;
    if (type && IsSpellType(*type)) {
        auto spell = std::make_unique<CardData_Spell>();
        spell->ReadSpell(_Reader);
        card = std::move(spell);
    } else {
        auto gridObject = std::make_unique<CardData_GridObject>();
        gridObject->ReadGridObject(_Reader);
        card = std::move(gridObject);
    }
    card->m_Type = type.value_or(CardType::ATTACK);
    return card;
}
