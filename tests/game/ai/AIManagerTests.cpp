// The opponent's balancing levels: stored values, their range, the offsets after a match and the
// grace period of the first wins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/ai/AIManager.h"
#include "game/ai/AIProfileData.h"
#include "game/cards/CardManager.h"
#include "game/cards/EnergyManager.h"
#include "game/core/FSMManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/grid/GridManager.h"
#include "tests/support/GameFixture.h"

namespace {
// The range is lowest then highest, and the lose offset carries its own sign, so a step down is
// passed as -0.1.
AIManager::BalancingLevel MakeLevel(const char* _Key, float _Default, Vec2 _Range, float _Win, float _Lose) {
    AIManager::BalancingLevel level;
    level.m_SaveKey = _Key;
    level.m_DefaultValue = _Default;
    level.m_LevelRange = _Range;
    level.m_WinOffset = _Win;
    level.m_LoseOffset = _Lose;
    return level;
}

// These tests work on a level alone and read it back through the store, with no scene or director.
class BalancingLevelTest : public GameTest {};

// Each call of Make loads a new empty scene and replaces m_Fsm and m_Game, so a test that loops
// over cases must use the director returned for the current case.
class DirectorTest : public GameTest {
protected:
    // A director created with _Wins won matches in the store, its levels tuned for the test,
    // beside a game manager whose match end it hears and the card, energy and grid managers (all
    // built without the managers a match needs, which they say in an error line, so they start
    // nothing).
    AIManager* Make(int _Wins, int _GracePeriod) {
        // The wins go into the store before the director exists, so they are there whenever it
        // reads them.
        SaveManager::SetWinCount(_Wins);
        LoadEmptyScene();
        m_Fsm = GameObject::Create("FSM")->AddComponent<FSMManager>();
        CardManager* cards = nullptr;
        EnergyManager* energy = nullptr;
        GridManager* grids = nullptr;
        {
            // The capture lasts for this block only. It takes in the error lines of the managers
            // built here and leaves the log free for the captures of the tests.
            LogCapture log;
            m_Game = GameObject::Create("Game")->AddComponent<GameManager>();
            cards = GameObject::Create("Cards")->AddComponent<CardManager>();
            energy = GameObject::Create("Energy")->AddComponent<EnergyManager>();
            grids = GameObject::Create("Grids")->AddComponent<GridManager>();
        }
        GameObject* go = GameObject::Create("AI");
        go->SetActive(false); // tuned and handed its managers before it wakes, as the scene builder does
        AIManager* ai = go->AddComponent<AIManager>();
        ai->m_Game = m_Game;
        ai->m_Cards = cards;
        ai->m_Energy = energy;
        ai->m_Grids = grids;
        // The three levels share one start, range and step, so a test can expect the same value of
        // each. Their keys differ, so each is stored on its own.
        ai->m_Tuning.m_EnemyLevel = MakeLevel("TestEnemy", 0.5f, {0.f, 1.f}, 0.1f, -0.1f);
        ai->m_Tuning.m_CardLevel = MakeLevel("TestCard", 0.5f, {0.f, 1.f}, 0.1f, -0.1f);
        ai->m_Tuning.m_BehaviourLevel = MakeLevel("TestBehaviour", 0.5f, {0.f, 1.f}, 0.1f, -0.1f);
        ai->m_Tuning.m_WinStreakGracePeriod = _GracePeriod;
        go->SetActive(true);
        return ai;
    }
    FSMManager* m_Fsm = nullptr;
    Ref<GameManager> m_Game;
};
} // namespace

