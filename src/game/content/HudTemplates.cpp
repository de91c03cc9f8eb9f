#include "game/content/HudTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/platform/Texts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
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
#include "game/content/BuildKit.h"
#include "game/content/GameSettings.h"
#include "game/content/MatchContext.h"
#include "game/content/Palette.h"
#include "game/core/GameManager.h"
#include "game/fx/PulseAnimUI.h"
#include "game/fx/SettleAnimUI.h"
#include "game/screens/UIBinding.h"

namespace {
// The match screen at the 1080 x 1920 reference: the clock at the top, the board cards, the next
// card and the energy gauge over the bottom of the screen. Canvas units, y up.
constexpr float c_BoardHeight = 344.f;
// The board's panel reaches this far below the screen, out of sight with its lower corners.
constexpr float c_PanelBelowScreen = 60.f;
constexpr float c_Margin = 24.f;
constexpr float c_NextColumnWidth = 164.f;
constexpr float c_CardsBottom = 86.f;
constexpr float c_CardsTop = 330.f;
constexpr float c_GaugeBottom = 20.f;
constexpr float c_GaugeHeight = 50.f;
constexpr float c_CapWidth = 196.f;
// How far a label may shrink, of its size, to hold a longer text of another language; a short
// word in a narrow column, further.
constexpr float c_MinFontScale = 0.7f;
constexpr float c_SmallMinFontScale = 0.55f;
constexpr float c_OutlineWidth = BuildKit::c_PanelOutline;

constexpr const char* c_CardActiveSprite = "card_board_active";
constexpr const char* c_CardInactiveSprite = "card_board_inactive";
constexpr const char* c_EnergySprite = "icon_energy";

// The energy cost in a corner of a card: the energy icon with the number over it.
void AddCostBadge(RectTransform* _Parent, float _Size, Ref<Image>& _CostIcon, Ref<Text>& _Cost) {
    RectTransform* badge = BuildKit::AddRect("CostBadge", _Parent, Anchor::c_TopLeft,
                                             {_Size * 0.3f, -_Size * 0.3f}, {_Size, _Size});
    _CostIcon = BuildKit::AddIcon(badge, c_EnergySprite);
    _Cost = BuildKit::AddBoldLabel(BuildKit::AddFillingRect("Cost", badge), "0", _Size * 0.62f);
}

CardBoardUI* BuildCardBoardUI() {
    RectTransform* root = BuildKit::AddRect("CardBoardUI", nullptr);
    root->SetSizeDelta({200.f, 260.f});
    CardBoardUI* card = root->GetGameObject()->AddComponent<CardBoardUI>();
    PressTrigger* trigger = root->GetGameObject()->AddComponent<PressTrigger>();
    trigger->onPress.Subscribe(card, &CardBoardUI::OnHold);
    card->m_EventTrigger = trigger;
    card->m_ActiveSprite = Sprite(c_CardActiveSprite);
    card->m_InactiveSprite = Sprite(c_CardInactiveSprite);

    // The card's place takes the presses for the whole card, also while its look moves.
    BuildKit::AddPanel(root, Color::clear())->SetRaycastTarget(true);
    RectTransform* container = BuildKit::AddFillingRect("Container", root);
    card->m_Container = container->GetGameObject();
    SettleAnimUI* motion = root->GetGameObject()->AddComponent<SettleAnimUI>();
    motion->m_TargetTr = container;
    card->m_Motion = motion;
    Image* frame = BuildKit::AddFillingRect("Background", container)->GetGameObject()->AddComponent<Image>();
    frame->SetSprite(c_CardActiveSprite);
    card->m_Background = frame;
    card->m_Icon = BuildKit::AddIcon(
        BuildKit::AddSpanRect("Icon", container, {.left = 22.f, .bottom = 34.f, .right = 22.f, .top = 30.f}),
        "");
    AddCostBadge(container, 84.f, card->m_CostIcon, card->m_Cost);
    // Sliding over its neighbours, the look must never take a press meant for one of them.
    for (Graphic* graphic : container->GetGameObject()->GetComponentsInChildren<Graphic>())
        graphic->SetRaycastTarget(false);
    return card;
}

EnergyPackUI* BuildEnergyPackUI() {
    RectTransform* root = BuildKit::AddRect("EnergyPackUI", nullptr);
    root->SetSizeDelta({60.f, c_GaugeHeight});
    BuildKit::AddBackdrop(root, Palette::c_Board, 12.f, 4.f);
    EnergyPackUI* cell = root->GetGameObject()->AddComponent<EnergyPackUI>();
    const auto addFill = [root](const char* _Name, Color _Color) {
        Image* fill =
            BuildKit::AddBackdrop(BuildKit::AddFillingRect(_Name, root, {-14.f, -14.f}), _Color, 6.f, 0.f);
        fill->SetType(ImageType::FILLED);
        fill->SetFillMethod(FillMethod::HORIZONTAL);
        fill->SetFillOrigin(FillOrigin::LEFT);
        fill->SetFillAmount(0.f);
        return fill;
    };
    // The energy just spent, paler, under the cell's own fill.
    cell->m_DrainImage = addFill("Drain", Color::Lerp(Palette::c_Energy, Color::white(), 0.55f));
    cell->m_FillImage = addFill("Fill", Palette::c_Energy);
    return cell;
}

// The clock's pill and the energy-boost badge beside it hang this far under the screen's top.
constexpr float c_ClockY = -62.f;
// The extra-time banner: the title fills its content above this fraction of the height, the
// energy line below it.
constexpr float c_BannerTitleFrom = 0.45f;

void BuildTimerView(Transform* _Canvas, const HudSettings& _Settings, const MatchContext& _Context) {
    TimerView* view = BuildKit::AddView<TimerView>("TimerView", _Canvas, _Settings.m_TimerViewFades);
    view->m_Tuning = _Settings.m_TimerView;
    // The clock follows the match's (a HUD built alone shows what it is told).
    if (GameManager* game = _Context.m_Game.Get()) {
        game->onTimerTextChanged.Subscribe(view, &TimerView::SetTimer);
        game->onTimerColorChanged.Subscribe(view, &TimerView::SetTimerColor);
        game->onExtraTimeStarted.Subscribe(view, &TimerView::PlayExtraTime);
    }
    Transform* root = view->GetTransform();

    // The clock in its pill at the top.
    RectTransform* pill = BuildKit::AddRect("Clock", root, Anchor::c_Top, {0.f, c_ClockY}, {344.f, 100.f});
    BuildKit::AddBackdrop(pill, Palette::c_Board, 58.f, c_OutlineWidth);
    BuildKit::AddIcon(BuildKit::AddRect("ClockIcon", pill, Anchor::c_Left, {52.f, 0.f}, {70.f, 70.f}),
                      "icon_clock");
    view->m_TimerText = BuildKit::AddBoldLabel(
        BuildKit::AddSpanRect("Time", pill, {.left = 88.f, .right = 18.f}), "03:00", 70.f);

    // The energy-boost badge beside it, throbbing for the rest of the match.
    RectTransform* badge =
        BuildKit::AddRect("EnergyBoost", root, Anchor::c_Top, {264.f, c_ClockY}, {144.f, 88.f});
    BuildKit::AddBackdrop(badge, Palette::c_Energy, 48.f, c_OutlineWidth);
    BuildKit::AddIcon(BuildKit::AddRect("Bolt", badge, Anchor::c_Left, {42.f, 0.f}, {68.f, 68.f}),
                      c_EnergySprite);
    BuildKit::AddBoldLabel(BuildKit::AddSpanRect("Boost", badge, {.left = 72.f, .right = 6.f}), "x2", 50.f);
    PulseAnimUI* pulse = badge->GetGameObject()->AddComponent<PulseAnimUI>();
    pulse->m_TargetTr = badge;
    pulse->m_Tuning = _Settings.m_EnergyBoostPulse;
    view->m_EnergyBoostContainer = badge->GetGameObject();

    // The extra-time banner across the middle; its content slides through while it is open.
    RectTransform* banner =
        BuildKit::AddRect("ExtraTime", root, Anchor::c_Centre, {0.f, 40.f}, {1080.f, 250.f});
    BuildKit::AddIcon(banner, "banner_extra_time")->SetPreserveAspect(false);
    view->m_ExtraTimeContainer = banner->GetGameObject();
    RectTransform* inner = BuildKit::AddRect("Content", banner, Anchor::c_Centre, {0.f, 0.f}, {900.f, 230.f});
    Text* title =
        BuildKit::AddBoldLabel(BuildKit::AddSpanRect("Title", inner, {.anchorMin = {0.f, c_BannerTitleFrom}}),
                               Texts::Get("hud.extra_time.title"), 104.f);
    title->SetMinFontSize(104.f * c_MinFontScale);
    title->SetColor(Palette::c_Gold);
    title->SetOutline(8.f, Palette::c_Outline);
    RectTransform* line = BuildKit::AddSpanRect("Energy", inner, {.anchorMax = {1.f, c_BannerTitleFrom}});
    BuildKit::AddIcon(BuildKit::AddRect("Bolt", line, Anchor::c_Centre, {-200.f, 2.f}, {72.f, 72.f}),
                      c_EnergySprite);
    BuildKit::AddBoldLabel(BuildKit::AddRect("Text", line, Anchor::c_Centre, {40.f, 0.f}, {400.f, 90.f}),
                           Texts::Get("hud.extra_time.energy"), 58.f)
        ->SetMinFontSize(58.f * c_MinFontScale);
    view->m_ExtraTimeInnerContainer = inner;
    BuildKit::WakeView(view);
}

CardBoardView* BuildCardBoardView(Transform* _Canvas, const HudSettings& _Settings,
                                  const MatchContext& _Context) {
    CardBoardView* view =
        BuildKit::AddView<CardBoardView>("CardBoardView", _Canvas, _Settings.m_CardBoardViewFades);
    view->m_Input = _Context.m_Input;
    view->m_Energy = _Context.m_Energy;
    view->m_Tuning = _Settings.m_CardBoardView;
    view->m_CardBoardUITemplate = Template<CardBoardUI>(HudTemplates::c_CardBoardUI);
    view->m_EnergyPackUITemplate = Template<EnergyPackUI>(HudTemplates::c_EnergyPackUI);
    Transform* root = view->GetTransform();

    // The board's panel, its lower corners below the screen's edge. Presses on it stay in the UI.
    RectTransform* panel = BuildKit::AddSpanRect("Panel", root,
                                                 {.anchorMax = Anchor::c_BottomRight,
                                                  .left = -c_OutlineWidth,
                                                  .bottom = -c_PanelBelowScreen,
                                                  .right = -c_OutlineWidth,
                                                  .top = -c_BoardHeight});
    BuildKit::AddPanel(panel, Palette::c_Panel, 44.f, c_OutlineWidth);

    // The next card, small, on the left, with the energy count under it.
    RectTransform* nextColumn = BuildKit::AddRect("NextColumn", root, Anchor::c_BottomLeft,
                                                  {c_Margin + c_NextColumnWidth * 0.5f, c_BoardHeight * 0.5f},
                                                  {c_NextColumnWidth, c_BoardHeight});
    BuildKit::AddBoldLabel(
        BuildKit::AddRect("NextLabel", nextColumn, Anchor::c_Top, {0.f, -26.f}, {c_NextColumnWidth, 44.f}),
        Texts::Get("hud.next"), 38.f)
        ->SetMinFontSize(38.f * c_SmallMinFontScale);
    RectTransform* next =
        BuildKit::AddRect("NextCard", nextColumn, Anchor::c_Top, {0.f, -146.f}, {120.f, 156.f});
    BuildKit::AddIcon(next, c_CardActiveSprite);
    CardBoardPreviewUI* preview = next->GetGameObject()->AddComponent<CardBoardPreviewUI>();
    preview->m_Energy = _Context.m_Energy;
    preview->m_Icon = BuildKit::AddIcon(
        BuildKit::AddSpanRect("Icon", next, {.left = 16.f, .bottom = 24.f, .right = 16.f, .top = 22.f}), "");
    AddCostBadge(next, 60.f, preview->m_CostIcon, preview->m_Cost);
    view->m_NextCardUI = preview;

    RectTransform* count = BuildKit::AddRect("EnergyCount", nextColumn, Anchor::c_Bottom,
                                             {0.f, c_GaugeBottom + 25.f}, {c_NextColumnWidth, 78.f});
    BuildKit::AddBackdrop(count, Palette::c_Board, 42.f, c_OutlineWidth);
    BuildKit::AddIcon(BuildKit::AddRect("Bolt", count, Anchor::c_Left, {36.f, 0.f}, {60.f, 60.f}),
                      c_EnergySprite);
    view->m_EnergyCountText = BuildKit::AddBoldLabel(
        BuildKit::AddSpanRect("Count", count, {.left = 62.f, .right = 8.f}), "0", 56.f);

    // The four board cards in a row.
    const float boardLeft = c_Margin + c_NextColumnWidth + 20.f;
    RectTransform* cards = BuildKit::AddSpanRect("Cards", root,
                                                 {.anchorMax = Anchor::c_BottomRight,
                                                  .left = boardLeft,
                                                  .bottom = c_CardsBottom,
                                                  .right = c_Margin,
                                                  .top = -c_CardsTop});
    auto* row = cards->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(16.f);
    row->SetControlChildSize(true, true);
    view->m_CardContainer = cards;

    // The gauge under them: ten cells, then the cap.
    RectTransform* gauge = BuildKit::AddSpanRect("Gauge", root,
                                                 {.anchorMax = Anchor::c_BottomRight,
                                                  .left = boardLeft,
                                                  .bottom = c_GaugeBottom,
                                                  .right = c_Margin + c_CapWidth,
                                                  .top = -(c_GaugeBottom + c_GaugeHeight)});
    auto* cells = gauge->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    cells->SetSpacing(8.f);
    cells->SetControlChildSize(true, true);
    view->m_EnergyContainer = gauge;
    RectTransform* cap = BuildKit::AddSpanRect("Cap", root,
                                               {.anchorMin = Anchor::c_BottomRight,
                                                .anchorMax = Anchor::c_BottomRight,
                                                .left = -(c_Margin + c_CapWidth),
                                                .bottom = c_GaugeBottom,
                                                .right = c_Margin,
                                                .top = -(c_GaugeBottom + c_GaugeHeight)});
    Text* capText = BuildKit::AddBoldLabel(cap, Texts::Format("hud.energy_max", {{"max", 10}}), 42.f,
                                           TextAlign::MIDDLE_RIGHT);
    capText->SetMinFontSize(42.f * c_SmallMinFontScale);
    capText->SetColor(Palette::c_Energy);
    view->m_EnergyMaxCountText = capText;
    BuildKit::WakeView(view);
    return view;
}
} // namespace

void RegisterHudTemplates() {
    TemplateLibrary::Register(HudTemplates::c_CardBoardUI, [] { return BuildCardBoardUI(); });
    TemplateLibrary::Register(HudTemplates::c_EnergyPackUI, [] { return BuildEnergyPackUI(); });
}

void BuildMatchHud(MatchContext& _Context) {
    const HudSettings& settings = GameSettings::Hud();
    GameObject::Create("UIBinding")->AddComponent<UIBinding>();
    EventSystem::Ensure();
    RectTransform* canvas = BuildKit::AddRect("HUD Canvas", nullptr);
    canvas->GetGameObject()->AddComponent<Canvas>();
    BuildTimerView(canvas, settings, _Context);
    _Context.m_Board = BuildCardBoardView(canvas, settings, _Context);
}
