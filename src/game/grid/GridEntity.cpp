/*
 * Puts a whole shape on the grid through its main block, which passes each test, attach or detach
 * on to its neighbours. The main block's slot is the record of being attached, so Detach and the
 * position methods start from it. Attach does not test the slots, so CanAttachTo has to answer yes
 * first.
 */
#include "game/grid/GridEntity.h"

#include "engine/core/Transform.h"
#include "game/cards/CardData.h"
#include "game/grid/GridSlot.h"

CardType GridEntity::GetCardType() const {
    return m_CardData ? m_CardData->m_Type : CardType::ATTACK;
}

void GridEntity::SetLevel(const std::string&) {}

bool GridEntity::CanAttachTo(GridSlot* _Slot, std::vector<GridSlot*>& _ValidatedSlots) const {
    const GridBlock* main = m_MainBlock.Get();
    return main && main->CanAttachTo(_Slot, _ValidatedSlots);
}

void GridEntity::Attach(GridSlot* _Slot, bool _Immediate) {
    GridBlock* main = m_MainBlock.Get();
    if (!_Slot || !main) return;
    std::vector<GridSlot*> visited;
    main->SetAttached(this, _Slot, true, visited);
    if (_Immediate) GoToAttachPos();
}

void GridEntity::Detach() {
    GridBlock* main = m_MainBlock.Get();
    // Read before SetAttached, which clears it.
    GridSlot* slot = main ? main->GetSlot() : nullptr;
    if (!slot) return;
    std::vector<GridSlot*> visited;
    main->SetAttached(nullptr, slot, false, visited);
}

Vec3 GridEntity::GetAttachPos() const {
    const GridBlock* main = m_MainBlock.Get();
    const GridSlot* slot = main ? main->GetSlot() : nullptr;
    if (!slot) return GetTransform()->GetPosition();
    // The main block's offset inside the entity, however deep it sits.
    const Vec3 blockOffset = main->GetTransform()->GetPosition() - GetTransform()->GetPosition();
    // With the slot at x 5 and the main block 1 to the entity's right, the entity goes to x 4.
    return slot->GetTransform()->GetPosition() - blockOffset;
}

void GridEntity::GoToAttachPos() {
    if (IsAttachedToGrid()) GetTransform()->SetPosition(GetAttachPos());
}

bool GridEntity::IsAttachedToGrid() const {
    const GridBlock* main = m_MainBlock.Get();
    return main && main->GetSlot();
}
