// The screens around a match in the game scene: the match-making search, the end screen's panels
// and reward lines, the chest's opening and Collect, and leaving in the middle of an animation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/platform/MemoryRemoteConfig.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/cards/LeagueData.h"
#include "game/content/GameAssets.h"
#include "game/content/GameSettings.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/progression/CurrencyLine.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/LeagueManager.h"
#include "game/progression/PlayerManager.h"
#include "game/screens/BonusFeedbacksView.h"
#include "game/screens/CardRewardUI.h"
#include "game/screens/ChestOpeningView.h"
#include "game/screens/EndView.h"
#include "game/screens/LeagueRankScrolling.h"
#include "game/screens/LeagueRankingUI.h"
#include "game/screens/LoadingCardUI.h"
#include "game/screens/LoadingView.h"
#include "game/screens/PanelUI_Combat.h"
#include "game/screens/PanelUI_League.h"
#include "game/screens/PlayerHeaderView.h"
#include "game/screens/PreparationView.h"
#include "tests/game/loop/LoopFixture.h"

namespace {
// A reward line as the end screen shows it.
struct Line {
    std::string icon;
    std::string count;
    bool operator==(const Line&) const = default;
};

std::vector<Line> RewardLines() {
    std::vector<Line> lines;
    const EndView* end = EndView::Instance();
    for (const Transform* child : end->m_RewardContainer.Get()->Children()) {
        const CurrencyLine* line = child->GetGameObject()->GetComponent<CurrencyLine>();
        if (!line) continue;
        lines.push_back({line->m_Icon.Get()->GetSprite().name, line->m_CountText.Get()->GetText()});
    }
    return lines;
}

Line LineOf(GameCurrencyType _Type, int _Amount) {
    return {CurrencyManager::Instance()->GetCurrencyIcon(_Type).name, std::to_string(_Amount)};
}

std::vector<std::string> RowTexts(const LoadingView::UserContainer& _User) {
    std::vector<std::string> rows;
    for (const LoadingCardUI* row :
         _User.m_CardContainer.Get()->GetGameObject()->GetComponentsInChildren<LoadingCardUI>(true))
        rows.push_back(row->m_NameText.Get()->GetText() + " " + row->m_LevelText.Get()->GetText());
    return rows;
}

// Rank to score of every row a leaderboard shows, the player's included.
std::map<int, int> BoardScores(const LeagueRankScrolling& _Board) {
    std::map<int, int> scores;
    std::vector<LeagueRankingUI*> rows = _Board.GetRows();
    rows.push_back(_Board.GetPlayerRow());
    for (const LeagueRankingUI* row : rows)
        if (row && row->GetGameObject()->activeSelf())
            scores[std::stoi(row->GetRankingText().substr(1))] = std::stoi(row->GetScoreText());
    return scores;
}

bool Shown(const Ref<GameObject>& _Object) {
    return _Object && _Object->activeInHierarchy();
}

MemoryRemoteConfig& Remote() {
    return dynamic_cast<MemoryRemoteConfig&>(Platform::Remote());
}

class LoopScreenTest : public LoopTest {};
} // namespace

