#pragma once
// HudSettings: the designer values of the match HUD, read from Settings/Hud.json: each view's
// fades, the extra-time banner, the energy-boost badge's pulse. Each block is the tuning struct
// of the component it is given to, so its defaults are declared once, on the component. The file
// is read once per run (again only when the assets are reloaded); a missing or bad field is an
// error line naming the file and the field, and that value keeps its default.
#include "game/cards/TimerView.h"
#include "game/core/View.h"
#include "game/fx/PulseAnimUI.h"

struct HudSettings {
    ViewSettings m_TimerView;
    TimerView::Settings m_TimerViewBanner;
    PulseAnimUI::Settings m_EnergyBoostPulse;
    ViewSettings m_CardBoardView;

    static const HudSettings& Get();
    // The problems found in the file (0: all good), for --validate-assets.
    static int Validate();
};
