// The tutorial in the real game scene, driven by injected pointer events: the placement lesson of
// a first start, the upgrade lesson after the scene's popups, the director's memory of both, and
// the overlay's masks and hands (following their targets when the window is resized).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/CardBoardUI.h"
#include "game/cards/CardBoardView.h"
#include "game/cards/CardData.h"
#include "game/cards/CardData_GridObject.h"
#include "game/cards/CardManager.h"
#include "game/cards/EnergyManager.h"
#include "game/cards/LeagueData.h"
#include "game/combat/MainObject.h"
#include "game/content/GameAssets.h"
#include "game/content/GameSettings.h"
#include "game/content/TutoTemplates.h"
#include "game/core/FSMManager.h"
#include "game/core/GameManager.h"
#include "game/core/MainCamera.h"
#include "game/core/SaveManager.h"
#include "game/fx/GameAudio.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridMatrix.h"
#include "game/grid/GridSlot.h"
#include "game/grid/InputManager.h"
#include "game/progression/InfoPopup.h"
#include "game/progression/PopupManager.h"
#include "game/screens/CardPopup.h"
#include "game/screens/CardUI.h"
#include "game/screens/ChestOpeningView.h"
#include "game/screens/EndView.h"
#include "game/screens/PanelButtonUI.h"
#include "game/screens/PanelUI_Combat.h"
#include "game/screens/PanelUI_Upgrade.h"
#include "game/screens/PreparationView.h"
#include "game/tutorial/TutoManager.h"
#include "game/tutorial/TutoStep_DragAndDrop.h"
#include "game/tutorial/TutoStep_Upgrade.h"
#include "game/tutorial/TutoView.h"
#include "tests/support/GameFixture.h"

namespace {
using DragPhase = TutoStep_DragAndDrop::Phase;
using UpgradePhase = TutoStep_Upgrade::Phase;

class TutorialTest : public GameTest {
protected:
    static TutoManager* Director() { return TutoManager::Instance(); }
    static TutoStep_DragAndDrop* Placement() { return Director()->m_DragAndDrop.Get(); }
    static TutoStep_Upgrade* Upgrade() { return Director()->m_Upgrade.Get(); }
    static TutoView* Overlay() { return TutoView::Instance(); }
    static GamePhase Phase() { return FSMManager::Instance()->CurrentPhase(); }
    static const std::string& PlacementKey() { return GameSettings::Match().m_PlacementLessonSaveKey; }

    static Vec2 CentreOf(const Component* _Component) {
        return _Component->GetGameObject()->GetComponent<RectTransform>()->GetWorldCenter();
    }
    static Vec2 ScreenOf(Vec3 _World) {
        const Vec3 s = MainCamera::Instance()->GetCamera()->WorldToScreenPoint(_World);
        return {s.x, s.y};
    }
    // A tap where a player would tap, then time for the event system and the fades.
    static void Tap(Vec2 _Screen) {
        Input::InjectClick(_Screen);
        Seconds(0.3f);
    }
    static void TapValidation() {
        GameObject* ok = Overlay()->m_ValidationButton.Get();
        ASSERT_TRUE(ok && ok->activeInHierarchy());
        Tap(ok->GetComponent<RectTransform>()->GetWorldCenter());
    }
    static Vec2 MaskCentre(int _Index = 0) {
        return Overlay()->GetMasks().at(static_cast<std::size_t>(_Index)).Get()->GetRect()->GetWorldCenter();
    }
    static CardBoardUI* BoardCard(int _Index) { return CardBoardView::Instance()->GetCardBoardUI(_Index); }
    static int BoardIndexOf(const std::string& _Key) {
        const CardManager::Board& board = CardManager::Instance()->GetPlayerBoard();
        for (int i = 0; i < static_cast<int>(board.size()); ++i)
            if (board[static_cast<std::size_t>(i)]->m_Key == _Key) return i;
        return -1;
    }
    // A real drag: a press on the board card, a move, a release.
    static void Drag(int _Index, Vec2 _To) {
        Input::InjectPointerDown(CentreOf(BoardCard(_Index)));
        Frames(2);
        Input::InjectPointerMove(_To);
        Frames(2);
        Input::InjectPointerUp(_To);
        Frames(1);
    }
    static GridSlot* FreePlayerSlot() { return GridManager::Instance()->GetPlayerGrid()->GetSlot({1, 1}); }
    static Vec2 GridScreenPoint() {
        return ScreenOf(GridManager::Instance()->GetPlayerGrid()->GetTransform()->GetPosition());
    }
    // A first start up to the lesson's drag phase, the overlay settled.
    static void StartPlacementLesson() {
        LoadGameScene();
        QuietOpponent();
        Frames(1);
        Seconds(0.5f);
    }
    static void ToDragPhase() {
        StartPlacementLesson();
        TapValidation();
        ASSERT_EQ(Placement()->GetPhase(), DragPhase::DragAndDrop);
    }
    static bool WaitForPhase(GamePhase _Phase, float _Seconds) {
        return FramesUntil([_Phase] { return FSMManager::Instance() && Phase() == _Phase; },
                           static_cast<int>(_Seconds * 60.f));
    }
    static Button* ShownButtonUnder(const GameObject* _Root) {
        if (!_Root) return nullptr;
        for (Button* button : _Root->GetComponentsInChildren<Button>())
            if (button->GetGameObject()->activeInHierarchy()) return button;
        return nullptr;
    }
    // The deck slots hold these cards, every card unlocked.
    static void SetDeck(const std::vector<std::string>& _Keys) {
        for (CardData* card : GameAssets::Cards())
            card->Unlock();
        for (int i = 0; i < Constants::c_DeckCardCount; ++i)
            SaveManager::SetCardOnSlot(
                i, i < static_cast<int>(_Keys.size()) ? _Keys[static_cast<std::size_t>(i)] : "");
    }
    static void ExpectNear(Vec2 _Actual, Vec2 _Expected, const char* _What) {
        EXPECT_NEAR(_Actual.x, _Expected.x, 1.f) << _What;
        EXPECT_NEAR(_Actual.y, _Expected.y, 1.f) << _What;
    }
};
} // namespace

