#pragma once
// LeagueTemplates: the league leaderboard, built from code at the 1080 x 1920 reference: its row
// (LeagueRankingUI) and the whole board (LeagueRankScrolling: the masked list and the player's
// floating row), and the league manager of the game scene.
class LeagueRankScrolling;
class RectTransform;

struct LeagueTemplates final {
    static constexpr const char* c_LeagueRankingUI = "LeagueRankingUI";
    // A board that fills the rect it is made under: Instantiate it there, then Show or ShowStatic.
    static constexpr const char* c_LeagueRankScrolling = "LeagueRankScrolling";
};

void RegisterLeagueTemplates();
// A leaderboard filling _Parent, with the designer values of Settings/League.json.
LeagueRankScrolling* BuildLeagueRankScrolling(RectTransform* _Parent);
// After the preparation screen: the manager, whose switch locks the screen's LEAGUE tab and whose
// standing fills its league panel.
class PreparationView;
struct MatchContext;
void BuildLeagueManager(MatchContext& _Context, PreparationView* _Preparation);
