#pragma once
// LoopSettings: Settings/Loop.json, the designer values of the screens around a match: the
// match-making search, the end screen, the reward flights and the chest's opening, with each
// view's fades.
#include "game/core/View.h"
#include "game/screens/BonusFeedbacksView.h"
#include "game/screens/ChestOpeningView.h"
#include "game/screens/EndView.h"
#include "game/screens/LoadingView.h"

class AssetReader;

struct LoopSettings {
    ViewTuning m_LoadingViewFades{0.25f, 0.25f};
    LoadingViewTuning m_LoadingView;
    ViewTuning m_EndViewFades;
    EndViewTuning m_EndView;
    ViewTuning m_BonusFeedbacksViewFades{0.2f, 0.2f};
    BonusFeedbacksTuning m_BonusFeedbacks;
    ViewTuning m_ChestOpeningViewFades;
    ChestOpeningTuning m_ChestOpening;

    // Reads the file's values; a bad one is named and keeps its default.
    static void Read(const AssetReader& _Reader, LoopSettings& _Settings);
};
