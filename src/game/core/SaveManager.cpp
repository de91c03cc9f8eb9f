/*
 * Gives the game's progress typed names over the key-value store that Platform::Prefs supplies.
 * Setters build a key and write it through; nothing here asks for a save to disk until ForceSave.
 * Most number getters go through GetIntWithin or GetFloatWithin, which replace a value of the
 * wrong type by the default and pull one out of range back to its limit, leaving the stored value
 * alone. The only state kept here is the list of values already warned about.
 */
#include "game/core/SaveManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace {
constexpr int c_IntMax = std::numeric_limits<int>::max();

std::string FloatText(float _Value) {
    // NaN and the infinities are spelled out because the text printf gives them differs between C
    // libraries.
    if (std::isnan(_Value)) return "NaN";
    if (std::isinf(_Value)) return _Value > 0.f ? "Infinity" : "-Infinity";
    char text[32];
    // Six significant digits at most, so even -1.17549e-38 fits the buffer with room to spare.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(_Value));
    return text;
}

// The values named so far, by key, for the store they were read from.
std::map<std::string, std::string>& Named() {
    static std::uint64_t s_Store = 0;
    static std::map<std::string, std::string> s_Named;
    // A new install number empties the list, so a bad value in the newly installed store is
    // reported even if the previous store held the same one.
    if (s_Store != Platform::PrefsInstalls()) {
        s_Store = Platform::PrefsInstalls();
        s_Named.clear();
    }
    return s_Named;
}
} // namespace

bool SaveManager::GetFlag(const std::string& _Key) {
    PrefsStore& prefs = Platform::Prefs();
    // Only an integer of exactly 1 counts as set: a missing key, another type, 0 or 2 all read as
    // false.
    return prefs.TypeOf(_Key) == PrefsType::INT && prefs.GetInt(_Key, 0) == 1;
}

bool SaveManager::Holds(const std::string& _Key, PrefsType _Type) {
    return Platform::Prefs().TypeOf(_Key) == _Type;
}

bool SaveManager::IsVibrationEnabled() {
    return GetFlag(c_VibrationEnabledKey);
}
void SaveManager::SetVibrationEnabled(bool _Enable) {
    SetInt(c_VibrationEnabledKey, _Enable ? 1 : 0);
}

int SaveManager::GetMusicVolume() {
    // Without a stored integer the volume is the maximum, so a new player starts at full sound.
    return GetIntWithin(c_MusicVolumeKey, c_MaxVolume, 0, c_MaxVolume);
}
void SaveManager::SetMusicVolume(int _Volume) {
    SetInt(c_MusicVolumeKey, std::clamp(_Volume, 0, c_MaxVolume));
}
int SaveManager::GetEffectsVolume() {
    return GetIntWithin(c_EffectsVolumeKey, c_MaxVolume, 0, c_MaxVolume);
}
void SaveManager::SetEffectsVolume(int _Volume) {
    SetInt(c_EffectsVolumeKey, std::clamp(_Volume, 0, c_MaxVolume));
}

std::optional<std::string> SaveManager::GetLanguage() {
    // The type test separates no choice (nullopt) from a stored string, which is returned even
    // when empty.
    if (!Holds(c_LanguageKey, PrefsType::STRING)) return std::nullopt;
    return Platform::Prefs().GetString(c_LanguageKey, "");
}
void SaveManager::SetLanguage(const std::string& _Code) {
    SetString(c_LanguageKey, _Code);
}

int SaveManager::GetWinCount() {
    return GetIntWithin(c_WinCountKey, 0, 0, c_IntMax);
}
void SaveManager::SetWinCount(int _Count) {
    SetInt(c_WinCountKey, _Count);
}
void SaveManager::AddWin() {
    const int count = GetWinCount();
    // The count stops at the largest int, since adding one there would overflow, which is
    // undefined for a signed integer.
    SetWinCount(count == c_IntMax ? count : count + 1);
}

bool SaveManager::IsTutoDone() {
    return GetFlag(c_TutoDoneKey);
}
void SaveManager::SetTutoDone() {
    SetInt(c_TutoDoneKey, 1);
}

