#pragma once
// GameWindow: the player's settings about the game's window, as the game reads and changes them:
// fullscreen or not, and whether a running match pauses when the player leaves the window
// (hidden, minimised, another window active). A change applies at once and is kept for the next
// start. Reach the installed one through Platform::Window().
//
// Both are kept with the window's place and size in the window settings file, not in the progress
// file with the volumes: they are this desktop's preference, about a window a phone does not have,
// and the progress file travels (copied to another machine, recorded into a replay, which must
// play the same whatever the machine it is played on is set to).
class GameWindow {
public:
    virtual ~GameWindow() = default;
    // Whether there is a window to make fullscreen (there is none headless).
    virtual bool CanBeFullscreen() const = 0;
    virtual bool IsFullscreen() const = 0;
    // Fills the display, or goes back to the window's size and place; nothing without a window.
    virtual void SetFullscreen(bool _Fullscreen) = 0;
    // On by default: a player who wants the match to run on while away turns it off.
    virtual bool PausesOnFocusLoss() const = 0;
    virtual void SetPauseOnFocusLoss(bool _Pause) = 0;
};
