#pragma once
// SaveManager: the one place that knows the names of the persisted keys. Every other class reads
// and writes progress through these typed operations; an absent key reads as its default, so a
// fresh install needs no set-up.
//
// The operations are static: the manager holds no state of its own, so assets (cards) can read
// their progress in any scene, or with no scene at all. The component still lives in the game
// scene as the other managers do. Values go to Platform::Prefs(); a write is visible at once and
// reaches storage at the next ForceSave (or the platform's own flush on quit).
//
// Numbers are checked as they are read against what the game can use: a count below zero, a
// level the game cannot count one past, NaN. One warning names the key and the value used
// instead, the nearest sound one; the stored value is left as it was until the game writes it.
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/platform/PrefsStore.h"
#include "game/core/SingletonMB.h"

class SaveManager final : public SingletonMB<SaveManager> {
public:
    static inline const std::string c_UnlockSuffix = "_Unlock";
    static inline const std::string c_LevelSuffix = "_Level";
    static inline const std::string c_VibrationEnabledKey = "VibrationEnabled";
    static inline const std::string c_MusicVolumeKey = "MusicVolume";
    static inline const std::string c_EffectsVolumeKey = "EffectsVolume";
    static inline const std::string c_WinCountKey = "WinCount";
    static inline const std::string c_TutoDoneKey = "TutoDone";
    static inline const std::string c_TutoPrefixSaveKey = "Tuto";
    static inline const std::string c_PlayerKey = "Player";
    static inline const std::string c_PlayerPseudoKey = "PlayerPseudo";
    static inline const std::string c_BalancingLevelPrefix = "BalancingLevel_";
    static inline const std::string c_ShardCountSuffixKey = "_ShardCount";
    static inline const std::string c_CardPrefix = "Card_";
    static inline const std::string c_CurrentLeagueKey = "CurrentLeague";
    static inline const std::string c_LanguageKey = "Language";
    static inline const std::string c_MatchUnderWayKey = "MatchUnderWay";

    // The player's level goes up to this: the level shown is one more, still an int.
    static constexpr int c_MaxPlayerLevel = std::numeric_limits<int>::max() - 1;

    static bool IsVibrationEnabled();
    static void SetVibrationEnabled(bool _Enable);
    // The player's volumes, 0 (silent) to c_MaxVolume; a fresh install hears everything.
    static constexpr int c_MaxVolume = 100;
    static int GetMusicVolume();
    static void SetMusicVolume(int _Volume);
    static int GetEffectsVolume();
    static void SetEffectsVolume(int _Volume);
    static int GetWinCount();
    static void SetWinCount(int _Count);
    // One win more; the count stays at int's end once there.
    static void AddWin();
    static bool IsTutoDone();
    static void SetTutoDone();
    static bool IsTutoStepDone(const std::string& _TutoStepKey);
    static void SetTutoStepDone(const std::string& _TutoStepKey);
    static int GetPlayerLevel();
    static void SetPlayerLevel(int _Level);
    // None until one is made (a value of another type under the key counts as none too).
    static std::optional<std::string> GetPlayerPseudo();
    static void SetPlayerPseudo(const std::string& _Pseudo);
    // Present and holding a float: a value of another type would read as 0 and replace the AI's
    // own default, so it counts as absent.
    static bool HasBalancingLevel(const std::string& _Key);
    static float GetBalancingLevel(const std::string& _Key);
    // The same held to _Min.._Max (NaN reads as _Default), an absent one as _Default.
    static float GetBalancingLevel(const std::string& _Key, float _Default, float _Min, float _Max);
    static void SetBalancingLevel(const std::string& _Key, float _Level);
    static int GetCurrency(const std::string& _SaveKey);
    static void SetCurrency(const std::string& _SaveKey, int _Amount);
    static bool IsCardUnlocked(const std::string& _Key);
    static void UnlockCard(const std::string& _Key);
    static std::string GetCardOnSlot(int _SlotIndex);
    static void SetCardOnSlot(int _SlotIndex, const std::string& _Key);
    // At most _MaxLevel: the last level of the card's data.
    static int GetShardableLevel(const std::string& _SaveKey,
                                 int _MaxLevel = std::numeric_limits<int>::max());
    static void SetShardableLevel(const std::string& _SaveKey, int _Level);
    static int GetShardableShardCount(const std::string& _SaveKey);
    static void SetShardableShardCount(const std::string& _SaveKey, int _ShardCount);
    // The language the player chose in the settings ("de"); none until they choose one.
    static std::optional<std::string> GetLanguage();
    static void SetLanguage(const std::string& _Code);
    static int GetCurrentLeague();
    static void SetCurrentLeague(int _LeagueIndex);
    // A match has begun and not ended: set as it begins, cleared with its rewards. Found at a
    // start, the last match was left before its end.
    static bool IsMatchUnderWay();
    static void SetMatchUnderWay(bool _UnderWay);
    // Writes the progress to storage now, then raises onSaveResult.
    static void ForceSave();
    // Why progress is not being kept, in words that follow "Progress cannot be saved: " (see
    // PrefsStore::SaveProblem); empty while it is.
    static std::string GetSaveProblem();
    // The same, as a kind the notice can say in the player's language.
    static SaveTrouble GetSaveTrouble();
    // Raised after every ForceSave with GetSaveProblem (empty: the save went through).
    static inline StaticEvent<const std::string&> onSaveResult;

    static bool HasKey(const std::string& _Key);
    static void ClearKey(const std::string& _Key);
    static int GetInt(const std::string& _Key, int _DefaultValue);
    static float GetFloat(const std::string& _Key, float _DefaultValue);
    static std::string GetString(const std::string& _Key, const std::string& _DefaultValue);
    static void SetInt(const std::string& _Key, int _Value);
    static void SetFloat(const std::string& _Key, float _Value);
    static void SetString(const std::string& _Key, const std::string& _Value);

    // An int held to _Min.._Max, a float too (NaN reads as _Default); an absent key or a value of
    // another type reads as _Default without a word.
    static int GetIntWithin(const std::string& _Key, int _Default, int _Min, int _Max);
    static float GetFloatWithin(const std::string& _Key, float _Default, float _Min, float _Max);
    // Names a stored value the game cannot use and what it uses instead, once per key and value
    // for the installed store: a screen that reads the value every frame does not repeat it.
    static void ReportUnusable(const std::string& _Key, const std::string& _Stored, const std::string& _Used);

private:
    // Flags are stored as 1 or 0 and read as set only when they hold exactly 1.
    static bool GetFlag(const std::string& _Key);
    // Present and of that type (a value of another type under the key counts as absent).
    static bool Holds(const std::string& _Key, PrefsType _Type);
};
