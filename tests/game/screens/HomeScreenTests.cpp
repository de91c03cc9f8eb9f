// The COMBAT panel as the home screen, in the real "Game" scene: the deck at a glance, the league
// and the points to the next, the next unlock and what it takes, and a tap on the deck that
// leads to UPGRADE.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/MemoryRemoteConfig.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Texts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/cards/LeagueData.h"
#include "game/content/GameAssets.h"
#include "game/core/SaveManager.h"
#include "game/progression/LeagueManager.h"
#include "game/progression/PlayerManager.h"
#include "game/screens/PanelUI_Combat.h"
#include "game/screens/PreparationView.h"
#include "tests/support/GameFixture.h"

namespace {
class HomeScreenTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        MarkTutorialDone();
    }
    // The scene opened on the preparation screen, its first frames played.
    static PanelUI_Combat* Open() {
        LoadGameScene();
        Seconds(0.5f);
        return PreparationView::Instance()->m_CombatPanel.Get();
    }
    static std::string TextOf(const Ref<Text>& _Text) { return _Text.Get()->GetText(); }
    static bool Shown(const Ref<GameObject>& _Object) { return _Object.Get()->activeInHierarchy(); }
    // The leagues in their order, as the manager ranks them.
    static std::vector<const LeagueData*> SortedLeagues() {
        std::vector<const LeagueData*> sorted(GameAssets::Leagues().begin(), GameAssets::Leagues().end());
        std::stable_sort(sorted.begin(), sorted.end(), [](const LeagueData* _A, const LeagueData* _B) {
            return _A->m_Order < _B->m_Order;
        });
        return sorted;
    }
    static void UnlockEveryCard() {
        for (CardData* card : GameAssets::Cards())
            SaveManager::UnlockCard(card->m_Key);
    }
};
} // namespace

TEST_F(HomeScreenTest, TheDeckRowShowsEachDeckCardWithItsArtAndLevelAndHidesEmptySlots) {
    PanelUI_Combat* home = Open();
    const CardManager* cards = CardManager::Instance();
    int shown = 0;
    for (int i = 0; i < Constants::c_DeckCardCount; ++i) {
        SCOPED_TRACE(i);
        const HomeDeckCardUI& view = home->m_DeckCards[static_cast<std::size_t>(i)];
        const CardData* card = cards->GetDeckSlotCard(i);
        ASSERT_EQ(Shown(view.m_Card), card != nullptr);
        if (!card) continue;
        ++shown;
        EXPECT_EQ(view.m_Icon.Get()->GetSprite(), card->m_Icon);
        EXPECT_EQ(TextOf(view.m_Level), "Lv " + std::to_string(card->GetLevel() + 1));
        EXPECT_EQ(TextOf(view.m_Cost), std::to_string(card->m_Cost));
    }
    // A first deck holds the start cards, fewer than the six places.
    EXPECT_GT(shown, 0);

    // An upgrade in the collection reaches the row at once.
    CardData* first = cards->GetDeckSlotCard(0);
    ASSERT_NE(first, nullptr);
    first->SetShardCount(first->GetShardGoal());
    CardManager::Instance()->OnCardUpgradeButton(first);
    EXPECT_EQ(TextOf(home->m_DeckCards[0].m_Level), "Lv " + std::to_string(first->GetLevel() + 1));
    EXPECT_EQ(first->GetLevel(), 1);
}

TEST_F(HomeScreenTest, TheNextUnlockIsTheLockedCardOfTheLowestLevelWithTheXPItTakes) {
    SaveManager::SetCurrency("XP", 30);
    PanelUI_Combat* home = Open();
    const HomeNextUnlock& next = home->GetNextUnlock();
    const CardManager* cards = CardManager::Instance();
    ASSERT_FALSE(cards->GetLockedCards().empty());
    ASSERT_NE(next.m_Card, nullptr);
    EXPECT_FALSE(next.m_Card->IsUnlocked());
    for (const CardData* card : cards->GetLockedCards())
        EXPECT_LE(next.m_Card->m_UnlockLevel, card->m_UnlockLevel) << card->m_Key;
    const int xp = PlayerManager::Instance()->GetXPToReach(next.m_Card->m_UnlockLevel);
    EXPECT_GT(xp, 0);
    EXPECT_EQ(next.m_XPToGo, xp);
    EXPECT_EQ(TextOf(home->m_UnlockTitle), "Next: " + next.m_Card->DisplayName());
    EXPECT_EQ(TextOf(home->m_UnlockLine), "Reach level " + std::to_string(next.m_Card->m_UnlockLevel + 1) +
                                              ": " + std::to_string(xp) + " XP to go");
}

