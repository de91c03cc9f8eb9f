#pragma once
// UIBinding: shows the views that belong to a phase when the game enters it and hides them when
// it leaves. The views that others show themselves (match-making, end screen, chest, popups,
// tutorial) are not its business.
#include "engine/core/Object.h"
#include "game/core/GamePhase.h"
#include "game/core/SingletonMB.h"

class BonusFeedbacksView;
class CardBoardView;
class PlayerHeaderView;
class PreparationView;
class TimerView;

class UIBinding final : public SingletonMB<UIBinding> {
public:
    // The views it shows and hides, handed in by the scene's builder once they are built (it
    // listens before they exist, so that it hears each phase change where it always has); all
    // required, checked on its first frame.
    Ref<TimerView> m_Timer;
    Ref<CardBoardView> m_Board;
    Ref<PlayerHeaderView> m_Header;
    Ref<PreparationView> m_Preparation;
    Ref<BonusFeedbacksView> m_Bonus;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnGamePhaseChanged(GamePhase _OldPhase, GamePhase _NewPhase);
};