TEST_F(TutorialTest, AFreshStorePlaysThePlacementLessonToItsEnd) {
    StartPlacementLesson();
    GameManager* game = GameManager::Instance();
    ASSERT_EQ(Phase(), GamePhase::GAME);
    EXPECT_TRUE(Director()->IsPlayingTuto());
    EXPECT_EQ(Placement()->GetPhase(), DragPhase::Intro);
    EXPECT_TRUE(Overlay()->IsVisible());
    EXPECT_TRUE(Overlay()->IsInputFilterEnabled());
    EXPECT_TRUE(game->IsPaused());
    const float clock = game->GetRemainingTime();

    // The filter keeps the board out of reach: the Cannon cannot be picked up yet.
    const int cannon = BoardIndexOf("Cannon");
    ASSERT_GE(cannon, 0) << "the first board holds every start card";
    Input::InjectPointerDown(CentreOf(BoardCard(cannon)));
    Frames(2);
    EXPECT_FALSE(InputManager::Instance()->IsHoldingCard());
    Input::InjectPointerUp(CentreOf(BoardCard(cannon)));
    Seconds(0.3f);
    EXPECT_EQ(Placement()->GetPhase(), DragPhase::Intro);

    TapValidation();
    ASSERT_EQ(Placement()->GetPhase(), DragPhase::DragAndDrop);
    EXPECT_FALSE(Overlay()->IsInputFilterEnabled());
    EXPECT_FALSE(Overlay()->IsValidationButtonEnabled());
    EXPECT_EQ(Overlay()->GetStance(), TutoCharacterStance::ACTION);
    EXPECT_EQ(Overlay()->m_CharacterImage.Get()->GetSprite(),
              Overlay()->m_CharacterSprites[static_cast<std::size_t>(TutoCharacterStance::ACTION)]);
    ASSERT_EQ(Overlay()->GetMasks().size(), 2u) << "the grid and the card";
    ExpectNear(MaskCentre(0), GridScreenPoint(), "grid mask");
    ExpectNear(MaskCentre(1), CentreOf(BoardCard(cannon)), "card mask");
    ASSERT_EQ(Overlay()->GetHands().size(), 1u);

    // Only the Cannon can be picked up; every other card stays on the board.
    for (int i = 0; i < Constants::c_BoardCardCount; ++i) {
        if (i == cannon) continue;
        Drag(i, ScreenOf(FreePlayerSlot()->GetTransform()->GetPosition()));
        EXPECT_FALSE(FreePlayerSlot()->IsBusy()) << "board card " << i;
    }
    EXPECT_FLOAT_EQ(game->GetRemainingTime(), clock) << "the clock stands still until the drop";

    Drag(cannon, ScreenOf(FreePlayerSlot()->GetTransform()->GetPosition()));
    ASSERT_TRUE(FreePlayerSlot()->IsBusy());
    ASSERT_NE(Placement()->GetEntity(), nullptr);
    EXPECT_FALSE(game->IsPaused());
    EXPECT_FALSE(Overlay()->IsVisible());

    // The match runs for the delay, then stands still again over the placed turret.
    const float delay = Placement()->m_Tuning.m_LifeDepletionDelay;
    ASSERT_TRUE(FramesUntil([] { return Placement()->GetPhase() == DragPhase::LifeDepletion; },
                            static_cast<int>((delay + 1.f) * 60.f)));
    EXPECT_TRUE(game->IsPaused());
    EXPECT_NEAR(clock - game->GetRemainingTime(), delay, 0.05f);
    const float frozen = game->GetRemainingTime();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(game->GetRemainingTime(), frozen);
    ASSERT_EQ(Overlay()->GetMasks().size(), 1u);
    ExpectNear(MaskCentre(), ScreenOf(Placement()->GetEntity()->GetTransform()->GetPosition()),
               "turret mask");
    EXPECT_FALSE(SaveManager::IsTutoStepDone(PlacementKey()));

    const int saves = Prefs().SaveCount();
    TapValidation();
    EXPECT_EQ(Placement()->GetPhase(), DragPhase::End);
    EXPECT_TRUE(SaveManager::IsTutoStepDone(PlacementKey()));
    EXPECT_FALSE(SaveManager::IsTutoDone());
    EXPECT_EQ(Prefs().SaveCount(), saves) << "a lesson alone does not flush the store";
    EXPECT_FALSE(game->IsPaused());
    EXPECT_FALSE(Director()->IsPlayingTuto());
    Seconds(0.5f);
    EXPECT_FALSE(Overlay()->IsVisible());
    EXPECT_LT(game->GetRemainingTime(), frozen);
}

