/*
 * Turns a match outcome into the end screen, with OnMatchEnded driving the other steps. Rewards
 * become lines added under one container, the result switches panels on or off, and a league
 * outcome goes on to fill the league's area and its leaderboard. The rank and score range comes
 * from the league manager; this view passes it on and starts the scroll.
 */
#include "game/screens/EndView.h"

#include "engine/platform/Texts.h"
#include "engine/ui/Image.h"
#include "engine/ui/TableText.h"
#include "engine/ui/Text.h"
#include "game/cards/LeagueData.h"
#include "game/core/GameManager.h"
#include "game/core/HandedIn.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/LeagueManager.h"
#include "game/screens/LeagueRankScrolling.h"

void EndView::Awake() {
    View::Awake();
    HandedIn::Check(*this, m_Game, m_Currencies, m_Leagues);
}

void EndView::OnMatchEnded(const MatchOutcome& _Outcome) {
    if (_Outcome.m_XP > 0) RegisterReward(GameCurrencyType::XP, _Outcome.m_XP);
    Init(_Outcome.m_HasPlayerWon, _Outcome.m_Reason == MatchEndReason::ABANDONED);
    // The screen and the rank area are switched on before PlayRankScrolling, because a hidden
    // leaderboard starts no scroll.
    Show();
    EnableRankContainer(_Outcome.m_League != nullptr);
    if (!_Outcome.m_League) return;
    // Tested against zero, not for a gain: a loss of 15 gets its line too, while XP needs to be
    // above 0.
    if (_Outcome.m_LeaguePoints != 0) RegisterReward(GameCurrencyType::LeaguePoint, _Outcome.m_LeaguePoints);
    const EndRankScrolling s =
        m_Leagues->GetEndRankScrolling(_Outcome.m_LeaguePointsBefore, _Outcome.m_LeaguePointsAfter);
    if (s.m_League)
        PlayRankScrolling(s.m_Pseudo, *s.m_League, s.m_FromScore, s.m_ToScore, s.m_FromRank, s.m_ToRank,
                          s.m_Play);
}

void EndView::Init(bool _IsWon, bool _Abandoned) {
    if (GameObject* win = m_WinContainer.Get()) win->SetActive(_IsWon);
    if (GameObject* fail = m_FailContainer.Get()) fail->SetActive(!_IsWon);
    if (GameObject* next = m_ContinueContainer.Get()) next->SetActive(!_IsWon);
    if (GameObject* note = m_AbandonedNote.Get()) note->SetActive(_Abandoned);
}

void EndView::RegisterReward(GameCurrencyType _Type, int _Amount) {
    RectTransform* container = m_RewardContainer.Get();
    if (!container) return;
    CurrencyLine* line = Instantiate(m_RewardTemplate, container);
    if (!line) return;
    // Without a currency manager the line still appears with its amount; only the icon is left as
    // it was made.
    if (const CurrencyManager* currencies = m_Currencies.Get())
        line->SetIcon(currencies->GetCurrencyIcon(_Type));
    line->EnableCount(true);
    line->SetCount(_Amount);
}

void EndView::EnableRankContainer(bool _Enable) {
    if (RectTransform* rank = m_RankContainer.Get()) rank->GetGameObject()->SetActive(_Enable);
}

bool EndView::IsRankContainerEnabled() const {
    const RectTransform* rank = m_RankContainer.Get();
    return rank && rank->GetGameObject()->activeSelf();
}

void EndView::PlayRankScrolling(const std::string& _Pseudo, const LeagueData& _LeagueData, int _FromScore,
                                int _ToScore, int _FromRank, int _ToRank, bool _Play) {
    if (Image* icon = m_LeagueIcon.Get()) icon->SetSprite(_LeagueData.m_LeagueIcon);
    // The lambda holds its own key, not a reference to _LeagueData.
    TableText::Bind(m_LeagueName.Get(), [key = _LeagueData.NameKey()] {
        return Texts::Format("end.league", {{"league", Texts::Get(key)}});
    });
    if (CurrencyLine* points = m_LeaguePoints.Get()) {
        if (const CurrencyManager* currencies = m_Currencies.Get())
            points->SetIcon(currencies->GetCurrencyIcon(GameCurrencyType::LeaguePoint));
        // Set at once, without counting along with the board: a played fall from 120 to 105 reads
        // 105 from the start.
        points->SetCount(_Play ? _ToScore : _FromScore);
    }
    LeagueRankScrolling* board = m_RankScolling.Get();
    if (!board) return;
    // Init takes ranks before scores, the reverse of this method's order; all are ints, so a swap
    // would compile. It also places the list at _FromRank, which is all a still board needs.
    board->Init(_Pseudo, _LeagueData.m_LeagueColor, _FromRank, _ToRank, _FromScore, _ToScore,
                _LeagueData.m_PlayerCount);
    // Nothing waits for the end of the scroll: the screen's buttons work all along.
    if (_Play) board->Play(m_Tuning.m_RankScrollingDuration, m_Tuning.m_RankScrollingCurve, {});
}

void EndView::OnContinueButton() {
    // The view does not hide itself here; what follows is up to the game manager.
    if (GameManager* game = m_Game.Get()) game->OnEndContinueButton();
}
