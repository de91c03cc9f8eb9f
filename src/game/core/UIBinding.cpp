#include "game/core/UIBinding.h"

#include "game/cards/CardBoardView.h"
#include "game/cards/TimerView.h"
#include "game/core/FSMManager.h"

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
    // Leaving PREPARATION hides the player header and the preparation view, and entering it
    // shows them with the bonus feedback view. Those screens are not built yet; their views
    // plug in here, beside the match views.

    if (_NewPhase == GamePhase::GAME) {
        if (TimerView* timer = TimerView::Instance()) timer->Show();
        if (CardBoardView* board = CardBoardView::Instance()) board->Show();
    }
}