TEST_F(TutorialTest, TheLessonIsHeardOverTheMatchsLoop) {
    RecordingAudio& heard = dynamic_cast<RecordingAudio&>(Platform::Sound());
    StartPlacementLesson();
    EXPECT_EQ(heard.Music(), GameSounds::c_MatchMusic);
    heard.Clear();
    TapValidation();
    EXPECT_EQ(heard.Count(GameSounds::c_ButtonTap), 1) << "the lesson's OK";
    const int cannon = BoardIndexOf("Cannon");
    ASSERT_GE(cannon, 0);
    heard.Clear();
    Drag(cannon, ScreenOf(FreePlayerSlot()->GetTransform()->GetPosition()));
    ASSERT_TRUE(FreePlayerSlot()->IsBusy());
    EXPECT_EQ(heard.Count(GameSounds::c_CardPick), 1);
    EXPECT_EQ(heard.Count(GameSounds::c_CardDropOk), 1);
    EXPECT_EQ(heard.Count(GameSounds::c_CardPlayed), 1);
    EXPECT_EQ(heard.Music(), GameSounds::c_MatchMusic);
}

TEST_F(TutorialTest, ClosingTheGameDuringTheLessonStartsItAgainNextTime) {
    ToDragPhase();
    // The game is closed and started again on the same store.
    StartPlacementLesson();
    EXPECT_EQ(Phase(), GamePhase::GAME);
    EXPECT_TRUE(Director()->IsPlayingTuto());
    EXPECT_EQ(Placement()->GetPhase(), DragPhase::Intro);
    EXPECT_TRUE(GameManager::Instance()->IsPaused());
    EXPECT_FALSE(SaveManager::IsTutoStepDone(PlacementKey()));
}

