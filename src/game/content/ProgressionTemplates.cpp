#include "game/content/ProgressionTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/BuildKit.h"
#include "game/content/ControlIds.h"
#include "game/content/GameSettings.h"
#include "game/content/MatchContext.h"
#include "game/content/Palette.h"
#include "game/core/TemplateKinds.h"
#include "game/fx/PulseAnimUI.h"
#include "game/fx/Rotate.h"
#include "game/progression/CurrencyLine.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/InfoPopup.h"
#include "game/progression/NewCardUI.h"
#include "game/progression/NewLeagueUI.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/PopupManager.h"

namespace {
// Popups cover every screen and the match HUD.
constexpr int c_PopupCanvasSortOrder = 50;
constexpr Color c_Dim{0.02f, 0.03f, 0.08f, 0.7f};

// 1080 x 1920 reference, y up: the panel in the middle of the screen.
constexpr Vec2 c_PanelSize{860.f, 1000.f};
constexpr Vec2 c_HeaderSize{760.f, 170.f};
constexpr Vec2 c_ContentSize{760.f, 600.f};
constexpr Vec2 c_OkSize{380.f, 150.f};
constexpr Vec2 c_CardIconSize{340.f, 340.f};
constexpr Vec2 c_LeagueIconSize{320.f, 320.f};
constexpr Vec2 c_LineSize{360.f, 120.f};

// A bold text with the thick outline that, unlike BuildKit::AddBoldLabel, wraps (the popups'
// names and messages may need two lines).
Text* AddBoldText(RectTransform* _Rect, const std::string& _Text, float _Size,
                  TextAlign _Alignment = TextAlign::MIDDLE_CENTER) {
    Text* text = BuildKit::AddLabel(_Rect, _Text, _Size, _Alignment);
    text->SetBold(true);
    text->SetOutline(BuildKit::c_BoldOutline, Palette::c_Outline);
    return text;
}

CurrencyLine* BuildCurrencyLine() {
    RectTransform* root = BuildKit::AddRect("CurrencyLine", nullptr);
    root->SetSizeDelta(c_LineSize);
    CurrencyLine* line = root->GetGameObject()->AddComponent<CurrencyLine>();
    RectTransform* icon = BuildKit::AddRect("Icon", root, Anchor::c_Left, {60.f, 0.f}, {110.f, 110.f});
    line->m_Icon = BuildKit::AddIcon(icon, "icon_xp");
    RectTransform* count = BuildKit::AddRect("Count", root, Anchor::c_Left, {240.f, 0.f}, {240.f, 110.f});
    line->m_CountText = AddBoldText(count, "0", 64.f, TextAlign::MIDDLE_LEFT);
    return line;
}

// An icon over a burst of light, the name under it.
template <class T>
T* BuildAnnouncement(const char* _Name, Vec2 _IconSize, float _TextSize, bool _Wrap, bool _IsPromotion) {
    RectTransform* root = BuildKit::AddRect(_Name, nullptr);
    root->SetSizeDelta(c_ContentSize);
    T* content = root->GetGameObject()->AddComponent<T>();
    const AnnouncementLook& look = GameSettings::Progression().m_Announcement;
    const Vec2 iconPos{0.f, 80.f};
    // The rays turn and throb behind the icon for as long as the popup is open.
    RectTransform* burst = BuildKit::AddRect("Burst", root, Anchor::c_Centre, iconPos, _IconSize * 1.6f);
    BuildKit::AddIcon(burst, "popup_burst");
    Rotate* spin = burst->GetGameObject()->AddComponent<Rotate>();
    spin->m_TargetTr = burst;
    spin->m_Tuning = look.m_BurstSpin;
    PulseAnimUI* throb = burst->GetGameObject()->AddComponent<PulseAnimUI>();
    throb->m_TargetTr = burst;
    throb->m_Tuning = look.m_BurstPulse;
    RectTransform* iconRect = BuildKit::AddRect("Icon", root, Anchor::c_Centre, iconPos, _IconSize);
    content->m_Icon = BuildKit::AddIcon(iconRect, "card_frame");
    if (_IsPromotion) {
        // A new league is a moment of its own: its icon beats like a heart.
        PulseAnimUI* beat = iconRect->GetGameObject()->AddComponent<PulseAnimUI>();
        beat->m_TargetTr = iconRect;
        beat->m_Tuning = look.m_PromotionPulse;
    }
    RectTransform* name =
        BuildKit::AddRect("Name", root, Anchor::c_Bottom, {0.f, 80.f}, {c_ContentSize.x, 150.f});
    Text* text = AddBoldText(name, "", _TextSize);
    text->SetWrap(_Wrap);
    content->m_NameText = text;
    return content;
}

InfoPopup* BuildInfoPopup(Transform* _Canvas, const ViewTuning& _Fades) {
    RectTransform* rect = BuildKit::AddFillingRect("InfoPopup", _Canvas);
    GameObject* go = rect->GetGameObject();
    // Inactive while it is wired, so that the view's creation step finds its group.
    go->SetActive(false);
    CanvasGroup* group = go->AddComponent<CanvasGroup>();
    InfoPopup* popup = go->AddComponent<InfoPopup>();
    popup->m_Group = group;
    popup->m_ViewTuning = _Fades;

    // The dimmed screen catches every press: nothing under the popup can be used.
    BuildKit::AddPanel(BuildKit::AddFillingRect("Dim", rect), c_Dim);

    RectTransform* panel = BuildKit::AddRect("Panel", rect, Anchor::c_Centre, {0.f, 0.f}, c_PanelSize);
    BuildKit::AddIcon(panel, "popup_panel")->SetPreserveAspect(false);

    RectTransform* header = BuildKit::AddRect("Header", panel, Anchor::c_Top, {0.f, 0.f}, c_HeaderSize);
    BuildKit::AddIcon(header, "popup_ribbon")->SetPreserveAspect(false);
    RectTransform* headerText =
        BuildKit::AddRect("HeaderText", header, Anchor::c_Centre, {0.f, 14.f}, {600.f, 110.f});
    popup->m_HeaderContainer = header->GetGameObject();
    popup->m_HeaderText = AddBoldText(headerText, "", 72.f);

    popup->m_Container = BuildKit::AddRect("Content", panel, Anchor::c_Centre, {0.f, 60.f}, c_ContentSize);

    RectTransform* ok = BuildKit::AddRect("OkButton", panel, Anchor::c_Bottom, {0.f, 120.f}, c_OkSize);
    Image* okArt = BuildKit::AddIcon(ok, "button_ok");
    okArt->SetPreserveAspect(false);
    okArt->SetRaycastTarget(true);
    Button* button = ok->GetGameObject()->AddComponent<Button>();
    button->SetAutomationId(ControlIds::c_Ok);
    // An announcement has one answer: Enter gives it, and Esc closes it just the same.
    button->BindKey(KeyCode::RETURN);
    button->BindKey(KeyCode::ESCAPE);
    AddBoldText(BuildKit::AddFillingRect("Label", ok), "OK", 68.f);
    Ref<InfoPopup> target = popup;
    button->onClick.Subscribe(popup, [target] {
        if (InfoPopup* p = target.Get()) p->OnOkButton();
    });

    go->SetActive(true);
    return popup;
}

template <class T> T* CreateManager(const char* _Name) {
    return BuildKit::AddObject(_Name, nullptr)->AddComponent<T>();
}
} // namespace

