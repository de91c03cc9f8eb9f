// The league leaderboard on its own, in an empty scene: a board of a known height with rows of a
// known height, so that where each rank stands can be checked. The rows are recycled, the ranks
// shown are the league's and follow each other without a gap, the player's row floats at the
// centre and moves at the ends, and a scroll runs its phases.
#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Curve.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/LeagueData.h"
#include "game/content/BuildKit.h"
#include "game/content/LeagueTemplates.h"
#include "game/core/PseudoPool.h"
#include "game/screens/LeagueRankScrolling.h"
#include "game/screens/LeagueRankingUI.h"
#include "tests/support/GameFixture.h"

namespace {
constexpr float c_Row = 100.f;

// One rank as the board shows it: its rank number, name, score and the centre's height.
struct Shown {
    int rank = 0;
    std::string name;
    int score = 0;
    float y = 0.f;
    bool player = false;
};

int Number(const std::string& _Text) {
    return std::stoi(_Text.substr(_Text.find_first_of("-0123456789")));
}

class LeagueRankScrollingTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadEmptyScene();
    }

    // A board _Height high, its rows c_Row high.
    LeagueRankScrolling* Board(float _Height, int _FinalRankDiff = 5) {
        RectTransform* view = BuildKit::AddRect("View", nullptr);
        view->SetSizeDelta({1000.f, _Height});
        LeagueRankScrolling* board = BuildLeagueRankScrolling(view);
        board->m_Tuning.m_ItemHeight = c_Row;
        board->m_Tuning.m_FinalRankDiff = _FinalRankDiff;
        return board;
    }

    static float Y(const Component* _Row) {
        return _Row->GetGameObject()->GetComponent<RectTransform>()->GetAnchoredPosition().y;
    }

    // Every rank the board shows now, the player's included, top to bottom.
    static std::vector<Shown> Ranks(const LeagueRankScrolling& _Board) {
        std::vector<Shown> shown;
        for (const LeagueRankingUI* row : _Board.GetRows())
            if (row && row->GetGameObject()->activeSelf())
                shown.push_back({Number(row->GetRankingText()), row->GetPseudo(), Number(row->GetScoreText()),
                                 Y(row), false});
        if (const LeagueRankingUI* player = _Board.GetPlayerRow())
            shown.push_back({Number(player->GetRankingText()), player->GetPseudo(),
                             Number(player->GetScoreText()), Y(player), true});
        std::sort(shown.begin(), shown.end(), [](const Shown& _A, const Shown& _B) { return _A.y > _B.y; });
        return shown;
    }

    static const Shown* Find(const std::vector<Shown>& _Shown, int _Rank) {
        for (const Shown& s : _Shown)
            if (s.rank == _Rank) return &s;
        return nullptr;
    }

    // What must hold of any board, at rest or scrolling: only the league's ranks, each row's
    // once, one row height apart and in order, and every rank whose row reaches into the view
    // shown, but for the places the player's row stands for (_Empty). At rest the player's row
    // stands in its rank's place too.
    static void ExpectNoGap(const LeagueRankScrolling& _Board, float _Height, int _MaxRank,
                            const std::set<int>& _Empty, bool _AtRest = true) {
        const std::vector<Shown> shown = Ranks(_Board);
        const auto player =
            std::find_if(shown.begin(), shown.end(), [](const Shown& _S) { return _S.player; });
        ASSERT_NE(player, shown.end());
        std::set<int> seen;
        std::optional<float> first; // where rank 1's centre is, from the rows
        for (const Shown& s : shown) {
            EXPECT_GE(s.rank, 1);
            EXPECT_LE(s.rank, _MaxRank);
            if (s.player) continue;
            EXPECT_TRUE(seen.insert(s.rank).second) << "rank " << s.rank << " shown twice";
            const float top = s.y + static_cast<float>(s.rank - 1) * c_Row;
            if (!first)
                first = top;
            else {
                EXPECT_NEAR(top, *first, 0.01f) << "rank " << s.rank << " out of its place";
            }
        }
        if (_AtRest) {
            const float top = player->y + static_cast<float>(player->rank - 1) * c_Row;
            if (first) {
                EXPECT_NEAR(top, *first, 0.01f) << "the player's row is out of its place";
            }
            first = top;
        }
        if (!first) return;
        for (int rank = 1; rank <= _MaxRank; ++rank) {
            const float centre = *first - static_cast<float>(rank - 1) * c_Row;
            const bool inView = std::abs(centre) < (_Height + c_Row) / 2.f - 0.01f;
            if (inView && !_Empty.count(rank) && !(_AtRest && rank == player->rank)) {
                EXPECT_TRUE(seen.count(rank)) << "rank " << rank << " is in view but not shown";
            }
        }
    }

    // Plays to the end, recording the board of every frame on which it plays.
    std::vector<std::vector<Shown>> PlayAndRecord(LeagueRankScrolling* _Board, float _Duration,
                                                  const Curve& _Curve, int* _Ended = nullptr) {
        std::vector<std::vector<Shown>> frames;
        _Board->Play(_Duration, _Curve, [_Ended] {
            if (_Ended) ++*_Ended;
        });
        for (int i = 0; i < 6000 && _Board->IsPlaying(); ++i) {
            frames.push_back(Ranks(*_Board));
            Frames(1);
        }
        return frames;
    }
};
} // namespace

