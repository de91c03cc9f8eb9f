#pragma once
// Autoplay: a bot that plays whole matches through the real game, as a player would. Each frame it
// looks at what the screen shows (AutoplayHooks) and answers only with pointer and key events:
// taps on the controls, found by their automation ids so that a translated game is played the
// same; drags of board cards onto the grid; a name typed. It never calls a manager to act, so a
// run exercises the same input path, screens and rules as a player's, and what it prints is what
// a player would have got.
//
// It keeps its own random generator, seeded from the run's seed: the same seed and the same
// progress file give the same run. What it keeps of the matches played is totals, so a run of a
// million matches holds as much as a run of one.
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/AutoplayHooks.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/platform/Input.h"
#include "game/core/GamePhase.h"

class CardData;
class GridSlot;

// How one match went, as the bot saw it end.
struct AutoplayMatch {
    int number = 0;
    bool won = false;
    bool baseDestroyed = false; // otherwise the clock decided
    bool extraTime = false;
    float playerBaseLife = 0.f;
    float enemyBaseLife = 0.f;
    float seconds = 0.f; // game time from the start of the match to its end
    double wallMs = 0.0; // real time the run took for it, menus and screens included
    // Each side's plays: card key -> times played.
    std::map<std::string, int> playerPlays;
    std::map<std::string, int> enemyPlays;
    // The progress once the match's rewards are in (read when the next one starts, or at the end).
    int xp = 0;
    int level = 0;
    int leaguePoints = 0;
    // The league the match was played in (a promotion it earned shows on the next match).
    std::string league;
};

// The matches of a run, as the summary needs them: totals only.
class AutoplayTally final {
public:
    void Add(const AutoplayMatch& _Match);
    int Matches() const { return m_Matches; }
    double WallMs() const { return m_WallMs; }
    // The summary lines (win rate, extra time, lengths, cards).
    std::string Summary() const;

private:
    struct CardCount {
        int plays = 0;       // by both sides
        int winnerPlays = 0; // by the side that won its match
        int matches = 0;     // matches in which a side played it
        int matchesWon = 0;  // ... and that side won
    };
    int m_Matches = 0;
    int m_Wins = 0;
    int m_ExtraTime = 0;
    double m_Seconds = 0.0;
    double m_WallMs = 0.0;
    int m_AllWinnerPlays = 0;
    std::map<std::string, CardCount> m_Cards;
};

class AutoplayBot final {
public:
    AutoplayBot(int _Matches, std::uint64_t _Seed, std::FILE* _Out);
    ~AutoplayBot();
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    // Runs once a frame, before the scene's frame: looks, then injects at most one step of input.
    void OnFrame();

    bool IsDone() const { return m_Done; }
    // 0 once every match was played; 1 when the bot found itself stuck and gave up.
    int ExitCode() const { return m_Failed ? 1 : 0; }
    int MatchesPlayed() const { return m_Tally.Matches(); }
    std::string Summary() const { return m_Tally.Summary(); }

    static std::string MatchLine(const AutoplayMatch& _Match);

private:
    struct Drag;
    struct ShownButtons;
    // What the bot does between matches before PLAY, in order.
    enum class Errand { EQUIP, UPGRADE, RENAME };
    enum class ErrandStep { ACTED, DONE };
    struct Keystroke {
        KeyCode key = KeyCode::NONE;
        std::string text; // typed text instead of a key when not empty
    };

    void Finish(bool _Failed, const std::string& _Why);
    void OnPhase(GamePhase _Phase);
    void PlayMatchFrame();
    void StartCardPlay();
    // Picks the board card _Index up towards a slot chosen for it, inside one of _Within when
    // it is not empty; whether a drag began.
    bool StartCardPlay(int _Index, const std::vector<Rect>& _Within);
    // The tutor's overlay, while it shows; whether it took the frame.
    bool PlayTutorialFrame();
    bool StepDrag();
    bool TapMenuButton();
    // _What names the target in the --verbose trace.
    void Tap(Vec2 _At, const std::string& _What);
    void PlanErrands();
    ErrandStep RunErrand(Errand _Errand, const ShownButtons& _Shown);
    void PrintMatch(AutoplayMatch& _Match);
    GridSlot* ChooseTarget(const CardData* _Card, const std::vector<GridSlot*>& _Tried,
                           const std::vector<Rect>& _Within);
    float Uniform(float _Min, float _Max);
    static double WallMs();

    int m_MatchesWanted = 0;
    std::FILE* m_Out = nullptr;
    std::mt19937_64 m_Random;
    bool m_Done = false;
    bool m_Failed = false;

    GamePhase m_Phase = GamePhase::PREPARATION;
    bool m_PhaseKnown = false;
    float m_PhaseSince = 0.f;   // unscaled time the phase was entered
    float m_NextDecision = 0.f; // game time of the next card decision
    float m_NextMenuTap = 0.f;  // unscaled time of the next menu tap
    float m_LastTap = 0.f;      // unscaled time of the last menu tap
    float m_TutoSince = -1.f;   // unscaled time the tutor's overlay came up; -1 while hidden
    float m_MatchStart = 0.f;
    double m_WallStart = 0.0; // ms on the steady clock when the last match's line was printed
    std::unique_ptr<Drag> m_Drag;

    AutoplayTally m_Tally;
    AutoplayMatch m_Current;
    bool m_InMatch = false;
    bool m_PendingPrint = false; // the last match's line waits for its rewards
    AutoplayHooks::CardPlays m_Plays;

    std::vector<Errand> m_Errands;
    bool m_ErrandsPlanned = false;
    int m_ErrandLooks = 0;
    bool m_FirstLook = true; // the cards unlocked at the first look are the start's
    std::set<std::string> m_KnownUnlocked;
    CardData* m_EquipTarget = nullptr;
    int m_EquipSlot = 0;
    bool m_Renamed = false;
    bool m_NameAfterLesson = false; // the upgrade lesson's last OK was tapped
    std::vector<Keystroke> m_Keys;
};
