/*
 * Holds the life cycle the lessons share: waking checks the handed-in parts, Play marks the lesson
 * as running, and End stores it as completed and tells the listeners.
 */
#include "game/tutorial/TutoStep.h"

#include "game/cards/CardBoardView.h"
#include "game/cards/CardManager.h"
#include "game/core/GameManager.h"
#include "game/core/HandedIn.h"
#include "game/core/SaveManager.h"
#include "game/grid/GridManager.h"
#include "game/grid/InputManager.h"
#include "game/screens/CardPopup.h"
#include "game/screens/PreparationView.h"
#include "game/tutorial/TutoPoint.h"
#include "game/tutorial/TutoView.h"

void TutoStep::Awake() {
    const TutoContext& c = m_Context;
    m_IsWired = HandedIn::Check(*this, c.m_Game, c.m_Cards, c.m_Input, c.m_Grids, c.m_Board, c.m_Preparation,
                                c.m_CardPopup, c.m_View);
}

void TutoStep::Play() {
    m_IsPlaying = true;
}

void TutoStep::End() {
    // A second End in the same run stops here, so completion is reported once per Play.
    if (!m_IsPlaying) return;
    m_IsPlaying = false;
    // Stored before the event is raised, because the director's handler may flush the save.
    SaveManager::SetTutoStepDone(m_SaveKey);
    onTutoStepDone.Raise(this);
}

bool TutoStep::IsDone() const {
    return SaveManager::IsTutoStepDone(m_SaveKey);
}

Vec3 TutoStep::GetUIPos(Vec3 _WorldPos) {
    return TutoPoint::WorldToScreen(_WorldPos);
}