// The number of rows follows the view, never the league.
TEST_F(LeagueRankScrollingTest, TheRowCountDependsOnTheViewNotTheLeague) {
    for (const float height : {450.f, 600.f, 1000.f})
        for (const int players : {10, 400, 100000}) {
            SCOPED_TRACE(std::to_string(height) + " high, " + std::to_string(players) + " players");
            LeagueRankScrolling* board = Board(height);
            board->Init("Me", Color::white(), players / 2, 1, 10, 100, players);
            EXPECT_EQ(board->GetRowCount(), static_cast<int>(std::ceil(height / c_Row)) + 1);
        }
}

// The player's row at the centre, at the very top and at the very bottom, for views holding a
// whole even or odd number of rows or not: a whole number of rows made every row sit one place
// too high at the bottom (a gap above the player, a phantom rank under the last).
TEST_F(LeagueRankScrollingTest, EveryRankInViewIsShownOnceInItsPlaceAtTheCentreAndAtBothEnds) {
    const int players = 100;
    struct Case {
        int rank;
        float playerY; // as a share of (height - row) / 2 from the centre: 1 top, -1 bottom
    };
    const Case cases[]{{1, 1.f}, {2, 2.f}, {50, 0.f}, {99, 2.f}, {100, -1.f}}; // 2: anywhere
    for (const float height : {600.f, 500.f, 550.f, 800.f})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(height) + " high, rank " + std::to_string(c.rank));
            LeagueRankScrolling* board = Board(height);
            board->Init("Me", Color::white(), c.rank, 1, 40, 200, players);
            ExpectNoGap(*board, height, players, {1});
            const float player = Y(board->GetPlayerRow());
            const float end = (height - c_Row) / 2.f;
            if (c.playerY == 1.f || c.playerY == -1.f) {
                EXPECT_NEAR(player, c.playerY * end, 0.01f);
            } else if (c.playerY == 0.f) {
                EXPECT_NEAR(player, 0.f, 0.01f);
            }
            EXPECT_EQ(Number(board->GetPlayerRow()->GetRankingText()), c.rank);
        }
}

// A league with fewer players than the view holds: the list stays at its top, and nothing
// before rank 1 or after the last rank is drawn.
TEST_F(LeagueRankScrollingTest, ALeagueShorterThanTheViewShowsOnlyItsRanks) {
    const float height = 600.f;
    for (const int players : {1, 3, 6})
        for (int rank = 1; rank <= players; ++rank) {
            SCOPED_TRACE(std::to_string(players) + " players, rank " + std::to_string(rank));
            LeagueRankScrolling* board = Board(height);
            board->Init("Me", Color::white(), rank, 1, 0, 100, players);
            ExpectNoGap(*board, height, players, {1});
            EXPECT_NEAR(Y(board->GetPlayerRow()),
                        (height - c_Row) / 2.f - static_cast<float>(rank - 1) * c_Row, 0.01f);
            EXPECT_EQ(static_cast<int>(Ranks(*board).size()), rank == 1 ? players : players - 1);
        }
}

