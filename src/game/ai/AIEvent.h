#pragma once
// AIEvent: a fact the director queues for the opponent to answer: a card the player played, or
// a base crossing a life threshold. Asked, when its turn comes, whether it still holds.
#include "engine/core/Object.h"
#include "engine/math/Vec2i.h"
#include "game/grid/GridEntity.h"

class CardData;
class Life;

class AIEvent {
public:
    virtual ~AIEvent() = default;
    virtual bool IsStillActive() const = 0;
};

class AIEvent_CardPlayed final : public AIEvent {
public:
    void Init(CardData* _Card, Vec2i _Coords, GridEntity* _Entity);
    CardData* GetCard() const { return m_Card; }
    // The slot on the player's grid.
    Vec2i GetCoords() const { return m_Coords; }
    GridEntity* GetEntity() const { return m_Entity.Get(); }
    // While the entity stands; a spell leaves none, so its event is never active.
    bool IsStillActive() const override { return static_cast<bool>(m_Entity); }

private:
    CardData* m_Card = nullptr;
    Vec2i m_Coords;
    Ref<GridEntity> m_Entity;
};

class AIEvent_LifeThreshold final : public AIEvent {
public:
    // _Life is the base's life that crossed _Threshold.
    void Init(Life* _Life, bool _IsUpper, float _Threshold);
    // The base stands and its life share is still above (or below) the threshold.
    bool IsStillActive() const override;

private:
    Ref<Life> m_Life;
    bool m_IsUpper = false;
    float m_Threshold = 0.f;
};
