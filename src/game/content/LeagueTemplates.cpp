#include "game/content/LeagueTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/platform/Texts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/BuildKit.h"
#include "game/content/GameAssets.h"
#include "game/content/GameSettings.h"
#include "game/content/MatchContext.h"
#include "game/content/Palette.h"
#include "game/core/TemplateKinds.h"
#include "game/progression/LeagueManager.h"
#include "game/progression/PlayerManager.h"
#include "game/screens/LeagueRankScrolling.h"
#include "game/screens/LeagueRankingUI.h"
#include "game/screens/PanelUI_League.h"
#include "game/screens/PreparationView.h"

namespace {
constexpr float c_Outline = BuildKit::c_PanelOutline;
// Space between two rows' backgrounds, and between a row and the board's sides.
constexpr float c_RowGap = 12.f;
constexpr float c_RowMargin = 28.f;
// How far the player's gold mark stands out around the row.
constexpr float c_MarkWidth = 12.f;
// The row's background and the veil over it.
constexpr float c_RowRadius = 30.f;
// The rank in a column this wide at the row's left ("#500"), the name after it up to the
// score's column (room for four digits and the icon); the name and the score in one size. A long
// name (16 characters) is drawn smaller, down to its minimum, rather than cut.
constexpr float c_RankColumnWidth = 168.f;
constexpr float c_ScoreColumnWidth = 240.f;
constexpr float c_RowFontSize = 48.f;
constexpr float c_PseudoMinFontSize = 28.f;

// One row: the gold mark of the player's row behind the background, then the rank, the name and
// the score with its icon. The board sizes and places it.
LeagueRankingUI* BuildRankingUI() {
    const float height = LeagueRankScrollingTuning{}.m_ItemHeight;
    RectTransform* root = BuildKit::AddRect("LeagueRankingUI", nullptr);
    root->SetSizeDelta({1000.f, height});
    LeagueRankingUI* row = root->GetGameObject()->AddComponent<LeagueRankingUI>();

    RectTransform* body = BuildKit::AddFillingRect("Body", root, {-2.f * c_RowMargin, -c_RowGap});
    RectTransform* mark =
        BuildKit::AddFillingRect("PlayerMark", body, {2.f * c_MarkWidth, 2.f * c_MarkWidth});
    BuildKit::AddPanel(mark, Palette::c_Gold, 40.f, c_Outline)->SetRaycastTarget(false);
    row->m_PlayerContainer = mark->GetGameObject();
    mark->GetGameObject()->SetActive(false);
    Image* background = BuildKit::AddPanel(body, Color::white(), c_RowRadius, c_Outline);
    background->SetRaycastTarget(false);
    // The league's colour shows through a dark veil, so that white names read on every league.
    BuildKit::AddPanel(BuildKit::AddFillingRect("Veil", body), {0.06f, 0.08f, 0.16f, 0.38f}, c_RowRadius, 0.f)
        ->SetRaycastTarget(false);
    row->m_BackgroundImage = background;

    row->m_RankingText = BuildKit::AddBoldLabel(
        BuildKit::AddSpanRect("Rank", body, {.anchorMax = Anchor::c_TopLeft, .right = -c_RankColumnWidth}),
        "", 50.f, TextAlign::MIDDLE_CENTER);
    row->m_PseudoText = BuildKit::AddBoldLabel(
        BuildKit::AddSpanRect("Pseudo", body,
                              {.left = c_RankColumnWidth + 10.f, .right = c_ScoreColumnWidth}),
        "", c_RowFontSize, TextAlign::MIDDLE_LEFT);
    row->m_PseudoText.Get()->SetMinFontSize(c_PseudoMinFontSize);
    row->m_ScoreText = BuildKit::AddBoldLabel(
        BuildKit::AddSpanRect("Score", body,
                              {.anchorMin = Anchor::c_BottomRight, .left = -260.f, .right = 96.f}),
        "", c_RowFontSize, TextAlign::MIDDLE_RIGHT);
    RectTransform* icon = BuildKit::AddRect("ScoreIcon", body, Anchor::c_Right, {-52.f, 0.f}, {76.f, 76.f});
    Image* image = icon->GetGameObject()->AddComponent<Image>();
    image->SetSprite("icon_league_point");
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    row->m_ScoreIcon = image;
    return row;
}

LeagueRankScrolling* BuildBoard(RectTransform* _Root) {
    LeagueRankScrolling* board = _Root->GetGameObject()->AddComponent<LeagueRankScrolling>();
    board->m_Tuning = GameSettings::League().m_Leaderboard;
    board->m_PseudosPool = GameAssets::FindPseudoPool(board->m_Tuning.m_PseudosPool);
    board->m_RankingUITemplate = Template<LeagueRankingUI>(LeagueTemplates::c_LeagueRankingUI);
    // The rows scroll inside the mask; the player's row floats over it, unclipped, so that it
    // can grow past the list's edges while it climbs.
    RectTransform* viewport = BuildKit::AddFillingRect("Viewport", _Root);
    viewport->GetGameObject()->AddComponent<RectMask>();
    board->m_Content = BuildKit::AddFillingRect("Content", viewport);
    board->m_Container = BuildKit::AddFillingRect("Container", _Root);
    return board;
}
} // namespace

void RegisterLeagueTemplates() {
    TemplateLibrary::Register(LeagueTemplates::c_LeagueRankingUI, [] { return BuildRankingUI(); });
    TemplateLibrary::Register(LeagueTemplates::c_LeagueRankScrolling, [] {
        RectTransform* root = BuildKit::AddRect("LeagueRankScrolling", nullptr);
        root->FillParent();
        return BuildBoard(root);
    });
    TemplateKinds::Declare<LeagueRankingUI>("LeagueRankingUI");
    TemplateKinds::Declare<LeagueRankScrolling>("LeagueRankScrolling");
}

LeagueRankScrolling* BuildLeagueRankScrolling(RectTransform* _Parent) {
    return BuildBoard(BuildKit::AddFillingRect("LeagueRankScrolling", _Parent));
}

void BuildLeagueManager(MatchContext& _Context, PreparationView* _Preparation) {
    LeagueManager* manager = BuildKit::AddObject("LeagueManager", nullptr)->AddComponent<LeagueManager>();
    manager->m_Tuning = GameSettings::League().m_Manager;
    manager->m_LeagueAssets.assign(GameAssets::Leagues().begin(), GameAssets::Leagues().end());
    manager->m_Game = _Context.m_Game;
    manager->m_Currencies = _Context.m_Currencies;
    manager->m_AI = _Context.m_AI;
    manager->m_Popups = _Context.m_Popups;
    _Context.m_Leagues = manager;
    if (!_Preparation) return;
    manager->onLeaguesOff.Subscribe(_Preparation, [_Preparation] {
        _Preparation->LockLeagueButton([] { return Texts::Get("tab.locked"); });
    });
    PanelUI_League* panel = _Preparation->m_LeaguePanel.Get();
    if (!panel) return;
    manager->onStandingShown.Subscribe(panel, [panel](const LeagueStanding& _Standing) {
        panel->Init(PlayerManager::GetPlayerPseudo(), _Standing.m_League, _Standing.m_Points,
                    _Standing.m_Rank);
    });
    if (PlayerManager* player = _Context.m_Player.Get())
        player->onPseudoChanged.Subscribe(
            panel, [panel] { panel->RefreshPseudo(PlayerManager::GetPlayerPseudo()); });
}
