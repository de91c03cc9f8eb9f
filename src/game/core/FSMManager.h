#pragma once
// FSMManager: the one game phase machine. Holds the current phase and tells everyone of each
// change through a static event, so listeners can subscribe before the scene's instance exists.
#include "engine/core/Event.h"
#include "game/core/GamePhase.h"
#include "game/core/SingletonMB.h"

class FSMManager final : public SingletonMB<FSMManager> {
public:
    // (old phase, new phase). While it is raised CurrentPhase still holds the old phase.
    static inline StaticEvent<GamePhase, GamePhase> onGamePhaseChanged;

    // Raises the event even when the phase does not change: the first phase of a scene is
    // announced as PREPARATION to PREPARATION.
    void ChangePhase(GamePhase _GamePhase);
    GamePhase CurrentPhase() const { return m_CurrentPhase; }

private:
    GamePhase m_CurrentPhase = GamePhase::PREPARATION;
};
