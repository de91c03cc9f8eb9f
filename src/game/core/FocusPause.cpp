#include "game/core/FocusPause.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/core/GameManager.h"
#include "game/grid/InputManager.h"

void FocusPause::Awake() {
    Application::onFocusChanged.Subscribe(this, &FocusPause::OnFocusChanged);
    if (GameManager* game = m_GameManager.Get()) {
        game->onGameStarted.Subscribe(this, &FocusPause::OnGameStarted);
        game->onGameFinished.Subscribe(this, &FocusPause::OnGameFinished);
        m_IsListeningToGame = true;
    } else {
        Log::Error("FocusPause: no GameManager was handed over; a match will not pause when the player "
                   "leaves the window");
    }
}

void FocusPause::OnDestroy() {
    SingletonMB::OnDestroy();
    Application::onFocusChanged.Unsubscribe(this, &FocusPause::OnFocusChanged);
    if (GameManager* game = m_GameManager.Get(); game && m_IsListeningToGame) {
        game->onGameStarted.Unsubscribe(this, &FocusPause::OnGameStarted);
        game->onGameFinished.Unsubscribe(this, &FocusPause::OnGameFinished);
    }
}

void FocusPause::OnFocusChanged(bool _Focused) {
    // Coming back lifts nothing: the player resumes when ready.
    if (!_Focused) Pause(false);
}

void FocusPause::OnGameStarted() {
    if (!Application::IsFocused()) Pause(false);
}

void FocusPause::OnGameFinished(bool) {
    // A decided match has nothing left to hold (the clock stood still, so this is only a base
    // that fell on the very frame the player left).
    if (m_IsPaused) Resume();
}

void FocusPause::PauseForPlayer() {
    Pause(true);
}

void FocusPause::Pause(bool _Asked) {
    GameManager* game = m_GameManager.Get();
    if (m_IsPaused || !game || !game->IsPlaying() || game->IsMatchDecided()) return;
    if (!_Asked && !Platform::Window().PausesOnFocusLoss()) return;
    m_IsPaused = true;
    game->PauseGame(GameManager::PauseReason::FOCUS);
    // The pointer may come back up anywhere, or never: a card under the finger is let go.
    if (InputManager* input = m_InputManager.Get()) input->CancelHolding();
    onPausedChanged.Raise(true);
}

void FocusPause::Resume() {
    if (!m_IsPaused) return;
    m_IsPaused = false;
    if (GameManager* game = m_GameManager.Get()) game->ResumeGame(GameManager::PauseReason::FOCUS);
    onPausedChanged.Raise(false);
}
