// What the player hears between matches, on the recording double: the chest's opening, a climb
// on the end screen's leaderboard, an upgrade, a level-up, a promotion and the match-making.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/ui/Button.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/cards/LeagueData.h"
#include "game/content/GameAssets.h"
#include "game/core/SaveManager.h"
#include "game/fx/GameAudio.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/PlayerManager.h"
#include "game/screens/ChestOpeningView.h"
#include "game/screens/LoadingView.h"
#include "tests/game/loop/LoopFixture.h"

namespace {
// The cast is to a reference, so it throws std::bad_cast if the platform's sound is not the
// recording double, and the test fails there instead of going on without a recording.
RecordingAudio& Heard() {
    return dynamic_cast<RecordingAudio&>(Platform::Sound());
}

// The sounds of the screens heard so far, in order, leaving out the taps on buttons.
std::vector<std::string> ScreenSounds(const std::vector<std::string>& _Of) {
    // The outer loop runs over the recording, so playing order and repeats are kept. A name given
    // twice in _Of would be added twice for each sound, so the names passed must differ.
    std::vector<std::string> names;
    for (const RecordedSound& s : Heard().Played())
        for (const std::string& wanted : _Of)
            if (s.name == wanted) names.push_back(s.name);
    return names;
}

// The first card that can still be upgraded, or null when every card is locked or at its maximum,
// so callers check before use.
CardData* UnlockedCard() {
    for (CardData* card : GameAssets::Cards())
        if (card->IsUnlocked() && !card->IsMax()) return card;
    return nullptr;
}

class ScreenSoundTest : public LoopTest {};
} // namespace

TEST_F(ScreenSoundTest, TheChestRisesOpensAndEachCardIsHeardFlyingInAndFillingItsBar) {
    OpenPreparation();
    StartMatch();
    EndMatch(true);
    ChestOpeningView* chest = ChestOpeningView::Instance();
    // Drops what the match and its end screen played, so the counts below start with the tap that
    // opens the chest.
    Heard().Clear();
    Tap(ButtonUnder(chest->m_OpenContainer.Get()));
    // The collect container marks the end of the sequence. The counts below need every card to
    // have landed, so the test stops here if it never shows.
    ASSERT_TRUE(FramesUntil([&] { return chest->m_CollectContainer.Get()->activeSelf(); }, 20 * 60));
    const std::size_t cards = RewardCards().size();
    ASSERT_GE(cards, 2u) << "the first league's chest gives more than one card";

    // The cards fly one after another: each lands after the next has set off.
    std::vector<std::string> expected{GameSounds::c_ChestRise, GameSounds::c_ChestOpen};
    const std::vector<std::string> heard = ScreenSounds(
        {GameSounds::c_ChestRise, GameSounds::c_ChestOpen, GameSounds::c_CardFlyIn, GameSounds::c_ShardFill});
    // Guards the next line: begin() + 2 would run past the end of a shorter list.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 2), expected);
    EXPECT_EQ(Heard().Count(GameSounds::c_CardFlyIn), static_cast<int>(cards));
    EXPECT_EQ(Heard().Count(GameSounds::c_ShardFill), static_cast<int>(cards));
    // No bar fills before its card has flown.
    int flying = 0;
    // flying counts the cards that have set off and not yet filled a bar. Fly, fly, fill, fill
    // goes 1, 2, 1, 0 and passes, while fly, fill, fill finds 0 at the second fill and fails.
    for (const std::string& name : heard) {
        if (name == GameSounds::c_CardFlyIn) ++flying;
        if (name == GameSounds::c_ShardFill) {
            EXPECT_GT(flying, 0);
            --flying;
        }
    }
}

