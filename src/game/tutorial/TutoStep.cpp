#include "game/tutorial/TutoStep.h"

#include "game/core/SaveManager.h"
#include "game/tutorial/TutoPoint.h"

void TutoStep::Play() {
    m_IsPlaying = true;
}

void TutoStep::End() {
    if (!m_IsPlaying) return;
    m_IsPlaying = false;
    SaveManager::SetTutoStepDone(m_SaveKey);
    onTutoStepDone.Raise(this);
}

bool TutoStep::IsDone() const {
    return SaveManager::IsTutoStepDone(m_SaveKey);
}

Vec3 TutoStep::GetUIPos(Vec3 _WorldPos) {
    return TutoPoint::WorldToScreen(_WorldPos);
}
