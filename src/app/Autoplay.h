#pragma once
// Autoplay: a bot that plays whole matches through the real game, as a player would. It looks at
// what the screen shows (AutoplayHooks) and answers only with pointer and key events: taps on the
// controls, found by their automation ids so that a translated game is played the same; drags of
// board cards onto the grid; a name typed. It never calls a manager to act, so a run exercises
// the same input path, screens and rules as a player's, and what it prints is what a player
// would have got.
//
// Its errands are timed tasks, as the game's behaviour is, each waiting for what a player waits
// for: the tutor's words to come in, the next look at the board, a screen to answer a tap, the
// held card to settle over a slot. Between matches each look does the step the screen asks for
// (the tab, then the card, then the popup's button), so a screen that answers late or otherwise is
// met where it is, and an errand with nothing left to do hands that same look to the next (a task
// awaited as a sub-task resumes its caller a frame after it ends). The tasks run on a scheduler of
// the bot's own, resumed by its frame hook before the scene's frame: the game scene is rebuilt
// under the bot between matches (a scene's tasks die with it), and like a player's eye the bot
// sees what the last frame showed, while its taps reach the game with the next frame's input, as a
// device's do.
//
// It keeps its own random generator, seeded from the run's seed: the same seed and the same
// progress file give the same run. What it keeps of the matches played is totals, so a run of a
// million matches holds as much as a run of one.
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/AutoplayHooks.h"
#include "engine/core/Component.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/TimedTask.h"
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
    // The opponent's profile the match was played against; empty when it had none.
    std::string opponent;
};

// The matches of a run, as the summary needs them: totals only.
class AutoplayTally final {
public:
    void Add(const AutoplayMatch& _Match);
    int Matches() const { return m_Matches; }
    double WallMs() const { return m_WallMs; }
    // The summary lines (win rate, extra time, lengths, cards, opponents).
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
    struct OpponentCount {
        int matches = 0;
        int wins = 0; // by the player
    };
    std::map<std::string, OpponentCount> m_Opponents;
};

class AutoplayBot final {
public:
    AutoplayBot(int _Matches, std::uint64_t _Seed, std::FILE* _Out);
    ~AutoplayBot();
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    // Runs once a frame, before the scene's frame: looks, then lets the errands act.
    void OnFrame();

    bool IsDone() const { return m_Done; }
    // 0 once every match was played; 1 when the bot found itself stuck and gave up.
    int ExitCode() const { return m_Failed ? 1 : 0; }
    int MatchesPlayed() const { return m_Tally.Matches(); }
    std::string Summary() const { return m_Tally.Summary(); }

    static std::string MatchLine(const AutoplayMatch& _Match);

private:
    struct ShownButtons;
    // What the bot does between matches before PLAY, in order.
    enum class Errand { EQUIP, UPGRADE, RENAME };
    enum class ErrandStep { ACTED, DONE };
    struct Keystroke {
        KeyCode key = KeyCode::NONE;
        std::string text; // typed text instead of a key when not empty
    };

    // The errands, each a task that never ends on its own.
    TimedTask FollowLessons();
    TimedTask PlayMatches();
    TimedTask WalkMenus();
    // The hand's: a card carried from the board towards _Target, and keys typed into a field.
    TimedTask CarryCard(CardData* _Card, Vec2 _From, Vec2 _To, Ref<GridSlot> _Target,
                        std::vector<Rect> _Within);
    TimedTask TypeKeys(std::vector<Keystroke> _Keys);

    void Finish(bool _Failed, const std::string& _Why);
    void OnPhase(GamePhase _Phase);
    // Under the tutor's overlay, the hand free and the last tap answered: does what the lesson
    // asks. False when the bot gave up.
    bool DoWhatTheLessonAsks(float _ShownAt);
    bool MatchMayPlay() const;
    bool MatchOvertime() const;
    bool MenusMayLook() const;
    bool Carrying() const { return m_Tasks.IsRunning(m_Carry); }
    bool Typing() const { return m_Tasks.IsRunning(m_Typing); }
    void LookAtTheBoard();
    // Picks the board card _Index up towards a slot chosen for it, inside one of _Within when
    // it is not empty; whether it was picked up.
    bool PickUpCard(int _Index, const std::vector<Rect>& _Within);
    void MoveFinger(Vec2 _At);
    void LetGo(Vec2 _At);
    bool TapMenuButton();
    // _What names the target in the --verbose trace.
    void Tap(Vec2 _At, const std::string& _What);
    void PlanErrands();
    ErrandStep RunErrand(Errand _Errand, const ShownButtons& _Shown);
    void PrintMatch(AutoplayMatch& _Match);
    GridSlot* ChooseTarget(const CardData* _Card, const std::vector<Ref<GridSlot>>& _Tried,
                           const std::vector<Rect>& _Within);
    float Uniform(float _Min, float _Max);
    static double WallMs();

    int m_MatchesWanted = 0;
    std::FILE* m_Out = nullptr;
    std::mt19937_64 m_Random;
    bool m_Done = false;
    bool m_Failed = false;

    // The bot's deadlines are floats compared with the float clocks, so that a seed keeps playing
    // the matches it always has: the engine's waits compare in double, and at a whole number of
    // frames (the 21 frames of a 0.35 s tap delay) the two can land a frame apart. They are
    // fields the errands wait on rather than waits of their own because more than one errand
    // moves them: a new screen pushes the next tap back, and so do the tutor's words.
    GamePhase m_Phase = GamePhase::PREPARATION;
    bool m_PhaseKnown = false;
    float m_PhaseSince = 0.f;   // unscaled time the phase was entered
    float m_NextDecision = 0.f; // game time of the next look at the board
    float m_NextMenuTap = 0.f;  // unscaled time of the next tap on a menu or the tutor's overlay
    float m_LastTap = 0.f;      // unscaled time of the last such tap
    float m_MatchStart = 0.f;
    // The frame on which the tutor's overlay, showing over a running match, asked for nothing:
    // the bot plays the match under it.
    int m_LessonLetsPlay = -1;
    double m_WallStart = 0.0; // ms on the steady clock when the last match's line was printed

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

    // Where the finger presses while it carries a card (a match that ends lifts it there).
    std::optional<Vec2> m_FingerAt;
    TaskHandle m_Carry;
    TaskHandle m_Typing;
    TaskHandle m_Lessons;
    TaskHandle m_Match;
    TaskHandle m_Menus;
    // The errands' owner: a component of no scene, there to own them; their scheduler goes first.
    Component m_TaskOwner;
    TaskScheduler m_Tasks;
};
