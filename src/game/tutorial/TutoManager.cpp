#include "game/tutorial/TutoManager.h"

#include "game/cards/CardManager.h"
#include "game/core/FSMManager.h"
#include "game/core/GameManager.h"
#include "game/core/HandedIn.h"
#include "game/core/SaveManager.h"
#include "game/progression/PopupManager.h"
#include "game/tutorial/TutoStep_DragAndDrop.h"
#include "game/tutorial/TutoStep_Upgrade.h"

void TutoManager::Awake() {
    m_IsTutoDone = SaveManager::IsTutoDone();
    if (!HandedIn::Check(*this, m_Game, m_Popups, m_Cards)) return;
    if (!m_IsTutoDone) RegisterCallbacks();
    m_Game->onInitDone.Subscribe(this, &TutoManager::OnInitDone);
    m_IsSubscribedToGame = true;
}

void TutoManager::OnDestroy() {
    SingletonMB::OnDestroy();
    UnregisterCallbacks();
    // The managers may have gone first, with the scene.
    if (m_IsSubscribedToGame)
        if (GameManager* game = m_Game.Get()) game->onInitDone.Unsubscribe(this, &TutoManager::OnInitDone);
    if (m_IsWaitingForPopups)
        if (PopupManager* popups = m_Popups.Get())
            popups->onPopupDisplay.Unsubscribe(this, &TutoManager::OnPopupDisplay);
    for (TutoStep* step :
         {static_cast<TutoStep*>(m_DragAndDrop.Get()), static_cast<TutoStep*>(m_Upgrade.Get())})
        if (step) step->onTutoStepDone.Unsubscribe(this, &TutoManager::OnTutoStepDone);
}

bool TutoManager::IsIntroDone() const {
    const TutoStep_DragAndDrop* lesson = m_DragAndDrop.Get();
    return !lesson || lesson->IsDone();
}

void TutoManager::RegisterCallbacks() {
    if (m_IsFollowingPhases) return;
    FSMManager::onGamePhaseChanged.Subscribe(this, &TutoManager::OnGamePhaseChanged);
    m_IsFollowingPhases = true;
}

void TutoManager::UnregisterCallbacks() {
    if (!m_IsFollowingPhases) return;
    FSMManager::onGamePhaseChanged.Unsubscribe(this, &TutoManager::OnGamePhaseChanged);
    m_IsFollowingPhases = false;
}

void TutoManager::OnGamePhaseChanged(GamePhase, GamePhase _NewPhase) {
    TutoStep_DragAndDrop* lesson = m_DragAndDrop.Get();
    if (_NewPhase == GamePhase::GAME && lesson && !lesson->IsDone()) TriggerTutoStep(lesson);
}

void TutoManager::OnInitDone() {
    PopupManager* popups = m_Popups.Get();
    if (popups->IsDisplayingPopup()) {
        if (!m_IsWaitingForPopups) popups->onPopupDisplay.Subscribe(this, &TutoManager::OnPopupDisplay);
        m_IsWaitingForPopups = true;
        return;
    }
    CheckStartTuto();
}

void TutoManager::OnPopupDisplay(PopupType, bool _Displayed, bool _IsLast) {
    if (_Displayed || !_IsLast) return;
    m_Popups->onPopupDisplay.Unsubscribe(this, &TutoManager::OnPopupDisplay);
    m_IsWaitingForPopups = false;
    CheckStartTuto();
}

void TutoManager::CheckStartTuto() {
    TutoStep_Upgrade* lesson = m_Upgrade.Get();
    if (!lesson || lesson->IsDone()) return;
    // The scene opened on the end screen of a match left before its end: the lesson shows the
    // preparation screen, so its chance comes at the next scene load.
    if (const FSMManager* phases = FSMManager::Instance();
        phases && phases->CurrentPhase() == GamePhase::FAILURE)
        return;
    CardData* card = m_Cards->GetFirstUpgradableCard();
    // Nothing to upgrade yet: the lesson waits for a later scene load.
    if (!card) return;
    // A lesson already running (the placement lesson) keeps the screen; this one's chance comes
    // again at the next scene load. Its card is only handed over when it really starts.
    if (m_IsPlayingTuto) return;
    lesson->SetCard(card);
    TriggerTutoStep(lesson);
}

void TutoManager::TriggerTutoStep(TutoStep* _TutoStep) {
    // A lesson built without its parts has said so as it woke, and never starts.
    if (m_IsPlayingTuto || !_TutoStep || !_TutoStep->IsWired()) return;
    m_IsPlayingTuto = true;
    _TutoStep->Play();
    _TutoStep->onTutoStepDone.Subscribe(this, &TutoManager::OnTutoStepDone);
}

void TutoManager::OnTutoStepDone(TutoStep* _TutoStep) {
    _TutoStep->onTutoStepDone.Unsubscribe(this, &TutoManager::OnTutoStepDone);
    m_IsPlayingTuto = false;
    if (_TutoStep == m_Upgrade.Get()) {
        m_IsTutoDone = true;
        SaveManager::SetTutoDone();
        SaveManager::ForceSave();
        UnregisterCallbacks();
    }
}
