/*
 * Puts the board cards and the energy gauge on screen by passing each call on to the widget
 * concerned. InitCardBoard and InitEnergy make those widgets and must run first: before that, card
 * calls find no widget and do nothing, and RefreshEnergy sets only the count text. When a card is
 * dealt or returned, the widget keeps its place and MoveCardFrom only plays its motion.
 */
#include "game/cards/CardBoardView.h"

#include <string>

#include "engine/platform/Texts.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/EnergyManager.h"
#include "game/core/HandedIn.h"
#include "game/grid/InputManager.h"

void CardBoardView::Awake() {
    View::Awake();
    // Without them the board still shows what it is told; its cards cannot be picked up.
    HandedIn::Check(*this, m_Input, m_Energy);
}

void CardBoardView::InitCardBoard() {
    Transform* container = m_CardContainer.Get();
    for (int i = 0; i < Constants::c_BoardCardCount; ++i) {
        CardBoardUI* card = Instantiate(m_CardBoardUITemplate, container);
        if (card) {
            // Must be set before the first SetCard, because the card's Init reads m_Energy for the
            // cost icon.
            card->m_Input = m_Input;
            card->m_Energy = m_Energy;
        }
        m_CardBoardUIs[i] = card;
    }
}

CardBoardUI* CardBoardView::GetCardBoardUI(int _CardIndex) const {
    if (_CardIndex < 0 || _CardIndex >= Constants::c_BoardCardCount) return nullptr;
    return m_CardBoardUIs[_CardIndex].Get();
}

void CardBoardView::SetCard(int _CardIndex, CardData* _CardData) {
    if (CardBoardUI* card = GetCardBoardUI(_CardIndex)) card->Init(_CardIndex, _CardData);
}

void CardBoardView::DealCard(int _CardIndex, CardData* _CardData) {
    SetCard(_CardIndex, _CardData);
    const CardBoardPreviewUI* next = m_NextCardUI.Get();
    const CardBoardUI* card = GetCardBoardUI(_CardIndex);
    if (!next || !card) return;
    const auto* from = next->GetGameObject()->GetComponent<RectTransform>();
    const auto* to = card->GetGameObject()->GetComponent<RectTransform>();
    // The width is a divisor below, so a card not yet laid out is shown without a slide. A next
    // card 60 wide and a board card 120 wide start the slide at scale 0.5.
    if (!from || !to || to->GetSize().x <= 0.f) return;
    MoveCardFrom(_CardIndex, from->GetPosition(), from->GetSize().x / to->GetSize().x,
                 m_Tuning.m_CardSlideIn);
}

void CardBoardView::ReturnCard(int _CardIndex, Vec2 _ScreenPoint) {
    // The content was hidden for the drag, so it is shown again before it flies back.
    EnableCard(_CardIndex, true);
    MoveCardFrom(_CardIndex, {_ScreenPoint.x, _ScreenPoint.y, 0.f}, 1.f, m_Tuning.m_CardReturn);
}

void CardBoardView::MoveCardFrom(int _CardIndex, Vec3 _WorldFrom, float _FromScale,
                                 const SettleAnimUITuning& _Tuning) {
    const CardBoardUI* card = GetCardBoardUI(_CardIndex);
    SettleAnimUI* motion = card ? card->m_Motion.Get() : nullptr;
    if (!motion) return;
    // Offsets in the card's own units, from its place: the container rests on the card's centre.
    const Transform* place = card->GetTransform();
    const Vec3 from = place->InverseTransformPoint(_WorldFrom);
    const Vec3 rest = place->InverseTransformPoint(place->GetPosition());
    // One motion serves both the slide-in and the return, so its tuning is replaced before each
    // Play.
    motion->m_Tuning = _Tuning;
    motion->Play({from.x - rest.x, from.y - rest.y}, _FromScale);
}

void CardBoardView::SetNextCard(CardData* _CardData) {
    if (CardBoardPreviewUI* next = m_NextCardUI.Get()) next->Init(_CardData);
}

void CardBoardView::EnableCard(int _CardIndex, bool _Enabled) {
    if (CardBoardUI* card = GetCardBoardUI(_CardIndex)) card->SetEnabled(_Enabled);
}

void CardBoardView::SetCardInteractable(int _CardIndex, bool _Interactable) {
    if (CardBoardUI* card = GetCardBoardUI(_CardIndex)) card->SetInteractable(_Interactable);
}

void CardBoardView::InitEnergy(int _EnergyCount, int _MaxEnergyCount) {
    if (Text* count = m_EnergyCountText.Get()) count->SetText(std::to_string(_EnergyCount));
    if (Text* cap = m_EnergyMaxCountText.Get())
        cap->SetText(Texts::Format("hud.energy_max", {{"max", _MaxEnergyCount}}));
    Transform* container = m_EnergyContainer.Get();
    for (int i = 0; i < _MaxEnergyCount; ++i) {
        EnergyPackUI* cell = Instantiate(m_EnergyPackUITemplate, container);
        if (cell) cell->m_Drain = m_Tuning.m_EnergyDrain;
        // A cell that could not be made still takes its entry, so index i keeps standing for
        // energy unit i.
        m_EnergyPackUIs.emplace_back(cell);
    }
    RefreshEnergy(_EnergyCount, 0.f);
}

EnergyPackUI* CardBoardView::GetEnergyCell(int _Index) const {
    if (_Index < 0 || _Index >= GetEnergyCellCount()) return nullptr;
    return m_EnergyPackUIs[_Index].Get();
}

void CardBoardView::RefreshEnergy(int _EnergyCount, float _Fill) {
    if (Text* count = m_EnergyCountText.Get()) count->SetText(std::to_string(_EnergyCount));
    for (int i = 0; i < GetEnergyCellCount(); ++i) {
        // With 3 energy and a fill of 0.4, cells 0 to 2 are full, cell 3 shows 0.4 and the rest
        // are empty. At the cap no index equals the count, so _Fill goes unused.
        if (EnergyPackUI* cell = m_EnergyPackUIs[i].Get())
            cell->SetFill(i < _EnergyCount ? 1.f : i == _EnergyCount ? _Fill : 0.f);
    }
}