TEST_F(LoopScreenTest, MatchMakingRevealsBothSidesThenStartsTheMatchOnRealTime) {
    // The player's cards a few levels up, so the opponent's levels (from its card balancing) can
    // be told from them.
    for (CardData* card : GameAssets::Cards())
        if (card->m_UnlockAtStart) {
            card->Unlock();
            card->SetLevel(5);
        }
    OpenPreparation();
    LoadingView* loading = LoadingView::Instance();
    ASSERT_NE(loading, nullptr);
    const LoadingViewTuning tuning = loading->m_Tuning;
    // The game paused: the search goes on in real time.
    Time::SetTimeScale(0.f);
    const double start = Time::unscaledTimeAsDouble();
    Tap(PlayButton());
    ASSERT_EQ(Phase(), GamePhase::LOADING);
    EXPECT_TRUE(loading->IsVisible());
    EXPECT_TRUE(Shown(loading->m_HeaderContainer));
    for (const LoadingView::UserContainer* user : {&loading->m_PlayerContainer, &loading->m_EnemyContainer}) {
        EXPECT_FALSE(Shown(user->m_InfoContainer));
        EXPECT_TRUE(Shown(user->m_WaitingContainer));
    }

    const CardManager* cards = CardManager::Instance();
    std::vector<std::string> playerRows, enemyRows;
    for (const CardData* card : cards->GetPlayerDeck())
        playerRows.push_back(card->DisplayName() + " " + std::to_string(card->GetLevel() + 1));
    for (const CardData* card : cards->GetEnemyDeck())
        enemyRows.push_back(card->DisplayName() + " " + std::to_string(card->GetAILevel() + 1));
    ASSERT_FALSE(enemyRows.empty());
    EXPECT_EQ(RowTexts(loading->m_PlayerContainer), playerRows);
    EXPECT_EQ(RowTexts(loading->m_EnemyContainer), enemyRows);
    EXPECT_NE(enemyRows, playerRows) << "the opponent's rows show the player's levels";
    EXPECT_EQ(loading->m_PlayerContainer.m_PseudoText.Get()->GetText(),
              SaveManager::GetPlayerPseudo().value());
    EXPECT_FALSE(loading->m_EnemyContainer.m_PseudoText.Get()->GetText().empty());

    ASSERT_TRUE(FramesUntil([&] { return Shown(loading->m_PlayerContainer.m_InfoContainer); }, 60 * 60));
    const double playerShown = Time::unscaledTimeAsDouble() - start;
    EXPECT_TRUE(Shown(loading->m_HeaderContainer)) << "the search goes on for the opponent";
    EXPECT_FALSE(Shown(loading->m_PlayerContainer.m_WaitingContainer));
    ASSERT_TRUE(FramesUntil([&] { return Shown(loading->m_EnemyContainer.m_InfoContainer); }, 60 * 60));
    EXPECT_FALSE(Shown(loading->m_HeaderContainer));
    ASSERT_TRUE(WaitForPhase(GamePhase::GAME, 60.f));
    const double matchStarted = Time::unscaledTimeAsDouble() - start;

    const double frame = 3.0 / 60.0;
    EXPECT_GE(playerShown, tuning.m_PlayerDelayRange.x - frame);
    EXPECT_LE(playerShown, tuning.m_PlayerDelayRange.y + frame);
    EXPECT_GE(matchStarted,
              tuning.m_PlayerDelayRange.x + tuning.m_EnemyDelayRange.x + tuning.m_StartDelay - frame);
    EXPECT_LE(matchStarted,
              tuning.m_PlayerDelayRange.y + tuning.m_EnemyDelayRange.y + tuning.m_StartDelay + frame);
    EXPECT_FALSE(loading->IsVisible());
    // Both panels came to rest in their places.
    EXPECT_FLOAT_EQ(loading->m_PlayerContainer.m_Container.Get()->GetAnchoredPosition().x,
                    tuning.m_PlayerSlide.m_XPosRange.y);
    EXPECT_FLOAT_EQ(loading->m_EnemyContainer.m_Container.Get()->GetAnchoredPosition().x,
                    tuning.m_EnemySlide.m_XPosRange.y);
    Time::SetTimeScale(1.f);
}

