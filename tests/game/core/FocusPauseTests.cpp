// A match the player leaves, in the real game scene: the window's focus is lost and found again
// through injected input events, the way the desktop backend reports them, and the popup's Resume
// is pressed through the event system.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/CardBoardUI.h"
#include "game/cards/CardBoardView.h"
#include "game/cards/CardManager.h"
#include "game/cards/EnergyManager.h"
#include "game/core/FSMManager.h"
#include "game/core/FocusPause.h"
#include "game/core/GameManager.h"
#include "game/core/MainCamera.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridMatrix.h"
#include "game/grid/GridSlot.h"
#include "game/grid/InputManager.h"
#include "game/screens/PauseView.h"
#include "game/tutorial/TutoManager.h"
#include "game/tutorial/TutoStep_DragAndDrop.h"
#include "game/tutorial/TutoView.h"
#include "tests/support/GameFixture.h"

namespace {
class FocusPauseTest : public GameTest {
protected:
    static GameManager* Game() { return GameManager::Instance(); }
    static PauseView* Popup() { return PauseView::Instance(); }
    static bool PopupShown() { return Popup()->IsVisible() && Popup()->GetGameObject()->activeInHierarchy(); }
    static Vec2 CentreOf(const GameObject* _Object) {
        return _Object->GetComponent<RectTransform>()->GetWorldCenter();
    }
    static Vec2 ResumeButton() {
        Transform* resume = Popup()->GetTransform()->Find("Panel")->Find("Resume");
        return CentreOf(resume->GetGameObject());
    }
    static void Leave() {
        Input::InjectFocus(false);
        Frames(1);
    }
    static void ComeBack() {
        Input::InjectFocus(true);
        Frames(1);
    }
    static void PressResume() {
        Input::InjectClick(ResumeButton());
        Frames(2);
    }

    // What moves in a running match: the clock, both energies and the opponent's plays.
    struct MatchState {
        float remaining = 0.f;
        int playerEnergy = 0;
        float playerProgress = 0.f;
        int enemyEnergy = 0;
        float enemyProgress = 0.f;
        int enemyPlays = 0;
        bool operator==(const MatchState&) const = default;
    };
    MatchState State() const {
        const EnergyManager* energy = EnergyManager::Instance();
        return {Game()->GetRemainingTime(), energy->GetPlayerEnergy(),  energy->GetPlayerProgress(),
                energy->GetEnemyEnergy(),   energy->GetEnemyProgress(), m_EnemyPlays};
    }

    // A match from the preparation screen, its opponent playing, with its plays counted.
    void StartMatch() {
        MarkTutorialDone();
        LoadGameScene();
        ASSERT_TRUE(PlayFromPreparation());
        CardManager::Instance()->onEnemyCardPlayed.Subscribe(
            this, [this](CardData*, Vec2i, GridEntity*) { ++m_EnemyPlays; });
    }

    int m_EnemyPlays = 0;
};
} // namespace

TEST_F(FocusPauseTest, AMatchThePlayerLeavesStandsStillUntilTheyPressResume) {
    StartMatch();
    // Long enough for the opponent to have played and both energies to have moved.
    Seconds(12.f);
    ASSERT_GT(m_EnemyPlays, 0);
    EXPECT_FALSE(PopupShown());

    Leave();
    ASSERT_TRUE(FocusPause::Instance()->IsPaused());
    const MatchState left = State();
    Seconds(20.f);
    EXPECT_EQ(State(), left) << "the clock, the energy or the opponent ran while the player was away";
    EXPECT_TRUE(PopupShown());

    // Coming back shows the paused match; it goes on only when the player says so.
    ComeBack();
    Seconds(5.f);
    EXPECT_EQ(State(), left);
    EXPECT_TRUE(PopupShown());

    PressResume();
    EXPECT_FALSE(FocusPause::Instance()->IsPaused());
    EXPECT_FALSE(Game()->IsPaused());
    Seconds(12.f);
    const MatchState resumed = State();
    EXPECT_LT(resumed.remaining, left.remaining - 11.f);
    EXPECT_GT(resumed.enemyPlays, left.enemyPlays);
    Seconds(0.5f);
    EXPECT_FALSE(PopupShown());
}

