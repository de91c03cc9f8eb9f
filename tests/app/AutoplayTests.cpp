// The autoplay bot in the game scene, frame by frame: where its simple rule puts each kind of
// card, the line it stops with when the tutor asks for something it cannot find, and a game whose
// buttons say other words.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/Autoplay.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/math/Vec2i.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/combat/Life.h"
#include "game/combat/MainObject.h"
#include "game/content/ControlIds.h"
#include "game/content/GameAssets.h"
#include "game/content/GameSettings.h"
#include "game/core/FSMManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/grid/GridEntity.h"
#include "game/screens/PanelUI_Combat.h"
#include "game/screens/PreparationView.h"
#include "game/tutorial/TutoManager.h"
#include "game/tutorial/TutoStep_DragAndDrop.h"
#include "game/tutorial/TutoStep_Upgrade.h"
#include "game/tutorial/TutoView.h"
#include "tests/support/BattleFixture.h"

namespace {
// The bot on the frames of the test, writing to a buffer instead of the standard output.
class BotRun final {
public:
    explicit BotRun(std::uint64_t _Seed) : m_Out(open_memstream(&m_Text, &m_Size)) {
        m_Bot = std::make_unique<AutoplayBot>(100, _Seed, m_Out);
        Application::AddFrameHook([bot = m_Bot.get()] { bot->OnFrame(); });
    }
    ~BotRun() {
        Application::ClearFrameHooks();
        m_Bot.reset();
        std::fclose(m_Out);
        std::free(m_Text);
    }
    BotRun(const BotRun&) = delete;
    BotRun& operator=(const BotRun&) = delete;

    AutoplayBot& Bot() { return *m_Bot; }
    std::string Output() {
        std::fflush(m_Out);
        return std::string(m_Text, m_Size);
    }

private:
    char* m_Text = nullptr;
    std::size_t m_Size = 0;
    std::FILE* m_Out;
    std::unique_ptr<AutoplayBot> m_Bot;
};

// The player's first card plays, heard from the card manager.
struct Plays {
    std::vector<std::pair<std::string, Vec2i>> cards;
    void Follow() {
        CardManager::Instance()->onPlayerCardPlayed.Subscribe(
            this, [this](CardData* _Card, Vec2i _Coords, GridEntity*) {
                cards.emplace_back(_Card->m_Key, _Coords);
            });
    }
    ~Plays() {
        if (CardManager* cards = CardManager::Instance()) cards->onPlayerCardPlayed.Unsubscribe(this);
    }
};

// A match against an opponent that plays nothing, with a deck of one card: the board holds it
// four times, so whatever the bot plays is that card.
class AutoplayRuleTest : public BattleTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        MarkTutorialDone();
    }
    static bool StartMatchWith(const std::string& _CardKey) {
        // Every card unlocked already, so that none joins the deck as the scene opens.
        for (const CardData* card : GameAssets::Cards())
            SaveManager::UnlockCard(card->m_Key);
        SaveManager::SetCardOnSlot(0, _CardKey);
        for (int i = 1; i < Constants::c_DeckCardCount; ++i)
            SaveManager::SetCardOnSlot(i, "");
        LoadGameScene();
        QuietOpponent();
        return PlayFromPreparation();
    }
};
} // namespace