// The end screen after each kind of match: its panels, its reward lines, and its leaderboard,
// which starts at the rank the league manager gives the points before the match, and climbs or
// falls to the rank of the points after when they changed, or stands still as the LEAGUE panel
// shows it when they did not.
TEST_F(LoopScreenTest, EndScreenPanelsRewardLinesAndLeaderboard) {
    struct Case {
        const char* what;
        bool won;
        int pointsBefore;   // -1: one less than a loss takes; -2: twice what it takes; -3: a win
                            // short of the league's maximum
        const char* remote; // the "Leaderboard" value; none: not set
        bool leagues;
    };
    const Case cases[]{
        {"a win in a league", true, 0, nullptr, true},
        {"a loss in the lowest league with no points: the XP line only, a still board", false, 0, nullptr,
         true},
        {"a loss with fewer points than it takes", false, -1, nullptr, true},
        {"a loss with points to spare", false, -2, nullptr, true},
        {"a win up to the league's maximum climbs to rank 1", true, -3, nullptr, true},
        {"a win with leagues off", true, 40, "0", false},
        {"a loss with leagues off", false, 40, "0", false},
        {"an unreadable switch leaves leagues on", true, 0, "yes", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs().DeleteAll();
        Remote().Clear();
        if (c.remote) Remote().SetString("Leaderboard", c.remote);
        const LeagueData* league = League();
        ASSERT_NE(league, nullptr);
        ASSERT_GT(league->m_FailLeaguePoint, 1);
        const int before = c.pointsBefore == -1   ? league->m_FailLeaguePoint - 1
                           : c.pointsBefore == -2 ? 2 * league->m_FailLeaguePoint
                           : c.pointsBefore == -3 ? league->m_MaxScore - league->m_WinLeaguePoint
                                                  : c.pointsBefore;
        SaveManager::SetCurrency(CurrencyManager::GetSaveKey(GameCurrencyType::LeaguePoint), before);
        OpenPreparation();
        const LeagueManager* leagues = LeagueManager::Instance();
        // Points at rank 1 would promote the player as the scene opens.
        ASSERT_GT(leagues->GetRankFromScore(before), 1);
        ASSERT_EQ(leagues->GetCurrentLeague(), league);
        StartMatch();
        const Ref<GameManager> game = GameManager::Instance();
        const int wins = SaveManager::GetWinCount();
        const int saves = Prefs().SaveCount();
        (c.won ? game->GetEnemyMainObject() : game->GetPlayerMainObject())->TakeDamage(1e9f);
        ASSERT_TRUE(WaitForPhase(c.won ? GamePhase::SUCCESS : GamePhase::FAILURE, 15.f));

        int after = before;
        if (c.leagues)
            after += c.won ? league->m_WinLeaguePoint : -std::min(league->m_FailLeaguePoint, before);
        const bool moves = after != before;
        const int fromRank = leagues->GetRankFromScore(before);
        const int toRank = moves ? leagues->GetRankFromScore(after) : fromRank;
        EndView* end = EndView::Instance();
        const LeagueRankScrolling* board = end->m_RankScolling.Get();
        ASSERT_NE(board, nullptr);
        if (c.leagues) {
            // As the match ends, the board stands at the rank of the points before.
            ASSERT_NE(board->GetPlayerRow(), nullptr);
            EXPECT_EQ(board->GetPlayerRow()->GetRankingText(), "#" + std::to_string(fromRank));
            EXPECT_EQ(board->GetPlayerRow()->GetScoreText(), std::to_string(before));
            EXPECT_EQ(board->GetPlayerRow()->GetPseudo(), PlayerManager::GetPlayerPseudo());
            EXPECT_EQ(board->IsPlaying(), moves);
        } else {
            EXPECT_EQ(board->GetPlayerRow(), nullptr) << "a board was set up with leagues off";
        }
        // The end screen's fade.
        Seconds(0.5f);

        std::vector<Line> expected;
        const int xp = c.won ? league->m_WinXPPointAmount
                             : RoundToInt(leagues->m_Tuning.m_FailXPPercent *
                                          static_cast<float>(league->m_WinXPPointAmount));
        if (xp > 0) expected.push_back(LineOf(GameCurrencyType::XP, xp));
        if (moves) expected.push_back(LineOf(GameCurrencyType::LeaguePoint, after - before));
        EXPECT_TRUE(end->IsVisible());
        EXPECT_EQ(RewardLines(), expected);
        EXPECT_EQ(CurrencyManager::Instance()->GetCurrency(GameCurrencyType::LeaguePoint), after);
        EXPECT_EQ(end->IsRankContainerEnabled(), c.leagues);
        EXPECT_EQ(Shown(end->m_WinContainer), c.won);
        EXPECT_EQ(Shown(end->m_FailContainer), !c.won);
        EXPECT_EQ(Shown(end->m_ContinueContainer), !c.won);
        EXPECT_EQ(ChestOpeningView::Instance()->IsVisible(), c.won);
        EXPECT_EQ(SaveManager::GetWinCount(), wins + (c.won ? 1 : 0));
        EXPECT_GT(Prefs().SaveCount(), saves) << "the outcome is flushed";
        // The screen waits for the player; the board has come to rest.
        Seconds(8.f);
        EXPECT_TRUE(game);
        if (!c.leagues) continue;
        EXPECT_FALSE(board->IsPlaying());
        EXPECT_EQ(board->GetPlayerRow()->GetRankingText(), "#" + std::to_string(toRank));
        EXPECT_EQ(board->GetPlayerRow()->GetScoreText(), std::to_string(after));
        EXPECT_EQ(end->m_LeagueName.Get()->GetText(), league->DisplayName() + " League");
        EXPECT_EQ(end->m_LeaguePoints.Get()->m_CountText.Get()->GetText(), std::to_string(after));
        if (!moves) {
            // The still board is the LEAGUE panel's: the same score at every rank both show.
            const std::map<int, int> panel =
                BoardScores(*PreparationView::Instance()->m_LeaguePanel.Get()->m_LeagueRankScrolling.Get());
            int common = 0;
            for (const auto& [rank, score] : BoardScores(*board))
                if (const auto it = panel.find(rank); it != panel.end()) {
                    ++common;
                    EXPECT_EQ(score, it->second) << "rank " << rank;
                }
            EXPECT_GT(common, 2);
        }
    }
}

// A loss's XP is the league manager's share of the league's win XP (Settings/League.json sets
// it), however that share is tuned.
TEST_F(LoopScreenTest, ALossGivesTheLeagueManagersShareOfTheWinXP) {
    OpenPreparation();
    LeagueManager* leagues = LeagueManager::Instance();
    EXPECT_FLOAT_EQ(leagues->m_Tuning.m_FailXPPercent, GameSettings::League().m_Manager.m_FailXPPercent);
    leagues->m_Tuning.m_FailXPPercent = 0.5f;
    const LeagueData* league = leagues->GetCurrentLeague();
    ASSERT_NE(league, nullptr);
    const int xp = RoundToInt(0.5f * static_cast<float>(league->m_WinXPPointAmount));
    ASSERT_GT(xp, 0);
    const int before = CurrencyManager::Instance()->GetCurrency(GameCurrencyType::XP);
    StartMatch();
    EndMatch(false);
    const std::vector<Line> lines = RewardLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), LineOf(GameCurrencyType::XP, xp));
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrency(GameCurrencyType::XP), before + xp);
}

