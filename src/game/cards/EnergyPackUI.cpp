#include "game/cards/EnergyPackUI.h"

void EnergyPackUI::SetFill(float _Fill) {
    if (Image* fill = m_FillImage.Get()) fill->SetFillAmount(_Fill);
}
