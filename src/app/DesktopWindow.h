#pragma once
// DesktopWindow: the window's settings on the desktop, kept in the window settings file
// (WindowSettings) and applied to the open window. The game's changes (fullscreen, the match
// pause) are applied at once and saved at once, and so is fullscreen switched with F11 or
// Alt+Enter; the window's place and size as the player left them are saved when the run ends
// normally.
#include <filesystem>
#include <optional>

#include "engine/platform/GameWindow.h"
#include "engine/platform/WindowSettings.h"

class SdlBackend;

class DesktopWindow final : public GameWindow {
public:
    // _Path none: the settings live for this run only (there is nowhere to keep them).
    DesktopWindow(SdlBackend& _Backend, std::optional<std::filesystem::path> _Path, WindowSettings _Settings);
    ~DesktopWindow() override;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    bool CanBeFullscreen() const override { return true; }
    bool IsFullscreen() const override;
    void SetFullscreen(bool _Fullscreen) override;
    bool PausesOnFocusLoss() const override { return m_Settings.pauseOnFocusLoss && !m_MatchesRunOn; }
    void SetPauseOnFocusLoss(bool _Pause) override;
    // For this run only, whatever the file says, a match runs on while the window is left: the
    // autoplay bot plays it and would never press Resume. The file keeps the player's setting.
    void LetMatchesRunOn() { m_MatchesRunOn = true; }

    // The window as it is now goes into the file: its place and size while not fullscreen, and
    // whether it is.
    void SaveWindow();

private:
    void Save();

    SdlBackend& m_Backend;
    std::optional<std::filesystem::path> m_Path;
    WindowSettings m_Settings;
    bool m_MatchesRunOn = false;
};
