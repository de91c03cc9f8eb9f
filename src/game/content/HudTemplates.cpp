#include "game/content/HudTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardBoardPreviewUI.h"
#include "game/cards/CardBoardUI.h"
#include "game/cards/CardBoardView.h"
#include "game/cards/EnergyPackUI.h"
#include "game/cards/TimerView.h"
#include "game/content/HudSettings.h"
#include "game/content/Palette.h"
#include "game/core/UIBinding.h"
#include "game/fx/PulseAnimUI.h"

namespace {
// The match screen at the 1080 x 1920 reference: the clock at the top, the board cards, the next
// card and the energy gauge over the bottom of the screen. Canvas units, y up.
constexpr float c_BoardHeight = 372.f;
constexpr float c_Margin = 24.f;
constexpr float c_NextColumnWidth = 164.f;
constexpr float c_CardsBottom = 100.f;
constexpr float c_CardsTop = 360.f;
constexpr float c_GaugeBottom = 26.f;
constexpr float c_GaugeHeight = 56.f;
constexpr float c_CapWidth = 196.f;
constexpr float c_OutlineWidth = 6.f;
constexpr float c_TextOutline = 5.f;

constexpr const char* c_CardActiveSprite = "card_board_active";
constexpr const char* c_CardInactiveSprite = "card_board_inactive";
constexpr const char* c_EnergySprite = "icon_energy";

RectTransform* AsRect(GameObject* _Object) {
    return static_cast<RectTransform*>(_Object->GetTransform());
}

RectTransform* CreateRect(const std::string& _Name, Transform* _Parent) {
    return AsRect(GameObject::Create<RectTransform>(_Name, _Parent));
}

// A rect spanning fractions of its parent (anchors), inset or outset by the offsets in canvas
// units: left, bottom, right, top.
RectTransform* Stretch(const std::string& _Name, Transform* _Parent, Vec2 _AnchorMin, Vec2 _AnchorMax,
                       float _Left = 0.f, float _Bottom = 0.f, float _Right = 0.f, float _Top = 0.f) {
    RectTransform* rt = CreateRect(_Name, _Parent);
    rt->SetAnchors(_AnchorMin, _AnchorMax);
    rt->SetPivot({0.f, 0.f});
    rt->SetSizeDelta({-_Left - _Right, -_Bottom - _Top});
    rt->SetAnchoredPosition({_Left, _Bottom});
    return rt;
}

// A rect of a fixed size whose pivot sits at _Position from the anchor point.
RectTransform* Place(const std::string& _Name, Transform* _Parent, Vec2 _Anchor, Vec2 _Pivot, Vec2 _Position,
                     Vec2 _Size) {
    RectTransform* rt = CreateRect(_Name, _Parent);
    rt->SetAnchors(_Anchor, _Anchor);
    rt->SetPivot(_Pivot);
    rt->SetSizeDelta(_Size);
    rt->SetAnchoredPosition(_Position);
    return rt;
}

Image* AddSprite(RectTransform* _Rect, const std::string& _Sprite, bool _RaycastTarget = false) {
    Image* image = _Rect->GetGameObject()->AddComponent<Image>();
    image->SetSprite(_Sprite);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(_RaycastTarget);
    return image;
}

Image* AddPanel(RectTransform* _Rect, const Color& _Color, float _Radius, float _Outline,
                bool _RaycastTarget) {
    Image* image = _Rect->GetGameObject()->AddComponent<Image>();
    image->SetShape(ShapeKind::ROUNDED_RECTANGLE, _Radius);
    image->SetColor(_Color);
    if (_Outline > 0.f) image->SetOutline(_Outline, Palette::c_Outline);
    image->SetRaycastTarget(_RaycastTarget);
    return image;
}

// White, bold, with the dark outline every number of the HUD has.
Text* AddLabel(RectTransform* _Rect, const std::string& _Text, float _Size,
               TextAlign _Alignment = TextAlign::MIDDLE_CENTER) {
    Text* text = _Rect->GetGameObject()->AddComponent<Text>();
    text->SetText(_Text);
    text->SetFontSize(_Size);
    text->SetAlignment(_Alignment);
    text->SetBold(true);
    text->SetWrap(false);
    text->SetColor(Color::white());
    text->SetOutline(c_TextOutline, Palette::c_Outline);
    text->SetRaycastTarget(false);
    return text;
}

// The energy cost in a corner of a card: the energy icon with the number over it.
void AddCostBadge(RectTransform* _Parent, float _Size, Ref<Image>& _CostIcon, Ref<Text>& _Cost) {
    RectTransform* badge =
        Place("CostBadge", _Parent, {0.f, 1.f}, {0.5f, 0.5f}, {_Size * 0.3f, -_Size * 0.3f}, {_Size, _Size});
    _CostIcon = AddSprite(badge, c_EnergySprite);
    RectTransform* number = Stretch("Cost", badge, {0.f, 0.f}, {1.f, 1.f});
    _Cost = AddLabel(number, "0", _Size * 0.62f);
}

// The view's own object: stretched over the canvas, faded through its group. It stays inactive
// until WakeView, so that the view's creation step finds everything wired, also when the HUD is
// built into a scene that already plays.
template <class V>
V* CreateView(const std::string& _Name, Transform* _Canvas, const ViewSettings& _Settings) {
    RectTransform* rt = Stretch(_Name, _Canvas, {0.f, 0.f}, {1.f, 1.f});
    rt->GetGameObject()->SetActive(false);
    CanvasGroup* group = rt->GetGameObject()->AddComponent<CanvasGroup>();
    V* view = rt->GetGameObject()->AddComponent<V>();
    view->m_Group = group;
    view->m_ViewSettings = _Settings;
    return view;
}

// Runs the view's creation step, which hides it until its first Show.
void WakeView(Component* _View) {
    _View->GetGameObject()->SetActive(true);
}

CardBoardUI* BuildCardBoardUI() {
    RectTransform* root = CreateRect("CardBoardUI", nullptr);
    root->SetSizeDelta({200.f, 260.f});
    CardBoardUI* card = root->GetGameObject()->AddComponent<CardBoardUI>();
    PressTrigger* trigger = root->GetGameObject()->AddComponent<PressTrigger>();
    trigger->onPress.Subscribe(card, &CardBoardUI::OnHold);
    card->m_EventTrigger = trigger;
    card->m_ActiveSprite = Sprite(c_CardActiveSprite);
    card->m_InactiveSprite = Sprite(c_CardInactiveSprite);

    RectTransform* container = Stretch("Container", root, {0.f, 0.f}, {1.f, 1.f});
    card->m_Container = container->GetGameObject();
    // The background takes the presses for the whole card.
    RectTransform* background = Stretch("Background", container, {0.f, 0.f}, {1.f, 1.f});
    Image* frame = background->GetGameObject()->AddComponent<Image>();
    frame->SetSprite(c_CardActiveSprite);
    card->m_Background = frame;
    RectTransform* icon = Stretch("Icon", container, {0.f, 0.f}, {1.f, 1.f}, 22.f, 34.f, 22.f, 30.f);
    card->m_Icon = AddSprite(icon, "");
    AddCostBadge(container, 84.f, card->m_CostIcon, card->m_Cost);
    return card;
}

EnergyPackUI* BuildEnergyPackUI() {
    RectTransform* root = CreateRect("EnergyPackUI", nullptr);
    root->SetSizeDelta({60.f, c_GaugeHeight});
    AddPanel(root, Palette::c_Board, 12.f, 4.f, false);
    EnergyPackUI* cell = root->GetGameObject()->AddComponent<EnergyPackUI>();
    RectTransform* fillRect = Stretch("Fill", root, {0.f, 0.f}, {1.f, 1.f}, 7.f, 7.f, 7.f, 7.f);
    Image* fill = AddPanel(fillRect, Palette::c_Energy, 6.f, 0.f, false);
    fill->SetType(ImageType::FILLED);
    fill->SetFillMethod(FillMethod::HORIZONTAL);
    fill->SetFillOrigin(FillOrigin::LEFT);
    fill->SetFillAmount(0.f);
    cell->m_FillImage = fill;
    return cell;
}

void BuildTimerView(Transform* _Canvas, const HudSettings& _Settings) {
    TimerView* view = CreateView<TimerView>("TimerView", _Canvas, _Settings.m_TimerView);
    view->m_Settings = _Settings.m_TimerViewBanner;
    Transform* root = view->GetTransform();

    // The clock in its pill at the top.
    RectTransform* pill = Place("Clock", root, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -22.f}, {364.f, 116.f});
    AddPanel(pill, Palette::c_Board, 58.f, c_OutlineWidth, false);
    RectTransform* clockIcon = Place("ClockIcon", pill, {0.f, 0.5f}, {0.f, 0.5f}, {18.f, 0.f}, {78.f, 78.f});
    AddSprite(clockIcon, "icon_clock");
    RectTransform* time = Stretch("Time", pill, {0.f, 0.f}, {1.f, 1.f}, 96.f, 0.f, 20.f, 0.f);
    view->m_TimerText = AddLabel(time, "03:00", 76.f);

