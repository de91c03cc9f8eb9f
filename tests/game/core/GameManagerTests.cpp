// The match lifecycle: the first phase, building a match, the clock and its extra time, the end
// of a match (decided once), pauses and buttons, headless through the real game scene.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/ai/AIManager.h"
#include "game/cards/EnergyManager.h"
#include "game/cards/TimerView.h"
#include "game/combat/Life.h"
#include "game/combat/LifeBar.h"
#include "game/core/Constants.h"
#include "game/core/FSMManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/grid/GridManager.h"
#include "tests/support/GameFixture.h"

namespace {
using Phases = std::vector<std::pair<GamePhase, GamePhase>>;

// Keeps what a match reports in plain records, which the tests compare as whole lists, so a wrong
// order or an event too many fails as surely as a missing one. SetUp listens to the phases before
// there is a scene; Load adds the listeners on the game manager once the scene has made it. Both
// come before the first frame, in which the first phase is entered and, for a fresh player, a
// whole match is built.
class MatchTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Two tests call SetUp again for each of their cases, so what the case before recorded has
        // to go.
        m_Phases.clear();
        m_Events.clear();
        m_Finished.clear();
        m_ExtraTimeStarts = 0;
        // The event belongs to the FSMManager class and not to an instance, so it can be listened
        // to before a scene exists and the first phase is recorded too.
        FSMManager::onGamePhaseChanged.Subscribe(this, [this](GamePhase _Old, GamePhase _New) {
            m_Phases.push_back({_Old, _New});
        });
    }
    // The game scene, with the match's events recorded; its first frame has not run yet.
    GameManager* Load() {
        LoadGameScene();
        GameManager* game = GameManager::Instance();
        // An EXPECT and not an ASSERT: gtest's fatal checks return without a value, which a
        // function returning a pointer cannot do.
        EXPECT_NE(game, nullptr);
        // These matches are decided by the clock and the tests' own hits.
        QuietOpponent();
        // Makes one listener per event. It keeps only the pointer to the name, which is enough for
        // the string literals given below, as they last as long as the program.
        auto record = [this](const char* _Name) { return [this, _Name] { m_Events.push_back(_Name); }; };
        game->onInitStarted.Subscribe(this, record("initStarted"));
        game->onInitDone.Subscribe(this, record("initDone"));
        game->onLoadPlayer.Subscribe(this, record("loadPlayer"));
        game->onLoadEnemy.Subscribe(this, record("loadEnemy"));
        game->onLoadReady.Subscribe(this, record("loadReady"));
        game->onGameStarted.Subscribe(this, record("gameStarted"));
        game->onGameFinished.Subscribe(this, [this](bool _Won) { m_Finished.push_back(_Won); });
        game->onExtraTimeStarted.Subscribe(this, [this] { ++m_ExtraTimeStarts; });
        return game;
    }
    // A match of a player past the tutorial, reached through PLAY: no lesson holds it.
    GameManager* LoadMatch() {
        // Saved before the scene is loaded, so that the first phase already finds the tutorial
        // done and opens on preparation.
        MarkTutorialDone();
        GameManager* game = Load();
        EXPECT_TRUE(PlayFromPreparation());
        return game;
    }
    static GamePhase Phase() { return FSMManager::Instance()->CurrentPhase(); }
    static float LifeShare(MainObject* _Base) { return _Base->m_Life->GetLifePercent(); }
    // Frames until the phase is _Phase; whether it came within _Seconds of game time.
    static bool PlayUntil(GamePhase _Phase, float _Seconds = 200.f) {
        // Sixty frames count as one second of game time. The default of 200 seconds is 12000
        // frames, longer than the three minutes on a match's clock, so a match nobody decides
        // still reaches its end within it.
        return FramesUntil([&] { return Phase() == _Phase; }, static_cast<int>(_Seconds * 60.f));
    }
    static void MarkPlacementLessonDone() {
        // The key comes from a default tuning, so this works before any scene or game manager
        // exists.
        SaveManager::SetTutoStepDone(GameManagerTuning{}.m_PlacementLessonSaveKey);
    }

    Phases m_Phases;
    std::vector<std::string> m_Events;
    std::vector<bool> m_Finished;
    int m_ExtraTimeStarts = 0;
};
} // namespace