TEST_F(AutoplayRuleTest, EachKindOfCardGoesWhereTheRuleSays) {
    // The opponent's Cannon stands in lane 1, nearest the player: it fires down that lane. The
    // player's rows count from the one nearest the opponent (0) to the back (2).
    struct Case {
        const char* card;
        // Whether the first play is where it should be.
        bool (*where)(Vec2i);
        const char* rule;
    };
    const Case cases[] = {
        {"Cannon", [](Vec2i _C) { return _C.x == 1 && _C.y == 2; },
         "an attack behind, in the opponent's lane"},
        {"Wall",
         [](Vec2i _C) {
             return _C.y == 0 && Slot(true, {1, 0})->IsBusy();
         },
         "a defence in front, covering the threatened lane"},
        {"Meteor", [](Vec2i _C) { return _C.x == 1 && _C.y == 2; },
         "an attack spell on the opponent's turret"},
        {"Lightning", [](Vec2i _C) { return _C.x == 1; }, "a lane spell down the turret's lane"},
        {"EnergyGenerator", [](Vec2i _C) { return _C.y == 2; }, "support at the back"},
    };
    for (const Case& c : cases)
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(c.card) + ", seed " + std::to_string(seed));
            SetUp();
            ASSERT_TRUE(StartMatchWith(c.card));
            ASSERT_NE(Place("Cannon", false, {1, 2}), nullptr);
            {
                Plays plays;
                plays.Follow();
                BotRun run(seed);
                ASSERT_TRUE(FramesUntil([&] { return !plays.cards.empty(); }, 600));
                EXPECT_EQ(plays.cards[0].first, c.card);
                const Vec2i at = plays.cards[0].second;
                EXPECT_TRUE(c.where(at)) << c.rule << ": played at " << at.x << "," << at.y;
            }
            TearDown();
        }
}

TEST_F(AutoplayRuleTest, AttackSpellsWaitForATargetAndRepairForALowBase) {
    for (const char* card : {"Meteor", "Repair"}) {
        SCOPED_TRACE(card);
        SetUp();
        ASSERT_TRUE(StartMatchWith(card));
        {
            Plays plays;
            plays.Follow();
            BotRun run(7);
            // Nothing on the opponent's grid to hit, the base whole: the card stays in the hand.
            Frames(300);
            EXPECT_TRUE(plays.cards.empty());
            if (std::string(card) == "Meteor")
                ASSERT_NE(Place("Cannon", false, {2, 0}), nullptr);
            else
                Base(true)->m_Life->TakeDamage(BaseLife(true) * 0.6f);
            ASSERT_TRUE(FramesUntil([&] { return !plays.cards.empty(); }, 300));
            EXPECT_EQ(plays.cards[0].first, card);
        }
        TearDown();
    }
}

namespace {
class AutoplayTutorialTest : public GameTest {};
} // namespace