TEST_F(BalancingLevelTest, WinsMoveTheStoredLevelUpToTheTopOfItsRange) {
    AIManager::BalancingLevel level = MakeLevel("Probe", 0.5f, {0.2f, 0.8f}, 0.1f, -0.1f);
    EXPECT_FALSE(SaveManager::HasBalancingLevel("Probe"));
    EXPECT_FLOAT_EQ(level.GetLevel(), 0.5f);
    level.AddWinOffset();
    // The first win starts from the default, as nothing is stored yet, and writes 0.5 + 0.1.
    EXPECT_FLOAT_EQ(SaveManager::GetBalancingLevel("Probe"), 0.6f);
    // Five more wins would lead from 0.6 to 1.1 but stop at 0.8, and the ten losses after them
    // would lead to -0.2 but stop at 0.2.
    for (int i = 0; i < 5; ++i)
        level.AddWinOffset();
    EXPECT_FLOAT_EQ(level.GetLevel(), 0.8f);
    for (int i = 0; i < 10; ++i)
        level.AddLoseOffset();
    EXPECT_FLOAT_EQ(level.GetLevel(), 0.2f);
}

TEST_F(BalancingLevelTest, AStoredValueIsKeptInRangeButADefaultIsReadAsItIs) {
    struct Case {
        const char* what;
        float defaultValue;
        bool stored;
        float storedValue;
        float read;
    };
    const std::vector<Case> cases{
        {"stored above the range", 0.5f, true, 0.95f, 0.8f},
        {"stored below the range", 0.5f, true, -1.f, 0.2f},
        {"stored inside", 0.5f, true, 0.33f, 0.33f},
        {"nothing stored, default outside the range", 0.9f, false, 0.f, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the value stored by the case before would be read in place of the default.
        Prefs().DeleteAll();
        const AIManager::BalancingLevel level = MakeLevel("Probe", c.defaultValue, {0.2f, 0.8f}, 0.1f, -0.1f);
        // Written straight to the store, past the level and its range, so the read itself has to
        // bring 0.95 down to 0.8.
        if (c.stored) SaveManager::SetBalancingLevel("Probe", c.storedValue);
        EXPECT_FLOAT_EQ(level.GetLevel(), c.read);
    }
}

TEST_F(BalancingLevelTest, AResetStoresTheDefault) {
    AIManager::BalancingLevel level = MakeLevel("Probe", 0.9f, {0.2f, 0.8f}, 0.1f, -0.1f);
    level.AddLoseOffset(); // from the default, unclamped, then into the range
    // The loss goes from the raw 0.9 to 0.8. Had the default been cut to 0.8 first, the result
    // would be 0.7.
    EXPECT_FLOAT_EQ(level.GetLevel(), 0.8f);
    level.ResetLevel();
    // The reset writes the default without fitting it to the range. The check reads the store
    // because GetLevel would bring a stored 0.9 down to 0.8.
    EXPECT_FLOAT_EQ(SaveManager::GetBalancingLevel("Probe"), 0.9f);
}

// The grace period is counted in wins, not in matches: with a period of 3, two wins are still
// inside it and three are past it, and inside it neither a win nor a loss moves a level.
TEST_F(DirectorTest, TheLevelsMoveAfterEachMatchOnceTheGracePeriodIsOver) {
    struct Case {
        const char* what;
        int wins;
        bool won;
        float expected; // every level, from 0.5
    };
    const std::vector<Case> cases{
        {"won inside the grace period", 2, true, 0.5f},
        {"lost inside the grace period", 0, false, 0.5f},
        {"won after it", 3, true, 0.6f},
        {"lost after it", 7, false, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs().DeleteAll();
        AIManager* ai = Make(c.wins, 3);
        EXPECT_EQ(ai->IsWinStreakGracePeriod(), c.wins < 3);
        // Counted after Make, so that the comparison below covers the match end alone.
        const int saves = Prefs().SaveCount();
        MatchOutcome outcome;
        outcome.m_HasPlayerWon = c.won;
        // The director listens to this event of the game manager, so raising it is enough and no
        // match has to run.
        m_Game->onMatchEnded.Raise(outcome);
        for (const AIManager::BalancingLevel* level :
             {&ai->GetEnemyLevel(), &ai->GetCardLevel(), &ai->GetBehaviourLevel()})
            EXPECT_FLOAT_EQ(level->GetLevel(), c.expected) << level->m_SaveKey;
        // Flushed at once when they moved.
        EXPECT_EQ(Prefs().SaveCount(), saves + (c.wins < 3 ? 0 : 1));
    }
}

TEST_F(DirectorTest, LoadingAMatchLogsTheThreeLevels) {
    Make(0, 3);
    // Opened after Make because the expected list is the whole debug output: one more line at that
    // level would fail the test.
    LogCapture log;
    m_Fsm->ChangePhase(GamePhase::LOADING);
    EXPECT_EQ(
        log.Messages(LogLevel::DEBUG),
        std::vector<std::string>{"Load AI with : enemy level = 0.5 | Card level 0.5 | Behaviour level 0.5"});
}

TEST_F(DirectorTest, ResetPutsEveryLevelBackToItsDefault) {
    AIManager* ai = Make(5, 3);
    m_Fsm->ChangePhase(GamePhase::SUCCESS);
    ai->ResetBalancingLevels();
    // Read from the store and not through GetLevel, which gives 0.5 from the default even when
    // nothing was written.
    for (const AIManager::BalancingLevel* level :
         {&ai->GetEnemyLevel(), &ai->GetCardLevel(), &ai->GetBehaviourLevel()})
        EXPECT_FLOAT_EQ(SaveManager::GetBalancingLevel(level->m_SaveKey), 0.5f);
}

TEST_F(DirectorTest, BehaviourDelaysGoFromTheLongestToTheShortestAndDoubleBeforeTheFirstWin) {
    struct Case {
        int wins;
        float level;
        float delay;
    };
    // The delay runs from 3 at level 0 down to 1 at level 1, so level 0.25 gives 3 - 0.25 x 2 =
    // 2.5, and 5 with no win yet. Levels outside 0 to 1 count as the nearer end: 1.5 gives 1 and
    // -1 gives 3.
    for (const Case& c : {Case{1, 0.25f, 2.5f}, Case{0, 0.25f, 5.f}, Case{4, 0.f, 3.f}, Case{4, 1.f, 1.f},
                          Case{4, 1.5f, 1.f}, Case{4, -1.f, 3.f}}) {
        SCOPED_TRACE(std::to_string(c.wins) + " wins, level " + std::to_string(c.level));
        AIManager* ai = Make(c.wins, 3);
        // Both ends of each range are equal, so a draw from it has one possible result and the
        // delay can be compared exactly.
        ai->m_Tuning.m_MinDelayRange = {1.f, 1.f};
        ai->m_Tuning.m_MaxDelayRange = {3.f, 3.f};
        EXPECT_FLOAT_EQ(ai->PickDelay(c.level), c.delay);
    }
}

TEST_F(DirectorTest, ProfilesBannedInTheGracePeriodAreOfferedOnlyAfterIt) {
    // The director is given pointers to these profiles and hands the same pointers back, so they
    // are declared outside the loop and outlast each case.
    AIProfileData open;
    AIProfileData banned;
    banned.m_BannedOnGracePeriod = true;
    struct Case {
        const char* what;
        int wins;
        std::vector<const AIProfileData*> given;
        std::vector<const AIProfileData*> offered;
        int warnings;
    };
    const std::vector<Case> cases{
        {"in the grace period", 2, {&open, &banned}, {&open}, 0},
        {"after it", 3, {&open, &banned}, {&open, &banned}, 0},
        {"every profile banned: all of them rather than none", 0, {&banned}, {&banned}, 1},
        {"no profile at all: the opponent waits", 0, {}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AIManager* ai = Make(c.wins, 3);
        // Opened after Make, so the count below holds just the warnings of SetProfiles.
        LogCapture log;
        ai->SetProfiles(c.given);
        EXPECT_EQ(ai->GetProfiles(), c.offered);
        EXPECT_EQ(static_cast<int>(log.Messages(LogLevel::WARNING).size()), c.warnings);
    }
}