// The league panel's still board: rank 37 of a 400-player league with 400 points, the league's
// maximum 1,000. Replayed to rank 1, every rank passes through the view with the score it has.
TEST_F(LeagueRankScrollingTest, TheStillBoardRisesEvenlyFromThePlayersPointsToTheMaximum) {
    LeagueData league;
    league.m_PlayerCount = 400;
    league.m_MaxScore = 1000;
    LeagueRankScrolling* board = Board(1000.f);
    board->ShowStatic("Me", league, 400, 37);
    const std::vector<Shown> still = Ranks(*board);
    const Shown* player = Find(still, 37);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->player);
    EXPECT_EQ(player->score, 400);
    EXPECT_EQ(player->name, "Me");

    std::map<int, int> scores;
    for (const std::vector<Shown>& frame : PlayAndRecord(board, 2.f, Curve::Linear(0.f, 0.f, 1.f, 1.f)))
        for (const Shown& s : frame)
            if (!s.player) {
                const auto [it, fresh] = scores.emplace(s.rank, s.score);
                EXPECT_EQ(it->second, s.score) << "rank " << s.rank << " changed its score";
                EXPECT_NE(s.rank, 1) << "the end rank's row is empty";
                EXPECT_NE(s.rank, 37) << "the start rank's row is empty";
            }

    EXPECT_EQ(scores.at(36), 417);
    EXPECT_EQ(scores.at(2), 983);
    for (int rank = 3; rank <= 36; ++rank) {
        const int rise = scores.at(rank - 1) - scores.at(rank);
        EXPECT_TRUE(rise == 16 || rise == 17) << "from rank " << rank << " up: " << rise;
    }
    for (const auto& [rank, score] : scores)
        if (rank > 37) {
            EXPECT_EQ(score, 400) << "rank " << rank;
        }
}

// After a match: from rank 80 to rank 10 with a final part of 5 ranks. The list runs linearly
// to rank 15 over the first half, then eases to 10; the player's score counts up as the rank
// passes; the row grows, then shrinks back, then joins the list.
TEST_F(LeagueRankScrollingTest, ALongClimbRunsLinearlyThenEasesWhileTheScoreCountsUp) {
    const float duration = 4.f;
    LeagueRankScrolling* board = Board(700.f, 5);
    board->Init("Me", Color::white(), 80, 10, 120, 260, 100);
    int ended = 0;
    const Curve ease = Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    float maxScale = 0.f;
    std::vector<std::pair<float, int>> ranks; // real time since Play, the player's rank
    std::vector<int> scores;
    const double start = Time::unscaledTimeAsDouble();
    board->Play(duration, ease, [&ended] { ++ended; });
    while (board->IsPlaying() && Time::unscaledTimeAsDouble() - start < 60.0) {
        Frames(1);
        const LeagueRankingUI* player = board->GetPlayerRow();
        ranks.emplace_back(static_cast<float>(Time::unscaledTimeAsDouble() - start),
                           Number(player->GetRankingText()));
        scores.push_back(Number(player->GetScoreText()));
        maxScale = std::max(maxScale, player->GetTransform()->GetLocalScale().x);
        if (board->IsPlaying()) ExpectNoGap(*board, 700.f, 100, {10, 80}, false);
    }
    ASSERT_FALSE(board->IsPlaying());
    EXPECT_EQ(ended, 1);
    // The grow takes half a second, each half of the run half the duration.
    const auto rankAt = [&](float _Time) {
        for (const auto& [time, rank] : ranks)
            if (time >= _Time - 1e-4f) return rank;
        return ranks.back().second;
    };
    EXPECT_NEAR(rankAt(0.5f + duration / 4.f), (80 + 15) / 2, 1);
    EXPECT_NEAR(rankAt(0.5f + duration / 2.f), 15, 1);
    EXPECT_NEAR(rankAt(0.5f + 3.f * duration / 4.f), 12, 1);
    EXPECT_EQ(ranks.back().second, 10);
    EXPECT_NEAR(ranks.back().first, 0.5f + duration + 0.5f, 0.1f);
    EXPECT_TRUE(std::is_sorted(scores.begin(), scores.end()));
    EXPECT_EQ(scores.front(), 120);
    EXPECT_EQ(scores.back(), 260);
    EXPECT_NEAR(maxScale, 1.f + LeagueRankScrolling::c_PlayerGrowth, 1e-4f);
    const LeagueRankingUI* player = board->GetPlayerRow();
    EXPECT_FLOAT_EQ(player->GetTransform()->GetLocalScale().x, 1.f);
    EXPECT_EQ(player->GetTransform()->GetParent(), board->m_Content.Get()->GetTransform());
}

