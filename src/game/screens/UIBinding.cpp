#include "game/screens/UIBinding.h"

#include "game/cards/CardBoardView.h"
#include "game/cards/TimerView.h"
#include "game/core/FSMManager.h"
#include "game/core/HandedIn.h"
#include "game/screens/BonusFeedbacksView.h"
#include "game/screens/PlayerHeaderView.h"
#include "game/screens/PreparationView.h"

void UIBinding::Awake() {
    FSMManager::onGamePhaseChanged.Subscribe(this, &UIBinding::OnGamePhaseChanged);
}

void UIBinding::Start() {
    HandedIn::Check(*this, m_Timer, m_Board, m_Header, m_Preparation, m_Bonus);
}

void UIBinding::OnDestroy() {
    FSMManager::onGamePhaseChanged.Unsubscribe(this, &UIBinding::OnGamePhaseChanged);
    SingletonMB<UIBinding>::OnDestroy();
}

// Read through the Refs at each change: a view may have gone first, with the scene.
void UIBinding::OnGamePhaseChanged(GamePhase _OldPhase, GamePhase _NewPhase) {
    // What belonged to the phase left goes first, so a view of both phases ends up shown.
    if (_OldPhase == GamePhase::GAME) {
        if (TimerView* timer = m_Timer.Get()) timer->Hide();
        if (CardBoardView* board = m_Board.Get()) board->Hide();
    }
    if (_OldPhase == GamePhase::PREPARATION) {
        if (PlayerHeaderView* header = m_Header.Get()) header->Hide();
        if (PreparationView* preparation = m_Preparation.Get()) preparation->Hide();
    }

    if (_NewPhase == GamePhase::GAME) {
        if (TimerView* timer = m_Timer.Get()) timer->Show();
        if (CardBoardView* board = m_Board.Get()) board->Show();
    }
    if (_NewPhase == GamePhase::PREPARATION) {
        if (PlayerHeaderView* header = m_Header.Get()) header->Show();
        if (PreparationView* preparation = m_Preparation.Get()) preparation->Show();
        if (BonusFeedbacksView* bonus = m_Bonus.Get()) bonus->Show();
    }
}