TEST_F(TutorialTest, ALessonCardThatCannotBePlayedGivesWayToOneThatCan) {
    struct Case {
        const char* what;
        std::vector<std::string> deck; // the deck slots; empty keeps the start cards
        std::string lessonCard;
        bool spendEnergy;
        // The lesson points at its own card, at the first affordable grid-object card of the
        // board, or (nothing playable) at none.
        enum { LESSON_CARD, FIRST_PLAYABLE, NONE } expected;
    };
    const std::vector<Case> cases{
        {"the lesson's card", {}, "Cannon", false, Case::LESSON_CARD},
        {"not on the board", {"TripleShot", "Wall", "Meteor"}, "Cannon", false, Case::FIRST_PLAYABLE},
        {"a spell", {}, "Meteor", false, Case::FIRST_PLAYABLE},
        {"no card at all of that key", {}, "NoSuchCard", false, Case::FIRST_PLAYABLE},
        {"nothing affordable", {}, "Cannon", true, Case::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.deck.empty()) SetDeck(c.deck);
        LoadGameScene();
        QuietOpponent();
        Placement()->m_Tuning.m_DragAndDropCardKey = c.lessonCard;
        Frames(1);
        if (c.spendEnergy)
            EnergyManager::Instance()->SpendPlayerEnergy(EnergyManager::Instance()->GetPlayerEnergy());
        Seconds(0.5f);
        TapValidation();
        ASSERT_EQ(Placement()->GetPhase(), DragPhase::DragAndDrop);
        const int index = Placement()->GetRestrictedIndex();
        if (c.expected == Case::NONE) {
            EXPECT_EQ(index, -1);
            EXPECT_EQ(InputManager::Instance()->GetCardRestriction(), std::nullopt);
            // Nothing to drag: the match runs, so the energy comes...
            EXPECT_FALSE(GameManager::Instance()->IsPaused());
            const float clock = GameManager::Instance()->GetRemainingTime();
            ASSERT_TRUE(FramesUntil([] { return Placement()->GetRestrictedIndex() >= 0; }, 10 * 60));
            EXPECT_LT(GameManager::Instance()->GetRemainingTime(), clock);
            // ...and the first grid-object card it pays for is pointed at, the clock stopped again.
            const int pointed = Placement()->GetRestrictedIndex();
            const CardManager::Board& board = CardManager::Instance()->GetPlayerBoard();
            for (int i = 0; i <= pointed; ++i) {
                if (dynamic_cast<const CardData_GridObject*>(board[static_cast<std::size_t>(i)])) {
                    EXPECT_EQ(CardManager::Instance()->IsPlayerCardInteractable(i), i == pointed) << i;
                }
            }
            EXPECT_TRUE(GameManager::Instance()->IsPaused());
            EXPECT_EQ(InputManager::Instance()->GetCardRestriction(), pointed);
            ASSERT_EQ(Overlay()->GetMasks().size(), 2u);
            ExpectNear(MaskCentre(1), CentreOf(BoardCard(pointed)), "card mask");
            EXPECT_EQ(Overlay()->GetHands().size(), 1u);
            Drag(pointed, ScreenOf(FreePlayerSlot()->GetTransform()->GetPosition()));
            EXPECT_TRUE(FreePlayerSlot()->IsBusy());
        } else {
            ASSERT_GE(index, 0);
            const CardData* card = CardManager::Instance()->GetPlayerBoard()[static_cast<std::size_t>(index)];
            if (c.expected == Case::LESSON_CARD) {
                EXPECT_EQ(card->m_Key, c.lessonCard);
            } else {
                int first = 0;
                while (!dynamic_cast<const CardData_GridObject*>(
                    CardManager::Instance()->GetPlayerBoard()[static_cast<std::size_t>(first)]))
                    ++first;
                EXPECT_EQ(index, first);
            }
            EXPECT_TRUE(GameManager::Instance()->IsPaused());
            ExpectNear(MaskCentre(1), CentreOf(BoardCard(index)), "card mask");
            Drag(index, ScreenOf(FreePlayerSlot()->GetTransform()->GetPosition()));
            EXPECT_TRUE(FreePlayerSlot()->IsBusy()) << "the card the lesson points at can be played";
        }
        TearDown();
        SetUp();
    }
}

TEST_F(TutorialTest, APlayWithoutATurretFramesTheGridInstead) {
    ToDragPhase();
    // A spell: nothing stands on the grid to point at.
    Placement()->OnPlayerCardPlayed(GameAssets::FindCard("Meteor"), {0, 0}, nullptr);
    ASSERT_TRUE(FramesUntil([] { return Placement()->GetPhase() == DragPhase::LifeDepletion; }, 600));
    ASSERT_EQ(Overlay()->GetMasks().size(), 1u);
    ExpectNear(MaskCentre(), GridScreenPoint(), "grid mask");
}

TEST_F(TutorialTest, ASpellPlayedWhileOnlySpellsAreOnTheBoardFramesTheGrid) {
    struct Case {
        const char* what;
        std::string card;
        bool dragged; // onto the opponent's grid; else pressed (a spell on the player's own base)
    };
    for (const Case& c : {Case{"Meteor dropped on the opponent's grid", "Meteor", true},
                          Case{"Repair pressed", "Repair", false}}) {
        SCOPED_TRACE(c.what);
        SetDeck({"Meteor", "Lightning", "Repair"});
        StartPlacementLesson();
        TapValidation();
        ASSERT_EQ(Placement()->GetPhase(), DragPhase::DragAndDrop);
        // No grid-object card at all: nothing is pointed at, any card may be played, the clock runs.
        EXPECT_EQ(Placement()->GetRestrictedIndex(), -1);
        EXPECT_FALSE(GameManager::Instance()->IsPaused());
        const int index = BoardIndexOf(c.card);
        ASSERT_GE(index, 0);
        ASSERT_TRUE(
            FramesUntil([index] { return CardManager::Instance()->IsPlayerCardInteractable(index); }));
        const Vec3 target =
            GridManager::Instance()->GetEnemyGrid()->GetSlot({1, 1})->GetTransform()->GetPosition();
        if (c.dragged) {
            Drag(index, ScreenOf(target));
        } else {
            Input::InjectClick(CentreOf(BoardCard(index)));
            Frames(2);
        }
        ASSERT_EQ(Placement()->GetEntity(), nullptr);
        ASSERT_TRUE(FramesUntil([] { return Placement()->GetPhase() == DragPhase::LifeDepletion; },
                                static_cast<int>((Placement()->m_Tuning.m_LifeDepletionDelay + 1.f) * 60.f)))
            << "the spell counts as the lesson's play";
        EXPECT_TRUE(GameManager::Instance()->IsPaused());
        ASSERT_EQ(Overlay()->GetMasks().size(), 1u);
        ExpectNear(MaskCentre(), GridScreenPoint(), "grid mask");
        TapValidation();
        EXPECT_TRUE(SaveManager::IsTutoStepDone(PlacementKey()));
        TearDown();
        SetUp();
    }
}