// A fall after a loss, and a climb within the final part, use the eased half alone. Once over,
// the board has no hole where the player was: a rank or two away, the place left is in view.
TEST_F(LeagueRankScrollingTest, AFallOrAShortClimbTakesHalfTheDuration) {
    const float duration = 4.f;
    for (const auto& [from, to] :
         {std::pair{10, 14}, std::pair{14, 10}, std::pair{50, 45}, std::pair{20, 21}, std::pair{22, 20}}) {
        SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
        LeagueRankScrolling* board = Board(700.f, 5);
        board->Init("Me", Color::white(), from, to, 100, 130, 100);
        const double start = Time::unscaledTimeAsDouble();
        PlayAndRecord(board, duration, Curve::Linear(0.f, 0.f, 1.f, 1.f));
        EXPECT_NEAR(Time::unscaledTimeAsDouble() - start, 0.5 + duration / 2.0 + 0.5, 0.1);
        EXPECT_EQ(Number(board->GetPlayerRow()->GetRankingText()), to);
        ExpectNoGap(*board, 700.f, 100, {});
    }
}

// Where both ends are one rank the span is 0: no division by it; better ranks show the higher
// score, worse ones the lower.
TEST_F(LeagueRankScrollingTest, ASpanOfNoRankSplitsTheScoresAtThePlayer) {
    LeagueRankScrolling* board = Board(700.f);
    board->Init("Me", Color::white(), 20, 20, 100, 150, 100);
    const std::vector<Shown> shown = Ranks(*board);
    ASSERT_GT(shown.size(), 3u);
    for (const Shown& s : shown) {
        if (s.player) {
            EXPECT_EQ(s.score, 100);
        } else {
            EXPECT_EQ(s.score, s.rank < 20 ? 150 : 100) << "rank " << s.rank;
        }
    }
    ExpectNoGap(*board, 700.f, 100, {});
}

// Scores as far apart as ints go: each row shows a score between the two ends, the better rank
// never the lower one, and nothing on the way wraps around.
TEST_F(LeagueRankScrollingTest, ScoresAtTheEndsOfIntsRangeStayBetweenThem) {
    constexpr int c_Max = std::numeric_limits<int>::max();
    for (const auto& [from, to] :
         {std::pair{-50, c_Max}, std::pair{std::numeric_limits<int>::min(), c_Max}, std::pair{c_Max, 0}}) {
        SCOPED_TRACE(::testing::Message() << from << " to " << to);
        LeagueRankScrolling* board = Board(700.f);
        board->Init("Me", Color::white(), 40, 10, from, to, 100);
        const std::vector<Shown> shown = Ranks(*board);
        ASSERT_GT(shown.size(), 3u);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_GE(shown[i].score, std::min(from, to)) << "rank " << shown[i].rank;
            EXPECT_LE(shown[i].score, std::max(from, to)) << "rank " << shown[i].rank;
            if (i > 0 && !shown[i].player && !shown[i - 1].player) {
                EXPECT_GE(shown[i - 1].score, shown[i].score) << "rank " << shown[i].rank;
            }
        }
    }
}