    // The energy-boost badge beside it, throbbing for the rest of the match.
    RectTransform* badge =
        Place("EnergyBoost", root, {0.5f, 1.f}, {0.5f, 0.5f}, {276.f, -80.f}, {150.f, 96.f});
    AddPanel(badge, Palette::c_Energy, 48.f, c_OutlineWidth, false);
    RectTransform* bolt = Place("Bolt", badge, {0.f, 0.5f}, {0.f, 0.5f}, {8.f, 0.f}, {74.f, 74.f});
    AddSprite(bolt, c_EnergySprite);
    AddLabel(Stretch("Boost", badge, {0.f, 0.f}, {1.f, 1.f}, 76.f, 0.f, 6.f, 0.f), "x2", 54.f);
    PulseAnimUI* pulse = badge->GetGameObject()->AddComponent<PulseAnimUI>();
    pulse->m_TargetTr = badge;
    pulse->m_Settings = _Settings.m_EnergyBoostPulse;
    view->m_EnergyBoostContainer = badge->GetGameObject();

    // The extra-time banner across the middle; its content slides through while it is open.
    RectTransform* banner =
        Place("ExtraTime", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 40.f}, {1080.f, 250.f});
    AddSprite(banner, "banner_extra_time")->SetPreserveAspect(false);
    view->m_ExtraTimeContainer = banner->GetGameObject();
    RectTransform* inner = Place("Content", banner, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 230.f});
    Text* title = AddLabel(Stretch("Title", inner, {0.f, 0.45f}, {1.f, 1.f}), "EXTRA TIME", 104.f);
    title->SetColor(Palette::c_Gold);
    title->SetOutline(8.f, Palette::c_Outline);
    RectTransform* line = Stretch("Energy", inner, {0.f, 0.f}, {1.f, 0.45f});
    RectTransform* lineBolt = Place("Bolt", line, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200.f, 2.f}, {72.f, 72.f});
    AddSprite(lineBolt, c_EnergySprite);
    AddLabel(Place("Text", line, {0.5f, 0.5f}, {0.5f, 0.5f}, {40.f, 0.f}, {400.f, 90.f}), "Energy x2", 58.f);
    view->m_ExtraTimeInnerContainer = inner;
    WakeView(view);
}

