#pragma once
// GameManager: the spine of a match. On the scene's first frame it decides the first phase (the
// very first match starts at once, before any menu), builds a match (both bases at their levels),
// raises the match events in their fixed order, runs the clock (two minutes of main time, then a
// minute of extra time at double energy), turns a base's death or the end of the clock into the
// end of the match (once), and pauses the game on request. It is the only caller of
// FSMManager::ChangePhase.
//
// The clock is shown by the match HUD (TimerView), which follows its text, its colour and the
// start of the extra time.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "game/cards/ChestCardReward.h"
#include "game/combat/MainObject.h"
#include "game/core/GamePhase.h"
#include "game/core/MatchOutcome.h"
#include "game/core/SingletonMB.h"

// The match's designer values (Settings/Match.json). The defaults stand in for a field the file
// lacks or gets wrong.
struct GameManagerTuning {
    // Horizontal half-width of the battlefield: a bullet leaving -limit..+limit ends.
    float m_XSideLimit = 5.4f;
    // The pseudonym pool the opponent's name is drawn from.
    std::string m_PseudosPool = "Opponents";
    // A base's total life at level 0, and what each level adds.
    float m_MainObjectBaseLife = 4000.f;
    float m_MainObjectLifeOffset = 400.f;
    Template<MainObject> m_PlayerMainObjectTemplate{"MainObject_Player"};
    Vec3 m_PlayerMainObjectPos{0.f, -5.5f, 0.f};
    Template<MainObject> m_EnemyMainObjectTemplate{"MainObject_Enemy"};
    Vec3 m_EnemyMainObjectPos{0.f, 8.f, 0.f};
    // The placement lesson's key in the store: its done flag is "Tuto" + this key. The lesson is
    // given this key, so the first phase and the lesson agree on it.
    std::string m_PlacementLessonSaveKey = "DragAndDrop";
};

class AIManager;
class CardData;
class CardManager;
class CurrencyManager;
class EnergyManager;
class FSMManager;
class LeagueManager;
class PlayerManager;
class PseudoPool;
class VibrationManager;

// Who meets whom in the match being loaded, for the match-making screen: levels are 0-based, the
// decks in their order.
struct MatchMaking {
    std::optional<std::string> m_PlayerPseudo;
    int m_PlayerLevel = 0;
    std::vector<CardData*> m_PlayerDeck;
    std::string m_EnemyPseudo;
    int m_EnemyLevel = 0;
    std::vector<CardData*> m_EnemyDeck;
};

class GameManager final : public SingletonMB<GameManager> {
public:
    enum class PauseReason : int {
        TUTO = 0,  // the placement lesson holds the match while it explains
        FOCUS = 1, // the player left the window or asked for the pause (FocusPause), not resumed yet
    };

    GameManagerTuning m_Tuning;
    // The pool named by m_Tuning.m_PseudosPool, handed in by the builder; none leaves the opponent
    // nameless.
    const PseudoPool* m_OpponentPseudos = nullptr;
    // Handed in by the scene's builder, all required: the phases it changes, the progression that
    // sets both levels and takes the rewards, the decks, the extra time's energy, the haptics it
    // hands each base it builds.
    Ref<FSMManager> m_Phases;
    Ref<PlayerManager> m_Player;
    Ref<AIManager> m_AI;
    Ref<CardManager> m_Cards;
    Ref<EnergyManager> m_Energy;
    Ref<CurrencyManager> m_Currencies;
    Ref<LeagueManager> m_Leagues;
    Ref<VibrationManager> m_Vibration;

    // Raised on the first frame, before and after the first phase is entered.
    Event<> onInitStarted;
    Event<> onInitDone;
    // Raised while a match is built: after the player's base, after the enemy's, at the end.
    Event<> onLoadPlayer;
    Event<> onLoadEnemy;
    Event<> onLoadReady;
    // Raised once the match is loaded after PLAY: the match-making screen shows it and calls
    // OnLoadingEnded when its search is over. Without a listener the match starts on the next
    // frame.
    Event<const MatchMaking&> onMatchMaking;
    // Raised on entering GAME.
    Event<> onGameStarted;
    // Raised once per match, when a base dies or the clock runs out: everything that fights stops.
    Event<bool> onGameFinished; // (the player has won)

