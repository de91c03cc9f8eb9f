#pragma once
// TutoManager: the tutorial's director. The placement lesson plays at the start of every match
// until the player completes it (so the very first match, and again after a match left half way);
// the upgrade lesson plays on the preparation screen, once the popups of the scene's start are
// closed, at the first scene load at which a card can be upgraded. Never two lessons at once.
// The end of the upgrade lesson is the end of the whole tutorial: stored, and flushed to disk.
#include "engine/core/Object.h"
#include "game/core/GamePhase.h"
#include "game/core/SingletonMB.h"
#include "game/progression/PopupType.h"

class CardManager;
class GameManager;
class PopupManager;
class TutoStep;
class TutoStep_DragAndDrop;
class TutoStep_Upgrade;

class TutoManager final : public SingletonMB<TutoManager> {
public:
    Ref<TutoStep_DragAndDrop> m_DragAndDrop;
    Ref<TutoStep_Upgrade> m_Upgrade;
    // Handed in by the tutorial's builder, all required: the scene start it hears, the popups
    // that hold a lesson back, the cards that decide whether the upgrade lesson can start.
    Ref<GameManager> m_Game;
    Ref<PopupManager> m_Popups;
    Ref<CardManager> m_Cards;

    TutoManager() { m_NeedsUpdate = false; }

    // The placement lesson is completed (a scene without it has none to play).
    bool IsIntroDone() const;
    bool IsTutoDone() const { return m_IsTutoDone; }
    bool IsPlayingTuto() const { return m_IsPlayingTuto; }
    // Whether the director follows the phase changes (only while the tutorial is not over).
    bool IsFollowingPhases() const { return m_IsFollowingPhases; }
    bool IsWaitingForPopups() const { return m_IsWaitingForPopups; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnGamePhaseChanged(GamePhase _OldPhase, GamePhase _NewPhase);
    void OnInitDone();
    void OnPopupDisplay(PopupType _Type, bool _Displayed, bool _IsLast);
    void OnTutoStepDone(TutoStep* _TutoStep);
    void RegisterCallbacks();
    void UnregisterCallbacks();
    void CheckStartTuto();
    void TriggerTutoStep(TutoStep* _TutoStep);

    bool m_IsTutoDone = false;
    bool m_IsPlayingTuto = false;
    bool m_IsFollowingPhases = false;
    bool m_IsWaitingForPopups = false;
    bool m_IsSubscribedToGame = false;
};