TEST(EnemyLevelTest, ThePlayerLevelMovesByTheBalancingLevelAtMostTwoAndNeverBelowZero) {
    struct Case {
        int player;
        float balancing;
        int enemy;
    };
    // The expected levels follow balancing * 4 - 2, with balancing first held to 0..1, rounded and
    // added to the player's level. For balancing 0.25 that is -1, so level 1 meets an enemy of
    // level 0; for 0 it is -2, which would take level 1 to -1 and is stopped at 0.
    const std::vector<Case> cases{
        {5, 0.5f, 5},
        {5, 0.625f, 5}, // 0.5 rounds to even: 0
        {5, 0.875f, 7}, // 1.5 rounds to even: 2
        {5, 0.f, 3},
        {5, 1.f, 7},
        {5, 0.375f, 5}, // -0.5 rounds to 0
        {5, 1.7f, 7},
        {5, -3.f, 3}, // clamped to 0..1 first
        {0, 0.f, 0},
        {1, 0.f, 0},
        {1, 0.25f, 0},
        // At the last level the game counts, the enemy goes no higher.
        {SaveManager::c_MaxPlayerLevel, 1.f, SaveManager::c_MaxPlayerLevel},
        {SaveManager::c_MaxPlayerLevel - 1, 1.f, SaveManager::c_MaxPlayerLevel},
        {SaveManager::c_MaxPlayerLevel, 0.f, SaveManager::c_MaxPlayerLevel - 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameManager::ComputeEnemyLevel(c.player, c.balancing), c.enemy)
            << "player " << c.player << ", balancing " << c.balancing;
    // Beyond the exact cases, only the limits are checked here. The steps run from -0.5 to 1.5 in
    // twentieths, so a balancing level outside 0..1 on either side must not push the enemy further
    // off either.
    for (int player = 0; player <= 12; ++player) {
        for (int step = -10; step <= 30; ++step) {
            const int enemy = GameManager::ComputeEnemyLevel(player, static_cast<float>(step) * 0.05f);
            EXPECT_GE(enemy, 0);
            EXPECT_LE(std::abs(enemy - player), Constants::c_AILevelMaxDiff);
        }
    }
}

TEST(ClockTextTest, MinutesAndSecondsWithTwoDigitsEach) {
    // The fraction is cut and not rounded: 59.99 seconds read 00:59, and 0.4 already reads 00:00.
    // A clock that has run slightly below zero shows 00:00 without a minus sign.
    const std::vector<std::pair<float, std::string>> cases{
        {180.f, "03:00"},  {179.99f, "02:59"}, {120.f, "02:00"}, {60.f, "01:00"},
        {59.99f, "00:59"}, {7.5f, "00:07"},    {0.4f, "00:00"},  {-0.2f, "00:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(GameManager::FormatTime(seconds), text) << seconds;
}

TEST_F(MatchTest, AFreshPlayerGoesStraightIntoAMatchWithBothBases) {
    // Load and not LoadMatch: with no lesson marked as done, the first frame has to skip
    // preparation by itself.
    GameManager* game = Load();
    EXPECT_EQ(Phase(), GamePhase::PREPARATION);
    EXPECT_EQ(game->GetPlayerMainObject(), nullptr);
    Frames(1);
    EXPECT_EQ(m_Phases, (Phases{{GamePhase::PREPARATION, GamePhase::GAME}})) << "no match-making";
    // A fresh player's match is built inside the init, so the match's events fall between
    // initStarted and initDone, and initDone comes last even though the game has already started.
    EXPECT_EQ(m_Events, (std::vector<std::string>{"initStarted", "loadPlayer", "loadEnemy", "loadReady",
                                                  "gameStarted", "initDone"}));
    const GameManagerTuning& s = game->m_Tuning;
    struct Side {
        MainObject* base;
        Vec3 position;
    };
    for (const Side& side : {Side{game->GetPlayerMainObject(), s.m_PlayerMainObjectPos},
                             Side{game->GetEnemyMainObject(), s.m_EnemyMainObjectPos}}) {
        ASSERT_NE(side.base, nullptr);
        EXPECT_EQ(side.base->GetTransform()->GetPosition(), side.position);
        // With no parent, the position checked above is the base's own and nothing else can move
        // or scale it.
        EXPECT_EQ(side.base->GetTransform()->GetParent(), nullptr);
        EXPECT_FLOAT_EQ(side.base->m_Life->GetStat(Constants::c_StatTotalLife), s.m_MainObjectBaseLife);
        EXPECT_FLOAT_EQ(LifeShare(side.base), 1.f);
        // The bar counts levels from one, so level 0 shows as "1", while the publisher call below
        // is given the plain 0.
        EXPECT_EQ(side.base->m_Life->GetLifeBar()->GetLevelText(), "1");
    }
    EXPECT_TRUE(game->IsPlaying());
    // Fatal, because the next lines read the first call.
    ASSERT_EQ(Sdk().Calls().size(), 1u);
    EXPECT_EQ(Sdk().Calls()[0].kind, FakePublisherSdk::Call::Kind::GAME_STARTED);
    EXPECT_EQ(Sdk().Calls()[0].level, 0);
}

TEST_F(MatchTest, TheGridsAreGeneratedAndEachSidesSlotsAnswerRaysOnTheirLayer) {
    Load();
    Frames(1);
    GridManager* grids = GridManager::Instance();
    ASSERT_NE(grids, nullptr);
    struct Grid {
        GridMatrix* grid;
        const char* layer; // none: out of every ray cast
    };
    for (const Grid& g :
         {Grid{grids->GetPlayerGrid(), "GridSlot_Player"}, Grid{grids->GetNeutralGrid(), nullptr},
          Grid{grids->GetEnemyGrid(), "GridSlot_Enemy"}}) {
        ASSERT_NE(g.grid, nullptr);
        const Vec2i size = g.grid->GetSize();
        // One slot for each cell, so the loop below leaves no cell of the grid untested.
        ASSERT_EQ(g.grid->GetAllSlots().size(), static_cast<std::size_t>(size.x * size.y));
        for (GridSlot* slot : g.grid->GetAllSlots()) {
            // From the camera's plane straight into the board, as the pointer's rays go.
            const Vec3 at = slot->GetTransform()->GetPosition();
            RaycastHit hit;
            const LayerMask mask = g.layer ? LayerMask::GetMask({g.layer}) : LayerMask::Nothing();
            const bool hits =
                Physics::Raycast(Vec3(at.x, at.y, -10.f), Vec3(0.f, 0.f, 1.f), hit, 100.f, mask);
            EXPECT_EQ(hits, g.layer != nullptr);
            if (hits) {
                // A hit alone is not enough: it has to be the slot the ray was aimed at, or a
                // neighbour reaching over its centre would take the pointer instead.
                EXPECT_EQ(hit.GetGameObject(), slot->GetGameObject());
            }
        }
    }
    // Lanes: column x of the player's grid lies under column x of the enemy's.
    for (int x = 0; x < grids->GetPlayerGrid()->GetSize().x; ++x)
        EXPECT_FLOAT_EQ(grids->GetPlayerGrid()->GetSlot({x, 0})->GetTransform()->GetPosition().x,
                        grids->GetEnemyGrid()->GetSlot({x, 0})->GetTransform()->GetPosition().x);
}

TEST_F(MatchTest, AWholeMatchRunsByTheClockAndEqualSharesGoToThePlayer) {
    GameManager* game = LoadMatch();
    // The match-making screen ran on real time before the match: the clock counts from here.
    const double start = Time::time();
    EnergyManager* energy = EnergyManager::Instance();
    // What the HUD's clock shows, each change once.
    std::vector<std::string> texts;
    std::vector<Color> colours;
    // Adds an entry only when the shown value differs from the last one, so a text or colour that
    // flickers back and forth would appear in the list more than once. The test for empty comes
    // first because back() needs an element.
    auto watchClock = [&] {
        const Text& clock = *TimerView::Instance()->m_TimerText;
        if (texts.empty() || texts.back() != clock.GetText()) texts.push_back(clock.GetText());
        if (colours.empty() || colours.back() != clock.GetColor()) colours.push_back(clock.GetColor());
    };
    // Once before any frame, to catch the full 03:00.
    watchClock();
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        watchClock();
    }
    EXPECT_EQ(game->GetTimerText(), "02:59");
    EXPECT_EQ(game->GetTimerColor(), Color::white());
    EXPECT_EQ(texts, (std::vector<std::string>{"03:00", "02:59"}));

    bool bothFull = false;
    // The limit of 130 seconds lies past the main time, so a clock that never enters extra time
    // ends the loop and fails at the check after it instead of running forever.
    while (!game->IsExtraTime() && Time::time() - start < 130.f) {
        Frames(1);
        watchClock();
        if (energy->GetPlayerEnergy() == Constants::c_EnergyMaxAmount &&
            energy->GetEnemyEnergy() == Constants::c_EnergyMaxAmount)
            bothFull = true;
        // Nobody plays a card in this match, so nothing spends energy: once both sides have been
        // full, each later frame must find them still at the cap. The checks are fatal so that a
        // failure is reported once and not on every frame.
        if (bothFull) {
            ASSERT_EQ(energy->GetPlayerEnergy(), Constants::c_EnergyMaxAmount) << "stays at the cap";
            ASSERT_EQ(energy->GetEnemyEnergy(), Constants::c_EnergyMaxAmount);
        }
    }
    EXPECT_TRUE(bothFull);
    ASSERT_TRUE(game->IsExtraTime());
    EXPECT_NEAR(Time::time() - start, Constants::c_MainTimeDuration, 0.1f);
    // Extra time begins as the last minute does, and the first frame of it has already gone below
    // 60 seconds, which the cut fraction shows as 00:59.
    EXPECT_EQ(game->GetTimerText(), "00:59");
    EXPECT_EQ(game->GetTimerColor(), Color::red());
    // Energy comes twice as fast in extra time.
    EXPECT_FLOAT_EQ(energy->GetEnergyGenMult(), 2.f);
    EXPECT_EQ(m_ExtraTimeStarts, 1);
    // The colour changed exactly once, from white to red, with nothing in between.
    EXPECT_EQ(colours, (std::vector<Color>{Color::white(), Color::red()}));

    // One second more than the minute that is left.
    ASSERT_TRUE(PlayUntil(GamePhase::ENDING, 61.f));
    EXPECT_NEAR(Time::time() - start, Constants::c_MainTimeDuration + Constants::c_ExtraTimeDuration, 0.1f);
    // Neither base was touched, so the shares are equal and the tie makes the player the winner.
    EXPECT_EQ(m_Finished, std::vector<bool>{true});
    EXPECT_FALSE(game->IsPlaying());
    EXPECT_TRUE(game->GetEnemyMainObject()->IsCollapsing());
    EXPECT_FALSE(game->GetPlayerMainObject()->IsCollapsing());
    EXPECT_EQ(m_ExtraTimeStarts, 1);
    // The clock stands still while the base collapses.
    const float remaining = game->GetRemainingTime();
    const std::string shown = game->GetTimerText();
    ASSERT_TRUE(PlayUntil(GamePhase::SUCCESS, 10.f));
    EXPECT_FLOAT_EQ(game->GetRemainingTime(), remaining);
    EXPECT_EQ(game->GetTimerText(), shown);

    // The first pair names the same phase twice: opening on preparation is announced although the
    // machine already stood there. PLAY then leads through LOADING, which a fresh player's first
    // match does not pass.
    EXPECT_EQ(m_Phases, (Phases{{GamePhase::PREPARATION, GamePhase::PREPARATION},
                                {GamePhase::PREPARATION, GamePhase::LOADING},
                                {GamePhase::LOADING, GamePhase::GAME},
                                {GamePhase::GAME, GamePhase::ENDING},
                                {GamePhase::ENDING, GamePhase::SUCCESS}}));
    EXPECT_EQ(SaveManager::GetWinCount(), 1);
    ASSERT_EQ(Sdk().Calls().size(), 2u);
    EXPECT_EQ(Sdk().Calls()[1].kind, FakePublisherSdk::Call::Kind::GAME_FINISHED);
    EXPECT_TRUE(Sdk().Calls()[1].levelComplete);
    EXPECT_EQ(Sdk().Calls()[1].score, 0);
}

TEST_F(MatchTest, AtTheEndOfTheClockTheLowerLifeShareLoses) {
    struct Case {
        const char* what;
        float playerDamage, enemyDamage;
        bool playerWins;
    };
    // The damage has to stay below a base's life, or a death would end the match before the clock.
    // A tie goes to the player, so 300 against 300 is a win, while one point more than the enemy,
    // 300 against 299, is a defeat.
    const std::vector<Case> cases{
        {"the player's base damaged", 300.f, 0.f, false},
        {"the enemy's base damaged", 0.f, 300.f, true},
        {"both damaged alike", 300.f, 300.f, true},
        {"the player's barely more", 300.f, 299.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case plays a match of its own from fresh saves; the win count checked below is 1 or
        // 0 only if no earlier case's win is left in it.
        SetUp();
        GameManager* game = LoadMatch();
        MainObject* player = game->GetPlayerMainObject();
        MainObject* enemy = game->GetEnemyMainObject();
        player->TakeDamage(c.playerDamage);
        enemy->TakeDamage(c.enemyDamage);
        ASSERT_TRUE(PlayUntil(GamePhase::ENDING));
        EXPECT_EQ(m_Finished, std::vector<bool>{c.playerWins});
        EXPECT_EQ(player->IsCollapsing(), !c.playerWins);
        EXPECT_EQ(enemy->IsCollapsing(), c.playerWins);
        ASSERT_TRUE(PlayUntil(c.playerWins ? GamePhase::SUCCESS : GamePhase::FAILURE, 10.f));
        EXPECT_EQ(SaveManager::GetWinCount(), c.playerWins ? 1 : 0);
        EXPECT_EQ(Sdk().Calls().back().levelComplete, c.playerWins);
        TearDown();
    }
}

TEST_F(MatchTest, AMatchIsDecidedOnce) {
    struct Case {
        const char* what;
        // Before the first death: a time-out with the player's base damaged, or nothing.
        bool timeOut;
        bool enemyDiesFirst;
        // Whether the second base is hit before another frame has run.
        bool secondDeathSameFrame;
        bool playerWins;
    };
    const std::vector<Case> cases{
        {"a hit during the collapse", false, true, false, true},
        {"both emptied on one frame, the enemy's first", false, true, true, true},
        {"both emptied on one frame, the player's first", false, false, true, false},
        {"the winner's base dies after the time-out", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        GameManager* game = LoadMatch();
        MainObject* player = game->GetPlayerMainObject();
        MainObject* enemy = game->GetEnemyMainObject();
        MainObject* first = c.enemyDiesFirst ? enemy : player;
        MainObject* second = c.enemyDiesFirst ? player : enemy;
        // One point of damage gives the player the lower share, so the time-out goes to the enemy.
        // Its base is then destroyed while the player's is collapsing, which must not turn the
        // result round.
        if (c.timeOut) {
            player->TakeDamage(1.f);
            ASSERT_TRUE(PlayUntil(GamePhase::ENDING));
            second = enemy; // the winner
        } else {
            // Far more than a base holds, so a single hit destroys it.
            first->TakeDamage(1e9f);
            if (!c.secondDeathSameFrame) Frames(1);
        }
        // In the cases on one frame nothing has run since the first hit, so the hit itself must
        // have moved the phase to ENDING. Were that left to the next frame, the second death would
        // find the match undecided.
        EXPECT_EQ(Phase(), GamePhase::ENDING);
        second->TakeDamage(1e9f);
        // The second base does lose its life, but it neither collapses nor changes the phase: only
        // the first decision counts.
        EXPECT_FALSE(second->IsAlive());
        EXPECT_FALSE(second->IsCollapsing());
        EXPECT_EQ(Phase(), GamePhase::ENDING);
        ASSERT_TRUE(PlayUntil(c.playerWins ? GamePhase::SUCCESS : GamePhase::FAILURE, 10.f));
        // Two more seconds after the outcome, time for a late second result to show up in the
        // records.
        Frames(120);
        EXPECT_EQ(m_Finished, std::vector<bool>{c.playerWins});
        EXPECT_EQ(m_Phases.size(), 5u) << "the way in through PLAY, ENDING and the outcome, nothing more";
        EXPECT_TRUE(game->IsMatchDecided());
        TearDown();
    }
}

TEST_F(MatchTest, PausingForTheLessonStopsTheClockAndTheEnergy) {
    GameManager* game = LoadMatch();
    EnergyManager* energy = EnergyManager::Instance();
    // Spending leaves the player at 0, and the half second after it fills part of the next unit
    // but no whole one. That started progress is what would creep on if the pause did not hold the
    // energy.
    energy->SpendPlayerEnergy(5);
    energy->SpendEnemyEnergy(5);
    Frames(30);
    const float remaining = game->GetRemainingTime();
    const float playerProgress = energy->GetPlayerProgress();
    const float enemyProgress = energy->GetEnemyProgress();
    game->PauseGame(GameManager::PauseReason::TUTO);
    game->PauseGame(GameManager::PauseReason::TUTO);
    EXPECT_TRUE(game->IsPaused());
    // Ten seconds' worth of frames, which would show plainly on the clock if it still ran.
    Frames(600);
    EXPECT_FLOAT_EQ(game->GetRemainingTime(), remaining);
    EXPECT_FLOAT_EQ(energy->GetPlayerProgress(), playerProgress);
    EXPECT_FLOAT_EQ(energy->GetEnemyProgress(), enemyProgress);
    EXPECT_EQ(energy->GetPlayerEnergy(), 0);
    // One reason, however often it was given: one resume lifts it.
    game->ResumeGame(GameManager::PauseReason::TUTO);
    EXPECT_FALSE(game->IsPaused());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    // A single frame is enough to see the clock and the energy move again.
    Frames(1);
    EXPECT_LT(game->GetRemainingTime(), remaining);
    EXPECT_GT(energy->GetPlayerProgress(), playerProgress);
}

TEST_F(MatchTest, ResumingWithNothingPausedRestoresTheNormalSpeed) {
    GameManager* game = Load();
    // Set directly and not through PauseGame, so no reason is held. ResumeGame still has to put
    // the speed back, and must not return early because it finds nothing to lift.
    Time::SetTimeScale(0.f);
    game->ResumeGame(GameManager::PauseReason::TUTO);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
}

TEST_F(MatchTest, OnceTheLessonIsDoneTheSceneOpensOnPreparationAndPlayBuildsTheMatch) {
    MarkPlacementLessonDone();
    GameManager* game = Load();
    Frames(1);
    // Only the phase's own opening is announced, and the init finishes without any of the events
    // that build a match.
    EXPECT_EQ(m_Phases, (Phases{{GamePhase::PREPARATION, GamePhase::PREPARATION}}));
    EXPECT_EQ(m_Events, (std::vector<std::string>{"initStarted", "initDone"}));
    EXPECT_EQ(game->GetPlayerMainObject(), nullptr);
    // A second of waiting must not start a match; that is left to the button.
    Frames(60);
    EXPECT_FALSE(game->IsPlaying());

    m_Events.clear();
    // The match is built within this call: the phase is LOADING and both bases exist before
    // another frame runs. Only gameStarted waits until the phase reaches GAME.
    game->OnPlayButton();
    EXPECT_EQ(Phase(), GamePhase::LOADING);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"loadPlayer", "loadEnemy", "loadReady"}));
    EXPECT_NE(game->GetPlayerMainObject(), nullptr);
    EXPECT_NE(game->GetEnemyMainObject(), nullptr);
    ASSERT_TRUE(PlayUntil(GamePhase::GAME, 5.f));
    EXPECT_EQ(m_Events.back(), "gameStarted");
    EXPECT_TRUE(game->IsPlaying());
}

TEST_F(MatchTest, TheEnemyLevelFollowsTheStoredBalancingLevelAndSetsTheBasesLife) {
    SaveManager::SetPlayerLevel(3);
    // Load and not LoadMatch, since the match is built in the first frame and the balancing level
    // has to be stored before that.
    GameManager* game = Load();
    AIManager::BalancingLevel& level = AIManager::Instance()->m_Tuning.m_EnemyLevel;
    // With this range the stored 0.875 lies within the limits and gives 0.875 * 4 - 2 = 1.5,
    // rounded to 2, so the enemy of a level 3 player is at level 5.
    level.m_LevelRange = {0.f, 1.f};
    SaveManager::SetBalancingLevel(level.m_SaveKey, 0.875f); // 1.5: two levels above
    Frames(1);
    EXPECT_EQ(game->GetPlayerLevel(), 3);
    EXPECT_EQ(game->GetEnemyLevel(), 5);
    const GameManagerTuning& s = game->m_Tuning;
    struct Side {
        MainObject* base;
        int level;
    };
    for (const Side& side : {Side{game->GetPlayerMainObject(), 3}, Side{game->GetEnemyMainObject(), 5}}) {
        // The bars read "4" and "6", one above the levels, while the life below grows by the
        // offset times the level itself, 3 and 5 times.
        EXPECT_EQ(side.base->m_Life->GetLifeBar()->GetLevelText(), std::to_string(side.level + 1));
        EXPECT_FLOAT_EQ(side.base->m_Life->GetStat(Constants::c_StatTotalLife),
                        s.m_MainObjectBaseLife + s.m_MainObjectLifeOffset * static_cast<float>(side.level));
    }
}

// A player whose counts are at int's end wins a match: each stays at the most there can be (the
// level at the last one the game counts, the league points promote), and what is saved is never
// a wrapped-around number.
TEST_F(MatchTest, AWinWithEveryCountAtItsEndKeepsThemThere) {
    constexpr int c_Max = std::numeric_limits<int>::max();
    SaveManager::SetWinCount(c_Max);
    SaveManager::SetPlayerLevel(c_Max);
    SaveManager::SetCurrency(Constants::c_XPSaveKey, c_Max);
    SaveManager::SetCurrency(Constants::c_LeaguePointSaveKey, c_Max);
    GameManager* game = LoadMatch();
    // The bases' life grows with the player's level.
    game->GetEnemyMainObject()->TakeDamage(std::numeric_limits<float>::max());
    ASSERT_TRUE(PlayUntil(GamePhase::SUCCESS, 10.f));
    // Four seconds for what follows a win to be counted and saved before the values are read.
    Frames(240);
    // Read from the stored values and not through SaveManager, so that a getter which corrects a
    // number cannot hide a wrong one that was saved.
    EXPECT_EQ(Prefs().Values().at("WinCount"), PrefsValue(c_Max));
    EXPECT_EQ(SaveManager::GetPlayerLevel(), SaveManager::c_MaxPlayerLevel);
    EXPECT_EQ(SaveManager::GetCurrency(Constants::c_XPSaveKey), c_Max);
    // Rank 1 of its league: a promotion starts the next one's points afresh.
    EXPECT_GE(SaveManager::GetCurrency(Constants::c_LeaguePointSaveKey), 0);
}

TEST_F(MatchTest, TheEndButtonsStartTheSceneAfresh) {
    using Button = void (GameManager::*)();
    // Each button needs a finished match of its own, and the second round loads the game scene
    // again over the one the first button left.
    for (Button button : {&GameManager::OnEndContinueButton, &GameManager::OnChestCollectButton}) {
        GameManager* game = LoadMatch();
        game->GetEnemyMainObject()->TakeDamage(1e9f);
        ASSERT_TRUE(PlayUntil(GamePhase::SUCCESS, 10.f));
        // The raw pointer cannot tell that its object is gone, whereas the Ref turns false once
        // the old game manager is destroyed with its scene.
        const Ref<GameManager> old = game;
        (game->*button)();
        // The button only asks for the load; the scene is replaced in the next frame, so the old
        // game manager is still there until then.
        EXPECT_TRUE(SceneManager::HasPendingLoad());
        Frames(1);
        EXPECT_FALSE(old);
        GameManager* fresh = GameManager::Instance();
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->GetGameObject()->GetScene()->GetName(), "Game");
    }
}

