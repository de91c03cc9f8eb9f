#pragma once
// LeagueRankingUI: one row of the league leaderboard: a background in the league's colour, the
// rank ("#12"), the name, and the score with the league-point icon. The player's own row carries
// a mark that sets it apart.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

class GameObject;
class Image;
class Text;

class LeagueRankingUI final : public Component {
public:
    Ref<Image> m_BackgroundImage;
    Ref<GameObject> m_PlayerContainer;
    Ref<Text> m_PseudoText;
    Ref<Text> m_RankingText;
    Ref<Text> m_ScoreText;
    Ref<Image> m_ScoreIcon;

    LeagueRankingUI() { m_NeedsUpdate = false; }

    // _Pseudo is plain text: a name the player typed is shown as typed, never as markup. (A name
    // wider than its column is drawn smaller, to fit it: the row's template sets its label's
    // minimum size.)
    void Init(const std::string& _Pseudo, const Color& _Color);
    void SetPlayer(bool _IsPlayer);
    void SetRanking(int _Ranking);
    void SetScore(int _Score, const Sprite& _ScoreIcon);

    std::string GetPseudo() const;
    std::string GetRankingText() const;
    std::string GetScoreText() const;
    bool IsPlayer() const;
};
