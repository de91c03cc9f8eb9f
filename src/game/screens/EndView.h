#pragma once
// EndView: the end-of-match screen: the win or the fail panel, the rewards as icon-and-number
// lines in the order they were registered (XP, then league points gained or lost), the league's
// leaderboard when leagues are on, and, after a loss, Continue back to the preparation screen.
// After a win the chest's Collect is the way back. It fills and shows itself when the match ends.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/math/Curve.h"
#include "engine/ui/RectTransform.h"
#include "game/core/View.h"
#include "game/progression/CurrencyLine.h"
#include "game/progression/GameCurrencyType.h"

class CurrencyManager;
class GameManager;
class Image;
class LeagueData;
class LeagueManager;
class LeagueRankScrolling;
class Text;
struct MatchOutcome;

// The leaderboard's animation on this screen: seconds of real time (above 0) and its ease.
struct EndViewTuning {
    float m_RankScrollingDuration = 3.f;
    Curve m_RankScrollingCurve = Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);
};

class EndView final : public View<EndView> {
public:
    EndViewTuning m_Tuning;
    // Handed in by the scene's builder, all required: Continue's way back, the rewards' icons, the
    // leaderboard's ranks. The builder subscribes OnMatchEnded to the match end.
    Ref<GameManager> m_Game;
    Ref<CurrencyManager> m_Currencies;
    Ref<LeagueManager> m_Leagues;
    Ref<GameObject> m_WinContainer;
    Ref<GameObject> m_FailContainer;
    Ref<GameObject> m_ContinueContainer;
    // The line under the fail panel saying the match was left before its end and counted as
    // lost; shown for such a match only.
    Ref<GameObject> m_AbandonedNote;
    Ref<Text> m_ContinueText;
    Ref<RectTransform> m_RewardContainer;
    Template<CurrencyLine> m_RewardTemplate{"CurrencyLine"};
    // The league's area: its icon, name and the player's points over the leaderboard, which the
    // league manager fills at the end of a match.
    Ref<RectTransform> m_RankContainer;
    Ref<Image> m_LeagueIcon;
    Ref<Text> m_LeagueName;
    Ref<CurrencyLine> m_LeaguePoints;
    // The leaderboard, made from its template under m_RankScrollingContainer.
    Ref<RectTransform> m_RankScrollingContainer;
    Ref<LeagueRankScrolling> m_RankScolling;

    EndView() { m_NeedsUpdate = false; }

    // The win panel exactly when won; the fail panel and Continue exactly when not; the note of
    // a match left before its end exactly when _Abandoned.
    void Init(bool _IsWon, bool _Abandoned = false);
    // One more line: the currency's icon and the signed amount ("-15" for league points lost).
    void RegisterReward(GameCurrencyType _Type, int _Amount);
    void EnableRankContainer(bool _Enable);
    bool IsRankContainerEnabled() const;
    // The league played in over its leaderboard, from _FromRank to _ToRank (1-based) with the
    // scores between _FromScore and _ToScore, played when _Play (still otherwise: the player at
    // _FromRank). The area's points are the player's after the match: _ToScore when played,
    // _FromScore when still (a still board's _ToScore is the league's maximum).
    void PlayRankScrolling(const std::string& _Pseudo, const LeagueData& _LeagueData, int _FromScore,
                           int _ToScore, int _FromRank, int _ToRank, bool _Play);
    void OnContinueButton();
    // The match end (GameManager::onMatchEnded): the panel of the result, the rewards' lines, the
    // league's area and its leaderboard, and the screen shown.
    void OnMatchEnded(const MatchOutcome& _Outcome);

protected:
    void Awake() override;
};
