#include "game/progression/LeagueManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Texts.h"
#include "game/ai/AIManager.h"
#include "game/cards/LeagueData.h"
#include "game/core/GameManager.h"
#include "game/core/HandedIn.h"
#include "game/core/SaveManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/PopupManager.h"

namespace {
// The whole text as a 32-bit integer: spaces around it and a sign allowed, nothing else.
std::optional<std::int32_t> ParseInt32(std::string_view _Text) {
    const auto first = _Text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    _Text = _Text.substr(first, _Text.find_last_not_of(" \t\r\n") - first + 1);
    if (_Text.front() == '+') _Text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(_Text.data(), _Text.data() + _Text.size(), value);
    if (error != std::errc() || end != _Text.data() + _Text.size()) return std::nullopt;
    return value;
}
} // namespace

void LeagueManager::Awake() {
    SetLeagues(m_LeagueAssets);
    // Said once per scene load: the switch is asked again at each match end.
    if (!ReadSwitch(true)) onLeaguesOff.Raise();
    if (!HandedIn::Check(*this, m_Game, m_Currencies, m_AI, m_Popups)) return;
    m_Game->onInitStarted.Subscribe(this, &LeagueManager::CheckPromotion);
    m_IsSubscribed = true;
}

void LeagueManager::OnDestroy() {
    SingletonMB::OnDestroy();
    // The game manager may have gone first, with the scene.
    if (GameManager* game = m_Game.Get(); game && m_IsSubscribed)
        game->onInitStarted.Unsubscribe(this, &LeagueManager::CheckPromotion);
}

void LeagueManager::Start() {
    const int points = GetLeaguePoints();
    const auto next = static_cast<std::size_t>(m_CurrentLeagueIndex) + 1;
    onStandingShown.Raise({m_CurrentLeague, points, GetRankFromScore(points), GetPromotionScore(),
                           m_CurrentLeague && next < m_Leagues.size() ? m_Leagues[next] : nullptr});
}

void LeagueManager::SetLeagues(std::vector<const LeagueData*> _Leagues) {
    std::stable_sort(_Leagues.begin(), _Leagues.end(),
                     [](const LeagueData* _A, const LeagueData* _B) { return _A->m_Order < _B->m_Order; });
    m_Leagues = std::move(_Leagues);
    ReadCurrentLeague();
}

void LeagueManager::ReadCurrentLeague() {
    m_CurrentLeague = nullptr;
    m_CurrentLeagueIndex = 0;
    if (m_Leagues.empty()) return;
    const int saved = SaveManager::GetCurrentLeague();
    const int last = static_cast<int>(m_Leagues.size()) - 1;
    m_CurrentLeagueIndex = std::clamp(saved, 0, last);
    // A league file taken out, or a progress file edited by hand: the player keeps the nearest
    // league there is. The saved index is left as it was until a promotion writes a new one.
    if (m_CurrentLeagueIndex != saved)
        Log::Warning("Saved league " + std::to_string(saved) + " is not one of the " +
                     std::to_string(m_Leagues.size()) + " leagues; playing in league " +
                     std::to_string(m_CurrentLeagueIndex));
    m_CurrentLeague = m_Leagues[static_cast<std::size_t>(m_CurrentLeagueIndex)];
}

int LeagueManager::GetLeaguePoints() const {
    // Built without the currencies (said as it woke), the panel still shows the stored points.
    if (const CurrencyManager* currency = m_Currencies.Get())
        return currency->GetCurrency(GameCurrencyType::LeaguePoint);
    return SaveManager::GetCurrency(CurrencyManager::GetSaveKey(GameCurrencyType::LeaguePoint));
}

int LeagueManager::GetRankFromScore(int _Score) const {
    if (!m_CurrentLeague) return 1;
    const float playerCount = static_cast<float>(m_CurrentLeague->m_PlayerCount);
    // The assets refuse a maximum score below 1; a league made by code gets no division by zero.
    const float share = m_CurrentLeague->m_MaxScore > 0
                            ? static_cast<float>(_Score) / static_cast<float>(m_CurrentLeague->m_MaxScore)
                            : 1.f;
    const float x = std::clamp(m_Tuning.m_RankingCurve.Evaluate(share), 0.f, 1.f);
    return RoundToInt((1.f - playerCount) * x + playerCount);
}

int LeagueManager::GetPromotionScore() const {
    if (!m_CurrentLeague) return 0;
    // The curve is designer data, not known to rise everywhere: every score is asked, from the
    // bottom (a league holds at most a few thousand).
    for (int score = 0; score < m_CurrentLeague->m_MaxScore; ++score)
        if (GetRankFromScore(score) == 1) return score;
    return std::max(m_CurrentLeague->m_MaxScore, 0);
}

int LeagueManager::GetFailXPPointReward() const {
    if (!m_CurrentLeague) return 0;
    return RoundToInt(m_Tuning.m_FailXPPercent * static_cast<float>(m_CurrentLeague->m_WinXPPointAmount));
}

bool LeagueManager::IsSystemEnabled() {
    return ReadSwitch(false);
}

bool LeagueManager::ReadSwitch(bool _Report) {
    const RemoteConfig& remote = Platform::Remote();
    if (!remote.IsReady()) return true;
    const std::string value = remote.GetString(c_RemoteKey, "");
    if (value.empty()) return true;
    if (const std::optional<std::int32_t> number = ParseInt32(value)) return *number == 1;
    if (_Report)
        Log::Warning("Remote value \"" + c_RemoteKey + "\" is \"" + value +
                     "\", not a whole number; leagues stay on");
    return true;
}

void LeagueManager::CheckPromotion() {
    if (!m_CurrentLeague) return;
    if (GetRankFromScore(GetLeaguePoints()) != 1) return;
    if (m_CurrentLeagueIndex + 1 >= static_cast<int>(m_Leagues.size())) return;
    ++m_CurrentLeagueIndex;
    m_CurrentLeague = m_Leagues[static_cast<std::size_t>(m_CurrentLeagueIndex)];
    m_AI->ResetBalancingLevels();
    SaveManager::SetCurrentLeague(m_CurrentLeagueIndex);
    m_Currencies->ResetCurrency(GameCurrencyType::LeaguePoint);
    SaveManager::ForceSave();
    m_Popups->RegisterNewLeaguePopup(m_CurrentLeague->DisplayName(), m_CurrentLeague->m_LeagueIcon);
}

EndRankScrolling LeagueManager::GetEndRankScrolling(int _FromScore, int _ToScore) const {
    EndRankScrolling s;
    s.m_Pseudo = PlayerManager::GetPlayerPseudo();
    s.m_League = m_CurrentLeague;
    s.m_FromScore = _FromScore;
    s.m_FromRank = GetRankFromScore(_FromScore);
    if (_FromScore == _ToScore) {
        s.m_ToScore = m_CurrentLeague ? m_CurrentLeague->m_MaxScore : _ToScore;
        s.m_ToRank = 1;
        s.m_Play = false;
    } else {
        s.m_ToScore = _ToScore;
        s.m_ToRank = GetRankFromScore(_ToScore);
        s.m_Play = true;
    }
    return s;
}
