// A whole match played the way a player plays it: board cards pressed on the HUD and dropped on
// the grid by pointer events, from a first start, until the match is decided.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/CardBoardUI.h"
#include "game/cards/CardBoardView.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/combat/MainObject.h"
#include "game/content/GameAssets.h"
#include "game/core/Constants.h"
#include "game/core/FSMManager.h"
#include "game/core/GameManager.h"
#include "game/core/MainCamera.h"
#include "game/core/SaveManager.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridMatrix.h"
#include "game/grid/GridSlot.h"

#include "tests/support/GameFixture.h"

namespace {
GamePhase Phase() {
    return FSMManager::Instance()->CurrentPhase();
}

Vec2 ScreenOf(const GridSlot* _Slot) {
    const Vec3 s =
        MainCamera::Instance()->GetCamera()->WorldToScreenPoint(_Slot->GetTransform()->GetPosition());
    return {s.x, s.y};
}

// The HUD's board card that shows _Key and can be pressed now; none otherwise.
CardBoardUI* PressableBoardCard(const std::string& _Key) {
    CardBoardView* view = CardBoardView::Instance();
    for (int i = 0; i < Constants::c_BoardCardCount; ++i) {
        CardBoardUI* ui = view->GetCardBoardUI(i);
        if (ui && ui->GetCardData() && ui->GetCardData()->m_Key == _Key &&
            CardManager::Instance()->IsPlayerCardInteractable(i) && ui->m_Container->activeSelf())
            return ui;
    }
    return nullptr;
}

GridSlot* FreePlayerSlot() {
    for (GridSlot* slot : GridManager::Instance()->GetPlayerGrid()->GetAllSlots())
        if (!slot->IsBusy()) return slot;
    return nullptr;
}

class MatchPlayTest : public GameTest {
protected:
    // Finger down on the widget, through the event system, then over the slot and up.
    static void DragOnto(CardBoardUI* _Card, const GridSlot* _Slot) {
        const auto* rect = dynamic_cast<const RectTransform*>(_Card->GetTransform());
        ASSERT_NE(rect, nullptr);
        Input::InjectPointerDown(rect->GetWorldCenter());
        Frames(1);
        Input::InjectPointerMove(ScreenOf(_Slot));
        Frames(2);
        Input::InjectPointerUp(ScreenOf(_Slot));
        Frames(1);
    }
};
} // namespace

TEST_F(MatchPlayTest, CannonsDroppedFromTheBoardWinAMatchBeforeTheClockEnds) {
    // A first start, nothing stored, would deal from the starting cards: a Cannon played there
    // waits as the next card until another card is played, and only Cannons are played here. A
    // deck of the Cannon alone deals it on every place of the board.
    ASSERT_TRUE(SaveManager::GetCardOnSlot(0).empty()) << "not a first start";
    SaveManager::SetCardOnSlot(0, "Cannon");
    // Every card already unlocked, so that the collection adds none to that deck.
    for (CardData* card : GameAssets::Cards())
        card->Unlock();
    // Past the tutorial, so that no lesson holds the match.
    MarkTutorialDone();
    LoadGameScene();
    QuietOpponent();
    ASSERT_TRUE(PlayFromPreparation());

    int cannonsPlayed = 0;
    int otherPlayed = 0;
    int enemyPlayed = 0;
    CardManager::Instance()->onPlayerCardPlayed.Subscribe(this, [&](CardData* _Card, Vec2i, GridEntity*) {
        ++(_Card->m_Key == "Cannon" ? cannonsPlayed : otherPlayed);
    });
    CardManager::Instance()->onEnemyCardPlayed.Subscribe(
        this, [&](CardData*, Vec2i, GridEntity*) { ++enemyPlayed; });
    bool won = false;
    float timeLeftAtEnd = -1.f;
    GameManager::Instance()->onGameFinished.Subscribe(this, [&](bool _Won) {
        won = _Won;
        timeLeftAtEnd = GameManager::Instance()->GetRemainingTime();
    });

    const Ref<MainObject> enemyBase = GameManager::Instance()->GetEnemyMainObject();
    ASSERT_TRUE(enemyBase);
    // Three minutes of clock and the base's collapse, with room to spare.
    for (int frame = 0; frame < 5 * 60 * 60 && Phase() == GamePhase::GAME; ++frame) {
        CardBoardUI* cannon = PressableBoardCard("Cannon");
        GridSlot* slot = FreePlayerSlot();
        if (cannon && slot)
            DragOnto(cannon, slot);
        else
            Frames(1);
    }
    ASSERT_TRUE(
        FramesUntil([] { return Phase() == GamePhase::SUCCESS || Phase() == GamePhase::FAILURE; }, 30 * 60));
    EXPECT_EQ(Phase(), GamePhase::SUCCESS);
    EXPECT_TRUE(won);
    EXPECT_GT(timeLeftAtEnd, 0.f) << "decided by the clock, not by the base";
    EXPECT_TRUE(!enemyBase || !enemyBase->IsAlive());
    EXPECT_GT(cannonsPlayed, 1);
    EXPECT_EQ(otherPlayed, 0) << "only Cannons were dragged";
    EXPECT_EQ(enemyPlayed, 0) << "the opponent was to play nothing";
}