// Once every card is the player's, the next unlock is the next league, then nothing.
TEST_F(HomeScreenTest, WithEveryCardUnlockedTheNextUnlockIsTheNextLeagueThenNothing) {
    const std::vector<const LeagueData*> leagues = SortedLeagues();
    ASSERT_GE(leagues.size(), 2u);
    UnlockEveryCard();
    SaveManager::SetCurrency("LeaguePoint", 10);
    PanelUI_Combat* home = Open();
    const HomeNextUnlock& next = home->GetNextUnlock();
    EXPECT_EQ(next.m_Card, nullptr);
    ASSERT_EQ(next.m_League, leagues[1]);
    const int goal = LeagueManager::Instance()->GetPromotionScore();
    EXPECT_EQ(next.m_PointsToGo, goal - 10);
    EXPECT_EQ(TextOf(home->m_UnlockTitle), "Next: " + leagues[1]->DisplayName());

    GameTest::TearDown();
    GameTest::SetUp();
    MarkTutorialDone();
    UnlockEveryCard();
    SaveManager::SetCurrentLeague(static_cast<int>(leagues.size()) - 1);
    home = Open();
    EXPECT_EQ(home->GetNextUnlock().m_Card, nullptr);
    EXPECT_EQ(home->GetNextUnlock().m_League, nullptr);
    EXPECT_EQ(TextOf(home->m_UnlockTitle), "Everything unlocked");
}