TEST_F(AutoplayTutorialTest, StuckInALessonItStopsWithALineNamingTheLessonAndItsPhase) {
    // Each lesson is started, then the one thing its phase lets the player tap is taken away.
    struct Case {
        const char* what;
        void (*store)();
        bool (*reached)();
        void (*takeAway)();
        const char* says;
    };
    const Case cases[] = {
        {"placement lesson", [] {},
         [] {
             const TutoManager* tuto = TutoManager::Instance();
             const TutoStep_DragAndDrop* lesson = tuto ? tuto->m_DragAndDrop.Get() : nullptr;
             return lesson && lesson->IsPlaying() && lesson->GetPhase() == TutoStep_DragAndDrop::Phase::Intro;
         },
         [] { TutoView::Instance()->EnableValidationButton(false); },
         "autoplay: stuck in the placement lesson's Intro phase (GAME phase of the game)"},
        {"upgrade lesson",
         [] {
             SaveManager::SetTutoStepDone(GameSettings::Match().m_PlacementLessonSaveKey);
             SaveManager::SetShardableShardCount("Cannon", 2);
         },
         [] {
             const TutoManager* tuto = TutoManager::Instance();
             const TutoStep_Upgrade* lesson = tuto ? tuto->m_Upgrade.Get() : nullptr;
             return lesson && lesson->IsPlaying() && lesson->GetPhase() == TutoStep_Upgrade::Phase::Card;
         },
         [] { TutoView::Instance()->ClearMasks(); },
         "autoplay: stuck in the upgrade lesson's Card phase (PREPARATION phase of the game)"},
        {"preparation screen without PLAY", [] { GameTest::MarkTutorialDone(); },
         [] {
             const PreparationView* screen = PreparationView::Instance();
             return screen && screen->IsVisible() && FindObjectOfType<PanelUI_Combat>() != nullptr;
         },
         [] {
             for (Button* button : FindObjectsOfType<Button>())
                 if (button->GetAutomationId() == ControlIds::c_Play) button->SetInteractable(false);
         },
         "autoplay: stuck on the preparation screen in the PREPARATION phase: nothing to tap for 10 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.store();
        LoadGameScene();
        QuietOpponent();
        {
            BotRun run(3);
            ASSERT_TRUE(FramesUntil(c.reached, 1200)) << run.Output();
            c.takeAway();
            // Ten seconds of real time with nothing to tap, and time for what the bot did first.
            ASSERT_TRUE(FramesUntil([&] { return run.Bot().IsDone(); }, 13 * 60));
            EXPECT_EQ(run.Bot().ExitCode(), 1);
            EXPECT_NE(run.Output().find(c.says), std::string::npos) << run.Output();
        }
        TearDown();
    }
}

TEST_F(AutoplayTutorialTest, ItPlaysOnWhenEveryButtonSaysAnotherWord) {
    // Each frame, before the bot looks, every word on a button is replaced, as a translation
    // would replace it: from a fresh store, through the placement lesson, the match and the
    // chest, back to PLAY and into the next match.
    std::set<std::string> replaced;
    Application::AddFrameHook([&replaced] {
        for (Button* button : FindObjectsOfType<Button>())
            for (Text* label : button->GetGameObject()->GetComponentsInChildren<Text>())
                if (label->GetText() != "~") {
                    replaced.insert(label->GetText());
                    label->SetText("~");
                }
    });
    LoadGameScene();
    BotRun run(4);
    const auto secondMatch = [&] {
        const FSMManager* fsm = FSMManager::Instance();
        return run.Output().find("match 1: ") != std::string::npos && fsm &&
               fsm->CurrentPhase() == GamePhase::GAME;
    };
    ASSERT_TRUE(FramesUntil(secondMatch, 40000)) << run.Output();
    EXPECT_FALSE(run.Bot().IsDone()) << run.Output();
    // The words of that path were on screen, and were replaced before the bot saw them: the
    // tutor's OK, the chest's two buttons, PLAY.
    for (const char* word : {"OK", "Open", "Collect", "PLAY"})
        EXPECT_EQ(replaced.count(word), 1u) << word;
}

TEST(AutoplayTallyTest, ACardCountsOnceForEachSideThatPlayedItInAMatch) {
    // The Cannon played by both sides of a match the player won, three times by the winner; the
    // Wall by the loser of that match, then by the loser of the next.
    AutoplayMatch won;
    won.won = true;
    won.seconds = 60.f;
    won.playerPlays = {{"Cannon", 3}};
    won.enemyPlays = {{"Cannon", 1}, {"Wall", 2}};
    AutoplayMatch lost;
    lost.won = false;
    lost.extraTime = true;
    lost.seconds = 120.f;
    lost.playerPlays = {{"Wall", 1}};
    AutoplayTally tally;
    tally.Add(won);
    tally.Add(lost);
    EXPECT_EQ(tally.Matches(), 2);
    const std::string summary = tally.Summary();
    EXPECT_NE(
        summary.find("summary: 2 matches, win rate 50.0 %, extra time in 50.0 %, average length 90 s\n"),
        std::string::npos)
        << summary;
    // Plays are those of both sides; the winners' plays were the Cannon's three; the Cannon
    // won one of the two sides it was played by, the Wall none of its two.
    EXPECT_NE(summary.find("Cannon                   4          100.0 %      50.0 %\n"), std::string::npos)
        << summary;
    EXPECT_NE(summary.find("Wall                     3            0.0 %       0.0 %\n"), std::string::npos)
        << summary;
}

TEST(AutoplayTallyTest, EachOpponentProfileHasItsOwnWinRate) {
    // Two wins and a loss against the Rusher, a loss against the Turtle, and a match against no
    // profile at all (the opponent only waited).
    AutoplayTally tally;
    for (const auto& [opponent, won] : std::vector<std::pair<std::string, bool>>{
             {"Rusher", true}, {"Turtle", false}, {"Rusher", false}, {"Rusher", true}, {"", true}}) {
        AutoplayMatch match;
        match.opponent = opponent;
        match.won = won;
        tally.Add(match);
    }
    const std::string summary = tally.Summary();
    EXPECT_NE(summary.find("Rusher                     3      2    66.7 %\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Turtle                     1      0     0.0 %\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("(none)                     1      1   100.0 %\n"), std::string::npos) << summary;
}