// A game manager built without the managers a match needs names them all in one error line as the
// scene wakes, and then starts nothing: no first phase, no match, rather than a match that runs
// and quietly gives no rewards.
TEST_F(MatchTest, AGameManagerBuiltWithoutItsManagersSaysSoOnceAndStartsNothing) {
    LoadEmptyScene();
    FSMManager* fsm = GameObject::Create("FSM")->AddComponent<FSMManager>();
    const GamePhase before = fsm->CurrentPhase();
    LogCapture log;
    GameObject* go = GameObject::Create("Game");
    // Inactive while it is put together: the component wakes only at SetActive(true), after it has
    // been handed its phases. Otherwise it would look for them too early and FSMManager would be
    // in the error as well.
    go->SetActive(false);
    GameManager* game = go->AddComponent<GameManager>();
    // Handed the phases alone.
    game->m_Phases = fsm;
    go->SetActive(true);
    int started = 0;
    game->onInitStarted.Subscribe(this, [&started] { ++started; });
    Frames(3);
    const std::vector<std::string> errors = log.Messages(LogLevel::ERROR);
    // One error for the whole list, not one per manager, and still one after three frames. Fatal,
    // because the checks below read its text.
    ASSERT_EQ(errors.size(), 1u);
    for (const char* missing :
         {"PlayerManager", "AIManager", "CardManager", "EnergyManager", "CurrencyManager", "LeagueManager"})
        EXPECT_NE(errors[0].find(missing), std::string::npos) << missing;
    EXPECT_EQ(errors[0].find("FSMManager"), std::string::npos) << "it was handed that one";
    EXPECT_EQ(started, 0);
    EXPECT_EQ(fsm->CurrentPhase(), before);
    EXPECT_TRUE(m_Phases.empty());
}