// A name the player typed is a name wherever the loop shows it, even one that looks like
// markup: on the LEAGUE panel's board, the match-making panel and the end screen's board.
TEST_F(LoopScreenTest, ATypedNameThatLooksLikeMarkupIsShownAsTyped) {
    const std::string typed = "<color=red>Ace";
    SaveManager::SetPlayerPseudo(typed);
    LogCapture log;
    OpenPreparation();
    const auto shown = [](const LeagueRankScrolling* _Board) {
        const LeagueRankingUI* row = _Board ? _Board->GetPlayerRow() : nullptr;
        return row ? row->m_PseudoText.Get()->GetDisplayedText() : std::string("(no row)");
    };
    EXPECT_EQ(shown(PreparationView::Instance()->m_LeaguePanel.Get()->m_LeagueRankScrolling.Get()), typed);
    Tap(PlayButton());
    ASSERT_EQ(Phase(), GamePhase::LOADING);
    EXPECT_EQ(LoadingView::Instance()->m_PlayerContainer.m_PseudoText.Get()->GetDisplayedText(), typed);
    ASSERT_TRUE(WaitForPhase(GamePhase::GAME, 30.f));
    EndMatch(false);
    EXPECT_EQ(shown(EndView::Instance()->m_RankScolling.Get()), typed);
    EXPECT_EQ(log.Count(LogLevel::WARNING, "tag"), 0);
}