bool SaveManager::IsMatchUnderWay() {
    return GetFlag(c_MatchUnderWayKey);
}
void SaveManager::SetMatchUnderWay(bool _UnderWay) {
    // Ending a match removes the key instead of writing 0; GetFlag reads both as false.
    if (_UnderWay)
        SetInt(c_MatchUnderWayKey, 1);
    else
        ClearKey(c_MatchUnderWayKey);
}

bool SaveManager::IsTutoStepDone(const std::string& _TutoStepKey) {
    // The prefix keeps lesson keys apart from the others: the lesson "DragAndDrop" is stored under
    // "TutoDragAndDrop".
    return GetFlag(c_TutoPrefixSaveKey + _TutoStepKey);
}
void SaveManager::SetTutoStepDone(const std::string& _TutoStepKey) {
    SetInt(c_TutoPrefixSaveKey + _TutoStepKey, 1);
}

int SaveManager::GetPlayerLevel() {
    return GetIntWithin(c_PlayerKey + c_LevelSuffix, 0, 0, c_MaxPlayerLevel);
}
void SaveManager::SetPlayerLevel(int _Level) {
    SetInt(c_PlayerKey + c_LevelSuffix, _Level);
}

std::optional<std::string> SaveManager::GetPlayerPseudo() {
    if (!Holds(c_PlayerPseudoKey, PrefsType::STRING)) return std::nullopt;
    return GetString(c_PlayerPseudoKey, "");
}
void SaveManager::SetPlayerPseudo(const std::string& _Pseudo) {
    SetString(c_PlayerPseudoKey, _Pseudo);
}

bool SaveManager::HasBalancingLevel(const std::string& _Key) {
    return Holds(c_BalancingLevelPrefix + _Key, PrefsType::FLOAT);
}
float SaveManager::GetBalancingLevel(const std::string& _Key) {
    // This overload checks no range, so a stored NaN or outlier reaches the caller as it is; the
    // one with bounds filters both.
    return GetFloat(c_BalancingLevelPrefix + _Key, 0.f);
}
float SaveManager::GetBalancingLevel(const std::string& _Key, float _Default, float _Min, float _Max) {
    return GetFloatWithin(c_BalancingLevelPrefix + _Key, _Default, _Min, _Max);
}
void SaveManager::SetBalancingLevel(const std::string& _Key, float _Level) {
    SetFloat(c_BalancingLevelPrefix + _Key, _Level);
}

int SaveManager::GetCurrency(const std::string& _SaveKey) {
    return GetIntWithin(_SaveKey, 0, 0, c_IntMax);
}
void SaveManager::SetCurrency(const std::string& _SaveKey, int _Amount) {
    SetInt(_SaveKey, _Amount);
}

bool SaveManager::IsCardUnlocked(const std::string& _Key) {
    return GetFlag(c_CardPrefix + _Key + c_UnlockSuffix);
}
void SaveManager::UnlockCard(const std::string& _Key) {
    SetInt(c_CardPrefix + _Key + c_UnlockSuffix, 1);
}

std::string SaveManager::GetCardOnSlot(int _SlotIndex) {
    // The key is the card prefix followed by the slot number; an empty string means that no card
    // is stored for the slot.
    return GetString(c_CardPrefix + std::to_string(_SlotIndex), "");
}
void SaveManager::SetCardOnSlot(int _SlotIndex, const std::string& _Key) {
    SetString(c_CardPrefix + std::to_string(_SlotIndex), _Key);
}

int SaveManager::GetShardableLevel(const std::string& _SaveKey, int _MaxLevel) {
    // A negative maximum is raised to 0, because std::clamp requires its lower bound not to exceed
    // the upper one; the level then reads as 0.
    return GetIntWithin(_SaveKey + c_LevelSuffix, 0, 0, std::max(_MaxLevel, 0));
}
void SaveManager::SetShardableLevel(const std::string& _SaveKey, int _Level) {
    SetInt(_SaveKey + c_LevelSuffix, _Level);
}