void RegisterProgressionTemplates() {
    TemplateLibrary::Register("CurrencyLine", [] { return BuildCurrencyLine(); });
    TemplateLibrary::Register("NewCardUI", [] {
        return BuildAnnouncement<NewCardUI>("NewCardUI", c_CardIconSize, 80.f, false, false);
    });
    TemplateLibrary::Register("NewLeagueUI", [] {
        return BuildAnnouncement<NewLeagueUI>("NewLeagueUI", c_LeagueIconSize, 64.f, true, true);
    });
    TemplateKinds::Declare<CurrencyLine>("CurrencyLine");
    TemplateKinds::Declare<NewCardUI>("NewCardUI");
    TemplateKinds::Declare<NewLeagueUI>("NewLeagueUI");
}

void BuildProgressionObjects(MatchContext& _Context) {
    const ProgressionSettings& settings = GameSettings::Progression();
    // The currencies first: the player level follows their changes from its creation on.
    CurrencyManager* currencies = CreateManager<CurrencyManager>("CurrencyManager");
    currencies->m_Tuning = settings.m_Currency;
    _Context.m_Currencies = currencies;
    PlayerManager* player = CreateManager<PlayerManager>("PlayerManager");
    player->m_Tuning = settings.m_Player;
    player->m_Currencies = currencies;
    _Context.m_Player = player;
    PopupManager* popups = CreateManager<PopupManager>("PopupManager");
    popups->m_Tuning = settings.m_Popup;
    popups->m_Game = _Context.m_Game;
    _Context.m_Popups = popups;

    // The popup takes its presses from the scene's one event system, which the match HUD's
    // builder makes. Asking for one here as well would make a second: the first is not awake
    // (and so not found) until the scene is built.
    RectTransform* canvas = BuildKit::AddRect("Popup Canvas", nullptr);
    canvas->GetGameObject()->AddComponent<Canvas>()->SetSortOrder(c_PopupCanvasSortOrder);
    popups->m_InfoPopup = BuildInfoPopup(canvas, settings.m_Popup.m_InfoPopupFades);
}
