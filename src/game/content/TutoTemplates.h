#pragma once
// TutoTemplates: the tutorial's overlay and its parts, built from code at the 1080 x 1920
// reference: the framed area (mask) and the pointing hand as templates, the overlay on a canvas
// above every other screen, and the director with its two lessons.

struct TutoTemplates final {
    static constexpr const char* c_TutoMask = "TutoMask";
    static constexpr const char* c_TutoHandUI = "TutoHandUI";
    // Above the popups: the overlay frames them too.
    static constexpr int c_CanvasSortOrder = 80;
};

struct MatchContext;
class PreparationView;

void RegisterTutoTemplates();
// The overlay, the director and the lessons, in the scene being built, handed the match's
// managers and the screens they frame. After the match objects and the screens: the director
// hears each phase change after the match does.
void BuildTutorial(const MatchContext& _Context, PreparationView* _Preparation);
