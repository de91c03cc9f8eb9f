#include "game/fx/SelfDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void SelfDestroy::Awake() {
    m_Time = Time::time();
}

void SelfDestroy::Update() {
    if (Time::time() - m_Time > m_Tuning.m_Delay) Object::Destroy(GetGameObject());
}
