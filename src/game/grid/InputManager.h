#pragma once
// InputManager: the player's drag of a board card onto the battlefield. Pressing a board card
// holds it: its preview follows the pointer on the board's plane, and every frame the slot under
// the pointer is tested: a grid object lights up the slots it would cover when it fits there (and
// the selectors around it for a card with an around zone), a spell its area. Releasing over a
// slot where the card can go plays it there; anywhere else the card goes back to the board. A
// spell without target is played the moment its card is pressed.
//
// The tutorial can let only one board card be picked up.
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Plane.h"
#include "engine/physics/LayerMask.h"
#include "game/core/SingletonMB.h"
#include "game/grid/GridObjectPreview.h"

class CardBoardView;
class CardData;
class CardManager;
class GameManager;
class GridManager;
class GridSlot;
class MainCamera;

class InputManager final : public SingletonMB<InputManager> {
public:
    // How far the pointer's ray looks for a slot, world units.
    static constexpr float c_RayDistance = 20.f;

    // Handed in by the scene's builder, all required: the match whose end drops the held card,
    // the cards it plays, the HUD's board whose card is held, the player's grid, the camera the
    // pointer is seen through.
    Ref<GameManager> m_Game;
    Ref<CardManager> m_Cards;
    Ref<CardBoardView> m_Board;
    Ref<GridManager> m_Grids;
    Ref<MainCamera> m_Camera;

    // A board card was pressed. Ignored while a restriction keeps this index, for no card, once
    // the match is decided, and while another card is held.
    void OnHoldCard(int _CardIndex, CardData* _CardData);
    // Only _CardIndex may be picked up while enabled.
    void SetCardRestriction(bool _Enable, int _CardIndex);
    // The one board index that may be picked up, or none while every card may.
    std::optional<int> GetCardRestriction() const {
        return m_HasCardRestriction ? std::optional<int>(m_CardRestriction) : std::nullopt;
    }

    bool IsHoldingCard() const { return m_IsHoldingCard; }
    int GetHoldingCardIndex() const { return m_HoldingCardIndex; }
    CardData* GetHoldingCardData() const { return m_HoldingCardData; }
    GridObjectPreview* GetHoldingPreview() const { return m_HoldingPreview.Get(); }
    // Where releasing now would play the card; none when it would play nothing.
    GridSlot* GetElligibleSlot() const { return m_ElligibleSlot; }
    // The slots lit this frame, and those showing their selector.
    const std::vector<GridSlot*>& GetElligibleSlots() const { return m_ElligibleSlots; }
    const std::vector<GridSlot*>& GetSelectorSlots() const { return m_SelectorSlots; }
    bool IsHoldingOnPlayerGrid() const { return m_HoldingOnPlayerGrid; }
    // The held card, if any, goes back to the board unplayed (the player left the match).
    void CancelHolding();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartHolding(int _CardIndex, CardData* _CardData, bool _OnPlayerGrid);
    // Board card _CardIndex on _Slot (none for a spell without target).
    void PlayCard(int _CardIndex, CardData& _CardData, GridSlot* _Slot);
    // Recomputes from scratch what the card would do under the pointer.
    void RefreshHoldingCard();
    void Drop();
    void ClearHoldingState();
    void OnGameFinished(bool _HasPlayerWon);

    Plane m_InputPlane;
    LayerMask m_GridSlotPlayerMask;
    LayerMask m_GridSlotEnemyMask;
    // Slots live as long as their grid, which lives as long as this scene: plain pointers.
    std::vector<GridSlot*> m_SelectorSlots;
    std::vector<GridSlot*> m_ElligibleSlots;
    GridSlot* m_ElligibleSlot = nullptr;
    bool m_IsHoldingCard = false;
    bool m_HoldingOnPlayerGrid = false;
    int m_HoldingCardIndex = 0;
    CardData* m_HoldingCardData = nullptr;
    Ref<GridObjectPreview> m_HoldingPreview;
    bool m_HasCardRestriction = false;
    int m_CardRestriction = 0;
    bool m_IsWired = false;
    bool m_IsSubscribed = false;
};
