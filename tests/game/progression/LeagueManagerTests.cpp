// The league manager in the game scene: the player's league and rank from the saved progress,
// promotion when the scene loads at rank 1, the remote switch and the LEAGUE tab, the fail XP,
// and what the end screen's leaderboard is handed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Curve.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/FileRemoteConfig.h"
#include "engine/platform/Input.h"
#include "engine/platform/MemoryRemoteConfig.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/cards/LeagueData.h"
#include "game/combat/MainObject.h"
#include "game/content/GameAssets.h"
#include "game/content/GameSettings.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/InfoPopup.h"
#include "game/progression/LeagueManager.h"
#include "game/progression/NewLeagueUI.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/PopupManager.h"
#include "game/screens/EndView.h"
#include "game/screens/LeagueRankScrolling.h"
#include "game/screens/LeagueRankingUI.h"
#include "game/screens/PanelButtonUI.h"
#include "game/screens/PanelUI_League.h"
#include "game/screens/PreparationView.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/support/GameFixture.h"

namespace fs = std::filesystem;

namespace {
using Signal = std::tuple<PopupType, bool, bool>;

class LeagueManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The placement lesson is behind the player: the scene opens on the preparation screen.
        SaveManager::SetTutoStepDone(GameSettings::Match().m_PlacementLessonSaveKey);
    }

    // The game scene up to its first frame, with the popups it raises recorded.
    void Load() {
        LoadGameScene();
        PopupManager::Instance()->onPopupDisplay.Subscribe(
            this, [this](PopupType _Type, bool _Shown, bool _IsLast) {
                m_Popups.emplace_back(_Type, _Shown, _IsLast);
            });
        Frames(2);
    }

    static LeagueManager* Leagues() { return LeagueManager::Instance(); }
    static const std::vector<LeagueData*>& Assets() { return GameAssets::Leagues(); }
    static PanelUI_League* Panel() { return PreparationView::Instance()->m_LeaguePanel.Get(); }
    static PanelButtonUI* LeagueTab() { return PreparationView::Instance()->m_LeagueButton.Get(); }
    static int Points() { return SaveManager::GetCurrency("LeaguePoint"); }
    static int PanelRank() {
        const std::string text = Panel()->m_LeagueRankScrolling.Get()->GetPlayerRow()->GetRankingText();
        return std::stoi(text.substr(1));
    }
    static MemoryRemoteConfig& Remote() { return dynamic_cast<MemoryRemoteConfig&>(Platform::Remote()); }

    // A league of _Players ranks up to _MaxScore points.
    static LeagueData League(int _Order, int _Players, int _MaxScore, int _WinXP = 30) {
        LeagueData l;
        l.m_LeagueKey = "L" + std::to_string(_Order);
        l.m_Order = _Order;
        l.m_PlayerCount = _Players;
        l.m_MaxScore = _MaxScore;
        l.m_WinXPPointAmount = _WinXP;
        return l;
    }

    std::vector<Signal> m_Popups;
};
} // namespace

