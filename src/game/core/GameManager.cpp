#include "game/core/GameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Platform.h"
#include "game/ai/AIManager.h"
#include "game/cards/CardManager.h"
#include "game/cards/EnergyManager.h"
#include "game/cards/LeagueData.h"
#include "game/combat/Life.h"
#include "game/core/Constants.h"
#include "game/core/FSMManager.h"
#include "game/core/HandedIn.h"
#include "game/core/PseudoPool.h"
#include "game/core/SaveManager.h"
#include "game/fx/VibrationManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/LeagueManager.h"
#include "game/progression/PlayerManager.h"

namespace {
constexpr const char* c_GameSceneName = "Game";
constexpr Color c_TimerColor = Color::white();
constexpr Color c_ExtraTimeColor = Color::red();

float LifeShare(const Ref<MainObject>& _Base) {
    const MainObject* base = _Base.Get();
    const Life* life = base ? base->m_Life.Get() : nullptr;
    return life ? life->GetLifePercent() : 0.f;
}
} // namespace

int GameManager::ComputeEnemyLevel(int _PlayerLevel, float _EnemyBalancingLevel) {
    const float b = std::clamp(_EnemyBalancingLevel, 0.f, 1.f);
    const float maxDiff = static_cast<float>(Constants::c_AILevelMaxDiff);
    const int offset = RoundToInt(b * 2.f * maxDiff - maxDiff);
    // In 64 bits, held to the levels the game counts: the level shown is one more.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(_PlayerLevel) + offset, 0,
                                                  SaveManager::c_MaxPlayerLevel));
}

std::string GameManager::FormatTime(float _RemainingSeconds) {
    const int whole = std::max(0, static_cast<int>(std::floor(_RemainingSeconds)));
    char text[16];
    std::snprintf(text, sizeof(text), "%02d:%02d", whole / 60, whole % 60);
    return text;
}

void GameManager::Awake() {
    Time::SetTargetFrameRate(60);
    // The engine's input knows one pointer only: there is no multi-touch to turn off.
    m_GameSpeed = 1.f;
    m_WinIndex = SaveManager::GetWinCount();
    m_IsWired = HandedIn::Check(*this, m_Phases, m_Player, m_AI, m_Cards, m_Energy, m_Currencies, m_Leagues,
                                m_Vibration);
    if (!m_IsWired) return;
    FSMManager::onGamePhaseChanged.Subscribe(this, &GameManager::OnGamePhaseChanged);
}

void GameManager::OnDestroy() {
    SingletonMB::OnDestroy();
    // The game time is process-wide: a scene left while a lesson held the match must not leave
    // the next one frozen.
    if (!m_PauseReasons.empty()) Time::SetTimeScale(m_GameSpeed);
    FSMManager::onGamePhaseChanged.Unsubscribe(this, &GameManager::OnGamePhaseChanged);
}

bool GameManager::IsPlacementLessonDone() const {
    return SaveManager::IsTutoStepDone(m_Tuning.m_PlacementLessonSaveKey);
}

void GameManager::Start() {
    if (!m_IsWired) return;
    onInitStarted.Raise();
    if (EndAbandonedMatch()) {
        onInitDone.Raise();
        return;
    }
    if (!IsPlacementLessonDone()) {
        // The very first match skips the menus and the match-making: the lesson plays in it.
        LoadGame();
        ChangePhase(GamePhase::GAME);
    } else {
        ChangePhase(GamePhase::PREPARATION);
    }
    onInitDone.Raise();
}

void GameManager::ChangePhase(GamePhase _Phase) {
    m_Phases->ChangePhase(_Phase);
}

void GameManager::OnGamePhaseChanged(GamePhase, GamePhase _NewPhase) {
    switch (_NewPhase) {
    case GamePhase::PREPARATION:
        break;
    case GamePhase::LOADING:
        LoadGame();
        PlayMatchMaking();
        break;
    case GamePhase::GAME:
        m_IsExtraTime = false;
        m_IsPlaying = true;
        m_RemTime = Constants::c_MainTimeDuration + Constants::c_ExtraTimeDuration;
        SetTimerColor(c_TimerColor);
        // The HUD shows the full clock until the first frame of play takes it below.
        m_TimerShownSeconds = -1;
        ShowTime();
        // Leaving the match before its end is a loss, counted at the next start, so it is on
        // disk before the first card is played. The tutorial's first match is exempt.
        if (IsPlacementLessonDone()) {
            SaveManager::SetMatchUnderWay(true);
            SaveManager::ForceSave();
        }
        Platform::Sdk().GameStarted(m_WinIndex);
        onGameStarted.Raise();
        break;
    case GamePhase::ENDING:
        m_IsPlaying = false;
        break;
    case GamePhase::SUCCESS:
        EndLevel(true);
        break;
    case GamePhase::FAILURE:
        EndLevel(false);
        break;
    }
}