// A progress file edited by hand (or a replay's) can hold any text as the name: the loop shows
// it as the name field would have kept it, on the COMBAT panel's field, the LEAGUE panel's board
// and the match-making panel, with one warning naming the key. The saved text stays as it was
// until the player types a name, unless it keeps nothing: then it is a missing name.
TEST_F(LoopScreenTest, ASavedNameIsShownAsTheNameFieldWouldHaveKeptIt) {
    const std::string sixteen(PlayerManager::c_PseudoMaxLength, 'W');
    const struct {
        const char* what;
        std::string saved;
        std::string shown; // empty: a new default name
    } cases[]{
        {"a thousand characters", std::string(1000, 'W'), sixteen},
        {"control characters", "\x1b[2J\tAce\r\n", "[2JAce"},
        {"broken UTF-8 around spaces", "\xff  Bj\xc3\xb6rn \xc3", "Bj\xc3\xb6rn"},
        {"nothing but controls", "\n\t\x7f", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs().DeleteAll();
        SaveManager::SetPlayerPseudo(c.saved);
        LogCapture log;
        OpenPreparation();
        const std::string name = PlayerManager::GetPlayerPseudo();
        if (c.shown.empty()) {
            EXPECT_EQ(name.rfind(PlayerManager::c_DefaultPseudoPrefix, 0), 0u) << name;
            EXPECT_EQ(SaveManager::GetPlayerPseudo(), name);
        } else {
            EXPECT_EQ(name, c.shown);
            EXPECT_EQ(SaveManager::GetPlayerPseudo(), c.saved);
        }
        EXPECT_EQ(log.Count(LogLevel::WARNING, SaveManager::c_PlayerPseudoKey), 1);
        const InputField* field = PreparationView::Instance()->m_CombatPanel.Get()->m_PseudoField.Get();
        EXPECT_EQ(field->GetText(), name);
        const LeagueRankingUI* row =
            PreparationView::Instance()->m_LeaguePanel.Get()->m_LeagueRankScrolling.Get()->GetPlayerRow();
        EXPECT_EQ(row->m_PseudoText.Get()->GetDisplayedText(), name);
        Tap(PlayButton());
        ASSERT_EQ(Phase(), GamePhase::LOADING);
        EXPECT_EQ(LoadingView::Instance()->m_PlayerContainer.m_PseudoText.Get()->GetDisplayedText(), name);
    }
}

TEST_F(LoopScreenTest, ContinueAfterALossReturnsToThePreparationScreen) {
    OpenPreparation();
    StartMatch();
    EndMatch(false);
    const Ref<EndView> end = EndView::Instance();
    Tap(ButtonUnder(end->m_ContinueContainer.Get()));
    EXPECT_FALSE(end);
    ASSERT_TRUE(WaitForPhase(GamePhase::PREPARATION, 2.f));
    EXPECT_FALSE(EndView::Instance()->IsVisible());
    Seconds(0.5f);
    EXPECT_TRUE(PreparationView::Instance()->IsVisible());
}

// The lid turns open about its back corner, which only lifts by the hinge's height: it never floats
// off. Each reward card's shard count climbs from where it stood to the card's count as it flies.
TEST_F(LoopScreenTest, TheLidSwingsOnItsHingeAndTheShardsCountUpAsTheCardsArrive) {
    OpenPreparation();
    StartMatch();
    EndMatch(true);
    ChestOpeningView* chest = ChestOpeningView::Instance();
    const ChestOpeningTuning tuning = chest->m_Tuning;
    RectTransform* lid = chest->m_ChestTopPart.Get();
    const Vec2 size = lid->GetSize();
    const float closedX = lid->GetLocalPosition().x;
    // The back corner of the lid, in the chest.
    const auto hinge = [&] {
        const float a = lid->GetLocalRotation() * Mathf::Deg2Rad;
        const Vec3 c = lid->GetLocalPosition();
        const Vec2 half{size.x * 0.5f, size.y * 0.5f};
        return Vec2{c.x - half.x * std::cos(a) + half.y * std::sin(a),
                    c.y - half.x * std::sin(a) - half.y * std::cos(a)};
    };
    std::map<const CardData*, int> before;
    for (CardData* card : GameAssets::Cards())
        before[card] = card->GetShardCount();
    Tap(ButtonUnder(chest->m_OpenContainer.Get()));

    std::map<const CardRewardUI*, int> lowest;
    float widest = 0.f;
    ASSERT_TRUE(FramesUntil(
        [&] {
            const Vec2 h = hinge();
            EXPECT_NEAR(h.x, closedX - size.x * 0.5f, 0.5f) << "the hinge stays on the chest's edge";
            // Its lift may spring a little past the open height, never more.
            const Vec2 lift = tuning.m_ChestTopYRange;
            EXPECT_LE(h.y, lift.y + 0.2f * std::abs(lift.y - lift.x) - size.y * 0.5f + 0.5f);
            widest = std::max(widest, lid->GetLocalRotation());
            for (CardRewardUI* ui : RewardCards()) {
                const int shown = std::stoi(ui->m_ShardText.Get()->GetText());
                auto [it, added] = lowest.emplace(ui, shown);
                if (!added) {
                    EXPECT_GE(shown, it->second) << "a count only climbs";
                    it->second = std::min(it->second, shown);
                }
            }
            return Shown(chest->m_CollectContainer);
        },
        20 * 60));
    EXPECT_GE(widest, tuning.m_ChestTopAngle) << "the lid turned open";
    EXPECT_FLOAT_EQ(lid->GetLocalRotation(), tuning.m_ChestTopAngle);
    EXPECT_NEAR(hinge().y, tuning.m_ChestTopYRange.y - size.y * 0.5f, 0.5f);
    ASSERT_FALSE(lowest.empty());
    for (const auto& [ui, first] : lowest) {
        const CardData* card = ui->GetCardData();
        SCOPED_TRACE(card->m_Key);
        EXPECT_EQ(first, before[card]) << "the count starts where the card stood";
        EXPECT_EQ(ui->m_ShardText.Get()->GetText(),
                  std::to_string(card->GetShardCount()) + "/" + std::to_string(card->GetShardGoal()));
    }
}

// The level a match's XP brings is gained at its end, while the header is hidden, and the game
// scene is built anew before the header shows again: the new header still pops its badge.
TEST_F(LoopScreenTest, ALevelGainedAtAMatchsEndPopsTheBadgeOfTheNextPreparation) {
    OpenPreparation();
    CurrencyManager::Instance()->EarnCurrency(GameCurrencyType::XP,
                                              PlayerManager::Instance()->GetLevelGoal() - 1, false, false);
    const int level = SaveManager::GetPlayerLevel();
    StartMatch();
    EndMatch(false);
    ASSERT_EQ(SaveManager::GetPlayerLevel(), level + 1) << "the match's XP brings a level";
    Tap(ButtonUnder(EndView::Instance()->m_ContinueContainer.Get()));
    ASSERT_TRUE(WaitForPhase(GamePhase::PREPARATION, 2.f));
    PlayerHeaderView* header = PlayerHeaderView::Instance();
    ASSERT_NE(header, nullptr);
    const Transform* badge = header->m_LevelUpPop.Get()->m_TargetTr.Get();
    float largest = 0.f;
    ASSERT_TRUE(FramesUntil(
        [&] {
            largest = std::max(largest, badge->GetLocalScale().x);
            return header->IsVisible() && !header->m_LevelUpPop.Get()->IsPlaying() && largest > 1.f;
        },
        5 * 60));
    EXPECT_GT(largest, 1.f + 0.5f * (header->m_Tuning.m_LevelUpScale - 1.f));
    EXPECT_EQ(badge->GetLocalScale().x, 1.f);
}

TEST_F(LoopScreenTest, TheChestOpensOnceAndItsCardsFlyToTheirPlaces) {
    OpenPreparation();
    StartMatch();
    EndMatch(true);
    ChestOpeningView* chest = ChestOpeningView::Instance();
    const ChestOpeningTuning tuning = chest->m_Tuning;
    EXPECT_FALSE(Shown(chest->m_CollectContainer));
    EXPECT_FLOAT_EQ(chest->m_DarkFilter.Get()->GetColor().a, 0.f);
    std::map<const CardData*, int> before;
    for (CardData* card : GameAssets::Cards())
        before[card] = card->GetShardCount();
    const int saves = Prefs().SaveCount();
    int candidates = 0;
    for (const CardData* card : GameAssets::Cards()) {
        int max = 0;
        if (card->IsUnlocked() && card->CanGiveShards(1, max)) ++candidates;
    }

    Button* open = ButtonUnder(chest->m_OpenContainer.Get());
    Tap(open);
    EXPECT_FALSE(Shown(chest->m_OpenContainer));
    EXPECT_EQ(Prefs().SaveCount(), saves + 1) << "the shards are flushed before the opening";
    // A second tap where Open was does nothing more.
    Tap(open);
    EXPECT_EQ(Prefs().SaveCount(), saves + 1);
    ASSERT_TRUE(FramesUntil([&] { return Shown(chest->m_CollectContainer); }, 20 * 60));
    EXPECT_FLOAT_EQ(chest->m_DarkFilter.Get()->GetColor().a, tuning.m_DarkFilterAlphaRange.y);
    EXPECT_EQ(chest->m_ChestContainer.Get()->GetAnchoredPosition().y, tuning.m_ChestToPos.y);
    EXPECT_FLOAT_EQ(chest->m_ChestContainer.Get()->GetLocalScale().x, tuning.m_ChestPosScaleFactor);

    const std::vector<CardRewardUI*> shown = RewardCards();
    EXPECT_EQ(static_cast<int>(shown.size()), std::min(League()->m_CardCount, candidates));
    int total = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const CardData* card = shown[i]->GetCardData();
        ASSERT_NE(card, nullptr);
        const int amount = card->GetShardCount() - before[card];
        total += amount;
        EXPECT_EQ(shown[i]->m_AmountText.Get()->GetText(), "x" + std::to_string(amount));
        EXPECT_EQ(shown[i]->m_ShardText.Get()->GetText(),
                  std::to_string(card->GetShardCount()) + "/" + std::to_string(card->GetShardGoal()));
        const Vec3 place = chest->m_CardSlots[i].Get()->GetPosition();
        EXPECT_NEAR(shown[i]->GetTransform()->GetPosition().x, place.x, 0.5f);
        EXPECT_NEAR(shown[i]->GetTransform()->GetPosition().y, place.y, 0.5f);
        EXPECT_FLOAT_EQ(shown[i]->GetTransform()->GetLocalScale().x, 1.f);
    }
    // The start cards are far from their last level: nothing is cut.
    EXPECT_EQ(total, std::max(League()->m_ShardCount,
                              static_cast<int>(shown.size()) * League()->m_MinShardCountByCard));

    Tap(ButtonUnder(chest->m_CollectContainer.Get()));
    ASSERT_TRUE(WaitForPhase(GamePhase::PREPARATION, 2.f));
    EXPECT_FALSE(ChestOpeningView::Instance()->IsVisible());
}

