#include "game/screens/UIBinding.h"

#include "game/cards/CardBoardView.h"
#include "game/cards/TimerView.h"
#include "game/core/FSMManager.h"
#include "game/screens/BonusFeedbacksView.h"
#include "game/screens/PlayerHeaderView.h"
#include "game/screens/PreparationView.h"

void UIBinding::Awake() {
    FSMManager::onGamePhaseChanged.Subscribe(this, &UIBinding::OnGamePhaseChanged);
}

void UIBinding::OnDestroy() {
    FSMManager::onGamePhaseChanged.Unsubscribe(this, &UIBinding::OnGamePhaseChanged);
    SingletonMB<UIBinding>::OnDestroy();
}

void UIBinding::OnGamePhaseChanged(GamePhase _OldPhase, GamePhase _NewPhase) {
    // What belonged to the phase left goes first, so a view of both phases ends up shown.
    if (_OldPhase == GamePhase::GAME) {
        if (TimerView* timer = TimerView::Instance()) timer->Hide();
        if (CardBoardView* board = CardBoardView::Instance()) board->Hide();
    }
    if (_OldPhase == GamePhase::PREPARATION) {
        if (PlayerHeaderView* header = PlayerHeaderView::Instance()) header->Hide();
        if (PreparationView* preparation = PreparationView::Instance()) preparation->Hide();
    }

    if (_NewPhase == GamePhase::GAME) {
        if (TimerView* timer = TimerView::Instance()) timer->Show();
        if (CardBoardView* board = CardBoardView::Instance()) board->Show();
    }
    if (_NewPhase == GamePhase::PREPARATION) {
        if (PlayerHeaderView* header = PlayerHeaderView::Instance()) header->Show();
        if (PreparationView* preparation = PreparationView::Instance()) preparation->Show();
        if (BonusFeedbacksView* bonus = BonusFeedbacksView::Instance()) bonus->Show();
    }
}
