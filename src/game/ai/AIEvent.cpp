/*
 * Keeps the facts of an event from the moment it is queued; the life event compares them with the
 * current life when asked.
 */
#include "game/ai/AIEvent.h"

#include "game/combat/Life.h"

void AIEvent_CardPlayed::Init(CardData* _Card, Vec2i _Coords, GridEntity* _Entity) {
    m_Card = _Card;
    m_Coords = _Coords;
    m_Entity = _Entity;
}

void AIEvent_LifeThreshold::Init(Life* _Life, bool _IsUpper, float _Threshold) {
    m_Life = _Life;
    m_IsUpper = _IsUpper;
    m_Threshold = _Threshold;
}

bool AIEvent_LifeThreshold::IsStillActive() const {
    const Life* life = m_Life.Get();
    if (!life) return false;
    const float p = life->GetLifePercent();
    // Strict both ways: for a lower threshold of 0.3, 0.25 is active and 0.3 is not.
    return m_IsUpper ? p > m_Threshold : p < m_Threshold;
}