TEST_F(TutorialTest, AMatchDecidedDuringTheLessonEndsItUncompletedAndReachesTheEndScreen) {
    struct Case {
        const char* what;
        bool dropFirst; // the Cannon is down and the match runs for the delay; else nothing is
                        // playable and the match runs until a card can be afforded
    };
    for (const Case& c :
         {Case{"during the run after the drop", true}, Case{"while nothing is playable", false}}) {
        SCOPED_TRACE(c.what);
        ToDragPhase();
        GameManager* game = GameManager::Instance();
        if (c.dropFirst) {
            Drag(BoardIndexOf("Cannon"), ScreenOf(FreePlayerSlot()->GetTransform()->GetPosition()));
            ASSERT_NE(Placement()->GetEntity(), nullptr);
            Seconds(1.f);
        } else {
            EnergyManager::Instance()->SpendPlayerEnergy(EnergyManager::Instance()->GetPlayerEnergy());
            Placement()->ChangePhase(DragPhase::DragAndDrop);
            ASSERT_EQ(Placement()->GetRestrictedIndex(), -1);
        }
        ASSERT_FALSE(game->IsPaused());
        game->GetPlayerMainObject()->TakeDamage(1e9f);

        EXPECT_FALSE(Placement()->IsPlaying());
        EXPECT_EQ(InputManager::Instance()->GetCardRestriction(), std::nullopt);
        ASSERT_TRUE(WaitForPhase(GamePhase::FAILURE, 15.f)) << "the base collapses on a running clock";
        Seconds(Placement()->m_Tuning.m_LifeDepletionDelay + 0.5f);
        EXPECT_FALSE(game->IsPaused()) << "no explanation comes back over the end of the match";
        EXPECT_FALSE(Overlay()->IsVisible());
        EXPECT_TRUE(EndView::Instance()->IsVisible());
        EXPECT_FALSE(SaveManager::IsTutoStepDone(PlacementKey()));

        // Continue: the next match is the lesson again, from its start.
        Input::InjectClick(CentreOf(ShownButtonUnder(EndView::Instance()->m_ContinueContainer.Get())));
        Frames(2);
        ASSERT_TRUE(WaitForPhase(GamePhase::GAME, 2.f));
        Seconds(0.5f);
        EXPECT_TRUE(Placement()->IsPlaying());
        EXPECT_EQ(Placement()->GetPhase(), DragPhase::Intro);
        EXPECT_TRUE(GameManager::Instance()->IsPaused());
        TearDown();
        SetUp();
    }
}

TEST_F(TutorialTest, TheFirstMatchEndsOnTheEndScreenAfterTheLessonAndTheUpgradeLessonFollows) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "a win, its chest opened and collected" : "a loss, Continue");
        // A card ready to level up, so the next visit to the preparation screen has its lesson.
        CardData* cannon = GameAssets::FindCard("Cannon");
        cannon->SetShardCount(cannon->GetShardGoal());
        ToDragPhase();
        EXPECT_FALSE(Upgrade()->IsPlaying()) << "never two lessons at once, whatever can be upgraded";
        Drag(BoardIndexOf("Cannon"), ScreenOf(FreePlayerSlot()->GetTransform()->GetPosition()));
        ASSERT_TRUE(FramesUntil([] { return Placement()->GetPhase() == DragPhase::LifeDepletion; }, 600));
        TapValidation();
        ASSERT_TRUE(SaveManager::IsTutoStepDone(PlacementKey()));

        GameManager* game = GameManager::Instance();
        (win ? game->GetEnemyMainObject() : game->GetPlayerMainObject())->TakeDamage(1e9f);
        ASSERT_TRUE(WaitForPhase(win ? GamePhase::SUCCESS : GamePhase::FAILURE, 15.f));
        Seconds(0.5f);
        EXPECT_TRUE(EndView::Instance()->IsVisible());
        EXPECT_FALSE(Overlay()->IsVisible());
        EXPECT_FALSE(Director()->IsPlayingTuto()) << "no lesson over the end screen";
        if (win) {
            ChestOpeningView* chest = ChestOpeningView::Instance();
            ASSERT_TRUE(chest->IsVisible());
            Input::InjectClick(CentreOf(ShownButtonUnder(chest->m_OpenContainer.Get())));
            ASSERT_TRUE(
                FramesUntil([chest] { return chest->m_CollectContainer.Get()->activeSelf(); }, 20 * 60));
            Input::InjectClick(CentreOf(ShownButtonUnder(chest->m_CollectContainer.Get())));
        } else {
            Input::InjectClick(CentreOf(ShownButtonUnder(EndView::Instance()->m_ContinueContainer.Get())));
        }
        ASSERT_TRUE(WaitForPhase(GamePhase::PREPARATION, 3.f));
        Seconds(0.5f);
        ASSERT_FALSE(PopupManager::Instance()->IsDisplayingPopup());
        EXPECT_TRUE(Upgrade()->IsPlaying());
        EXPECT_EQ(Upgrade()->GetPhase(), UpgradePhase::PanelUpgrade);
        EXPECT_FALSE(Placement()->IsPlaying());
        TearDown();
        SetUp();
    }
}

