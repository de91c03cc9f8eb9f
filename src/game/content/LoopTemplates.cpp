#include "game/content/LoopTemplates.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/platform/Texts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/BuildKit.h"
#include "game/content/ControlIds.h"
#include "game/content/GameSettings.h"
#include "game/content/LeagueTemplates.h"
#include "game/content/MatchContext.h"
#include "game/content/Palette.h"
#include "game/core/GameManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/screens/BonusFeedbacksView.h"
#include "game/screens/CardRewardUI.h"
#include "game/screens/ChestOpeningView.h"
#include "game/screens/EndView.h"
#include "game/screens/LeagueRankScrolling.h"
#include "game/screens/LoadingCardUI.h"
#include "game/screens/LoadingView.h"

namespace {
// Over the preparation screen, under the popups (which announce unlocks over everything).
constexpr int c_LoopCanvasSortOrder = 20;
constexpr float c_Outline = BuildKit::c_PanelOutline;
// Rounded corners: the panels (the players' and the league's) and the buttons.
constexpr float c_PanelRadius = 48.f;
constexpr float c_ButtonRadius = 44.f;
// How far a label may shrink, of its size, to hold a longer text of another language; a name or
// a short word in a small badge, further.
constexpr float c_MinFontScale = 0.7f;
constexpr float c_SmallMinFontScale = 0.55f;

constexpr Color c_Shade = Palette::c_Board;

constexpr Vec2 c_LoadingCardSize{460.f, 130.f};
constexpr Vec2 c_UserPanelSize{1000.f, 640.f};
constexpr Vec2 c_RewardCardSize{210.f, 290.f};
constexpr Vec2 c_ChestSize{340.f, 300.f};

// The end screen's league area: from this far under the screen's top, the league's name on a
// header this high, then the leaderboard's rows and a margin.
constexpr float c_RankTop = 500.f;
constexpr float c_RankHeaderHeight = 124.f;
constexpr float c_RankBottomMargin = 16.f;
constexpr float c_RankSideMargin = 24.f;
// The league's name on a line this high, centred on the header like the icon and the points.
constexpr float c_RankNameHeight = 90.f;
constexpr int c_EndBoardRows = 5;
// Narrow enough that the player's row, grown while the board scrolls, stays on the screen.
constexpr float c_RankWidth = 900.f;

// The reward cards' places: a row of three under the opened chest, and a second row of two for
// the larger chests.
constexpr Vec2 c_CardSlotPlaces[]{{-230.f, -60.f}, {0.f, -60.f},     {230.f, -60.f}, {-115.f, -390.f},
                                  {115.f, -390.f}, {-345.f, -390.f}, {345.f, -390.f}};

Button* AddTextButton(RectTransform* _Rect, const std::string& _Word, const Color& _Color, float _FontSize,
                      Text** _Label = nullptr) {
    BuildKit::AddBackdrop(
        BuildKit::AddRect("Shadow", _Rect, Anchor::c_Centre, {0.f, -12.f}, _Rect->GetSizeDelta()),
        Palette::c_Shadow, c_ButtonRadius, 0.f);
    BuildKit::AddPanel(_Rect, _Color, c_ButtonRadius, c_Outline);
    Button* button = _Rect->GetGameObject()->AddComponent<Button>();
    Text* label = BuildKit::AddBoldLabel(BuildKit::AddFillingRect("Label", _Rect), _Word, _FontSize);
    // A longer word in another language shrinks a little rather than leave the button.
    label->SetMinFontSize(_FontSize * c_MinFontScale);
    if (_Label) *_Label = label;
    return button;
}

// A shard bar: the dark track, the fill from the left this far inside it, the count over both.
constexpr float c_ShardBarRadius = 14.f;
constexpr float c_ShardBarInset = 4.f;

void AddShardBar(RectTransform* _Rect, Ref<Image>& _Fill, Ref<Text>& _Count, float _FontSize) {
    BuildKit::AddBackdrop(_Rect, Palette::c_Outline, c_ShardBarRadius, 0.f);
    Image* fill = BuildKit::AddBackdrop(
        BuildKit::AddFillingRect("Fill", _Rect, {-2.f * c_ShardBarInset, -2.f * c_ShardBarInset}),
        Palette::c_Shard, c_ShardBarRadius - c_ShardBarInset, 0.f);
    fill->SetType(ImageType::FILLED);
    fill->SetFillMethod(FillMethod::HORIZONTAL);
    fill->SetFillOrigin(FillOrigin::LEFT);
    fill->SetFillAmount(0.f);
    _Fill = fill;
    _Count = BuildKit::AddBoldLabel(BuildKit::AddFillingRect("Count", _Rect), "0/2", _FontSize);
}

LoadingCardUI* BuildLoadingCardUI() {
    RectTransform* root = BuildKit::AddRect("LoadingCardUI", nullptr);
    root->SetSizeDelta(c_LoadingCardSize);
    LoadingCardUI* row = root->GetGameObject()->AddComponent<LoadingCardUI>();
    BuildKit::AddBackdrop(root, Palette::c_Slot, 26.f, c_Outline);
    RectTransform* art = BuildKit::AddRect("Art", root, Anchor::c_Left, {70.f, 0.f}, {104.f, 104.f});
    BuildKit::AddBackdrop(art, Palette::c_Board, 20.f, 0.f);
    row->m_Icon = BuildKit::AddIcon(BuildKit::AddFillingRect("Icon", art, {-12.f, -12.f}), "");
    Text* name = BuildKit::AddBoldLabel(BuildKit::AddSpanRect("Name", root, {.left = 136.f, .right = 100.f}),
                                        "", 34.f, TextAlign::MIDDLE_LEFT);
    // A card's name is a long word in some languages ("Dreifachschuss").
    name->SetMinFontSize(34.f * c_SmallMinFontScale);
    row->m_NameText = name;
    RectTransform* level = BuildKit::AddRect("Level", root, Anchor::c_Right, {-54.f, 0.f}, {80.f, 64.f});
    BuildKit::AddBackdrop(level, Palette::c_Gold, 32.f, c_Outline);
    row->m_LevelText = BuildKit::AddBoldLabel(level, "1", 40.f);
    return row;
}

CardRewardUI* BuildCardRewardUI() {
    RectTransform* root = BuildKit::AddRect("CardRewardUI", nullptr);
    root->SetSizeDelta(c_RewardCardSize);
    CardRewardUI* card = root->GetGameObject()->AddComponent<CardRewardUI>();
    card->m_ShardFillColor = Palette::c_Shard;
    card->m_ShardCompleteColor = Palette::c_Energy;
    Image* frame = root->GetGameObject()->AddComponent<Image>();
    frame->SetSprite("card_frame");
    frame->SetColor(Palette::c_Gold);
    frame->SetRaycastTarget(false);
    RectTransform* icon = BuildKit::AddRect("Icon", root);
    icon->SetAnchors({0.14f, 0.36f}, {0.86f, 0.88f});
    icon->SetSizeDelta({0.f, 0.f});
    card->m_Icon = BuildKit::AddIcon(icon, "");
    RectTransform* name = BuildKit::AddRect("Name", root);
    name->SetAnchors({0.04f, 0.2f}, {0.96f, 0.34f});
    name->SetSizeDelta({0.f, 0.f});
    Text* nameText = BuildKit::AddBoldLabel(name, "", 28.f);
    nameText->SetMinFontSize(28.f * c_SmallMinFontScale);
    card->m_NameText = nameText;
    RectTransform* shards = BuildKit::AddRect("Shards", root);
    shards->SetAnchors({0.1f, 0.04f}, {0.9f, 0.17f});
    shards->SetSizeDelta({0.f, 0.f});
    AddShardBar(shards, card->m_ShardFill, card->m_ShardText, 24.f);
    // The shards it got, on a badge over the top corner.
    RectTransform* amount =
        BuildKit::AddRect("Amount", root, Anchor::c_TopRight, {-20.f, -10.f}, {112.f, 72.f});
    BuildKit::AddBackdrop(amount, Palette::c_Shard, 36.f, c_Outline);
    card->m_AmountText = BuildKit::AddBoldLabel(amount, "x0", 40.f);
    return card;
}

// A player's panel on the match-making screen, inside a rim of its side's colour this wide.
constexpr float c_RimWidth = 10.f;
constexpr float c_RimRadius = 58.f;
constexpr float c_UserPseudoMinFontSize = 36.f;

void BuildUserPanel(Transform* _Root, LoadingView::UserContainer& _User, Vec2 _Position, const Color& _Accent,
                    const LoadingSlideTuning& _Slide, const std::string& _WaitingText) {
    // The side's colour as a rim around the panel, and its shadow, outside the panel's clipping.
    const Vec2 rimSize = c_UserPanelSize + Vec2{2.f * c_RimWidth, 2.f * c_RimWidth};
    BuildKit::AddBackdrop(
        BuildKit::AddRect("Shadow", _Root, Anchor::c_Centre, _Position + Vec2{10.f, -16.f}, rimSize),
        Palette::c_Shadow, c_RimRadius, 0.f);
    BuildKit::AddBackdrop(BuildKit::AddRect("Rim", _Root, Anchor::c_Centre, _Position, rimSize), _Accent,
                          c_RimRadius, c_Outline);
    RectTransform* frame =
        BuildKit::AddRect("UserPanel", _Root, Anchor::c_Centre, _Position, c_UserPanelSize);
    BuildKit::AddBackdrop(frame, Palette::c_Panel, c_PanelRadius, c_Outline);
    // The details slide in inside the frame, which clips them.
    frame->GetGameObject()->AddComponent<RectMask>();

    RectTransform* waiting = BuildKit::AddFillingRect("Waiting", frame);
    _User.m_WaitingContainer = waiting->GetGameObject();
    BuildKit::AddIcon(BuildKit::AddRect("Icon", waiting, Anchor::c_Centre, {0.f, 70.f}, {170.f, 170.f}),
                      "icon_search");
    Text* waitingText = BuildKit::AddBoldLabel(
        BuildKit::AddRect("Text", waiting, Anchor::c_Centre, {0.f, -90.f}, {900.f, 80.f}), _WaitingText,
        48.f);
    waitingText->SetColor(Palette::c_Muted);
    waitingText->SetMinFontSize(48.f * c_MinFontScale);

    RectTransform* content = BuildKit::AddFillingRect("Content", frame);
    _User.m_Container = content;
    content->SetAnchoredPosition({_Slide.m_XPosRange.x, 0.f});
    RectTransform* info = BuildKit::AddFillingRect("Info", content);
    _User.m_InfoContainer = info->GetGameObject();
    _User.m_PseudoText = BuildKit::AddBoldLabel(
        BuildKit::AddSpanRect(
            "Pseudo", info,
            {.anchorMin = Anchor::c_TopLeft, .left = 44.f, .bottom = -140.f, .right = 260.f, .top = 30.f}),
        "", 60.f, TextAlign::MIDDLE_LEFT);
    // A long name (16 characters) is drawn smaller rather than cut, clear of the level badge.
    _User.m_PseudoText.Get()->SetMinFontSize(c_UserPseudoMinFontSize);
    RectTransform* level =
        BuildKit::AddRect("Level", info, Anchor::c_TopRight, {-130.f, -84.f}, {190.f, 96.f});
    BuildKit::AddBackdrop(level, _Accent, 48.f, c_Outline);
    BuildKit::AddBoldLabel(BuildKit::AddRect("Caption", level, Anchor::c_Left, {52.f, 0.f}, {90.f, 60.f}),
                           Texts::Get("loading.level"), 34.f)
        ->SetMinFontSize(34.f * c_SmallMinFontScale);
    _User.m_LevelText = BuildKit::AddBoldLabel(
        BuildKit::AddRect("Value", level, Anchor::c_Right, {-50.f, 0.f}, {90.f, 80.f}), "1", 56.f);

    RectTransform* rows =
        BuildKit::AddSpanRect("Cards", info, {.left = 30.f, .bottom = 28.f, .right = 30.f, .top = 160.f});
    auto* grid = rows->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize(c_LoadingCardSize);
    grid->SetSpacing({20.f, 18.f});
    grid->SetConstraint(GridLayoutGroup::Constraint::FIXED_COLUMN_COUNT, 2);
    grid->SetChildAlignment(TextAlign::UPPER_CENTER);
    _User.m_CardContainer = rows;
    info->GetGameObject()->SetActive(false);
}

// The match-making screen: the search line over the top, the opponent's panel over the
// player's, VS halfway between them.
constexpr float c_SearchWidth = 1040.f;
constexpr Vec2 c_EnemyPanelPosition{0.f, 290.f};
constexpr Vec2 c_PlayerPanelPosition{0.f, -440.f};

void BuildLoadingView(Transform* _Canvas, const LoopSettings& _Settings, const MatchContext& _Context) {
    LoadingView* view = BuildKit::AddView<LoadingView>("LoadingView", _Canvas, _Settings.m_LoadingViewFades);
    view->m_Tuning = _Settings.m_LoadingView;
    view->m_Game = _Context.m_Game;
    if (GameManager* game = _Context.m_Game.Get())
        game->onMatchMaking.Subscribe(view, &LoadingView::OnMatchMaking);
    view->m_LoadingCardUITemplate = Template<LoadingCardUI>(LoopTemplates::c_LoadingCardUI);
    Transform* root = view->GetTransform();
    // The screen covers what is behind it and keeps presses from reaching it.
    BuildKit::AddPanel(BuildKit::AddFillingRect("Background", root), Palette::c_Board);

    RectTransform* header =
        BuildKit::AddRect("Header", root, Anchor::c_Top, {0.f, -170.f}, {c_SearchWidth, 260.f});
    view->m_HeaderContainer = header->GetGameObject();
    BuildKit::AddIcon(BuildKit::AddRect("Icon", header, Anchor::c_Top, {0.f, -64.f}, {120.f, 120.f}),
                      "icon_search");
    BuildKit::AddBoldLabel(
        BuildKit::AddRect("Text", header, Anchor::c_Bottom, {0.f, 60.f}, {c_SearchWidth, 100.f}),
        Texts::Get("loading.searching"), 58.f)
        ->SetMinFontSize(58.f * c_SmallMinFontScale);

    // The opponent at the top, the player at the bottom, as on the board.
    BuildUserPanel(root, view->m_EnemyContainer, c_EnemyPanelPosition, Palette::c_Enemy,
                   view->m_Tuning.m_EnemySlide, Texts::Get("loading.enemy_waiting"));
    BuildUserPanel(root, view->m_PlayerContainer, c_PlayerPanelPosition, Palette::c_Player,
                   view->m_Tuning.m_PlayerSlide, Texts::Get("loading.player_waiting"));
    RectTransform* versus =
        BuildKit::AddRect("Versus", root, Anchor::c_Centre,
                          (c_EnemyPanelPosition + c_PlayerPanelPosition) / 2.f, {170.f, 120.f});
    BuildKit::AddBackdrop(versus, Palette::c_Gold, 60.f, c_Outline);
    BuildKit::AddBoldLabel(versus, Texts::Get("loading.versus"), 64.f)
        ->SetMinFontSize(64.f * c_SmallMinFontScale);
    BuildKit::WakeView(view);
}

// The note of a match left before its end: between the leaderboard and Continue.
constexpr Vec2 c_AbandonedNotePosition{0.f, 430.f};
constexpr Vec2 c_AbandonedNoteSize{1000.f, 80.f};
constexpr float c_AbandonedNoteFontSize = 46.f;

EndView* BuildEndView(Transform* _Canvas, const LoopSettings& _Settings, const MatchContext& _Context) {
    EndView* view = BuildKit::AddView<EndView>("EndView", _Canvas, _Settings.m_EndViewFades);
    view->m_Tuning = _Settings.m_EndView;
    view->m_Game = _Context.m_Game;
    view->m_Currencies = _Context.m_Currencies;
    view->m_Leagues = _Context.m_Leagues;
    view->m_RewardTemplate = Template<CurrencyLine>("CurrencyLine");
    Transform* root = view->GetTransform();
    BuildKit::AddPanel(BuildKit::AddFillingRect("Shade", root), c_Shade);

    const auto banner = [root](const char* _Name, const char* _Sprite, const std::string& _Word) {
        RectTransform* rect = BuildKit::AddRect(_Name, root, Anchor::c_Top, {0.f, -230.f}, {840.f, 231.f});
        BuildKit::AddIcon(rect, _Sprite)->SetPreserveAspect(false);
        BuildKit::AddBoldLabel(BuildKit::AddRect("Word", rect, Anchor::c_Centre, {0.f, 20.f}, {640.f, 140.f}),
                               _Word, 100.f)
            ->SetMinFontSize(100.f * c_SmallMinFontScale);
        return rect->GetGameObject();
    };
    view->m_WinContainer = banner("Win", "banner_victory", Texts::Get("end.victory"));
    view->m_FailContainer = banner("Fail", "banner_defeat", Texts::Get("end.defeat"));
    RectTransform* note =
        BuildKit::AddRect("Abandoned", root, Anchor::c_Bottom, c_AbandonedNotePosition, c_AbandonedNoteSize);
    BuildKit::AddBoldLabel(note, Texts::Get("end.abandoned"), c_AbandonedNoteFontSize)
        ->SetMinFontSize(c_AbandonedNoteFontSize * c_MinFontScale);
    note->GetGameObject()->SetActive(false);
    view->m_AbandonedNote = note->GetGameObject();

    RectTransform* rewards =
        BuildKit::AddRect("Rewards", root, Anchor::c_Top, {0.f, -430.f}, {1000.f, 130.f});
    auto* row = rewards->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(40.f);
    row->SetChildAlignment(TextAlign::MIDDLE_CENTER);
    view->m_RewardContainer = rewards;

    // The league's name (clear of the points beside it up to "Platinum League") over its
    // leaderboard. The board holds an odd number of whole rows, so that at rest (the player's
    // row in the middle, or the list at either end) no row is cut.
    const float boardHeight =
        static_cast<float>(c_EndBoardRows) * GameSettings::League().m_Leaderboard.m_ItemHeight;
    const float rankHeight = c_RankHeaderHeight + boardHeight + c_RankBottomMargin;
    RectTransform* rank = BuildKit::AddRect("Rank", root, Anchor::c_Top, {0.f, -c_RankTop - rankHeight / 2.f},
                                            {c_RankWidth, rankHeight});
    BuildKit::AddBackdrop(rank, Palette::c_Panel, c_PanelRadius, c_Outline);
    view->m_RankContainer = rank;
    const float headerY = -c_RankHeaderHeight / 2.f;
    view->m_LeagueIcon = BuildKit::AddIcon(
        BuildKit::AddRect("Icon", rank, Anchor::c_TopLeft, {100.f, headerY}, {116.f, 116.f}), "");
    Text* leagueName =
        BuildKit::AddBoldLabel(BuildKit::AddSpanRect("Name", rank,
                                                     {.anchorMin = Anchor::c_TopLeft,
                                                      .left = 180.f,
                                                      .bottom = headerY - c_RankNameHeight / 2.f,
                                                      .right = 290.f,
                                                      .top = -headerY - c_RankNameHeight / 2.f}),
                               "", 42.f, TextAlign::MIDDLE_LEFT);
    leagueName->SetMinFontSize(42.f * c_SmallMinFontScale);
    view->m_LeagueName = leagueName;
    CurrencyLine* points = Instantiate(view->m_RewardTemplate, rank);
    if (points) {
        auto* pointsRect = static_cast<RectTransform*>(points->GetTransform());
        pointsRect->SetAnchors(Anchor::c_TopRight, Anchor::c_TopRight);
        pointsRect->SetAnchoredPosition({-130.f, headerY});
        pointsRect->SetLocalScale({0.8f, 0.8f, 0.8f});
        view->m_LeaguePoints = points;
    }
    RectTransform* board = BuildKit::AddSpanRect("Leaderboard", rank,
                                                 {.left = c_RankSideMargin,
                                                  .bottom = c_RankBottomMargin,
                                                  .right = c_RankSideMargin,
                                                  .top = c_RankHeaderHeight});
    view->m_RankScrollingContainer = board;
    view->m_RankScolling =
        Instantiate(Template<LeagueRankScrolling>(LeagueTemplates::c_LeagueRankScrolling), board);

    RectTransform* next = BuildKit::AddRect("Continue", root, Anchor::c_Bottom, {0.f, 250.f}, {560.f, 170.f});
    Text* label = nullptr;
    AddTextButton(next, Texts::Get("end.continue"), Palette::c_Player, 76.f, &label)
        ->onClick.Subscribe(view, &EndView::OnContinueButton);
    next->GetGameObject()->GetComponent<Button>()->SetAutomationId(ControlIds::c_Continue);
    view->m_ContinueContainer = next->GetGameObject();
    view->m_ContinueText = label;
    BuildKit::WakeView(view);
    return view;
}

BonusFeedbacksView* BuildBonusFeedbacksView(Transform* _Canvas, const LoopSettings& _Settings) {
    BonusFeedbacksView* view = BuildKit::AddView<BonusFeedbacksView>("BonusFeedbacksView", _Canvas,
                                                                     _Settings.m_BonusFeedbacksViewFades);
    view->m_Tuning = _Settings.m_BonusFeedbacks;
    view->m_BonusContainerTr = BuildKit::AddFillingRect("Bonus", view->GetTransform());
    BuildKit::WakeView(view);
    return view;
}

// Open, and Collect in its place once the cards have flown.
constexpr Vec2 c_ChestButtonPosition{0.f, 190.f};
constexpr Vec2 c_ChestButtonSize{460.f, 150.f};
constexpr float c_ChestButtonFontSize = 72.f;

ChestOpeningView* BuildChestOpeningView(Transform* _Canvas, const LoopSettings& _Settings,
                                        const MatchContext& _Context) {
    ChestOpeningView* view =
        BuildKit::AddView<ChestOpeningView>("ChestOpeningView", _Canvas, _Settings.m_ChestOpeningViewFades);
    view->m_Game = _Context.m_Game;
    const ChestOpeningTuning& tuning = _Settings.m_ChestOpening;
    view->m_Tuning = tuning;
    view->m_CardRewardUITemplate = Template<CardRewardUI>(LoopTemplates::c_CardRewardUI);
    Transform* root = view->GetTransform();

    // Clear until the chest opens, and never in the way of a press.
    view->m_DarkFilter =
        BuildKit::AddBackdrop(BuildKit::AddFillingRect("DarkFilter", root), Palette::c_Outline, 0.f, 0.f);

    for (int i = 0; i < tuning.m_CardSlotCount; ++i) {
        const int place = std::min(i, static_cast<int>(std::size(c_CardSlotPlaces)) - 1);
        view->m_CardSlots.push_back(BuildKit::AddRect("CardSlot" + std::to_string(i), root, Anchor::c_Centre,
                                                      c_CardSlotPlaces[place], c_RewardCardSize));
    }

    RectTransform* chest =
        BuildKit::AddRect("Chest", root, Anchor::c_Centre, tuning.m_ChestFromPos, c_ChestSize);
    view->m_ChestContainer = chest;
    BuildKit::AddIcon(BuildKit::AddRect("Glow", chest, Anchor::c_Centre, {0.f, 20.f}, {520.f, 520.f}),
                      "chest_glow");
    BuildKit::AddIcon(BuildKit::AddRect("Base", chest, Anchor::c_Centre, {0.f, -50.f}, {320.f, 200.f}),
                      "chest_base");
    RectTransform* lid = BuildKit::AddRect("Lid", chest, Anchor::c_Centre, {0.f, tuning.m_ChestTopYRange.x},
                                           {c_ChestSize.x, 150.f});
    BuildKit::AddIcon(lid, "chest_lid");
    view->m_ChestTopPart = lid;

    RectTransform* open =
        BuildKit::AddRect("Open", root, Anchor::c_Bottom, c_ChestButtonPosition, c_ChestButtonSize);
    AddTextButton(open, Texts::Get("chest.open"), Palette::c_Gold, c_ChestButtonFontSize)
        ->onClick.Subscribe(view, &ChestOpeningView::OnOpenChestButton);
    open->GetGameObject()->GetComponent<Button>()->SetAutomationId(ControlIds::c_Open);
    view->m_OpenContainer = open->GetGameObject();
    RectTransform* collect =
        BuildKit::AddRect("Collect", root, Anchor::c_Bottom, c_ChestButtonPosition, c_ChestButtonSize);
    AddTextButton(collect, Texts::Get("chest.collect"), Palette::c_Energy, c_ChestButtonFontSize)
        ->onClick.Subscribe(view, &ChestOpeningView::OnCollectButton);
    collect->GetGameObject()->GetComponent<Button>()->SetAutomationId(ControlIds::c_Collect);
    view->m_CollectContainer = collect->GetGameObject();
    BuildKit::WakeView(view);
    return view;
}
} // namespace