    // Raised once per match, when the extra time begins.
    Event<> onExtraTimeStarted;
    // Raised when the clock's text (once a second) or its colour changes.
    Event<const std::string&> onTimerTextChanged;
    Event<const Color&> onTimerColorChanged;
    // Raised once per match, after the loser's base has collapsed: the outcome, its rewards already
    // given and written to disk. Whatever shows or follows the end of a match listens here.
    Event<const MatchOutcome&> onMatchEnded;

    MainObject* GetPlayerMainObject() const { return m_PlayerMainObject.Get(); }
    MainObject* GetEnemyMainObject() const { return m_EnemyMainObject.Get(); }
    int GetPlayerLevel() const { return m_PlayerLevel; }
    int GetEnemyLevel() const { return m_EnemyLevel; }
    float GetXSideLimit() const { return m_Tuning.m_XSideLimit; }

    bool IsPlaying() const { return m_IsPlaying; }
    bool IsExtraTime() const { return m_IsExtraTime; }
    float GetRemainingTime() const { return m_RemTime; }
    const std::string& GetTimerText() const { return m_TimerText; }
    const Color& GetTimerColor() const { return m_TimerColor; }
    // The match has been decided (a base died or the clock ran out); nothing changes that now.
    bool IsMatchDecided() const { return m_IsMatchDecided; }

    // The enemy level for a player level and an enemy balancing level b (nominally 0..1): the
    // player level moved by b x 4 - 2 rounded (ties to even), so at most two levels away, never
    // below 0.
    static int ComputeEnemyLevel(int _PlayerLevel, float _EnemyBalancingLevel);
    // "mm:ss" of a remaining time in seconds, at least two digits each.
    static std::string FormatTime(float _RemainingSeconds);

    // Buttons.
    void OnPlayButton();
    void OnEndContinueButton();
    // Hands out the won match's chest (stored and flushed): the cards rewarded, none without a
    // league or cards.
    std::vector<ChestCardReward> OnOpenChestButton();
    void OnChestCollectButton();
    // The match-making is over: the match begins.
    void OnLoadingEnded();

    // The game time stands still while any reason holds it; the last one lifted restores the speed.
    void PauseGame(PauseReason _Reason);
    void ResumeGame(PauseReason _Reason);
    bool IsPaused() const { return !m_PauseReasons.empty(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Whether the player has completed the placement lesson of the first match, as the store has
    // it under the lesson's key (which the scene's builder gives the lesson).
    bool IsPlacementLessonDone() const;

    void ChangePhase(GamePhase _Phase);
    void OnGamePhaseChanged(GamePhase _OldPhase, GamePhase _NewPhase);
    void LoadGame();
    MainObject* CreateMainObject(const Template<MainObject>& _Template, Vec3 _Position, int _Level);
    void PlayMatchMaking();
    TimedTask StartMatchNextFrame();
    void RefreshTimer();
    void ShowTime();
    void SetTimerColor(const Color& _Color);
    void StartExtraTime();

    void OnPlayerMainObjectDied();
    void OnEnemyMainObjectDied();
    // The end of the match, once: the loser collapses, everyone hears who won, ENDING begins.
    void DecideMatch(bool _HasPlayerWon, MatchEndReason _Reason);
    // At a start, a match the store says was under way was left before its end (the window
    // closed, the game killed): it ends now as a loss, with the end screen saying why. Whether
    // there was one.
    bool EndAbandonedMatch();
    void OnMainObjectCollapsed(bool _HasPlayerWon);
    // Gives the match's rewards, saves, and raises onMatchEnded.
    void EndLevel(bool _IsWon);
    // The rewards come from the league manager: the current league, the XP of a loss and the
    // remote switch; the currencies take them.
    MatchOutcome GiveRewards(bool _IsWon);

    // Every required manager was handed in: without them the game manager starts nothing.
    bool m_IsWired = false;
    bool m_IsPlaying = false;
    int m_WinIndex = 0;
    bool m_IsExtraTime = false;
    float m_RemTime = 0.f;
    int m_PlayerLevel = 0;
    Ref<MainObject> m_PlayerMainObject;
    int m_EnemyLevel = 0;
    Ref<MainObject> m_EnemyMainObject;
    float m_GameSpeed = 1.f;
    std::vector<PauseReason> m_PauseReasons;
    bool m_IsMatchDecided = false;
    MatchEndReason m_EndReason = MatchEndReason::BASE_DESTROYED;

    std::string m_TimerText;
    int m_TimerShownSeconds = -1;
    Color m_TimerColor = Color::white();
};