TEST_F(LoopScreenTest, AChestWithNoCardToRewardGoesStraightToCollect) {
    // Every card the player has is at its last level.
    for (CardData* card : GameAssets::Cards())
        if (card->m_UnlockAtStart) {
            card->Unlock();
            card->SetLevel(1 << 20);
            card->SetLevel(card->GetLevel());
        }
    OpenPreparation();
    EXPECT_FALSE(CardManager::Instance()->CanGiveCardShard());
    StartMatch();
    EndMatch(true);
    ChestOpeningView* chest = ChestOpeningView::Instance();
    const ChestOpeningTuning tuning = chest->m_Tuning;
    std::map<std::string, int> shards;
    for (CardData* card : GameAssets::Cards())
        shards[card->m_Key] = card->GetShardCount();
    Tap(ButtonUnder(chest->m_OpenContainer.Get()));
    // The chest's move and its lid, then Collect at once.
    Seconds(tuning.m_ChestPosDuration + tuning.m_ChestTopYDuration + 0.1f);
    EXPECT_TRUE(Shown(chest->m_CollectContainer));
    EXPECT_TRUE(RewardCards().empty());
    for (CardData* card : GameAssets::Cards())
        EXPECT_EQ(card->GetShardCount(), shards[card->m_Key]) << card->m_Key;
}

