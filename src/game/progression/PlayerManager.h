#pragma once
// PlayerManager: the player level and the pseudonym. XP is spent on the level's goal whenever the
// balance reaches it, so the balance holds the progress toward the current level only. The
// pseudonym exists from the first launch ("Player_" and four digits) and the player may edit it.
//
// The preparation screen's header follows onPlayerUIRefreshed and reads GetLevelText,
// GetProgressFill and GetProgressText; the combat panel hands its pseudonym field over with
// SetPseudoField.
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/SingletonMB.h"
#include "game/progression/GameCurrencyType.h"

class CurrencyManager;
class InputField;

// The player level's designer values (Settings/Progression.json, "Player"). Every goal must be
// at least 1 XP, or a level-up would cost nothing: the settings refuse such values.
struct PlayerManagerTuning {
    // XP needed to leave level 0.
    int m_BaseLevelGoal = 100;
    // Added to the goal at each further level.
    int m_LevelGoalInc = 40;
};

class PlayerManager final : public SingletonMB<PlayerManager> {
public:
    static inline const std::string c_DefaultPseudoPrefix = "Player_";
    // The longest pseudonym, in characters: as long as the longest names of the opponents'
    // pool, which the leaderboard rows and the match-making panels are laid out to show in full.
    static constexpr int c_PseudoMaxLength = 16;

    PlayerManagerTuning m_Tuning;
    // Handed in by the scene's builder, required: the XP the levels are paid from.
    Ref<CurrencyManager> m_Currencies;

    // After an edit changed the pseudonym.
    Event<> onPseudoChanged;
    // After the level or the progress toward the next one may have changed.
    Event<> onPlayerUIRefreshed;
    // After XP paid for one level or more, with the level reached (0-based), once per payment.
    Event<int> onLevelGained;

    PlayerManager() { m_NeedsUpdate = false; }

    int GetPlayerLevel() const { return m_CurrentLevel; }
    int GetLevelGoal() const { return m_LevelGoal; }
    // XP to leave _Level, held at the largest int.
    static int LevelGoal(const PlayerManagerTuning& _Tuning, int _Level);
    // XP still to earn before the player stands at _Level (0-based): the rest of the current
    // level's goal and the goals of the levels between; 0 once there, held at the largest int.
    int GetXPToReach(int _Level) const;

    // The header: the level as shown ("3"), the share of the goal reached, "30/140".
    std::string GetLevelText() const;
    float GetProgressFill() const;
    std::string GetProgressText() const;

    // The saved pseudonym as the field keeps a typed one (CleanPseudo), whatever the progress
    // file holds; empty when there is none. Plain text: escape it for a Text.
    static std::string GetPlayerPseudo();
    // The combat panel's pseudonym field: it shows the saved pseudonym at once, and its edits
    // come here.
    void SetPseudoField(InputField* _Field);
    // An edit of the pseudonym field. The text is cleaned (CleanPseudo); nothing left keeps the
    // saved pseudonym, which the field shows again. Otherwise it is stored, the field shows what
    // was stored, and onPseudoChanged is raised.
    void OnPseudoEdited(std::string _Pseudo);
    // Typed text made a pseudonym: broken UTF-8 and control characters dropped, spaces at both
    // ends trimmed, at most c_PseudoMaxLength characters.
    static std::string CleanPseudo(std::string_view _Text);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCurrencyChanged(GameCurrencyType _CurrencyType);
    void RefreshPlayerUI();
    void ShowPseudoInField();
    int GetXP() const;

    int m_CurrentLevel = 0;
    int m_LevelGoal = 0;
    Ref<InputField> m_PseudoField;
    // The pass spends XP itself: the signals of that spending only refresh the header.
    bool m_IsLevelingUp = false;
    bool m_IsSubscribed = false;
};