MainObject* GameManager::CreateMainObject(const Template<MainObject>& _Template, Vec3 _Position, int _Level) {
    MainObject* base =
        _Template.Build(nullptr, &_Position, [this](MainObject& _Base) { _Base.m_Vibration = m_Vibration; });
    if (!base) return nullptr;
    if (Life* life = base->m_Life.Get()) {
        life->SetLevel(std::to_string(_Level + 1));
        life->ApplyStatModifier(Constants::c_StatTotalLife,
                                m_Tuning.m_MainObjectBaseLife +
                                    m_Tuning.m_MainObjectLifeOffset * static_cast<float>(_Level),
                                ModifierType::OVERRIDE);
    }
    return base;
}

void GameManager::LoadGame() {
    m_PlayerLevel = m_Player->GetPlayerLevel();
    MainObject* player =
        CreateMainObject(m_Tuning.m_PlayerMainObjectTemplate, m_Tuning.m_PlayerMainObjectPos, m_PlayerLevel);
    m_PlayerMainObject = player;
    if (player) player->onDie.Subscribe(this, &GameManager::OnPlayerMainObjectDied);
    onLoadPlayer.Raise();

    m_EnemyLevel = ComputeEnemyLevel(m_PlayerLevel, m_AI->GetEnemyLevel().GetLevel());
    MainObject* enemy =
        CreateMainObject(m_Tuning.m_EnemyMainObjectTemplate, m_Tuning.m_EnemyMainObjectPos, m_EnemyLevel);
    m_EnemyMainObject = enemy;
    if (enemy) enemy->onDie.Subscribe(this, &GameManager::OnEnemyMainObjectDied);
    onLoadEnemy.Raise();
    onLoadReady.Raise();
}

void GameManager::PlayMatchMaking() {
    if (!onMatchMaking.HasSubscribers()) {
        // A scene without the match-making screen starts the match on the next frame: the phase
        // cannot change from inside the handler of its own change.
        StartTask(StartMatchNextFrame());
        return;
    }
    MatchMaking match;
    match.m_PlayerPseudo = PlayerManager::GetPlayerPseudo();
    match.m_PlayerLevel = m_PlayerLevel;
    match.m_EnemyLevel = m_EnemyLevel;
    match.m_EnemyPseudo = m_OpponentPseudos ? m_OpponentPseudos->GetRandomString(1, -1) : std::string();
    match.m_PlayerDeck = m_Cards->GetPlayerDeck();
    match.m_EnemyDeck = m_Cards->GetEnemyDeck();
    onMatchMaking.Raise(match);
}

TimedTask GameManager::StartMatchNextFrame() {
    co_await NextFrame();
    OnLoadingEnded();
}

void GameManager::OnLoadingEnded() {
    ChangePhase(GamePhase::GAME);
}

void GameManager::Update() {
    if (m_IsPlaying) RefreshTimer();
}

void GameManager::RefreshTimer() {
    m_RemTime -= Time::deltaTime();
    if (m_IsExtraTime && m_RemTime < 0.f) {
        // A time-out is no draw: equal shares go to the player.
        DecideMatch(LifeShare(m_PlayerMainObject) >= LifeShare(m_EnemyMainObject), MatchEndReason::TIME_OUT);
        return;
    }
    if (!m_IsExtraTime && m_RemTime < Constants::c_ExtraTimeDuration) StartExtraTime();
    ShowTime();
}

void GameManager::ShowTime() {
    // The text changes once a second; building it every frame would cost for nothing.
    const int shown = std::max(0, static_cast<int>(std::floor(m_RemTime)));
    if (shown == m_TimerShownSeconds) return;
    m_TimerShownSeconds = shown;
    m_TimerText = FormatTime(m_RemTime);
    onTimerTextChanged.Raise(m_TimerText);
}

void GameManager::SetTimerColor(const Color& _Color) {
    m_TimerColor = _Color;
    onTimerColorChanged.Raise(m_TimerColor);
}

void GameManager::StartExtraTime() {
    m_IsExtraTime = true;
    m_Energy->SetEnergyGenMult(2.f);
    SetTimerColor(c_ExtraTimeColor);
    onExtraTimeStarted.Raise();
}

void GameManager::OnPlayerMainObjectDied() {
    DecideMatch(false, MatchEndReason::BASE_DESTROYED);
}

void GameManager::OnEnemyMainObjectDied() {
    DecideMatch(true, MatchEndReason::BASE_DESTROYED);
}

void GameManager::DecideMatch(bool _HasPlayerWon, MatchEndReason _Reason) {
    // A match ends once. The other base may still die afterwards (a shot already flying lands
    // during the collapse, both bases emptied on the same frame): that changes nothing.
    if (m_IsMatchDecided) return;
    m_IsMatchDecided = true;
    m_EndReason = _Reason;
    // A match won is no longer one to lose by leaving it during the collapse.
    if (_HasPlayerWon && SaveManager::IsMatchUnderWay()) {
        SaveManager::SetMatchUnderWay(false);
        SaveManager::ForceSave();
    }
    MainObject* loser = (_HasPlayerWon ? m_EnemyMainObject : m_PlayerMainObject).Get();
    if (loser) {
        Ref<GameManager> self = this;
        loser->Collapse([self, _HasPlayerWon] {
            if (GameManager* game = self.Get()) game->OnMainObjectCollapsed(_HasPlayerWon);
        });
    }
    onGameFinished.Raise(_HasPlayerWon);
    ChangePhase(GamePhase::ENDING);
    // No base to collapse: nothing to wait for.
    if (!loser) OnMainObjectCollapsed(_HasPlayerWon);
}