TEST_F(LoopScreenTest, RewardsBeyondTheCardPlacesLandOnTheLastPlace) {
    OpenPreparation();
    StartMatch();
    EndMatch(true);
    ChestOpeningView* chest = ChestOpeningView::Instance();
    const int places = static_cast<int>(chest->m_CardSlots.size());
    ASSERT_GT(places, 0);
    std::vector<ChestCardReward> rewards;
    for (int i = 0; i < places + 2; ++i)
        rewards.push_back(
            {GameAssets::Cards()[static_cast<std::size_t>(i) % GameAssets::Cards().size()], i + 1});
    chest->Play(rewards);
    ASSERT_TRUE(FramesUntil([&] { return Shown(chest->m_CollectContainer); }, 30 * 60));
    const std::vector<CardRewardUI*> shown = RewardCards();
    ASSERT_EQ(shown.size(), rewards.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::size_t place = std::min(i, static_cast<std::size_t>(places) - 1);
        EXPECT_NEAR(shown[i]->GetTransform()->GetPosition().x,
                    chest->m_CardSlots[place].Get()->GetPosition().x, 0.5f);
        EXPECT_NEAR(shown[i]->GetTransform()->GetPosition().y,
                    chest->m_CardSlots[place].Get()->GetPosition().y, 0.5f);
    }
}