TEST_F(TutorialTest, MasksAndHandsFollowTheirTargetsWhenTheWindowIsResized) {
    ToDragPhase();
    const int index = Placement()->GetRestrictedIndex();
    for (auto [width, height] : {std::pair{720, 1280}, std::pair{600, 1200}, std::pair{900, 1400}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Screen::SetSize(width, height);
        Frames(3);
        ExpectNear(MaskCentre(0), GridScreenPoint(), "grid mask");
        ExpectNear(MaskCentre(1), CentreOf(BoardCard(index)), "card mask");
        TutoHandUI* hand = Overlay()->GetHands().at(0).Get();
        ExpectNear(Vec2(hand->GetStartPosition()), CentreOf(BoardCard(index)), "hand start");
        ExpectNear(Vec2(hand->GetEndPosition()), GridScreenPoint(), "hand end");
        // The grid's frame keeps its size against the board, whatever the screen's shape.
        const Camera* camera = MainCamera::Instance()->GetCamera();
        const float referencePixelsPerUnit = 1920.f / (2.f * camera->GetOrthographicSize());
        EXPECT_NEAR(Overlay()->GetMasks()[0].Get()->GetRect()->GetWorldRect().width / camera->PixelsPerUnit(),
                    Placement()->m_Tuning.m_DragAndDropGridMaskSize.x / referencePixelsPerUnit, 0.05f);
    }
}

TEST_F(TutorialTest, TheUpgradeLessonWaitsForTheLastPopupAndLeavesTheCardOneLevelHigher) {
    Screen::SetSize(1080, 1920);
    SaveManager::SetTutoStepDone(PlacementKey());
    // Two cards unlock at this level: two "New Card" popups queue as the scene opens.
    SaveManager::SetPlayerLevel(1);
    CardData* cannon = GameAssets::FindCard("Cannon");
    ASSERT_NE(cannon, nullptr);
    cannon->SetShardCount(cannon->GetShardGoal());
    const int level = cannon->GetLevel();
    LoadGameScene();
    Frames(1);
    Seconds(0.5f);
    ASSERT_EQ(Phase(), GamePhase::PREPARATION);
    EXPECT_TRUE(Director()->IsWaitingForPopups());
    EXPECT_FALSE(Upgrade()->IsPlaying());

    auto closePopup = [] {
        for (Button* button : InfoPopup::Instance()->GetGameObject()->GetComponentsInChildren<Button>())
            if (button->GetGameObject()->GetName() == "OkButton") Tap(CentreOf(button));
    };
    closePopup();
    EXPECT_TRUE(PopupManager::Instance()->IsDisplayingPopup()) << "the second popup";
    EXPECT_FALSE(Upgrade()->IsPlaying());
    closePopup();
    EXPECT_FALSE(PopupManager::Instance()->IsDisplayingPopup());
    ASSERT_TRUE(Upgrade()->IsPlaying());
    EXPECT_EQ(Upgrade()->GetCard(), cannon);
    EXPECT_EQ(Upgrade()->GetPhase(), UpgradePhase::PanelUpgrade);
    // Every hand starts at its share of the screen.
    ASSERT_EQ(Overlay()->GetHands().size(), 1u);
    const Vec2 start = Upgrade()->m_Tuning.m_HandFromPosPercent;
    ExpectNear(Vec2(Overlay()->GetHands()[0].Get()->GetStartPosition()), {1080.f * start.x, 1920.f * start.y},
               "hand start");

    PreparationView* screen = PreparationView::Instance();
    // A tap outside the framed area does nothing: the LEAGUE tab stays out of reach.
    Tap(CentreOf(screen->m_LeagueButton.Get()->m_Button.Get()));
    EXPECT_EQ(screen->GetCurrentPanel(), PreparationView::Panel::COMBAT);
    EXPECT_EQ(Upgrade()->GetPhase(), UpgradePhase::PanelUpgrade);

    const std::vector<std::pair<UpgradePhase, TutoCharacterStance>> walk{
        {UpgradePhase::Card, TutoCharacterStance::ACTION},
        {UpgradePhase::Upgrade, TutoCharacterStance::ACTION},
        {UpgradePhase::Close, TutoCharacterStance::CONGRATS},
        {UpgradePhase::PanelCombat, TutoCharacterStance::EXPLAIN},
        {UpgradePhase::Name, TutoCharacterStance::EXPLAIN},
    };
    for (const auto& [next, stance] : walk) {
        SCOPED_TRACE(static_cast<int>(next));
        Tap(MaskCentre());
        ASSERT_EQ(Upgrade()->GetPhase(), next);
        EXPECT_EQ(Overlay()->GetStance(), stance);
        if (next == UpgradePhase::Card) {
            EXPECT_EQ(screen->GetCurrentPanel(), PreparationView::Panel::UPGRADE);
        }
        if (next == UpgradePhase::Close) {
            EXPECT_EQ(cannon->GetLevel(), level + 1);
        }
    }
    EXPECT_EQ(screen->GetCurrentPanel(), PreparationView::Panel::COMBAT);
    EXPECT_EQ(cannon->GetLevel(), level + 1);

    // The field is framed but out of reach until the validation button.
    InputField* field = screen->m_CombatPanel.Get()->m_PseudoField.Get();
    Tap(MaskCentre());
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(SaveManager::IsTutoDone());
    const int saves = Prefs().SaveCount();
    TapValidation();
    EXPECT_EQ(Upgrade()->GetPhase(), UpgradePhase::End);
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(SaveManager::GetInt(SaveManager::c_TutoDoneKey, 0), 1);
    EXPECT_GT(Prefs().SaveCount(), saves) << "the end of the tutorial is flushed";
    EXPECT_TRUE(Director()->IsTutoDone());
    EXPECT_FALSE(Director()->IsFollowingPhases());

    // A later launch plays nothing and follows no phase.
    LoadGameScene();
    Frames(1);
    Seconds(0.5f);
    EXPECT_EQ(Phase(), GamePhase::PREPARATION);
    EXPECT_FALSE(Director()->IsFollowingPhases());
    EXPECT_FALSE(Director()->IsPlayingTuto());
    EXPECT_FALSE(Overlay()->IsVisible());
}

// A start that ends a match left before its end opens on that match's end screen: the upgrade
// lesson, which shows the preparation screen, waits for the scene load after Continue.
TEST_F(TutorialTest, TheUpgradeLessonWaitsForThePreparationScreenAfterAnAbandonedMatch) {
    SaveManager::SetTutoStepDone(PlacementKey());
    CardData* cannon = GameAssets::FindCard("Cannon");
    ASSERT_NE(cannon, nullptr);
    cannon->SetShardCount(cannon->GetShardGoal());
    SaveManager::SetMatchUnderWay(true);
    LoadGameScene();
    Frames(1);
    Seconds(0.5f);
    ASSERT_EQ(Phase(), GamePhase::FAILURE);
    EXPECT_TRUE(EndView::Instance()->IsVisible());
    EXPECT_FALSE(Upgrade()->IsPlaying());

    EndView::Instance()->OnContinueButton();
    Frames(2);
    Seconds(0.5f);
    ASSERT_EQ(Phase(), GamePhase::PREPARATION);
    EXPECT_TRUE(Upgrade()->IsPlaying());
    EXPECT_EQ(Upgrade()->GetCard(), cannon);
}

// A promotion found at the same scene load as the first upgradable card: the league's popup comes
// first, and the lesson waits for its OK as it waits for a New Card popup's.
TEST_F(TutorialTest, TheUpgradeLessonWaitsForThePromotionPopupOfTheSameSceneLoad) {
    Screen::SetSize(1080, 1920);
    SaveManager::SetTutoStepDone(PlacementKey());
    CardData* cannon = GameAssets::FindCard("Cannon");
    ASSERT_NE(cannon, nullptr);
    cannon->SetShardCount(cannon->GetShardGoal());
    std::vector<const LeagueData*> leagues(GameAssets::Leagues().begin(), GameAssets::Leagues().end());
    ASSERT_GE(leagues.size(), 2u);
    std::stable_sort(leagues.begin(), leagues.end(),
                     [](const LeagueData* _A, const LeagueData* _B) { return _A->m_Order < _B->m_Order; });
    SaveManager::SetCurrentLeague(0);
    SaveManager::SetCurrency("LeaguePoint", leagues[0]->m_MaxScore);
    LoadGameScene();
    Frames(1);
    Seconds(0.5f);
    ASSERT_EQ(Phase(), GamePhase::PREPARATION);
    const PopupManager::PendingPopup* popup = PopupManager::Instance()->GetDisplayedPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_Type, PopupType::NEW_LEAGUE);
    EXPECT_TRUE(Director()->IsWaitingForPopups());
    EXPECT_FALSE(Upgrade()->IsPlaying());

    // The OK answers a tap: no lesson lies over it.
    for (Button* button : InfoPopup::Instance()->GetGameObject()->GetComponentsInChildren<Button>())
        if (button->GetGameObject()->GetName() == "OkButton") Tap(CentreOf(button));
    EXPECT_FALSE(PopupManager::Instance()->IsDisplayingPopup());
    ASSERT_TRUE(Upgrade()->IsPlaying());
    EXPECT_EQ(Upgrade()->GetCard(), cannon);
}