bool GameManager::EndAbandonedMatch() {
    const bool abandoned = SaveManager::IsMatchUnderWay() && IsPlacementLessonDone();
    // A mark of another value (an edited file) marks nothing; it goes all the same.
    if (!abandoned) {
        if (SaveManager::HasKey(SaveManager::c_MatchUnderWayKey)) SaveManager::SetMatchUnderWay(false);
        return false;
    }
    // The mark goes with the loss's rewards, in one save (EndLevel's): never counted twice, never
    // lost.
    SaveManager::SetMatchUnderWay(false);
    Log::Debug("The last match was left before its end: it counts as a loss");
    m_IsMatchDecided = true;
    m_EndReason = MatchEndReason::ABANDONED;
    ChangePhase(GamePhase::FAILURE);
    return true;
}

void GameManager::OnMainObjectCollapsed(bool _HasPlayerWon) {
    ChangePhase(_HasPlayerWon ? GamePhase::SUCCESS : GamePhase::FAILURE);
}

void GameManager::EndLevel(bool _IsWon) {
    Platform::Sdk().GameFinished(_IsWon, 0);
    if (_IsWon) SaveManager::AddWin();
    SaveManager::SetMatchUnderWay(false);
    const MatchOutcome outcome = GiveRewards(_IsWon);
    // The match's outcome is on disk before the player sees it: quitting from the end screen
    // loses neither the win nor the rewards.
    SaveManager::ForceSave();
    onMatchEnded.Raise(outcome);
}

MatchOutcome GameManager::GiveRewards(bool _IsWon) {
    MatchOutcome outcome;
    outcome.m_HasPlayerWon = _IsWon;
    outcome.m_Reason = m_EndReason;
    outcome.m_HasChest = _IsWon;

    // The league manager owns the leagues and what they give. Without any league (--validate-assets
    // names that) the match gives nothing and the end screen shows no league.
    const LeagueData* league = m_Leagues->GetCurrentLeague();
    CurrencyManager* currencies = m_Currencies.Get();
    const int xp = !league ? 0 : _IsWon ? league->m_WinXPPointAmount : m_Leagues->GetFailXPPointReward();
    if (xp > 0) {
        currencies->EarnCurrency(GameCurrencyType::XP, xp, false, false);
        outcome.m_XP = xp;
    }
    if (!LeagueManager::IsSystemEnabled() || !league) return outcome;

    outcome.m_League = league;
    const int before = currencies->GetCurrency(GameCurrencyType::LeaguePoint);
    const int points = _IsWon ? league->m_WinLeaguePoint : league->m_FailLeaguePoint;
    if (points > 0) {
        if (_IsWon) {
            currencies->EarnCurrency(GameCurrencyType::LeaguePoint, points, false, false);
            outcome.m_LeaguePoints = points;
        } else {
            // A loss never takes more than the player has.
            const int lost = std::min(points, before);
            if (lost > 0) {
                currencies->SpendCurrency(GameCurrencyType::LeaguePoint, lost);
                outcome.m_LeaguePoints = -lost;
            }
        }
    }
    outcome.m_LeaguePointsBefore = before;
    outcome.m_LeaguePointsAfter = currencies->GetCurrency(GameCurrencyType::LeaguePoint);
    return outcome;
}

void GameManager::OnPlayButton() {
    ChangePhase(GamePhase::LOADING);
}

void GameManager::OnEndContinueButton() {
    SceneManager::LoadScene(c_GameSceneName);
}

std::vector<ChestCardReward> GameManager::OnOpenChestButton() {
    const LeagueData* league = m_Leagues->GetCurrentLeague();
    if (!league) return {};
    return m_Cards->GiveCardShards(league->m_CardCount, league->m_ShardCount, league->m_MinShardCountByCard);
}

void GameManager::OnChestCollectButton() {
    SceneManager::LoadScene(c_GameSceneName);
}

void GameManager::PauseGame(PauseReason _Reason) {
    if (m_PauseReasons.empty()) Time::SetTimeScale(0.f);
    if (std::find(m_PauseReasons.begin(), m_PauseReasons.end(), _Reason) == m_PauseReasons.end())
        m_PauseReasons.push_back(_Reason);
}

void GameManager::ResumeGame(PauseReason _Reason) {
    std::erase(m_PauseReasons, _Reason);
    if (m_PauseReasons.empty()) Time::SetTimeScale(m_GameSpeed);
}