TEST_F(LoopScreenTest, LeavingInTheMiddleOfAnAnimationLeavesNothingBehind) {
    struct Case {
        const char* what;
        bool won;
        // Seconds of real time after the end screen is up (and, after a win, after Open).
        float wait;
        int points;     // league points before the match
        bool scrolling; // the leaderboard is still on its way when the player leaves
    };
    const Case cases[]{
        {"Continue while the end screen fades in", false, 0.05f, 0, false},
        {"Continue while the leaderboard falls", false, 1.2f, 40, true},
        {"Collect while the dark filter fades and the chest moves", true, 0.15f, 0, true},
        {"Collect while the reward cards fly", true, 1.35f, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs().DeleteAll();
        SaveManager::SetCurrency(CurrencyManager::GetSaveKey(GameCurrencyType::LeaguePoint), c.points);
        OpenPreparation();
        StartMatch();
        GameManager* game = GameManager::Instance();
        (c.won ? game->GetEnemyMainObject() : game->GetPlayerMainObject())->TakeDamage(1e9f);
        ASSERT_TRUE(WaitForPhase(c.won ? GamePhase::SUCCESS : GamePhase::FAILURE, 15.f));
        const Ref<EndView> end = EndView::Instance();
        const Ref<ChestOpeningView> chest = ChestOpeningView::Instance();
        std::map<std::string, int> given;
        if (c.won) {
            Seconds(0.4f);
            std::map<std::string, int> before;
            for (CardData* card : GameAssets::Cards())
                before[card->m_Key] = card->GetShardCount();
            Tap(ButtonUnder(chest->m_OpenContainer.Get()));
            for (CardData* card : GameAssets::Cards())
                given[card->m_Key] = card->GetShardCount() - before[card->m_Key];
        }
        Seconds(c.wait);
        const Ref<LeagueRankScrolling> board = end->m_RankScolling;
        ASSERT_TRUE(board);
        EXPECT_EQ(board->IsPlaying(), c.scrolling);
        LogCapture log;
        if (c.won) {
            chest->OnCollectButton();
        } else {
            end->OnContinueButton();
        }
        Frames(1);
        EXPECT_FALSE(end);
        EXPECT_FALSE(chest);
        EXPECT_FALSE(board);
        ASSERT_TRUE(WaitForPhase(GamePhase::PREPARATION, 2.f));
        Seconds(2.f);
        EXPECT_EQ(log.Count(LogLevel::ERROR), 0);
        EXPECT_EQ(log.Count(LogLevel::WARNING), 0);
        // The new scene's end screen is as it was built: no board set up, nothing playing.
        const LeagueRankScrolling* fresh = EndView::Instance()->m_RankScolling.Get();
        ASSERT_NE(fresh, nullptr);
        EXPECT_FALSE(fresh->IsPlaying());
        EXPECT_EQ(fresh->GetPlayerRow(), nullptr);
        // What the chest gave is all in the store, and nothing more.
        int total = 0;
        for (CardData* card : GameAssets::Cards()) {
            EXPECT_EQ(card->GetShardCount(), given[card->m_Key]) << card->m_Key;
            total += given[card->m_Key];
        }
        if (c.won) {
            EXPECT_GT(total, 0);
        }
        EXPECT_TRUE(RewardCards().empty());
    }
}

TEST_F(LoopScreenTest, AnEarnedRewardFliesToItsShareOfTheScreenAndIsGone) {
    OpenPreparation();
    Seconds(0.5f);
    BonusFeedbacksView* bonus = BonusFeedbacksView::Instance();
    ASSERT_TRUE(bonus->IsVisible()) << "shown with the preparation screen";
    RectTransform* container = bonus->m_BonusContainerTr.Get();
    const Vec2 topRight = container->GetWorldCorners()[2];
    CurrencyManager* currencies = CurrencyManager::Instance();
    currencies->PlayEarnAnim(12, currencies->GetCurrencyIcon(GameCurrencyType::XP), false,
                             {100.f, 200.f, 0.f}, {0.5f, 1.f, 0.f}, true);
    const std::vector<CurrencyLine*> lines =
        container->GetGameObject()->GetComponentsInChildren<CurrencyLine>();
    ASSERT_EQ(lines.size(), 1u);
    const Ref<CurrencyLine> line = lines[0];
    EXPECT_EQ(line->m_CountText.Get()->GetText(), "12");
    EXPECT_NEAR(line->GetTransform()->GetPosition().x, 100.f, 0.5f);
    // Just before the end, nearly there; at the end, gone.
    Seconds(bonus->m_Tuning.m_BonusDuration - 2.f / 60.f);
    ASSERT_TRUE(line);
    // The target is the share of the container's top-right corner: (540, 1920) on the reference
    // screen for (0.5, 1).
    const Vec3 target{0.5f * topRight.x, topRight.y, 0.f};
    const Vec3 at = line->GetTransform()->GetPosition();
    const Vec3 start{100.f, 200.f, 0.f};
    EXPECT_LT((target - at).Magnitude(), 0.1f * (target - start).Magnitude());
    Seconds(4.f / 60.f);
    EXPECT_FALSE(line);
    // A flight cut short by hiding the view takes its line with it.
    currencies->PlayEarnAnim(7, currencies->GetCurrencyIcon(GameCurrencyType::XP), false, {0.f, 0.f, 0.f},
                             {0.5f, 1.f, 0.f}, true);
    const Ref<CurrencyLine> cut = container->GetGameObject()->GetComponentsInChildren<CurrencyLine>()[0];
    bonus->Hide();
    Seconds(1.f);
    EXPECT_FALSE(cut);
    // A line flies only while the view is shown.
    Seconds(1.f);
    currencies->PlayEarnAnim(5, currencies->GetCurrencyIcon(GameCurrencyType::XP), false, {0.f, 0.f, 0.f},
                             {0.5f, 1.f, 0.f}, true);
    EXPECT_TRUE(container->GetGameObject()->GetComponentsInChildren<CurrencyLine>(true).empty());
}
