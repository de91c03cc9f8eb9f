#pragma once
// FocusPause: a match the player leaves stops until they come back and say so. When the window
// is hidden, minimised or loses the focus while a match is being played, and the player's
// setting asks for it (Platform::Window().PausesOnFocusLoss()), the game pauses for a reason of
// its own and a card being dragged goes back to the board. The match goes on only when the
// player presses Resume, whatever the window does meanwhile: coming back to the window shows the
// paused match, never one already running. A match that starts while the player is away starts
// paused. The player may also pause the match themselves (the pause button, Esc): the same pause,
// whatever the setting says.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/SingletonMB.h"

class GameManager;
class InputManager;

class FocusPause final : public SingletonMB<FocusPause> {
public:
    // Handed by the scene builder.
    Ref<GameManager> m_GameManager;
    Ref<InputManager> m_InputManager;

    // Raised when the pause begins (true) and when the player lifts it (false).
    Event<bool> onPausedChanged;

    bool IsPaused() const { return m_IsPaused; }
    // The player asks for the pause: a match being played stops until they resume it.
    void PauseForPlayer();
    // The player is back: the match goes on (a lesson's own pause still holds).
    void Resume();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnFocusChanged(bool _Focused);
    void OnGameStarted();
    void OnGameFinished(bool _HasPlayerWon);
    // _Asked: by the player, rather than by their leaving the window.
    void Pause(bool _Asked);

    bool m_IsPaused = false;
    bool m_IsListeningToGame = false;
};