void BuildCardBoardView(Transform* _Canvas, const HudSettings& _Settings) {
    CardBoardView* view = CreateView<CardBoardView>("CardBoardView", _Canvas, _Settings.m_CardBoardView);
    view->m_CardBoardUITemplate = Template<CardBoardUI>(HudTemplates::c_CardBoardUI);
    view->m_EnergyPackUITemplate = Template<EnergyPackUI>(HudTemplates::c_EnergyPackUI);
    Transform* root = view->GetTransform();

    // The board's panel, its lower corners below the screen's edge. Presses on it stay in the UI.
    RectTransform* panel = Stretch("Panel", root, {0.f, 0.f}, {1.f, 0.f}, -c_OutlineWidth, -60.f,
                                   -c_OutlineWidth, -c_BoardHeight);
    AddPanel(panel, Palette::c_Panel, 44.f, c_OutlineWidth, true);

    // The next card, small, on the left, with the energy count under it.
    RectTransform* nextColumn = Stretch("NextColumn", root, {0.f, 0.f}, {0.f, 0.f}, c_Margin, 0.f, 0.f, 0.f);
    nextColumn->SetSizeDelta({c_NextColumnWidth, c_BoardHeight});
    AddLabel(Place("NextLabel", nextColumn, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -8.f}, {c_NextColumnWidth, 44.f}),
             "NEXT", 38.f);
    RectTransform* next =
        Place("NextCard", nextColumn, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -76.f}, {132.f, 172.f});
    AddSprite(next, c_CardActiveSprite);
    CardBoardPreviewUI* preview = next->GetGameObject()->AddComponent<CardBoardPreviewUI>();
    preview->m_Icon = AddSprite(Stretch("Icon", next, {0.f, 0.f}, {1.f, 1.f}, 16.f, 24.f, 16.f, 22.f), "");
    AddCostBadge(next, 60.f, preview->m_CostIcon, preview->m_Cost);
    view->m_NextCardUI = preview;

    RectTransform* count = Place("EnergyCount", nextColumn, {0.5f, 0.f}, {0.5f, 0.f},
                                 {0.f, c_GaugeBottom - 14.f}, {150.f, 84.f});
    AddPanel(count, Palette::c_Board, 42.f, c_OutlineWidth, false);
    AddSprite(Place("Bolt", count, {0.f, 0.5f}, {0.f, 0.5f}, {6.f, 0.f}, {66.f, 66.f}), c_EnergySprite);
    view->m_EnergyCountText =
        AddLabel(Stretch("Count", count, {0.f, 0.f}, {1.f, 1.f}, 68.f, 0.f, 8.f, 0.f), "0", 60.f);

    // The four board cards in a row.
    const float boardLeft = c_Margin + c_NextColumnWidth + 20.f;
    RectTransform* cards =
        Stretch("Cards", root, {0.f, 0.f}, {1.f, 0.f}, boardLeft, c_CardsBottom, c_Margin, -c_CardsTop);
    auto* row = cards->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(16.f);
    row->SetControlChildSize(true, true);
    view->m_CardContainer = cards;

    // The gauge under them: ten cells, then the cap.
    RectTransform* gauge = Stretch("Gauge", root, {0.f, 0.f}, {1.f, 0.f}, boardLeft, c_GaugeBottom,
                                   c_Margin + c_CapWidth, -(c_GaugeBottom + c_GaugeHeight));
    auto* cells = gauge->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    cells->SetSpacing(8.f);
    cells->SetControlChildSize(true, true);
    view->m_EnergyContainer = gauge;
    RectTransform* cap = Stretch("Cap", root, {1.f, 0.f}, {1.f, 0.f}, -(c_Margin + c_CapWidth), c_GaugeBottom,
                                 c_Margin, -(c_GaugeBottom + c_GaugeHeight));
    Text* capText = AddLabel(cap, "Max 10", 42.f, TextAlign::MIDDLE_RIGHT);
    capText->SetColor(Palette::c_Energy);
    view->m_EnergyMaxCountText = capText;
    WakeView(view);
}
} // namespace

void RegisterHudTemplates() {
    TemplateLibrary::Register(HudTemplates::c_CardBoardUI, [] { return BuildCardBoardUI(); });
    TemplateLibrary::Register(HudTemplates::c_EnergyPackUI, [] { return BuildEnergyPackUI(); });
}

void BuildMatchHud() {
    const HudSettings& settings = HudSettings::Get();
    GameObject::Create("UIBinding")->AddComponent<UIBinding>();
    EventSystem::Ensure();
    RectTransform* canvas = CreateRect("HUD Canvas", nullptr);
    canvas->GetGameObject()->AddComponent<Canvas>();
    BuildTimerView(canvas, settings);
    BuildCardBoardView(canvas, settings);
}
