#pragma once
// GridEntity: what a grid-object card puts on a grid (the base of every turret). Made of one or
// more GridBlocks in a shape; its main block goes on the slot the card was dropped on, the other
// blocks on the slots around it. Attached once, when placed; detached when it dies.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "game/cards/CardType.h"
#include "game/combat/BattleContext.h"
#include "game/grid/GridBlock.h"

class CardData;
class GridSlot;

class GridEntity : public Component {
public:
    ~GridEntity() override = default;

    // The block that goes on the target slot.
    Ref<GridBlock> m_MainBlock;
    // The match it stands in, handed in by the card play before the entity wakes.
    BattleContext m_Battle;

    // The card this entity was placed from.
    virtual void SetCardData(CardData* _CardData) { m_CardData = _CardData; }
    CardData* GetCardData() const { return m_CardData; }
    // The card's type (ATTACK while no card is set).
    CardType GetCardType() const;
    // The level text shown on the entity (the level plus one). Nothing to show by default.
    virtual void SetLevel(const std::string& _LevelStr);

    // The main block's test on _Slot (see GridBlock::CanAttachTo).
    bool CanAttachTo(GridSlot* _Slot, std::vector<GridSlot*>& _ValidatedSlots) const;
    // Stands on _Slot (a no-op for none); with _Immediate, moves there at once.
    virtual void Attach(GridSlot* _Slot, bool _Immediate);
    // Frees every slot of the shape.
    virtual void Detach();
    // Where the entity goes so that its main block lands on the centre of its slot.
    Vec3 GetAttachPos() const;
    virtual void GoToAttachPos();
    bool IsAttachedToGrid() const;

protected:
    // Only as the base of a kind of entity (a turret).
    GridEntity() = default;

    CardData* m_CardData = nullptr;
};
