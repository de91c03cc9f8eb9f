#include "game/cards/CardBoardView.h"

#include <string>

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
    if (Text* cap = m_EnergyMaxCountText.Get()) cap->SetText("Max " + std::to_string(_MaxEnergyCount));
    Transform* container = m_EnergyContainer.Get();
    for (int i = 0; i < _MaxEnergyCount; ++i)
        m_EnergyPackUIs.emplace_back(Instantiate(m_EnergyPackUITemplate, container));
    RefreshEnergy(_EnergyCount, 0.f);
}

EnergyPackUI* CardBoardView::GetEnergyCell(int _Index) const {
    if (_Index < 0 || _Index >= GetEnergyCellCount()) return nullptr;
    return m_EnergyPackUIs[_Index].Get();
}

void CardBoardView::RefreshEnergy(int _EnergyCount, float _Fill) {
    if (Text* count = m_EnergyCountText.Get()) count->SetText(std::to_string(_EnergyCount));
    for (int i = 0; i < GetEnergyCellCount(); ++i) {
        if (EnergyPackUI* cell = m_EnergyPackUIs[i].Get())
            cell->SetFill(i < _EnergyCount ? 1.f : i == _EnergyCount ? _Fill : 0.f);
    }
}