int SaveManager::GetShardableShardCount(const std::string& _SaveKey) {
    return GetIntWithin(_SaveKey + c_ShardCountSuffixKey, 0, 0, c_IntMax);
}
void SaveManager::SetShardableShardCount(const std::string& _SaveKey, int _ShardCount) {
    SetInt(_SaveKey + c_ShardCountSuffixKey, _ShardCount);
}

int SaveManager::GetCurrentLeague() {
    // Checked against the leagues there are by the league manager, which names it.
    return GetInt(c_CurrentLeagueKey, 0);
}
void SaveManager::SetCurrentLeague(int _LeagueIndex) {
    SetInt(c_CurrentLeagueKey, _LeagueIndex);
}

void SaveManager::ForceSave() {
    // The store logs the failure; the player hears of it through whoever listens.
    Platform::Prefs().Save();
    // Raised after every attempt, successful or not, and the problem is read after Save so that it
    // describes this attempt.
    onSaveResult.Raise(GetSaveProblem());
}

std::string SaveManager::GetSaveProblem() {
    return Platform::Prefs().SaveProblem();
}

SaveTrouble SaveManager::GetSaveTrouble() {
    return Platform::Prefs().SaveTroubleKind();
}

bool SaveManager::HasKey(const std::string& _Key) {
    return Platform::Prefs().HasKey(_Key);
}
void SaveManager::ClearKey(const std::string& _Key) {
    if (HasKey(_Key)) Platform::Prefs().DeleteKey(_Key);
}
int SaveManager::GetInt(const std::string& _Key, int _DefaultValue) {
    return Platform::Prefs().GetInt(_Key, _DefaultValue);
}
float SaveManager::GetFloat(const std::string& _Key, float _DefaultValue) {
    return Platform::Prefs().GetFloat(_Key, _DefaultValue);
}
std::string SaveManager::GetString(const std::string& _Key, const std::string& _DefaultValue) {
    return Platform::Prefs().GetString(_Key, _DefaultValue);
}
void SaveManager::SetInt(const std::string& _Key, int _Value) {
    Platform::Prefs().SetInt(_Key, _Value);
}
void SaveManager::SetFloat(const std::string& _Key, float _Value) {
    Platform::Prefs().SetFloat(_Key, _Value);
}
void SaveManager::SetString(const std::string& _Key, const std::string& _Value) {
    Platform::Prefs().SetString(_Key, _Value);
}

int SaveManager::GetIntWithin(const std::string& _Key, int _Default, int _Min, int _Max) {
    // A missing key and a value of another type are treated alike: the default, with no warning
    // and no range check on it.
    if (!Holds(_Key, PrefsType::INT)) return _Default;
    const int stored = GetInt(_Key, _Default);
    // With the range 0 to 10, a stored -5 is used as 0 and a stored 12 as 10, and both are
    // reported; 7 passes unchanged.
    const int used = std::clamp(stored, _Min, _Max);
    if (used != stored) ReportUnusable(_Key, std::to_string(stored), std::to_string(used));
    return used;
}

float SaveManager::GetFloatWithin(const std::string& _Key, float _Default, float _Min, float _Max) {
    if (!Holds(_Key, PrefsType::FLOAT)) return _Default;
    const float stored = GetFloat(_Key, _Default);
    // NaN needs its own case: each comparison inside std::clamp would be false, and NaN would come
    // back out.
    const float used = std::isnan(stored) ? _Default : std::clamp(stored, _Min, _Max);
    // NaN equals nothing, itself included, so a stored NaN always gets reported here.
    if (!(used == stored)) ReportUnusable(_Key, FloatText(stored), FloatText(used));
    return used;
}

void SaveManager::ReportUnusable(const std::string& _Key, const std::string& _Stored,
                                 const std::string& _Used) {
    std::map<std::string, std::string>& named = Named();
    // Getters may run often, so a value is reported once, not at each read. Only the latest one
    // per key is remembered: -5 read twice warns once, a change to -7 warns again, and a return to
    // -5 warns a third time.
    const auto [it, isNew] = named.try_emplace(_Key, _Stored);
    if (!isNew) {
        if (it->second == _Stored) return;
        it->second = _Stored;
    }
    Log::Warning("progress: \"" + _Key + "\" holds " + _Stored + ", which the game cannot use; using " +
                 _Used);
}