void RegisterLoopTemplates() {
    TemplateLibrary::Register(LoopTemplates::c_LoadingCardUI, [] { return BuildLoadingCardUI(); });
    TemplateLibrary::Register(LoopTemplates::c_CardRewardUI, [] { return BuildCardRewardUI(); });
}

void BuildLoopScreens(const MatchContext& _Context) {
    const LoopSettings& settings = GameSettings::Loop();
    // Presses come through the scene's event system, which the match HUD makes.
    RectTransform* canvas = BuildKit::AddRect("Loop Canvas", nullptr);
    canvas->GetGameObject()->AddComponent<Canvas>()->SetSortOrder(c_LoopCanvasSortOrder);
    // Drawn in this order: the end screen under the chest, the flights over everything.
    BuildLoadingView(canvas, settings, _Context);
    EndView* end = BuildEndView(canvas, settings, _Context);
    ChestOpeningView* chest = BuildChestOpeningView(canvas, settings, _Context);
    BonusFeedbacksView* bonus = BuildBonusFeedbacksView(canvas, settings);
    if (CurrencyManager* currencies = _Context.m_Currencies.Get())
        currencies->onEarnAnim.Subscribe(bonus, &BonusFeedbacksView::OnEarnAnim);

    // The match end shows the chest, then fills in the end screen under it. Each starts its fades
    // (and the leaderboard its scroll), and their tasks take their places in the frame's list in
    // that order; the chest's opening waits on its own steps, so in another order it would reach
    // Collect a few frames sooner and the recorded runs would no longer play the same.
    if (GameManager* game = _Context.m_Game.Get()) {
        game->onMatchEnded.Subscribe(chest, &ChestOpeningView::OnMatchEnded);
        game->onMatchEnded.Subscribe(end, &EndView::OnMatchEnded);
    }
}
