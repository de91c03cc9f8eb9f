#pragma once
// MemoryGameWindow: the settings of a run without a window (headless, tests): held for the run
// and kept nowhere. There is no window to make fullscreen.
#include "engine/platform/GameWindow.h"

class MemoryGameWindow final : public GameWindow {
public:
    bool CanBeFullscreen() const override { return false; }
    bool IsFullscreen() const override { return false; }
    void SetFullscreen(bool) override {}
    bool PausesOnFocusLoss() const override { return m_PauseOnFocusLoss; }
    void SetPauseOnFocusLoss(bool _Pause) override { m_PauseOnFocusLoss = _Pause; }

private:
    bool m_PauseOnFocusLoss = true;
};