TEST_F(TutorialTest, TheUpgradeLessonFramesAndHandsFollowTheirTargetsWhenTheWindowIsResized) {
    SaveManager::SetTutoStepDone(PlacementKey());
    CardData* cannon = GameAssets::FindCard("Cannon");
    cannon->SetShardCount(cannon->GetShardGoal());
    LoadGameScene();
    Frames(1);
    Seconds(0.5f);
    ASSERT_TRUE(Upgrade()->IsPlaying());
    auto tab = [](bool _Upgrade) -> const Component* {
        const PreparationView* screen = PreparationView::Instance();
        return (_Upgrade ? screen->m_UpgradeButton : screen->m_CombatButton).Get()->m_Button.Get();
    };
    struct Step {
        UpgradePhase phase;
        std::function<const Component*()> target;
        bool hand;
    };
    const std::vector<Step> steps{
        {UpgradePhase::PanelUpgrade, [&] { return tab(true); }, true},
        {UpgradePhase::Card,
         [cannon] { return PreparationView::Instance()->m_UpgradePanel.Get()->GetCardUI(cannon); }, true},
        {UpgradePhase::Upgrade, [] { return CardPopup::Instance()->m_UpgradeButton.Get(); }, true},
        {UpgradePhase::Close, [] { return CardPopup::Instance()->m_CloseButton.Get(); }, true},
        {UpgradePhase::PanelCombat, [&] { return tab(false); }, true},
        {UpgradePhase::Name,
         [] { return PreparationView::Instance()->m_CombatPanel.Get()->m_PseudoField.Get(); }, false},
    };
    const Vec2 share = Upgrade()->m_Tuning.m_HandFromPosPercent;
    for (const Step& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.phase));
        ASSERT_EQ(Upgrade()->GetPhase(), step.phase);
        for (auto [width, height] : {std::pair{720, 1280}, std::pair{600, 1200}, std::pair{540, 960}}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
            Screen::SetSize(width, height);
            Frames(3);
            const Component* target = step.target();
            ASSERT_NE(target, nullptr);
            ASSERT_EQ(Overlay()->GetMasks().size(), 1u);
            ExpectNear(MaskCentre(), CentreOf(target), "mask");
            ASSERT_EQ(Overlay()->GetHands().size(), step.hand ? 1u : 0u);
            if (!step.hand) continue;
            TutoHandUI* hand = Overlay()->GetHands()[0].Get();
            ExpectNear(Vec2(hand->GetStartPosition()),
                       {static_cast<float>(width) * share.x, static_cast<float>(height) * share.y},
                       "hand start");
            ExpectNear(Vec2(hand->GetEndPosition()), CentreOf(target), "hand end");
        }
        if (step.phase != UpgradePhase::Name) Tap(MaskCentre());
    }
}

TEST_F(TutorialTest, AnUpgradeTapOnACardNoLongerUpgradableLevelsNothingAndTheLessonGoesOn) {
    SaveManager::SetTutoStepDone(PlacementKey());
    CardData* cannon = GameAssets::FindCard("Cannon");
    cannon->SetShardCount(cannon->GetShardGoal());
    const int level = cannon->GetLevel();
    LoadGameScene();
    Frames(1);
    Seconds(0.5f);
    ASSERT_TRUE(Upgrade()->IsPlaying());
    Tap(MaskCentre());
    Tap(MaskCentre());
    ASSERT_EQ(Upgrade()->GetPhase(), UpgradePhase::Upgrade);
    cannon->SetShardCount(0);
    Tap(MaskCentre());
    EXPECT_EQ(Upgrade()->GetPhase(), UpgradePhase::Close);
    EXPECT_EQ(cannon->GetLevel(), level);
    EXPECT_EQ(cannon->GetShardCount(), 0);
}
