#include "game/screens/LeagueRankScrolling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/LeagueData.h"
#include "game/core/PseudoPool.h"
#include "game/fx/GameAudio.h"
#include "game/progression/CurrencyManager.h"

namespace {
// The list's top: just below 0, so that the first rank reads as rank index 0.
constexpr float c_TopY = -std::numeric_limits<float>::denorm_min();

float Lerp(float _A, float _B, float _T) {
    return _A + (_B - _A) * _T;
}

// A row spanning the view's width, placed by its centre on the view's vertical centre line.
void PlaceRow(RectTransform* _Row, float _Height) {
    _Row->SetAnchors({0.f, 0.5f}, {1.f, 0.5f});
    _Row->SetPivot({0.5f, 0.5f});
    _Row->SetSizeDelta({0.f, _Height});
    _Row->SetAnchoredPosition({0.f, 0.f});
}

// Sets m_IsPlaying back when the scroll ends, however it ends (done, stopped, owner gone).
struct PlayingGuard {
    Ref<LeagueRankScrolling> owner;
    bool* flag;
    ~PlayingGuard() {
        if (owner) *flag = false;
    }
};
} // namespace

float LeagueRankScrolling::RankToY(int _RankIndex) const {
    const float i = m_Tuning.m_ItemHeight;
    return m_ContentHeight / 2.f - i / 2.f - static_cast<float>(_RankIndex) * i;
}

int LeagueRankScrolling::YToRank(float _Y) const {
    return static_cast<int>(std::floor(-_Y / m_Tuning.m_ItemHeight));
}

void LeagueRankScrolling::Clear() {
    if (m_IsPlaying) StopTask(m_ScrollTask);
    m_IsPlaying = false;
    if (LeagueRankingUI* player = m_RankingUIPlayer.Get()) Object::Destroy(player->GetGameObject());
    for (const Ref<LeagueRankingUI>& row : m_RankingUIs)
        if (LeagueRankingUI* r = row.Get()) Object::Destroy(r->GetGameObject());
    m_RankingUIs.clear();
    m_RankingUITrs.clear();
    m_RankingUIPlayer = nullptr;
    m_RankingUIPlayerTr = nullptr;
}

void LeagueRankScrolling::Init(const std::string& _Pseudo, const Color& _Color, int _FromRank, int _ToRank,
                               int _FromScore, int _ToScore, int _MaxRank) {
    m_Color = _Color;
    Clear();
    if (const CurrencyManager* currency = CurrencyManager::Instance())
        m_LeagueIcon = currency->GetCurrencyIcon(GameCurrencyType::LeaguePoint);
    else
        m_LeagueIcon = CurrencyManagerTuning{}.m_LeaguePointRewardIcon;
    m_MaxRank = std::max(_MaxRank, 1);
    m_FromRank = std::clamp(_FromRank, 1, m_MaxRank) - 1;
    m_ToRank = std::clamp(_ToRank, 1, m_MaxRank) - 1;
    m_FromScore = _FromScore;
    m_ToScore = _ToScore;
    m_HasLeftFromRank = false;
    m_SavedRankings.clear();

    RectTransform* content = m_Content.Get();
    RectTransform* container = m_Container.Get();
    if (!content || !container) return;
    const float i = m_Tuning.m_ItemHeight;
    // The view's height is what the canvas makes of the screen: on the scene's first frame (the
    // league panel's set-up) the canvases have not been laid out yet, and the height would be
    // that of no screen at all.
    Canvas::ForceUpdateCanvases();
    m_ContentHeight = content->GetSize().y;
    const int rowCount = static_cast<int>(std::ceil(std::max(m_ContentHeight, 0.f) / i)) + 1;
    for (int k = 0; k < rowCount; ++k) {
        LeagueRankingUI* row = Instantiate(m_RankingUITemplate, content);
        if (!row) continue;
        RectTransform* rect = row->GetGameObject()->GetComponent<RectTransform>();
        PlaceRow(rect, i);
        m_RankingUIs.emplace_back(row);
        m_RankingUITrs.emplace_back(rect);
    }
    if (LeagueRankingUI* player = Instantiate(m_RankingUITemplate, container)) {
        RectTransform* rect = player->GetGameObject()->GetComponent<RectTransform>();
        PlaceRow(rect, i);
        player->Init(_Pseudo, m_Color);
        player->SetPlayer(true);
        player->SetScore(_FromScore, m_LeagueIcon);
        m_RankingUIPlayer = player;
        m_RankingUIPlayerTr = rect;
    }
    // A league with fewer players than the view holds never scrolls: its list stays at its top.
    m_MinY = std::min(m_ContentHeight - static_cast<float>(m_MaxRank) * i, c_TopY);
    Refresh(RankToY(m_FromRank));
}

