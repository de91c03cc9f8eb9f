#include "game/progression/PlayerManager.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Utf8.h"
#include "game/core/Constants.h"
#include "game/core/HandedIn.h"
#include "game/core/SaveManager.h"
#include "game/progression/CurrencyManager.h"

namespace {
// Control characters (C0, DEL, C1) would move or break the lines the name is drawn on.
bool IsControl(char32_t _C) {
    return _C < 0x20 || (_C >= 0x7F && _C <= 0x9F);
}

// The code point starting at _Text[_Pos] of a valid UTF-8 string, and its length.
char32_t Decode(std::string_view _Text, std::size_t _Pos, std::size_t& _Length) {
    const auto b = static_cast<unsigned char>(_Text[_Pos]);
    if (b < 0x80) {
        _Length = 1;
        return b;
    }
    _Length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
    char32_t c = b & (0x3F >> (_Length - 1));
    for (std::size_t i = 1; i < _Length; ++i)
        c = (c << 6) | (static_cast<unsigned char>(_Text[_Pos + i]) & 0x3F);
    return c;
}

std::string_view TrimSpaces(std::string_view _Text) {
    const std::size_t first = _Text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return _Text.substr(first, _Text.find_last_not_of(' ') - first + 1);
}
} // namespace

int PlayerManager::LevelGoal(const PlayerManagerTuning& _Tuning, int _Level) {
    const long long goal = static_cast<long long>(_Tuning.m_BaseLevelGoal) +
                           static_cast<long long>(_Tuning.m_LevelGoalInc) * _Level;
    return static_cast<int>(
        std::clamp<long long>(goal, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int PlayerManager::GetXPToReach(int _Level) const {
    if (_Level <= m_CurrentLevel) return 0;
    constexpr long long c_Most = std::numeric_limits<int>::max();
    long long xp = std::max<long long>(static_cast<long long>(m_LevelGoal) - GetXP(), 0);
    for (int level = m_CurrentLevel + 1; level < _Level && xp < c_Most; ++level)
        xp += std::max(LevelGoal(m_Tuning, level), 0);
    return static_cast<int>(std::min(xp, c_Most));
}

void PlayerManager::Awake() {
    // A progress file edited by hand, or a replay's, can hold any text under the name: it is read
    // as the name field would have kept it. The saved text is left as it was until the player
    // types a name; one that keeps nothing is replaced as a missing one is.
    const std::optional<std::string> saved = SaveManager::GetPlayerPseudo();
    const std::string pseudo = saved ? CleanPseudo(*saved) : std::string();
    if (pseudo.empty()) {
        if (saved)
            Log::Warning("Saved \"" + SaveManager::c_PlayerPseudoKey + "\" holds no usable name (" +
                         std::to_string(saved->size()) + " bytes); making a new one");
        SaveManager::SetPlayerPseudo(c_DefaultPseudoPrefix + std::to_string(Random::Range(1000, 10000)));
        SaveManager::ForceSave();
    } else if (pseudo != *saved) {
        Log::Warning("Saved \"" + SaveManager::c_PlayerPseudoKey + "\" is not a name the field would keep (" +
                     std::to_string(saved->size()) + " bytes); showing \"" + pseudo + "\"");
    }
    m_CurrentLevel = SaveManager::GetPlayerLevel();
    m_LevelGoal = LevelGoal(m_Tuning, m_CurrentLevel);
    RefreshPlayerUI();
    if (!HandedIn::Check(*this, m_Currencies)) return;
    m_Currencies->onCurrencyChanged.Subscribe(this, &PlayerManager::OnCurrencyChanged);
    m_IsSubscribed = true;
}

void PlayerManager::OnDestroy() {
    SingletonMB::OnDestroy();
    // The currencies may have gone first, with the scene.
    if (CurrencyManager* currency = m_Currencies.Get(); currency && m_IsSubscribed)
        currency->onCurrencyChanged.Unsubscribe(this, &PlayerManager::OnCurrencyChanged);
    if (InputField* field = m_PseudoField.Get())
        field->onEndEdit.Unsubscribe(this, &PlayerManager::OnPseudoEdited);
}

int PlayerManager::GetXP() const {
    // Built without the currencies (said as it woke), the header still shows the stored XP.
    const CurrencyManager* currency = m_Currencies.Get();
    return currency ? currency->GetCurrency(GameCurrencyType::XP)
                    : SaveManager::GetCurrency(CurrencyManager::GetSaveKey(GameCurrencyType::XP));
}

void PlayerManager::OnCurrencyChanged(GameCurrencyType _CurrencyType) {
    if (_CurrencyType != GameCurrencyType::XP) return;
    if (m_IsLevelingUp) {
        RefreshPlayerUI();
        return;
    }
    CurrencyManager* currency = m_Currencies.Get();
    m_IsLevelingUp = true;
    bool gained = false;
    // A goal below 1 would level up for nothing, for ever: the settings refuse such values, and
    // the pass stops at one all the same. At the last level the XP stays banked.
    while (m_CurrentLevel < SaveManager::c_MaxPlayerLevel && m_LevelGoal >= 1 &&
           currency->GetCurrency(GameCurrencyType::XP) >= m_LevelGoal) {
        currency->SpendCurrency(GameCurrencyType::XP, m_LevelGoal);
        ++m_CurrentLevel;
        SaveManager::SetPlayerLevel(m_CurrentLevel);
        m_LevelGoal = LevelGoal(m_Tuning, m_CurrentLevel);
        gained = true;
    }
    m_IsLevelingUp = false;
    if (gained) SaveManager::ForceSave();
    RefreshPlayerUI();
    if (gained) onLevelGained.Raise(m_CurrentLevel);
}

std::string PlayerManager::GetLevelText() const {
    return std::to_string(SaveManager::GetPlayerLevel() + 1);
}

float PlayerManager::GetProgressFill() const {
    return m_LevelGoal > 0 ? static_cast<float>(GetXP()) / static_cast<float>(m_LevelGoal) : 1.f;
}

std::string PlayerManager::GetProgressText() const {
    return std::to_string(GetXP()) + "/" + std::to_string(m_LevelGoal);
}

void PlayerManager::RefreshPlayerUI() {
    onPlayerUIRefreshed.Raise();
}

std::string PlayerManager::GetPlayerPseudo() {
    return CleanPseudo(SaveManager::GetPlayerPseudo().value_or(std::string()));
}

void PlayerManager::SetPseudoField(InputField* _Field) {
    if (InputField* old = m_PseudoField.Get())
        old->onEndEdit.Unsubscribe(this, &PlayerManager::OnPseudoEdited);
    m_PseudoField = _Field;
    if (!_Field) return;
    _Field->SetCharacterLimit(c_PseudoMaxLength);
    ShowPseudoInField();
    _Field->onEndEdit.Subscribe(this, &PlayerManager::OnPseudoEdited);
}

void PlayerManager::ShowPseudoInField() {
    if (InputField* field = m_PseudoField.Get()) field->SetTextWithoutNotify(GetPlayerPseudo());
}

void PlayerManager::OnPseudoEdited(std::string _Pseudo) {
    const std::string pseudo = CleanPseudo(_Pseudo);
    if (!pseudo.empty()) {
        // On disk at once: a player who renames and quits, or whose game is killed, keeps it.
        if (pseudo != GetPlayerPseudo()) {
            SaveManager::SetPlayerPseudo(pseudo);
            SaveManager::ForceSave();
        }
        onPseudoChanged.Raise();
    }
    // The field shows what is kept: the saved name after an empty edit, the cleaned one else.
    ShowPseudoInField();
}

std::string PlayerManager::CleanPseudo(std::string_view _Text) {
    const std::string valid = Utf8::Sanitize(_Text);
    std::string kept;
    for (std::size_t pos = 0, length = 0; pos < valid.size(); pos += length)
        if (!IsControl(Decode(valid, pos, length))) kept.append(valid, pos, length);
    std::string_view trimmed = TrimSpaces(kept);
    trimmed = trimmed.substr(0, Utf8::Offset(trimmed, c_PseudoMaxLength));
    return std::string(TrimSpaces(trimmed));
}
