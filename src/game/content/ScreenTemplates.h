#pragma once
// ScreenTemplates: the screens between matches, built from code at the 1080 x 1920 reference:
// the player header, the preparation screen with its three panels and tab bar, the settings
// popup and the card popup, and the templates the collection is made of (card view, deck slot,
// tier, stat line).

struct ScreenTemplates final {
    static constexpr const char* c_CardUI = "CardUI";
    static constexpr const char* c_CardSlotUI = "CardSlotUI";
    static constexpr const char* c_CardTierUI = "CardTierUI";
    static constexpr const char* c_CardStatUI = "CardStatUI";
};

void RegisterScreenTemplates();
// The preparation screen and its popups on their own canvas, in the scene being built; the
// preparation screen.
class PreparationView;
PreparationView* BuildPreparationScreens();