// With a straight curve the rank falls evenly from the league's last place at 0 points to 1 at
// its maximum, rounded to the nearest with ties to even, and held at both ends.
TEST_F(LeagueManagerTest, TheRankFollowsTheCurveFromLastToFirstRoundedTiesToEven) {
    Load();
    const LeagueData league = League(0, 100, 1000);
    Leagues()->SetLeagues({&league});
    Leagues()->m_Tuning.m_RankingCurve = Curve::Linear(0.f, 0.f, 1.f, 1.f);
    const struct {
        int score;
        int rank;
    } cases[]{
        {0, 100},  {-40, 100}, {10, 99},  {500, 50}, // 50.5 goes to the even 50
        {490, 51}, {990, 2},   {1000, 1}, {5000, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Leagues()->GetRankFromScore(c.score), c.rank) << c.score << " points";

    const LeagueData alone = League(0, 1, 10);
    Leagues()->SetLeagues({&alone});
    EXPECT_EQ(Leagues()->GetRankFromScore(0), 1);
}

// The fewest points that reach rank 1, which the home screen counts down to: with a straight
// curve the first score whose rank rounds to 1; a curve that stays low shows the maximum; a
// league of one player is won from nothing.
TEST_F(LeagueManagerTest, ThePromotionScoreIsTheFewestPointsWhoseRankIsOne) {
    Load();
    const LeagueData hundred = League(0, 100, 1000);
    const LeagueData alone = League(0, 1, 10);
    const struct {
        const char* what;
        const LeagueData* league;
        Curve curve;
        int expected;
    } cases[]{
        {"straight", &hundred, Curve::Linear(0.f, 0.f, 1.f, 1.f), 995}, // 1.495 rounds to 1, 1.594 to 2
        {"never first", &hundred, Curve::Linear(0.f, 0.f, 1.f, 0.5f), 1000},
        {"one player", &alone, Curve::Linear(0.f, 0.f, 1.f, 1.f), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Leagues()->SetLeagues({c.league});
        Leagues()->m_Tuning.m_RankingCurve = c.curve;
        EXPECT_EQ(Leagues()->GetPromotionScore(), c.expected);
    }
    Leagues()->SetLeagues({});
    EXPECT_EQ(Leagues()->GetPromotionScore(), 0);
}

// The game's own curve: last place at 0 points, first at the league's maximum, never a worse
// rank for more points.
TEST_F(LeagueManagerTest, EveryLeaguesRankGoesFromLastAtNoPointsToFirstAtItsMaximum) {
    Load();
    ASSERT_FALSE(Assets().empty());
    for (const LeagueData* league : Assets()) {
        SCOPED_TRACE(league->m_LeagueKey);
        Leagues()->SetLeagues({league});
        EXPECT_EQ(Leagues()->GetRankFromScore(0), league->m_PlayerCount);
        EXPECT_EQ(Leagues()->GetRankFromScore(league->m_MaxScore), 1);
        int previous = league->m_PlayerCount;
        for (int score = 0; score <= league->m_MaxScore; ++score) {
            const int rank = Leagues()->GetRankFromScore(score);
            ASSERT_LE(rank, previous) << score << " points";
            previous = rank;
        }
    }
}

TEST_F(LeagueManagerTest, AFreshInstallIsLastInTheLowestLeague) {
    Load();
    ASSERT_NE(Leagues()->GetCurrentLeague(), nullptr);
    const LeagueData* lowest = Assets().front();
    for (const LeagueData* league : Assets())
        if (league->m_Order < lowest->m_Order) lowest = league;
    EXPECT_EQ(Leagues()->GetCurrentLeague(), lowest);
    EXPECT_EQ(Points(), 0);
    EXPECT_TRUE(Panel()->IsInitialized());
    EXPECT_EQ(PanelRank(), lowest->m_PlayerCount);
    EXPECT_EQ(Panel()->m_LeagueName.Get()->GetText(), lowest->DisplayName());
    EXPECT_TRUE(m_Popups.empty());
}

TEST_F(LeagueManagerTest, TheFailXPIsAShareOfTheWinXPRoundedTiesToEven) {
    Load();
    Leagues()->m_Tuning.m_FailXPPercent = 0.25f;
    const struct {
        int winXP;
        int failXP;
    } cases[]{{30, 8}, {10, 2}, {14, 4}, {0, 0}, {41, 10}};
    for (const auto& c : cases) {
        const LeagueData league = League(0, 10, 100, c.winXP);
        Leagues()->SetLeagues({&league});
        EXPECT_EQ(Leagues()->GetFailXPPointReward(), c.failXP) << c.winXP << " XP for a win";
    }
}

// Rank 1 moves the player up one league when the scene loads: points back to 0, the opponent's
// balancing levels back to their start, the progress written, one popup naming the new league.
// In the last league, or short of rank 1, nothing happens.
TEST_F(LeagueManagerTest, RankOnePromotesOnceWhenTheSceneLoadsButNotFromTheLastLeague) {
    ASSERT_GE(Assets().size(), 2u);
    const int last = static_cast<int>(Assets().size()) - 1;
    const auto& ai = GameSettings::AI();
    const struct Case {
        const char* what;
        int league;
        bool atTop; // points at the league's maximum, or one less than needed for rank 1
        bool promoted;
    } cases[]{{"first league at rank 1", 0, true, true},
              {"first league short of rank 1", 0, false, false},
              {"last league at rank 1", last, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameTest::TearDown();
        SetUp();
        m_Popups.clear();
        // The leagues in their order, as the manager sorts them.
        std::vector<const LeagueData*> sorted(Assets().begin(), Assets().end());
        std::stable_sort(sorted.begin(), sorted.end(), [](const LeagueData* _A, const LeagueData* _B) {
            return _A->m_Order < _B->m_Order;
        });
        const LeagueData* league = sorted[static_cast<std::size_t>(c.league)];
        SaveManager::SetCurrentLeague(c.league);
        SaveManager::SetCurrency("LeaguePoint", c.atTop ? league->m_MaxScore : league->m_MaxScore / 2);
        SaveManager::SetBalancingLevel(ai.m_EnemyLevel.m_SaveKey, ai.m_EnemyLevel.m_LevelRange.y);
        SaveManager::SetBalancingLevel(ai.m_CardLevel.m_SaveKey, ai.m_CardLevel.m_LevelRange.x);
        const int points = Points();
        const int saves = Prefs().SaveCount();

        Load();

        if (c.promoted) {
            const LeagueData* next = sorted[static_cast<std::size_t>(c.league + 1)];
            EXPECT_EQ(Leagues()->GetCurrentLeague(), next);
            EXPECT_EQ(SaveManager::GetCurrentLeague(), c.league + 1);
            EXPECT_EQ(Points(), 0);
            EXPECT_FLOAT_EQ(ai.m_EnemyLevel.GetLevel(), ai.m_EnemyLevel.m_DefaultValue);
            EXPECT_FLOAT_EQ(ai.m_CardLevel.GetLevel(), ai.m_CardLevel.m_DefaultValue);
            EXPECT_GT(Prefs().SaveCount(), saves);
            ASSERT_EQ(m_Popups, (std::vector<Signal>{{PopupType::NEW_LEAGUE, true, false}}));
            const NewLeagueUI* popup =
                InfoPopup::Instance()->GetContent()->GetGameObject()->GetComponent<NewLeagueUI>();
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(RichText::DisplayedText(popup->m_NameText.Get()->GetText()),
                      "You've Reached the " + next->DisplayName() + " League!");
            EXPECT_EQ(PanelRank(), next->m_PlayerCount);
            EXPECT_EQ(Panel()->m_LeagueName.Get()->GetText(), next->DisplayName());
        } else {
            EXPECT_EQ(Leagues()->GetCurrentLeague(), league);
            EXPECT_EQ(SaveManager::GetCurrentLeague(), c.league);
            EXPECT_EQ(Points(), points);
            EXPECT_FLOAT_EQ(ai.m_EnemyLevel.GetLevel(), ai.m_EnemyLevel.m_LevelRange.y);
            EXPECT_TRUE(m_Popups.empty());
            EXPECT_EQ(PanelRank(), Leagues()->GetRankFromScore(points));
        }
    }
}

// A saved index outside the list (a league file taken out, a progress file edited by hand)
// reads as the nearest league there is, with one warning; nothing is written over it.
TEST_F(LeagueManagerTest, ASavedLeagueOutsideTheListIsTheNearestOneWithAWarning) {
    const int count = static_cast<int>(Assets().size());
    for (const auto& [saved, read] :
         {std::pair{-3, 0}, std::pair{count, count - 1}, std::pair{99, count - 1}}) {
        SCOPED_TRACE(saved);
        GameTest::TearDown();
        SetUp();
        SaveManager::SetCurrentLeague(saved);
        LogCapture log;
        Load();
        EXPECT_EQ(Leagues()->GetCurrentLeagueIndex(), read);
        EXPECT_EQ(Leagues()->GetCurrentLeague(), Leagues()->GetLeagues()[static_cast<std::size_t>(read)]);
        EXPECT_EQ(log.Count(LogLevel::WARNING, "Saved league " + std::to_string(saved)), 1);
        EXPECT_EQ(SaveManager::GetCurrentLeague(), saved);
        EXPECT_TRUE(Panel()->IsInitialized());
    }
}

// No league loaded at all (--validate-assets names it): the game still runs, the panel says
// there is no league, and a match end gets no fail XP and no leaderboard.
TEST_F(LeagueManagerTest, WithoutAnyLeagueTheGameRunsAndThePanelSaysSo) {
    TempDir root;
    fs::copy(LB_SOURCE_ASSETS_DIR, root.Path(), fs::copy_options::recursive);
    fs::remove_all(root / "Leagues");
    fs::create_directories(root / "Leagues");
    AssetFolder::SetRoot(root.Path());
    GameAssets::Reload();
    {
        LogCapture log;
        Load();
        Frames(30);
    }
    EXPECT_EQ(Leagues()->GetCurrentLeague(), nullptr);
    EXPECT_EQ(Leagues()->GetFailXPPointReward(), 0);
    EXPECT_EQ(Leagues()->GetRankFromScore(100), 1);
    EXPECT_FALSE(Panel()->IsInitialized());
    EXPECT_TRUE(Panel()->m_EmptyContainer.Get()->activeSelf());
    EXPECT_EQ(Leagues()->GetEndRankScrolling(0, 10).m_League, nullptr);
    // A match end has no board to show.
    ASSERT_TRUE(PlayFromPreparation());
    GameManager::Instance()->GetEnemyMainObject()->TakeDamage(1e9f);
    ASSERT_TRUE(FramesUntil([] { return EndView::Instance()->IsVisible(); }));
    EXPECT_FALSE(EndView::Instance()->IsRankContainerEnabled());
    EXPECT_EQ(EndView::Instance()->m_RankScolling.Get()->GetPlayerRow(), nullptr);
    AssetFolder::SetRoot(LB_SOURCE_ASSETS_DIR);
    GameAssets::Reload();
}

// The remote value "Leaderboard": a whole number other than 1 turns leagues off and locks the
// LEAGUE tab with "Coming soon"; 1, no value, a value that is no number, or a service not ready
// yet leave them on.
TEST_F(LeagueManagerTest, TheRemoteSwitchTurnsLeaguesOffOnlyForAWholeNumberOtherThanOne) {
    const struct Case {
        const char* what;
        bool ready;
        std::optional<std::string> value;
        bool enabled;
        int warnings;
    } cases[]{{"0", true, "0", false, 0},
              {"1", true, "1", true, 0},
              {"absent", true, std::nullopt, true, 0},
              {"abc", true, "abc", true, 1},
              {"empty", true, "", true, 0},
              {"2", true, "2", false, 0},
              {"-1", true, "-1", false, 0},
              {"spaces around 1", true, " 1 ", true, 0},
              {"1.0", true, "1.0", true, 1},
              {"beyond 32 bits", true, "4294967297", true, 1},
              {"not ready", false, "0", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameTest::TearDown();
        SetUp();
        Remote().SetReady(c.ready);
        if (c.value) Remote().SetString(LeagueManager::c_RemoteKey, *c.value);
        LogCapture log;
        Load();
        EXPECT_EQ(LeagueManager::IsSystemEnabled(), c.enabled);
        EXPECT_EQ(LeagueTab()->IsLocked(), !c.enabled);
        if (!c.enabled) {
            EXPECT_EQ(LeagueTab()->m_LockedText.Get()->GetText(), "Coming soon");
        }
        EXPECT_EQ(log.Count(LogLevel::WARNING, "\"Leaderboard\""), c.warnings);
    }
}

// The desktop reads the switch from remote-config.json: a string value counts as above; a
// number, which the file's reader refuses with a warning, leaves leagues on.
TEST_F(LeagueManagerTest, TheRemoteSwitchIsReadFromTheRemoteConfigurationFile) {
    const struct {
        const char* text;
        bool enabled;
    } cases[]{{R"({"Leaderboard": "0"})", false},
              {R"({"Leaderboard": "1"})", true},
              {R"({"Leaderboard": "abc"})", true},
              {R"({})", true},
              {R"({"Leaderboard": 0})", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        GameTest::TearDown();
        SetUp();
        TempDir dir;
        TempDir::Write(dir / "remote-config.json", c.text);
        {
            LogCapture quiet;
            Platform::SetRemoteConfig(std::make_unique<FileRemoteConfig>(dir / "remote-config.json"));
            Load();
        }
        EXPECT_EQ(LeagueManager::IsSystemEnabled(), c.enabled);
        EXPECT_EQ(LeagueTab()->IsLocked(), !c.enabled);
    }
}

// What the end screen's leaderboard is given: unchanged points are the still board of the
// league panel (to rank 1 and the league's maximum); changed points a scroll between the ranks.
TEST_F(LeagueManagerTest, TheEndScreenGetsTheStillBoardForUnchangedPointsAndAScrollOtherwise) {
    Load();
    const LeagueData league = League(0, 100, 1000);
    Leagues()->SetLeagues({&league});
    Leagues()->m_Tuning.m_RankingCurve = Curve::Linear(0.f, 0.f, 1.f, 1.f);
    const std::vector<EndRankScrolling> given{Leagues()->GetEndRankScrolling(400, 400),
                                              Leagues()->GetEndRankScrolling(400, 430),
                                              Leagues()->GetEndRankScrolling(400, 385)};
    const std::string pseudo = PlayerManager::GetPlayerPseudo();
    const struct {
        int toScore, fromRank, toRank;
        bool play;
    } expected[]{{1000, 60, 1, false}, {430, 60, 57, true}, {385, 60, 62, true}};
    for (std::size_t i = 0; i < given.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(given[i].m_Pseudo, pseudo);
        EXPECT_EQ(given[i].m_League, &league);
        EXPECT_EQ(given[i].m_FromScore, 400);
        EXPECT_EQ(given[i].m_ToScore, expected[i].toScore);
        EXPECT_EQ(given[i].m_FromRank, expected[i].fromRank);
        EXPECT_EQ(given[i].m_ToRank, expected[i].toRank);
        EXPECT_EQ(given[i].m_Play, expected[i].play);
    }
}

TEST_F(LeagueManagerTest, AnEditedPseudonymReachesTheLeaderboard) {
    Load();
    PlayerManager::Instance()->OnPseudoEdited("Skyline");
    EXPECT_EQ(Panel()->m_LeagueRankScrolling.Get()->GetPlayerRow()->GetPseudo(), "Skyline");
}

// Space on the LEAGUE panel replays its climb; on another panel it does nothing.
TEST_F(LeagueManagerTest, TheSpaceKeyReplaysTheLeaguePanelsClimb) {
    Load();
    const LeagueRankScrolling* board = Panel()->m_LeagueRankScrolling.Get();
    Input::InjectKey(KeyCode::SPACE, true);
    Frames(1);
    Input::InjectKey(KeyCode::SPACE, false);
    Frames(1);
    EXPECT_FALSE(board->IsPlaying());

    PreparationView::Instance()->OnLeagueButton();
    Frames(1);
    Input::InjectKey(KeyCode::SPACE, true);
    Frames(1);
    Input::InjectKey(KeyCode::SPACE, false);
    EXPECT_TRUE(board->IsPlaying());
    Seconds(PanelUI_League::c_ReplayDuration + 2.f);
    EXPECT_FALSE(board->IsPlaying());
    EXPECT_EQ(PanelRank(), 1);
}