TEST_F(FocusPauseTest, WithTheSettingOffTheMatchRunsOnWhileThePlayerIsAway) {
    Platform::Window().SetPauseOnFocusLoss(false);
    StartMatch();
    Leave();
    const float left = Game()->GetRemainingTime();
    Seconds(5.f);
    EXPECT_FALSE(FocusPause::Instance()->IsPaused());
    // It runs on unheard: the sound follows the player, not the pause.
    EXPECT_TRUE(dynamic_cast<RecordingAudio&>(Platform::Sound()).IsMuted());
    EXPECT_LT(Game()->GetRemainingTime(), left - 4.f);
    EXPECT_FALSE(PopupShown());
}

TEST_F(FocusPauseTest, AwayOutsideAMatchNothingPausesButAMatchStartedMeanwhileStartsPaused) {
    MarkTutorialDone();
    LoadGameScene();
    Frames(1);
    Leave();
    EXPECT_FALSE(FocusPause::Instance()->IsPaused());
    EXPECT_EQ(Time::timeScale(), 1.f);
    // PLAY pressed, then the player goes away during the match-making.
    Game()->OnPlayButton();
    ASSERT_TRUE(FramesUntil([] { return FSMManager::Instance()->CurrentPhase() == GamePhase::GAME; }));
    EXPECT_TRUE(FocusPause::Instance()->IsPaused());
    const float full = Game()->GetRemainingTime();
    Seconds(3.f);
    EXPECT_EQ(Game()->GetRemainingTime(), full);
    ComeBack();
    PressResume();
    Seconds(2.f);
    EXPECT_LT(Game()->GetRemainingTime(), full);
}

TEST_F(FocusPauseTest, ACardHeldWhenThePlayerLeavesGoesBackToTheBoardUnplayed) {
    StartMatch();
    // Enough energy for any board card.
    EnergyManager::Instance()->EarnPlayerEnergy(10);
    Frames(2);
    const int index = 0;
    CardBoardUI* card = CardBoardView::Instance()->GetCardBoardUI(index);
    Input::InjectPointerDown(CentreOf(card->GetGameObject()));
    Frames(2);
    ASSERT_TRUE(InputManager::Instance()->IsHoldingCard());
    int played = 0;
    CardManager::Instance()->onPlayerCardPlayed.Subscribe(
        this, [&played](CardData*, Vec2i, GridEntity*) { ++played; });

    Leave();
    EXPECT_FALSE(InputManager::Instance()->IsHoldingCard());
    // The finger moves over the grid and comes up there: nothing is played.
    const Vec3 world =
        GridManager::Instance()->GetPlayerGrid()->GetSlot({1, 1})->GetTransform()->GetPosition();
    const Vec3 screen = MainCamera::Instance()->GetCamera()->WorldToScreenPoint(world);
    Input::InjectPointerMove({screen.x, screen.y});
    Frames(2);
    Input::InjectPointerUp({screen.x, screen.y});
    Frames(2);
    EXPECT_EQ(played, 0);
    CardManager::Instance()->onPlayerCardPlayed.Unsubscribe(this);
}

TEST_F(FocusPauseTest, ResumingLeavesTheLessonsOwnPauseAndThePopupCoversTheLesson) {
    // A first start: the placement lesson holds the match while it explains.
    LoadGameScene();
    QuietOpponent();
    Frames(1);
    Seconds(0.5f);
    TutoStep_DragAndDrop* lesson = TutoManager::Instance()->m_DragAndDrop.Get();
    ASSERT_EQ(lesson->GetPhase(), TutoStep_DragAndDrop::Phase::Intro);
    ASSERT_EQ(Time::timeScale(), 0.f);

    Leave();
    Seconds(0.5f);
    ASSERT_TRUE(PopupShown());
    // The lesson's OK lies under the popup: a tap there reaches the popup, not the lesson.
    const Vec2 ok = CentreOf(TutoView::Instance()->m_ValidationButton.Get());
    Input::InjectClick(ok);
    Seconds(0.5f);
    EXPECT_EQ(lesson->GetPhase(), TutoStep_DragAndDrop::Phase::Intro);

    ComeBack();
    PressResume();
    Seconds(0.5f);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Time::timeScale(), 0.f) << "Resume lifted the lesson's pause too";
    Input::InjectClick(ok);
    Seconds(0.5f);
    EXPECT_EQ(lesson->GetPhase(), TutoStep_DragAndDrop::Phase::DragAndDrop);
}
