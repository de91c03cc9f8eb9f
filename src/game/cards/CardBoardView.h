#pragma once
// CardBoardView: the bottom of the match screen: the player's four board cards, the next card,
// and the energy gauge of ten cells with the energy count and its cap. It only displays what
// the card manager (board, next card, affordability) and the energy manager (energy, progress)
// decide.
#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Text.h"
#include "game/cards/CardBoardPreviewUI.h"
#include "game/cards/CardBoardUI.h"
#include "game/cards/EnergyPackUI.h"
#include "game/core/Constants.h"
#include "game/core/View.h"
#include "game/fx/SettleAnimUI.h"

class CardData;
class EnergyManager;
class InputManager;

// How the board answers a play: the card dealt in slides from the next-card place into the freed
// place, a card that could not be dropped flies back from where it was let go, and the energy
// spent drains from the gauge.
struct CardBoardViewTuning {
    SettleAnimUITuning m_CardSlideIn{
        0.28f, Curve({{0.f, 0.f, 0.f, 2.2f}, {0.8f, 1.04f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}})};
    SettleAnimUITuning m_CardReturn{0.22f, Curve({{0.f, 0.f, 0.f, 2.5f}, {1.f, 1.f, 0.f, 0.f}})};
    EnergyDrainTuning m_EnergyDrain;
};

class CardBoardView final : public View<CardBoardView> {
public:
    // Handed in by the scene's builder, both required, and handed on to each board card as it is
    // made from its template (the builder never sees those): the drag a pressed card starts, the
    // energy icon of the costs.
    Ref<InputManager> m_Input;
    Ref<EnergyManager> m_Energy;
    CardBoardViewTuning m_Tuning;
    Ref<CardBoardPreviewUI> m_NextCardUI;
    // Its layout places the board cards.
    Ref<Transform> m_CardContainer;
    Template<CardBoardUI> m_CardBoardUITemplate;
    Ref<Text> m_EnergyMaxCountText;
    Ref<Text> m_EnergyCountText;
    Ref<Transform> m_EnergyContainer;
    Template<EnergyPackUI> m_EnergyPackUITemplate;

    // The four board cards, in board order, from the card template.
    void InitCardBoard();
    void SetCard(int _CardIndex, CardData* _CardData);
    // A card dealt after a play: shown at once (it can be picked up at once), its look sliding
    // in from the next-card place.
    void DealCard(int _CardIndex, CardData* _CardData);
    void SetNextCard(CardData* _CardData);
    // Shows or hides a board card's content (hidden while it is dragged).
    void EnableCard(int _CardIndex, bool _Enabled);
    // A held card let go unplayed: shown again, its look flying back from _ScreenPoint (screen
    // pixels, where the finger left it).
    void ReturnCard(int _CardIndex, Vec2 _ScreenPoint);
    void SetCardInteractable(int _CardIndex, bool _Interactable);
    // None for an index off the board, or before InitCardBoard.
    CardBoardUI* GetCardBoardUI(int _CardIndex) const;

    // Builds the gauge: one cell per unit up to the cap, the count and "Max <cap>".
    void InitEnergy(int _EnergyCount, int _MaxEnergyCount);
    // Full cells below the count, the next one filled to _Fill (the progress toward the next
    // unit), empty ones after it.
    void RefreshEnergy(int _EnergyCount, float _Fill);

    int GetEnergyCellCount() const { return static_cast<int>(m_EnergyPackUIs.size()); }
    EnergyPackUI* GetEnergyCell(int _Index) const;

protected:
    void Awake() override;

private:
    // Plays the card's motion from _WorldFrom (the canvas's world space) at _FromScale.
    void MoveCardFrom(int _CardIndex, Vec3 _WorldFrom, float _FromScale, const SettleAnimUITuning& _Tuning);

    std::array<Ref<CardBoardUI>, Constants::c_BoardCardCount> m_CardBoardUIs;
    std::vector<Ref<EnergyPackUI>> m_EnergyPackUIs;
};
