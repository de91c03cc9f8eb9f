#pragma once
// LoopSettings: Settings/Loop.json, the designer values of the screens around a match: the
// match-making search, the end screen, the reward flights and the chest's opening, with each
// view's fades.
#include "engine/platform/AssetFields.h"
#include "game/core/View.h"
#include "game/screens/BonusFeedbacksView.h"
#include "game/screens/ChestOpeningView.h"
#include "game/screens/EndView.h"
#include "game/screens/LoadingView.h"

struct LoopSettings {
    ViewTuning m_LoadingViewFades{0.25f, 0.3f};
    LoadingViewTuning m_LoadingView;
    ViewTuning m_EndViewFades{0.35f, 0.25f};
    EndViewTuning m_EndView;
    ViewTuning m_BonusFeedbacksViewFades{0.2f, 0.2f};
    BonusFeedbacksTuning m_BonusFeedbacks;
    ViewTuning m_ChestOpeningViewFades{0.3f, 0.25f};
    ChestOpeningTuning m_ChestOpening;

    static const AssetFields<LoopSettings>& Fields();
};
