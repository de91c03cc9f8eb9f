/*
 * Announces each phase change before storing it, and gives the phases printable names.
 */
#include "game/core/FSMManager.h"

const char* GamePhaseName(GamePhase _Phase) {
    switch (_Phase) {
    case GamePhase::PREPARATION:
        return "PREPARATION";
    case GamePhase::LOADING:
        return "LOADING";
    case GamePhase::GAME:
        return "GAME";
    case GamePhase::ENDING:
        return "ENDING";
    case GamePhase::SUCCESS:
        return "SUCCESS";
    case GamePhase::FAILURE:
        return "FAILURE";
    }
    return "?";
}

void FSMManager::ChangePhase(GamePhase _GamePhase) {
    if (onGamePhaseChanged.HasSubscribers()) onGamePhaseChanged.Raise(m_CurrentPhase, _GamePhase);
    // Stored last, so a change made by a listener during the raise would be overwritten by the
    // outer one.
    m_CurrentPhase = _GamePhase;
}
