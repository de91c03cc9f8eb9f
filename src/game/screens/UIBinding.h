#pragma once
// UIBinding: shows the views that belong to a phase when the game enters it and hides them when
// it leaves. The views that others show themselves (match-making, end screen, chest, popups,
// tutorial) are not its business.
#include "game/core/GamePhase.h"
#include "game/core/SingletonMB.h"

class UIBinding final : public SingletonMB<UIBinding> {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnGamePhaseChanged(GamePhase _OldPhase, GamePhase _NewPhase);
};
