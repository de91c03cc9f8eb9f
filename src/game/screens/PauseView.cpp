/*
 * Shows or hides the view with the pause and passes Resume on.
 */
#include "game/screens/PauseView.h"

#include "game/core/FocusPause.h"

void PauseView::OnPausedChanged(bool _Paused) {
    if (_Paused)
        Show();
    else
        Hide();
}

void PauseView::OnResumeButton() {
    if (FocusPause* pause = m_FocusPause.Get()) pause->Resume();
}
