#pragma once
// PauseView: "Paused" over the dimmed match while the player is away from the window, with the
// Resume button that gives the match back. Above every other screen, the tutorial's included:
// nothing under it can be pressed while it shows.
#include "engine/core/Object.h"
#include "game/core/View.h"

class FocusPause;

class PauseView final : public View<PauseView> {
public:
    // Handed by the scene builder, which also subscribes OnPausedChanged to its pause.
    Ref<FocusPause> m_FocusPause;

    void OnPausedChanged(bool _Paused);
    void OnResumeButton();
};
