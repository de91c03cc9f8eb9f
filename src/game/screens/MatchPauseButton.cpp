/*
 * Shows the pause button from the match's start event to its finish event, and passes a press on
 * to FocusPause. Awake subscribes to both events and OnDestroy takes both subscriptions back.
 */
#include "game/screens/MatchPauseButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/FocusPause.h"
#include "game/core/GameManager.h"

void MatchPauseButton::Awake() {
    if (GameManager* game = m_Game.Get()) {
        game->onGameStarted.Subscribe(this, &MatchPauseButton::OnGameStarted);
        game->onGameFinished.Subscribe(this, &MatchPauseButton::OnGameFinished);
        m_IsListening = true;
    } else {
        Log::Error("MatchPauseButton: no GameManager was handed over; the match has no pause button");
    }
    // The events only tell of changes, so a match already being played is asked about here.
    // m_IsListening is tested first: it is true only if m_Game was found, which keeps the call off
    // a null pointer.
    ShowButton(m_IsListening && m_Game.Get()->IsPlaying());
}

void MatchPauseButton::OnDestroy() {
    if (GameManager* game = m_Game.Get(); game && m_IsListening) {
        game->onGameStarted.Unsubscribe(this, &MatchPauseButton::OnGameStarted);
        game->onGameFinished.Unsubscribe(this, &MatchPauseButton::OnGameFinished);
    }
}

void MatchPauseButton::OnGameStarted() {
    ShowButton(true);
}

void MatchPauseButton::OnGameFinished(bool) {
    ShowButton(false);
}

void MatchPauseButton::ShowButton(bool _Shown) {
    if (GameObject* button = m_Button.Get()) button->SetActive(_Shown);
}

void MatchPauseButton::OnPauseButton() {
    if (FocusPause* pause = m_FocusPause.Get()) pause->PauseForPlayer();
}