TEST_F(ScreenSoundTest, EachMomentOfTheScreensIsHeardAndOnlyThen) {
    struct Case {
        const char* moment;
        std::function<void()> before; // on the store, before the scene opens
        std::function<void()> act;    // on the preparation screen
        const char* sound;
        int count;
    };
    const auto winMatch = [] {
        StartMatch();
        EndMatch(true);
    };
    const auto loseMatch = [] {
        StartMatch();
        EndMatch(false);
    };
    // Returns the step instead of running it, since the store is written only when the case's turn
    // comes. The number is captured by value because the parameter is gone by then.
    const auto points = [](int _Points) {
        return [_Points] {
            SaveManager::SetCurrency(CurrencyManager::GetSaveKey(GameCurrencyType::LeaguePoint), _Points);
        };
    };
    const auto upgrade = [](bool _Enough) {
        return [_Enough] {
            // A failed ASSERT leaves only this lambda; the case loop goes on to its count.
            CardData* card = UnlockedCard();
            ASSERT_NE(card, nullptr);
            // Sets the edge on either side: with a goal of 10, the card holds 10 shards or 9.
            card->SetShardCount(_Enough ? card->GetShardGoal() : card->GetShardGoal() - 1);
            CardManager::Instance()->OnCardUpgradeButton(card);
        };
    };
    const auto earnXp = [](int _Short) {
        return [_Short] {
            // The goal is read when the step runs, after the case's restart. With a goal of 100,
            // earnXp(0) earns 100 and earnXp(1) earns 99.
            const int goal = PlayerManager::Instance()->GetLevelGoal();
            CurrencyManager::Instance()->EarnCurrency(GameCurrencyType::XP, goal - _Short, false, false);
        };
    };
    const std::function<void()> nothing = [] {};
    // Rows that need League() wrap the call in a lambda, so it is asked after the restart of their
    // own case and not while this table is built.
    const Case cases[] = {
        {"a win climbs the leaderboard", points(0), winMatch, GameSounds::c_LeaderboardClimb, 1},
        {"a loss falls down it, uncheered", [points] { points(League()->m_MaxScore / 2)(); }, loseMatch,
         GameSounds::c_LeaderboardClimb, 0},
        {"an upgrade", nothing, upgrade(true), GameSounds::c_Upgrade, 1},
        {"an upgrade short of its shards does nothing", nothing, upgrade(false), GameSounds::c_Upgrade, 0},
        {"XP enough for the level", nothing, earnXp(0), GameSounds::c_LevelUp, 1},
        {"XP one short of it", nothing, earnXp(1), GameSounds::c_LevelUp, 0},
        {"rank 1 promotes as the screen opens", [points] { points(League()->m_MaxScore)(); }, nothing,
         GameSounds::c_LeaguePromotion, 1},
        {"short of rank 1, no promotion", points(0), nothing, GameSounds::c_LeaguePromotion, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        // The framework has already run SetUp before this body and runs TearDown after it, so
        // tearing down first keeps the two paired through every case.
        TearDown(); // each case a fresh start
        SetUp();
        c.before();
        OpenPreparation();
        c.act();
        // Gives a late sound time to play, which matters most for the cases that expect none.
        Seconds(3.f);
        // Counts from the restart and not from act, because the promotion is heard while the
        // screen opens, before act runs.
        EXPECT_EQ(Heard().Count(c.sound), c.count);
    }
}

TEST_F(ScreenSoundTest, TheMatchMakingPlaysUnderTheMenusLoopAndItsRevealIsHeard) {
    OpenPreparation();
    Heard().Clear();
    Tap(PlayButton());
    ASSERT_EQ(Phase(), GamePhase::LOADING);
    const LoadingView* loading = LoadingView::Instance();
    ASSERT_NE(loading, nullptr);
    const GameObject* opponent = loading->m_EnemyContainer.m_InfoContainer.Get();
    ASSERT_NE(opponent, nullptr);
    // The search is heard over the loop of the menus until the opponent shows, with it, once.
    EXPECT_EQ(Heard().Music(), GameSounds::c_MenuMusic);
    // If the opponent already showed, the wait below would end at once and the silence checked
    // next would prove nothing.
    ASSERT_FALSE(opponent->activeSelf());
    EXPECT_EQ(Heard().Count(GameSounds::c_MatchFound), 0) << "not before the opponent shows";
    // Leaving the loading phase also ends the wait, so a reveal that never comes is caught by the
    // phase check that follows.
    ASSERT_TRUE(
        FramesUntil([&] { return opponent->activeSelf() || Phase() != GamePhase::LOADING; }, 30 * 60));
    EXPECT_EQ(Phase(), GamePhase::LOADING);
    EXPECT_EQ(Heard().Count(GameSounds::c_MatchFound), 1);
    EXPECT_EQ(Heard().Music(), GameSounds::c_MenuMusic);
    ASSERT_TRUE(WaitForPhase(GamePhase::GAME, 30.f));
    // Checked again once the match has begun, so a second play on the way into it would be caught.
    EXPECT_EQ(Heard().Count(GameSounds::c_MatchFound), 1);
    EXPECT_EQ(Heard().Music(), GameSounds::c_MatchMusic);
}