// Names of ranks that stay in view survive from frame to frame; a rank that left the view and
// comes back gets a new name.
TEST_F(LeagueRankScrollingTest, NamesSurviveWhileTheirRankStaysInView) {
    LeagueRankScrolling* board = Board(700.f);
    board->Init("Me", Color::white(), 60, 20, 100, 300, 100);
    const std::vector<Shown> start = Ranks(*board);
    std::map<int, std::string> names;
    std::map<int, int> lastSeen;
    int frameIndex = 0;
    for (const std::vector<Shown>& frame : PlayAndRecord(board, 2.f, Curve::Linear(0.f, 0.f, 1.f, 1.f))) {
        for (const Shown& s : frame) {
            if (s.player) continue;
            EXPECT_FALSE(s.name.empty());
            const auto last = lastSeen.find(s.rank);
            if (last != lastSeen.end() && last->second == frameIndex - 1) {
                EXPECT_EQ(names[s.rank], s.name) << "rank " << s.rank << " renamed while in view";
            }
            names[s.rank] = s.name;
            lastSeen[s.rank] = frameIndex;
        }
        ++frameIndex;
    }
    // Played again without a new set-up, the list comes back to the first ranks it showed,
    // which have left the view since: they are named again.
    board->Play(2.f, Curve::Linear(0.f, 0.f, 1.f, 1.f), {});
    Seconds(0.55f);
    int renamed = 0, compared = 0;
    for (const Shown& s : Ranks(*board))
        if (!s.player)
            if (const Shown* before = Find(start, s.rank)) {
                ++compared;
                renamed += before->name != s.name;
            }
    ASSERT_GT(compared, 3);
    EXPECT_GT(renamed, 0);
}

TEST_F(LeagueRankScrollingTest, RivalsOnOneBoardHaveNamesOfTheirOwn) {
    // Ten names for the nine rows in view and the player's, one of them the player's own: a
    // board drawing freely would repeat one in almost every frame.
    const PseudoPool pool("Few", {"Me", "Ada", "Bex", "Cal", "Dov", "Eli", "Fay", "Gus", "Hal", "Ivo"});
    LeagueRankScrolling* board = Board(700.f);
    board->m_PseudosPool = &pool;
    board->Init("Me", Color::white(), 60, 20, 100, 300, 100);
    for (const std::vector<Shown>& frame : PlayAndRecord(board, 2.f, Curve::Linear(0.f, 0.f, 1.f, 1.f))) {
        std::set<std::string> names;
        for (const Shown& s : frame)
            EXPECT_TRUE(names.insert(s.name).second) << s.name << " twice on one board";
    }
}

TEST_F(LeagueRankScrollingTest, ANewPseudonymReachesThePlayersRowOnly) {
    LeagueRankScrolling* board = Board(700.f);
    const Color colour = Color::FromHex(0xCD7F32);
    board->Init("Before", colour, 30, 1, 10, 200, 50);
    board->SetPlayerPseudo("After");
    EXPECT_EQ(board->GetPlayerRow()->GetPseudo(), "After");
    EXPECT_TRUE(board->GetPlayerRow()->IsPlayer());
    for (const LeagueRankingUI* row : board->GetRows()) {
        EXPECT_NE(row->GetPseudo(), "After");
        EXPECT_FALSE(row->IsPlayer());
    }
}

