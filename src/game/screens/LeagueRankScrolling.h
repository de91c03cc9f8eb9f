#pragma once
// LeagueRankScrolling: a league's leaderboard, of which only the player is real. The other rows
// show names drawn from a pool and scores between the player's two scores. The list is
// virtualised: a fixed set of rows (enough to cover the view) is recycled as it scrolls, however
// many players the league has. The player's row floats at the centre of the view while the list
// scrolls beneath it; near the ends the list stops and the player's row moves instead.
//
// Two uses: the still board of the league panel (ShowStatic), and the climb or fall after a match
// on the end screen (Init, then Play when the points changed).
//
// Geometry: with I the row height and C the view's height, a scroll position Y puts rank index r
// (rank - 1) at the view's centre when Y = RankToY(r) = C/2 - I/2 - r * I. The content and the
// player row's parent have their origin at the view's vertical centre, y up.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/render/Sprite.h"
#include "game/screens/LeagueRankingUI.h"

class LeagueData;
class PseudoPool;
class RectTransform;

// The leaderboard's designer values (Settings/League.json, "Leaderboard").
struct LeagueRankScrollingTuning {
    // Height of one row, canvas units.
    float m_ItemHeight = 120.f;
    // Ranks covered by the eased last part of a long climb; the climb before it is linear.
    int m_FinalRankDiff = 5;
    // The pool (assets/Pseudos) the other players' names come from.
    std::string m_PseudosPool = "Leaderboard";
};

class LeagueRankScrolling final : public Component {
public:
    // The names of the other rows have 2 to 9 characters (both bounds are exclusive).
    static constexpr int c_MinPseudoLength = 1;
    static constexpr int c_MaxPseudoLength = 10;
    // The player's row grows by this share while the list scrolls.
    static constexpr float c_PlayerGrowth = 0.25f;

    LeagueRankScrollingTuning m_Tuning;
    // The pool named by m_Tuning.m_PseudosPool, handed in by the builder; none leaves the other
    // rows without names.
    const PseudoPool* m_PseudosPool = nullptr;
    // Parent of the player's row; it does not scroll.
    Ref<RectTransform> m_Container;
    // Parent of the recycled rows; its height is the view's.
    Ref<RectTransform> m_Content;
    Template<LeagueRankingUI> m_RankingUITemplate{"LeagueRankingUI"};

    LeagueRankScrolling() { m_NeedsUpdate = false; }

    // Builds the rows and shows the list at _FromRank. Ranks are 1-based; _MaxRank is the number
    // of ranks. Stops a scroll that runs.
    void Init(const std::string& _Pseudo, const Color& _Color, int _FromRank, int _ToRank, int _FromScore,
              int _ToScore, int _MaxRank);
    // Scrolls from the first rank to the second in real time: the player's row grows, the list
    // runs (linearly for the first part of a climb longer than m_FinalRankDiff, then along
    // _Curve), the row shrinks back, and the rank it left is shown again. _OnEnded (may be empty) is called
    // at the end, never if the leaderboard goes first. A new Play or Init stops the one running.
    void Play(float _Duration, const Curve& _Curve, std::function<void()> _OnEnded);
    // The still board: the player at _Rank with _Score, the rows above rising evenly to the
    // league's maximum score at rank 1.
    void ShowStatic(const std::string& _Pseudo, const LeagueData& _League, int _Score, int _Rank);
    void SetPlayerPseudo(const std::string& _Pseudo);

    bool IsPlaying() const { return m_IsPlaying; }
    float RankToY(int _RankIndex) const;
    int YToRank(float _Y) const;
    // The rows in top-to-bottom order, and the player's row; for the screens' tests.
    std::vector<LeagueRankingUI*> GetRows() const;
    LeagueRankingUI* GetPlayerRow() const { return m_RankingUIPlayer.Get(); }
    int GetRowCount() const { return static_cast<int>(m_RankingUIs.size()); }
    // The rank index the player's row shows now.
    int GetPlayerRankIndex() const { return m_PlayerRankIndex; }

private:
    struct Clamped {
        float y;
        float offset;
    };
    Clamped ClampY(float _Y) const;
    void RefreshContent(float _Y, float _Offset);
    void Refresh(float _Y);
    int ScoreAt(int _RankIndex) const;
    void SetPlayerScale(float _Scale);
    void Clear();
    TimedTask Scroll(float _Duration, Curve _Curve, std::function<void()> _OnEnded);

    Color m_Color = Color::white();
    Sprite m_LeagueIcon;
    int m_FromRank = 0;
    int m_ToRank = 0;
    int m_MaxRank = 1;
    int m_FromScore = 0;
    int m_ToScore = 0;
    float m_MinY = 0.f;
    float m_ContentHeight = 0.f;
    std::vector<Ref<LeagueRankingUI>> m_RankingUIs;
    std::vector<Ref<RectTransform>> m_RankingUITrs;
    std::map<int, std::string> m_SavedRankings;
    Ref<LeagueRankingUI> m_RankingUIPlayer;
    Ref<RectTransform> m_RankingUIPlayerTr;
    int m_PlayerRankIndex = 0;
    TaskHandle m_ScrollTask;
    bool m_IsPlaying = false;
    // A finished scroll: the player's row stands for the end rank only.
    bool m_HasLeftFromRank = false;
};
