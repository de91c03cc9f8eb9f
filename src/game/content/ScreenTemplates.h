#pragma once
// ScreenTemplates: the screens between matches, built from code at the 1080 x 1920 reference:
// the player header, the preparation screen with its three panels and tab bar, the settings
// popup and the card popup, the pause popup, and the templates the collection is made of (card
// view, deck slot, tier, stat line).

#include "game/content/TutoTemplates.h"

struct ScreenTemplates final {
    static constexpr const char* c_CardUI = "CardUI";
    // The smaller card view of a deck slot.
    static constexpr const char* c_DeckCardUI = "DeckCardUI";
    static constexpr const char* c_CardSlotUI = "CardSlotUI";
    static constexpr const char* c_CardTierUI = "CardTierUI";
    static constexpr const char* c_CardStatUI = "CardStatUI";
    // Above the tutorial's overlay, which it covers, and below the notices, which stay readable.
    static constexpr int c_PauseCanvasSortOrder = TutoTemplates::c_CanvasSortOrder + 5;
};

void RegisterScreenTemplates();
// The preparation screen and its popups on their own canvas, in the scene being built; the
// preparation screen.
class PreparationView;
PreparationView* BuildPreparationScreens();
// The COMBAT panel's managers, handed in once the league manager is built; the panel follows the
// deck, the player level and the league standing from then on.
struct MatchContext;
void HandInHomeScreen(const MatchContext& _Context, PreparationView* _Preparation);
// The pause of a match the player leaves or pauses (FocusPause), the match's pause button and the
// pause popup, on a canvas above every other but the notices. After the match objects: it is
// handed the match and its card input.
struct MatchContext;
void BuildPauseScreen(const MatchContext& _Context);
// Esc and Enter (DesktopKeys), handed the collection.
void BuildDesktopKeys(const MatchContext& _Context);
