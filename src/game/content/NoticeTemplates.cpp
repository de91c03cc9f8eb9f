#include "game/content/NoticeTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/BuildKit.h"
#include "game/content/Palette.h"
#include "game/content/TutoTemplates.h"
#include "game/screens/NoticeView.h"

namespace {
// Above the tutorial's overlay, the highest of the others: a notice is read whatever is shown.
constexpr int c_NoticeCanvasSortOrder = TutoTemplates::c_CanvasSortOrder + 10;

// 1080 x 1920 reference, y up: a band across the lower part of the screen, where the screens
// keep their least needed parts: the empty space under PLAY, the top of the player's base in a
// match (its life stays in view), the lid of the chest. Lessons frame the top and the middle,
// the match's clock and the end screen's title sit at the top. Two lines fit.
constexpr float c_PanelBottom = 420.f;
constexpr Vec2 c_PanelSize{960.f, 100.f};
constexpr float c_Padding = 16.f;
constexpr float c_FontSize = 32.f;
constexpr float c_MinFontSize = 24.f;
constexpr float c_Radius = 24.f;
constexpr float c_Outline = 3.f;
constexpr Color c_PanelColor{0.06f, 0.05f, 0.08f, 0.92f};
// The gold of the text, fainter: the band reads as a warning without a second colour.
constexpr Color c_Edge = Palette::c_Gold.WithAlpha(0.55f);
} // namespace

void BuildNoticeScreen() {
    RectTransform* canvas = BuildKit::AddRect("Notice Canvas", nullptr);
    canvas->GetGameObject()->AddComponent<Canvas>()->SetSortOrder(c_NoticeCanvasSortOrder);

    RectTransform* root = BuildKit::AddFillingRect("NoticeView", canvas);
    // Inactive while it is wired, so that the view's creation step finds its parts.
    root->GetGameObject()->SetActive(false);
    NoticeView* view = root->GetGameObject()->AddComponent<NoticeView>();

    RectTransform* panel = BuildKit::AddRect("Panel", root, {0.5f, 0.f},
                                             {0.f, c_PanelBottom + c_PanelSize.y / 2.f}, c_PanelSize);
    BuildKit::AddBackdrop(panel, c_PanelColor, c_Radius, 0.f)->SetOutline(c_Outline, c_Edge);
    Text* text = BuildKit::AddLabel(
        BuildKit::AddFillingRect("Text", panel, {-2.f * c_Padding, -2.f * c_Padding}), "", c_FontSize);
    text->SetWrap(true);
    // Some languages need more words: a long notice shrinks rather than leave its band.
    text->SetMinFontSize(c_MinFontSize);
    text->SetBold(true);
    text->SetColor(Palette::c_Gold);
    view->m_Panel = panel->GetGameObject();
    view->m_Text = text;

    root->GetGameObject()->SetActive(true);
}
