// The phase binding: the views of a phase are shown on entering it and hidden on leaving it.
#include <gtest/gtest.h>

#include "game/cards/CardBoardView.h"
#include "game/cards/TimerView.h"
#include "game/core/FSMManager.h"
#include "tests/support/GameFixture.h"

namespace {
class UIBindingTest : public GameTest {};
} // namespace

// The clock and the board belong to the match: shown on entering GAME, hidden on leaving it.
TEST_F(UIBindingTest, MatchViewsFollowTheGamePhase) {
    struct Step {
        GamePhase phase;
        bool matchViewsVisible;
    };
    const Step steps[] = {{GamePhase::PREPARATION, false},
                          {GamePhase::LOADING, false},
                          {GamePhase::GAME, true},
                          {GamePhase::ENDING, false},
                          {GamePhase::SUCCESS, false}};
    LoadGameScene();
    for (const Step& s : steps) {
        SCOPED_TRACE(GamePhaseName(s.phase));
        FSMManager::Instance()->ChangePhase(s.phase);
        EXPECT_EQ(TimerView::Instance()->IsVisible(), s.matchViewsVisible);
        EXPECT_EQ(CardBoardView::Instance()->IsVisible(), s.matchViewsVisible);
    }
}
