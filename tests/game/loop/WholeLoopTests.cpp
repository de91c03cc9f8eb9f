// Two whole loops from a fresh store whose placement lesson is done: PLAY, the match-making, a
// match the player wins by dragging cards from the board, the end screen, the chest opened and
// collected; then a lost match and Continue. The store then holds what the rules give.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/CardBoardUI.h"
#include "game/cards/CardBoardView.h"
#include "game/cards/CardData.h"
#include "game/cards/CardData_GridObject.h"
#include "game/cards/CardManager.h"
#include "game/cards/LeagueData.h"
#include "game/content/GameAssets.h"
#include "game/content/GameSettings.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/core/MainCamera.h"
#include "game/core/SaveManager.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridMatrix.h"
#include "game/grid/GridSlot.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/LeagueManager.h"
#include "game/progression/PlayerManager.h"
#include "game/screens/ChestOpeningView.h"
#include "game/screens/EndView.h"
#include "tests/game/loop/LoopFixture.h"

namespace {
Vec2 ScreenOf(const GridSlot* _Slot) {
    const Vec3 s =
        MainCamera::Instance()->GetCamera()->WorldToScreenPoint(_Slot->GetTransform()->GetPosition());
    return {s.x, s.y};
}

// A board card of a turret the player can afford now, and a free slot of the player's grid.
CardBoardUI* PlayableTurretCard() {
    CardBoardView* view = CardBoardView::Instance();
    for (int i = 0; i < Constants::c_BoardCardCount; ++i) {
        CardBoardUI* ui = view->GetCardBoardUI(i);
        if (ui && dynamic_cast<CardData_GridObject*>(ui->GetCardData()) &&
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

class WholeLoopTest : public LoopTest {
protected:
    // The finger down on the card, over the slot, up.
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
    // Plays turrets wherever they fit until the match is decided.
    static void PlayUntilDecided() {
        for (int frame = 0; frame < 5 * 60 * 60 && Phase() == GamePhase::GAME; ++frame) {
            CardBoardUI* card = PlayableTurretCard();
            GridSlot* slot = FreePlayerSlot();
            if (card && slot)
                DragOnto(card, slot);
            else
                Frames(1);
        }
    }
};
} // namespace

TEST_F(WholeLoopTest, AWinWithItsChestThenALossLeaveTheStoreAsTheRulesGive) {
    ASSERT_TRUE(Prefs().Values().empty());
    OpenPreparation();
    ASSERT_EQ(Phase(), GamePhase::PREPARATION);
    const LeagueData* league = League();
    ASSERT_NE(league, nullptr);
    const float failShare = LeagueManager::Instance()->m_Tuning.m_FailXPPercent;

    // First loop: a match won by the cards dragged, the chest, Collect.
    StartMatch();
    int played = 0;
    CardManager::Instance()->onPlayerCardPlayed.Subscribe(
        CardManager::Instance(), [&played](CardData*, Vec2i, GridEntity*) { ++played; });
    PlayUntilDecided();
    ASSERT_TRUE(WaitForPhase(GamePhase::SUCCESS, 30.f));
    EXPECT_GT(played, 0);
    Seconds(0.5f);
    ASSERT_TRUE(EndView::Instance()->IsVisible());
    ChestOpeningView* chest = ChestOpeningView::Instance();
    ASSERT_TRUE(chest->IsVisible());
    std::map<std::string, int> shardsBefore;
    for (CardData* card : GameAssets::Cards())
        shardsBefore[card->m_Key] = card->GetShardCount();
    Tap(ButtonUnder(chest->m_OpenContainer.Get()));
    ASSERT_TRUE(FramesUntil([chest] { return chest->m_CollectContainer.Get()->activeSelf(); }, 20 * 60));
    // The shards as the reward cards announce them.
    std::map<std::string, int> rewarded;
    int rewardTotal = 0;
    for (CardRewardUI* ui : RewardCards()) {
        const std::string amount = ui->m_AmountText.Get()->GetText();
        ASSERT_EQ(amount.front(), 'x');
        rewarded[ui->GetCardData()->m_Key] = std::stoi(amount.substr(1));
        rewardTotal += rewarded[ui->GetCardData()->m_Key];
    }
    EXPECT_EQ(static_cast<int>(rewarded.size()), league->m_CardCount);
    EXPECT_EQ(rewardTotal,
              std::max(league->m_ShardCount, league->m_CardCount * league->m_MinShardCountByCard));
    Tap(ButtonUnder(chest->m_CollectContainer.Get()));
    ASSERT_TRUE(WaitForPhase(GamePhase::PREPARATION, 2.f));
    QuietOpponent();
    Seconds(0.5f);

    // Second loop: a lost match, Continue.
    StartMatch();
    GameManager::Instance()->GetPlayerMainObject()->TakeDamage(1e9f);
    ASSERT_TRUE(WaitForPhase(GamePhase::FAILURE, 15.f));
    Seconds(0.5f);
    EXPECT_FALSE(ChestOpeningView::Instance()->IsVisible());
    Tap(ButtonUnder(EndView::Instance()->m_ContinueContainer.Get()));
    ASSERT_TRUE(WaitForPhase(GamePhase::PREPARATION, 2.f));

    // One win; the XP of a win and of a loss, charged level by level; the league points of the
    // win less what the loss takes; the chest's shards.
    EXPECT_EQ(SaveManager::GetWinCount(), 1);
    int xp =
        league->m_WinXPPointAmount + RoundToInt(failShare * static_cast<float>(league->m_WinXPPointAmount));
    int level = 0;
    const PlayerManagerTuning& goals = GameSettings::Progression().m_Player;
    while (xp >= PlayerManager::LevelGoal(goals, level))
        xp -= PlayerManager::LevelGoal(goals, level++);
    EXPECT_EQ(SaveManager::GetPlayerLevel(), level);
    EXPECT_EQ(SaveManager::GetCurrency(CurrencyManager::GetSaveKey(GameCurrencyType::XP)), xp);
    const int points =
        league->m_WinLeaguePoint - std::min(league->m_FailLeaguePoint, league->m_WinLeaguePoint);
    EXPECT_EQ(SaveManager::GetCurrency(CurrencyManager::GetSaveKey(GameCurrencyType::LeaguePoint)), points);
    for (CardData* card : GameAssets::Cards())
        EXPECT_EQ(card->GetShardCount(), shardsBefore[card->m_Key] + rewarded[card->m_Key]) << card->m_Key;
    EXPECT_TRUE(SaveManager::IsTutoStepDone(GameSettings::Match().m_PlacementLessonSaveKey));
}
