/*
 * Adds speed times unscaled frame time: 90 over 0.1 seconds turns 9 degrees.
 */
#include "game/fx/Rotate.h"

#include "engine/core/Time.h"

void Rotate::Update() {
    if (Transform* target = m_TargetTr.Get())
        target->SetLocalRotation(target->GetLocalRotation() + m_Tuning.m_Speed * Time::unscaledDeltaTime());
}
