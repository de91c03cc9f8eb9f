/*
 * Applies the game's window changes to the backend and copies the resulting placement into one
 * settings record, which is saved whole. The key listener, the fullscreen setter and an explicit
 * save all meet in SaveWindow; without a path, Save does nothing.
 */
#include "app/DesktopWindow.h"

#include "engine/backend/sdl/SdlBackend.h"

DesktopWindow::DesktopWindow(SdlBackend& _Backend, std::optional<std::filesystem::path> _Path,
                             WindowSettings _Settings)
    : m_Backend(_Backend), m_Path(std::move(_Path)), m_Settings(_Settings) {
    m_Backend.SetFullscreenKeyListener([this] { SaveWindow(); });
}

DesktopWindow::~DesktopWindow() {
    // The listener captured this object's address, so it is cleared before the object goes.
    m_Backend.SetFullscreenKeyListener(nullptr);
}

bool DesktopWindow::IsFullscreen() const {
    return m_Backend.IsFullscreen();
}

void DesktopWindow::SetFullscreen(bool _Fullscreen) {
    m_Backend.SetFullscreen(_Fullscreen);
    SaveWindow();
}

void DesktopWindow::SetPauseOnFocusLoss(bool _Pause) {
    if (_Pause == m_Settings.pauseOnFocusLoss) return;
    m_Settings.pauseOnFocusLoss = _Pause;
    Save();
}

void DesktopWindow::SaveWindow() {
    const SdlBackend::Placement placement = m_Backend.CurrentPlacement();
    m_Settings.position = placement.position;
    m_Settings.size = placement.size;
    m_Settings.fullscreen = placement.fullscreen;
    Save();
}

void DesktopWindow::Save() {
    if (m_Path) m_Settings.Save(*m_Path);
}