void LeagueRankScrolling::ShowStatic(const std::string& _Pseudo, const LeagueData& _League, int _Score,
                                     int _Rank) {
    Init(_Pseudo, _League.m_LeagueColor, _Rank, 1, _Score, _League.m_MaxScore, _League.m_PlayerCount);
}

void LeagueRankScrolling::SetPlayerPseudo(const std::string& _Pseudo) {
    if (LeagueRankingUI* player = m_RankingUIPlayer.Get()) player->Init(_Pseudo, m_Color);
}

LeagueRankScrolling::Clamped LeagueRankScrolling::ClampY(float _Y) const {
    Clamped c{_Y, 0.f};
    if (c.y > 0.f) {
        // Near the top: the list stays at its top and the player's row rises instead.
        c.offset = c.y;
        c.y = c_TopY;
    }
    if (c.y < m_MinY) {
        // Near the bottom: the list stops at its end and the player's row sinks instead.
        c.offset -= m_MinY - c.y;
        c.y = m_MinY;
    }
    return c;
}

void LeagueRankScrolling::Refresh(float _Y) {
    const Clamped c = ClampY(_Y);
    RefreshContent(c.y, c.offset);
}

int LeagueRankScrolling::ScoreAt(int _RankIndex) const {
    const int rmin = std::min(m_FromRank, m_ToRank);
    const int span = std::abs(m_ToRank - m_FromRank);
    const int smin = std::min(m_FromScore, m_ToScore);
    const int smax = std::max(m_FromScore, m_ToScore);
    // Better ranks than both ends show the higher score, worse ones the lower.
    if (span == 0) return _RankIndex < rmin ? smax : smin;
    const float share =
        std::clamp(static_cast<float>(_RankIndex - rmin) / static_cast<float>(span), 0.f, 1.f);
    // The scores' gap in 64 bits: scores at both ends of int's range are 2^32 apart.
    const auto gap = static_cast<std::int64_t>(smax) - smin;
    return RoundToInt(static_cast<float>(smin) + static_cast<float>(gap) * (1.f - share));
}

void LeagueRankScrolling::RefreshContent(float _Y, float _Offset) {
    const float i = m_Tuning.m_ItemHeight;
    const float c = m_ContentHeight;
    const int first = YToRank(_Y);
    // How far the first row's rank has scrolled up, in (0, I]: rank `first` has its centre at
    // I/2 + C/2 - f. (Y modulo I would give 0 instead of I when Y is a whole number of rows,
    // which puts every row one place too high.)
    const float f = _Y + static_cast<float>(first + 1) * i;

    const int p = std::clamp(YToRank(_Y + _Offset - c / 2.f), 0, m_MaxRank - 1);
    m_PlayerRankIndex = p;
    if (LeagueRankingUI* player = m_RankingUIPlayer.Get()) {
        player->SetRanking(p + 1);
        const int span = std::abs(m_ToRank - m_FromRank);
        player->SetScore(span < 1 ? std::min(m_FromScore, m_ToScore) : ScoreAt(p), m_LeagueIcon);
    }

    std::map<int, std::string> names;
    // Rivals on one board have names of their own, never the player's: a name is taken while the
    // row that had it in the last view or a row of this one shows it.
    std::set<std::string> taken;
    for (const auto& [rank, name] : m_SavedRankings)
        taken.insert(name);
    if (const LeagueRankingUI* player = m_RankingUIPlayer.Get()) taken.insert(player->GetPseudo());
    for (std::size_t k = 0; k < m_RankingUIs.size(); ++k) {
        LeagueRankingUI* row = m_RankingUIs[k].Get();
        RectTransform* rect = m_RankingUITrs[k].Get();
        if (!row || !rect) continue;
        const int key = first + static_cast<int>(k);
        rect->SetAnchoredPosition({0.f, i / 2.f + c / 2.f - f - static_cast<float>(k) * i});
        // The player's row stands for both ends (for the end alone once it has got there); there
        // is no rank before 1 nor after the last.
        const bool playersPlace = key == m_ToRank || (key == m_FromRank && !m_HasLeftFromRank);
        const bool shown = key >= 0 && key < m_MaxRank && !playersPlace;
        row->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        const auto saved = m_SavedRankings.find(key);
        std::string name = saved != m_SavedRankings.end() ? saved->second
                           : m_PseudosPool
                               ? m_PseudosPool->GetRandomString(c_MinPseudoLength, c_MaxPseudoLength, taken)
                               : std::string();
        taken.insert(name);
        row->Init(name, m_Color);
        row->SetPlayer(false);
        row->SetRanking(key + 1);
        row->SetScore(ScoreAt(key), m_LeagueIcon);
        names.emplace(key, std::move(name));
    }
    if (RectTransform* player = m_RankingUIPlayerTr.Get()) player->SetAnchoredPosition({0.f, _Offset});
    // Ranks still in view keep their names; one that left the view gets a new name when it is back.
    m_SavedRankings = std::move(names);
}

