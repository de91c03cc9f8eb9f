#pragma once
// GridSlot: one cell of a grid. Knows its coordinates (column from the left, row from the top),
// its four neighbours, whether a grid entity stands on it and which. Lights up while it is a
// target of the card being dragged, and shows its selector on the slots around a target.
//
// Slots live as long as their grid: the grid and the links between slots hold plain pointers.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2i.h"
#include "engine/render/SpriteRenderer.h"

class GridEntity;

// A slot's designer values (Settings/Grid.json, "Slot").
struct GridSlotTuning {
    // Tint of a highlighted slot.
    Color m_HighlightColor = Color::FromHex(0x5CF0C0);
};

class GridSlot final : public Component {
public:
    GridSlotTuning m_Tuning;

    // The neighbours, none at the grid's edge.
    GridSlot* m_TopLink = nullptr;
    GridSlot* m_BottomLink = nullptr;
    GridSlot* m_LeftLink = nullptr;
    GridSlot* m_RightLink = nullptr;
    // The marker child shown on the slots around a target; hidden at creation.
    Ref<GameObject> m_Selector;

    GridSlot() { m_NeedsUpdate = false; }

    void SetCoords(Vec2i _Coords) { m_Coords = _Coords; }
    Vec2i GetCoords() const { return m_Coords; }
    // Scale 1.15 and the highlight tint when on; back to scale 1 and the slot's own colour when off.
    void Highlight(bool _Highlight);
    void EnableSelector(bool _Enable);
    bool IsBusy() const { return m_IsBusy; }
    // The entity standing on the slot; cleared when the slot becomes free.
    void SetBusy(bool _IsBusy, GridEntity* _Entity);
    GridEntity* GetEntity() const;

protected:
    void Awake() override;

private:
    bool m_IsBusy = false;
    Ref<GridEntity> m_Entity;
    Ref<SpriteRenderer> m_Renderer;
    Color m_BaseColor = Color::white();
    Vec2i m_Coords;
};