// A name wider than its column is drawn smaller, clear of the score; the same row given a short
// name again is drawn at its own size. (Measured here with the headless estimate, narrower than
// the font: a longer name than the 16 characters a player may type stands for a wide one.)
TEST_F(LeagueRankScrollingTest, ALongNameIsDrawnSmallerToFitItsColumn) {
    LeagueRankScrolling* board = Board(700.f);
    board->Init("Me", Color::white(), 30, 1, 10, 200, 50);
    const Text* name = board->GetPlayerRow()->m_PseudoText.Get();
    const float full = name->BuildCommand(1.f).fontSize;
    const float column = name->BuildCommand(1.f).rect.width;
    const std::string longName = "Thunderstrike_999999";
    ASSERT_GT(TextMetrics::Get().Measure(longName, full, name->GetBold()).x, column);

    board->SetPlayerPseudo(longName);
    const TextCommand drawn = name->BuildCommand(1.f);
    EXPECT_LT(drawn.fontSize, full);
    EXPECT_TRUE(name->Fits());
    EXPECT_LE(TextMetrics::Get().Measure(longName, drawn.fontSize, name->GetBold()).x, column + 2.f);
    EXPECT_EQ(name->GetText(), longName);
    board->SetPlayerPseudo("Me");
    EXPECT_FLOAT_EQ(name->BuildCommand(1.f).fontSize, full);
}

// A board whose object is hidden runs no scroll: it does not claim to play, and its end is never
// called.
TEST_F(LeagueRankScrollingTest, APlayOnAHiddenBoardRunsNothing) {
    LeagueRankScrolling* board = Board(700.f);
    board->Init("Me", Color::white(), 60, 40, 50, 80, 100);
    board->GetGameObject()->SetActive(false);
    int ended = 0;
    LogCapture log;
    board->Play(1.f, Curve::Linear(0.f, 0.f, 1.f, 1.f), [&ended] { ++ended; });
    EXPECT_FALSE(board->IsPlaying());
    EXPECT_EQ(log.Count(LogLevel::WARNING, "Task not started"), 1);
    Seconds(3.f);
    EXPECT_EQ(ended, 0);
    // Shown again, it plays as asked.
    board->GetGameObject()->SetActive(true);
    board->Play(1.f, Curve::Linear(0.f, 0.f, 1.f, 1.f), [&ended] { ++ended; });
    EXPECT_TRUE(board->IsPlaying());
    Seconds(3.f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Number(board->GetPlayerRow()->GetRankingText()), 40);
}

// Loading the scene again in the middle of a scroll ends it: its callback never runs and nothing
// of the board is left.
TEST_F(LeagueRankScrollingTest, ASceneLoadDuringAScrollLeavesNothingRunning) {
    LeagueRankScrolling* board = Board(700.f);
    board->Init("Me", Color::white(), 80, 10, 100, 300, 100);
    int ended = 0;
    board->Play(4.f, Curve::Linear(0.f, 0.f, 1.f, 1.f), [&ended] { ++ended; });
    Frames(60);
    ASSERT_TRUE(board->IsPlaying());
    const Ref<LeagueRankScrolling> ref = board;
    const Ref<LeagueRankingUI> player = board->GetPlayerRow();
    SceneManager::LoadScene("GameTest_Empty");
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(player);
    EXPECT_EQ(SceneManager::GetActiveScene()->Tasks().RunningCount(), 0u);
    Seconds(6.f);
    EXPECT_EQ(ended, 0);
}

// The end screen makes its board from the template under its rank area: the board fills it.
TEST_F(LeagueRankScrollingTest, TheBoardTemplateFillsTheRectItIsMadeUnder) {
    RectTransform* area = BuildKit::AddRect("RankArea", nullptr);
    area->SetSizeDelta({900.f, 480.f});
    LeagueRankScrolling* board = Instantiate(
        Template<LeagueRankScrolling>(LeagueTemplates::c_LeagueRankScrolling), area->GetTransform());
    ASSERT_NE(board, nullptr);
    board->m_Tuning.m_ItemHeight = c_Row;
    LeagueData league;
    league.m_PlayerCount = 50;
    league.m_MaxScore = 200;
    board->ShowStatic("Me", league, 30, 40);
    EXPECT_FLOAT_EQ(board->m_Content.Get()->GetSize().y, 480.f);
    EXPECT_EQ(board->GetRowCount(), 6);
    ExpectNoGap(*board, 480.f, 50, {1});
}
