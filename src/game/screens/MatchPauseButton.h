#pragma once
// MatchPauseButton: the pause button in a corner of the match, shown while a match is being
// played; a tap (or Esc, bound to it) pauses the match under the "Paused" popup until the player
// resumes it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class FocusPause;
class GameManager;
class GameObject;

class MatchPauseButton final : public Component {
public:
    // Handed by the scene builder: the match whose start and end show and hide the button, the
    // pause it asks for, and the button's own object (a child of this one).
    Ref<GameManager> m_Game;
    Ref<FocusPause> m_FocusPause;
    Ref<GameObject> m_Button;

    MatchPauseButton() { m_NeedsUpdate = false; }

    void OnPauseButton();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnGameStarted();
    void OnGameFinished(bool _HasPlayerWon);
    void ShowButton(bool _Shown);

    bool m_IsListening = false;
};