TEST_F(HomeScreenTest, TheLeagueCardShowsThePointsTowardTheNextLeague) {
    const std::vector<const LeagueData*> leagues = SortedLeagues();
    ASSERT_GE(leagues.size(), 2u);
    SaveManager::SetCurrency("LeaguePoint", 20);
    PanelUI_Combat* home = Open();
    const LeagueManager* manager = LeagueManager::Instance();
    const int goal = manager->GetPromotionScore();
    ASSERT_GT(goal, 21);
    EXPECT_TRUE(Shown(home->m_LeagueContainer));
    EXPECT_EQ(TextOf(home->m_LeagueName), leagues[0]->DisplayName());
    EXPECT_EQ(TextOf(home->m_LeagueRank), "Rank " + std::to_string(manager->GetRankFromScore(20)) + " of " +
                                              std::to_string(leagues[0]->m_PlayerCount));
    EXPECT_EQ(TextOf(home->m_LeaguePoints), "20 / " + std::to_string(goal));
    EXPECT_FLOAT_EQ(home->m_LeagueFill.Get()->GetFillAmount(), 20.f / static_cast<float>(goal));

    // The goal line, for standings the manager could raise.
    const struct {
        int points;
        const LeagueData* next;
        std::string line;
        float fill;
    } cases[]{
        {goal - 1, leagues[1], "1 point to " + leagues[1]->DisplayName(), float(goal - 1) / float(goal)},
        {goal - 2, leagues[1], "2 points to " + leagues[1]->DisplayName(), float(goal - 2) / float(goal)},
        {goal + 5, leagues[1], leagues[1]->DisplayName() + " after this match!", 1.f},
        {goal, nullptr, "Top league: hold rank 1!", 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        home->SetStanding({leagues[0], c.points, 1, goal, c.next});
        EXPECT_EQ(TextOf(home->m_LeagueGoal), c.line);
        EXPECT_FLOAT_EQ(home->m_LeagueFill.Get()->GetFillAmount(), c.fill);
    }

    // Leagues turned off: the card says so, and offers no league as the next unlock.
    home->SetLeaguesOff([] { return std::string("Leagues are resting"); });
    EXPECT_FALSE(Shown(home->m_LeagueContainer));
    EXPECT_TRUE(home->m_LeagueEmptyText.Get()->GetGameObject()->activeInHierarchy());
    EXPECT_EQ(TextOf(home->m_LeagueEmptyText), "Leagues are resting");
    EXPECT_EQ(home->GetNextUnlock().m_League, nullptr);
}

// The league card's lines are made from the standing's values: in German the numbers take its
// separator and the counts its plural, and a change of language with the card shown rewrites
// them from the same values.
TEST_F(HomeScreenTest, TheLeagueCardSaysItsNumbersTheWayTheLanguageWritesThem) {
    PanelUI_Combat* home = Open();
    LeagueData silver;
    silver.m_LeagueKey = "Silver";
    silver.m_PlayerCount = 12500;
    silver.m_WinLeaguePoint = 1;
    silver.m_WinXPPointAmount = 1500;
    LeagueData gold;
    gold.m_LeagueKey = "Gold";
    struct Case {
        int points;
        const LeagueData* next;
        const char* rank;
        const char* pointsLine;
        const char* goal;
        const char* rankDe;
        const char* pointsDe;
        const char* goalDe;
    };
    const Case cases[] = {
        {1200, &gold, "Rank 3 of 12,500", "1,200 / 15,000", "13,800 points to Gold", "Platz 3 von 12.500",
         "1.200 / 15.000", "Noch 13.800 Punkte bis Gold"},
        {14999, &gold, "Rank 3 of 12,500", "14,999 / 15,000", "1 point to Gold", "Platz 3 von 12.500",
         "14.999 / 15.000", "Noch 1 Punkt bis Gold"},
        {15000, &gold, "Rank 3 of 12,500", "15,000 / 15,000", "Gold after this match!", "Platz 3 von 12.500",
         "15.000 / 15.000", "Nach diesem Match: Gold!"},
        {0, nullptr, "Rank 3 of 12,500", "0 / 15,000", "Top league: hold rank 1!", "Platz 3 von 12.500",
         "0 / 15.000", "Höchste Liga: Halte Platz 1!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        Texts::SetLanguage(Texts::c_English);
        home->SetStanding({&silver, c.points, 3, 15000, c.next});
        EXPECT_EQ(TextOf(home->m_LeagueRank), c.rank);
        EXPECT_EQ(TextOf(home->m_LeaguePoints), c.pointsLine);
        EXPECT_EQ(TextOf(home->m_LeagueGoal), c.goal);
        EXPECT_EQ(TextOf(home->m_LeagueReward), "A win: +1 point, +1,500 XP and a chest");
        ASSERT_TRUE(Texts::SetLanguage("de"));
        EXPECT_EQ(TextOf(home->m_LeagueName), "Silber");
        EXPECT_EQ(TextOf(home->m_LeagueRank), c.rankDe);
        EXPECT_EQ(TextOf(home->m_LeaguePoints), c.pointsDe);
        EXPECT_EQ(TextOf(home->m_LeagueGoal), c.goalDe);
        EXPECT_EQ(TextOf(home->m_LeagueReward), "Sieg: +1 Punkt, +1.500 EP und eine Truhe");
    }
    Texts::SetLanguage(Texts::c_English);
}

TEST_F(HomeScreenTest, ATapOnTheDeckOpensUpgrade) {
    PanelUI_Combat* home = Open();
    const RectTransform* card = home->m_DeckCards[0].m_Card.Get()->GetComponent<RectTransform>();
    Input::InjectClick(card->GetWorldCenter());
    Seconds(0.5f);
    EXPECT_EQ(PreparationView::Instance()->GetCurrentPanel(), PreparationView::Panel::UPGRADE);
}

// The remote switch turns leagues off as the scene is built, before the panel is handed its
// managers: the league card says so all the same, and the next unlock offers no league.
TEST_F(HomeScreenTest, LeaguesTurnedOffRemotelyLeaveTheLeagueCardSayingSo) {
    auto& remote = dynamic_cast<MemoryRemoteConfig&>(Platform::Remote());
    remote.SetReady(true);
    remote.SetString(LeagueManager::c_RemoteKey, "0");
    UnlockEveryCard();
    PanelUI_Combat* home = Open();
    EXPECT_FALSE(Shown(home->m_LeagueContainer));
    EXPECT_EQ(TextOf(home->m_LeagueEmptyText), "Coming soon");
    EXPECT_EQ(home->GetNextUnlock().m_League, nullptr);
    EXPECT_EQ(TextOf(home->m_UnlockTitle), "Everything unlocked");
}
