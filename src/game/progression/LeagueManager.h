#pragma once
// LeagueManager: the player's league and standing. The leagues are ranked by m_Order; league
// points place the player on the league's leaderboard through the ranking curve, and rank 1
// promotes the player to the next league when the game scene loads after it: as the game starts,
// with the other popups of the scene's start, which the tutorial waits for. The league also
// sets a match's XP. A remote switch ("Leaderboard") can turn the league feature off.
//
// The match end reads GetCurrentLeague (win XP and league points), GetFailXPPointReward and
// IsSystemEnabled; the end screen asks GetEndRankScrolling for its leaderboard with the points
// before and after the match.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Curve.h"
#include "game/core/SingletonMB.h"

class AIManager;
class CurrencyManager;
class GameManager;
class LeagueData;
class PopupManager;

// The leagues' designer values (Settings/League.json, "LeagueManager").
struct LeagueManagerTuning {
    // Share of the league's win XP given for a lost match.
    float m_FailXPPercent = 0.25f;
    // League points as a share of the league's maximum score (0..1) to a place on the
    // leaderboard (0 = last, 1 = first): slow at first, steep near the top.
    Curve m_RankingCurve = Curve({{0.f, 0.f, 0.f, 0.5f}, {0.6f, 0.42f, 1.1f, 1.1f}, {1.f, 1.f, 1.8f, 0.f}});
};

// What the end screen's leaderboard shows after a match: ranks 1-based, scores in league points.
// With unchanged points it is the still board of the league panel (to rank 1 and the league's
// maximum score, not played).
struct EndRankScrolling {
    std::string m_Pseudo;
    const LeagueData* m_League = nullptr;
    int m_FromScore = 0;
    int m_ToScore = 0;
    int m_FromRank = 1;
    int m_ToRank = 1;
    bool m_Play = false;
};

// The player's place in the current league, as the league panel shows it.
struct LeagueStanding {
    const LeagueData* m_League = nullptr; // none when no league could be loaded
    int m_Points = 0;
    int m_Rank = 1;
    // The fewest points that reach rank 1, where the next league begins.
    int m_PromotionPoints = 0;
    // The league rank 1 promotes to; none in the last league.
    const LeagueData* m_NextLeague = nullptr;
};

class LeagueManager final : public SingletonMB<LeagueManager> {
public:
    static inline const std::string c_RemoteKey = "Leaderboard";

    LeagueManagerTuning m_Tuning;
    // Handed in by the scene's builder, all required: the game's start, when a promotion is looked
    // for; the league points; what a promotion resets and announces.
    Ref<GameManager> m_Game;
    Ref<CurrencyManager> m_Currencies;
    Ref<AIManager> m_AI;
    Ref<PopupManager> m_Popups;
    // Every league of the run, handed in by the builder, ranked as the manager wakes.
    std::vector<const LeagueData*> m_LeagueAssets;

    // Raised as the manager wakes when the remote switch turns leagues off (the LEAGUE tab locks,
    // and the home screen says leagues are coming).
    Event<> onLeaguesOff;
    // Raised on the scene's first frame, after the promotion test: the standing to show.
    Event<const LeagueStanding&> onStandingShown;

    // None only when no league could be loaded (--validate-assets names that).
    const LeagueData* GetCurrentLeague() const { return m_CurrentLeague; }
    int GetCurrentLeagueIndex() const { return m_CurrentLeagueIndex; }
    const std::vector<const LeagueData*>& GetLeagues() const { return m_Leagues; }
    // Rank 1 .. the league's player count of a league-point score (1 without a league).
    int GetRankFromScore(int _Score) const;
    // The fewest league points whose rank is 1 (the league's maximum score when no score up to
    // it reaches rank 1; 0 without a league).
    int GetPromotionScore() const;
    // XP for a lost match: the share m_FailXPPercent of the league's win XP, rounded, ties to even.
    int GetFailXPPointReward() const;
    // The remote value "Leaderboard": off exactly when it reads as a whole number other than 1;
    // on when the service is not ready, the key is absent or the value is no number.
    static bool IsSystemEnabled();
    // The end screen's leaderboard for the league points before and after the match.
    EndRankScrolling GetEndRankScrolling(int _FromScore, int _ToScore) const;

    // The leagues to rank the player in (the game's are loaded on creation), sorted by m_Order;
    // the saved league index is read again against them.
    void SetLeagues(std::vector<const LeagueData*> _Leagues);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The switch; a value that is no number is a warning when _Report.
    static bool ReadSwitch(bool _Report);
    void ReadCurrentLeague();
    void CheckPromotion();
    int GetLeaguePoints() const;

    std::vector<const LeagueData*> m_Leagues;
    int m_CurrentLeagueIndex = 0;
    const LeagueData* m_CurrentLeague = nullptr;
    bool m_IsSubscribed = false;
};