void LeagueRankScrolling::SetPlayerScale(float _Scale) {
    if (RectTransform* player = m_RankingUIPlayerTr.Get()) player->SetLocalScale({_Scale, _Scale, 1.f});
}

std::vector<LeagueRankingUI*> LeagueRankScrolling::GetRows() const {
    std::vector<LeagueRankingUI*> rows;
    for (const Ref<LeagueRankingUI>& row : m_RankingUIs)
        rows.push_back(row.Get());
    return rows;
}

void LeagueRankScrolling::Play(float _Duration, const Curve& _Curve, std::function<void()> _OnEnded) {
    if (m_IsPlaying) StopTask(m_ScrollTask);
    m_IsPlaying = true;
    m_HasLeftFromRank = false;
    m_ScrollTask = StartTask(Scroll(_Duration, _Curve, std::move(_OnEnded)));
    // A hidden board starts nothing (the engine warns): it must not say it plays for ever.
    if (m_ScrollTask == TaskHandle{}) m_IsPlaying = false;
}

TimedTask LeagueRankScrolling::Scroll(float _Duration, Curve _Curve, std::function<void()> _OnEnded) {
    PlayingGuard guard{Ref<LeagueRankScrolling>(this), &m_IsPlaying};
    // Each half of the run takes half the duration; none at all makes each step at once.
    const auto halfStep = [_Duration] {
        const float half = _Duration / 2.f;
        return half > 0.f ? Time::unscaledDeltaTime() / half : 1.f;
    };

    for (float t = 0.f; t < 1.f;) {
        t += 2.f * Time::unscaledDeltaTime();
        SetPlayerScale(1.f + c_PlayerGrowth * std::min(t, 1.f));
        co_await NextFrame();
    }

    // A climb is heard as the list starts to run; a fall is not cheered.
    if (m_ToRank < m_FromRank) GameAudio::PlayUi(GameSounds::c_LeaderboardClimb);
    float fromY = RankToY(m_FromRank);
    if (m_FromRank - m_ToRank > m_Tuning.m_FinalRankDiff) {
        const float toY = RankToY(m_ToRank + m_Tuning.m_FinalRankDiff);
        for (float t = 0.f; t < 1.f;) {
            t += halfStep();
            Refresh(Lerp(fromY, toY, std::min(t, 1.f)));
            co_await NextFrame();
        }
        fromY = toY;
    }
    const float toY = RankToY(m_ToRank);
    for (float t = 0.f; t < 1.f;) {
        t += halfStep();
        Refresh(Lerp(fromY, toY, std::clamp(_Curve.Evaluate(t), 0.f, 1.f)));
        co_await NextFrame();
    }

    for (float t = 0.f; t < 1.f;) {
        t += 2.f * Time::unscaledDeltaTime();
        SetPlayerScale(1.f + c_PlayerGrowth - c_PlayerGrowth * std::min(t, 1.f));
        co_await NextFrame();
    }

    // The place the player left is someone else's now: left empty it would read as a missing
    // rank next to the player's after a short fall or climb.
    m_HasLeftFromRank = true;
    Refresh(toY);
    // The row joins the list it stands in, where it is on screen.
    if (LeagueRankingUI* player = m_RankingUIPlayer.Get())
        if (RectTransform* content = m_Content.Get()) player->GetTransform()->SetParent(content, true);
    m_IsPlaying = false;
    if (_OnEnded) _OnEnded();
}
