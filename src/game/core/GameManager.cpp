#include "game/core/GameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Platform.h"
#include "game/ai/AIManager.h"
#include "game/cards/EnergyManager.h"
#include "game/cards/TimerView.h"
#include "game/combat/Life.h"
#include "game/core/Constants.h"
#include "game/core/FSMManager.h"
#include "game/core/SaveManager.h"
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
    return std::max(0, _PlayerLevel + offset);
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
    FSMManager::onGamePhaseChanged.Subscribe(this, &GameManager::OnGamePhaseChanged);
}

void GameManager::OnDestroy() {
    SingletonMB::OnDestroy();
    FSMManager::onGamePhaseChanged.Unsubscribe(this, &GameManager::OnGamePhaseChanged);
}

bool GameManager::IsPlacementLessonDone() const {
    return SaveManager::IsTutoStepDone(m_Tuning.m_PlacementLessonSaveKey);
}

void GameManager::Start() {
    onInitStarted.Raise();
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
    if (FSMManager* fsm = FSMManager::Instance()) fsm->ChangePhase(_Phase);
}

void GameManager::OnGamePhaseChanged(GamePhase, GamePhase _NewPhase) {
    switch (_NewPhase) {
    case GamePhase::PREPARATION:
        break;
    case GamePhase::LOADING:
        LoadGame();
        StartTask(PlayMatchMaking());
        break;
    case GamePhase::GAME:
        m_IsExtraTime = false;
        m_IsPlaying = true;
        m_RemTime = Constants::c_MainTimeDuration + Constants::c_ExtraTimeDuration;
        SetTimerColor(c_TimerColor);
        // The HUD shows the full clock until the first frame of play takes it below.
        m_TimerShownSeconds = -1;
        ShowTime();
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
    MainObject* base = Instantiate(_Template, _Position);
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
    // Without the player's progression in the scene, the level it keeps in the store.
    const PlayerManager* progression = PlayerManager::Instance();
    m_PlayerLevel = progression ? progression->GetPlayerLevel() : SaveManager::GetPlayerLevel();
    MainObject* player =
        CreateMainObject(m_Tuning.m_PlayerMainObjectTemplate, m_Tuning.m_PlayerMainObjectPos, m_PlayerLevel);
    m_PlayerMainObject = player;
    if (player) player->onDie.Subscribe(this, &GameManager::OnPlayerMainObjectDied);
    onLoadPlayer.Raise();

    // Without a director in the scene the enemy matches the player's level.
    const AIManager* ai = AIManager::Instance();
    m_EnemyLevel = ai ? ComputeEnemyLevel(m_PlayerLevel, ai->GetEnemyLevel().GetLevel()) : m_PlayerLevel;
    MainObject* enemy =
        CreateMainObject(m_Tuning.m_EnemyMainObjectTemplate, m_Tuning.m_EnemyMainObjectPos, m_EnemyLevel);
    m_EnemyMainObject = enemy;
    if (enemy) enemy->onDie.Subscribe(this, &GameManager::OnEnemyMainObjectDied);
    onLoadEnemy.Raise();
    onLoadReady.Raise();
}

TimedTask GameManager::PlayMatchMaking() {
    // The match-making screen plays here (LoadingView: the player's pseudonym, level and deck
    // against the opponent's, a pseudonym drawn from m_PseudosPool) and ends in OnLoadingEnded.
    // Until that screen exists the match begins on the next frame: the phase cannot change from
    // inside the handler of its own change.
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
        if (LifeShare(m_PlayerMainObject) < LifeShare(m_EnemyMainObject))
            OnPlayerMainObjectDied();
        else
            OnEnemyMainObjectDied();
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
    if (TimerView* timer = TimerView::Instance()) timer->SetTimer(m_TimerText);
}

void GameManager::SetTimerColor(const Color& _Color) {
    m_TimerColor = _Color;
    if (TimerView* timer = TimerView::Instance()) timer->SetTimerColor(m_TimerColor);
}

void GameManager::StartExtraTime() {
    m_IsExtraTime = true;
    if (EnergyManager* energy = EnergyManager::Instance()) energy->SetEnergyGenMult(2.f);
    SetTimerColor(c_ExtraTimeColor);
    if (TimerView* timer = TimerView::Instance()) timer->PlayExtraTime();
    onExtraTimeStarted.Raise();
}

void GameManager::OnPlayerMainObjectDied() {
    DecideMatch(false);
}

void GameManager::OnEnemyMainObjectDied() {
    DecideMatch(true);
}

void GameManager::DecideMatch(bool _HasPlayerWon) {
    // A match ends once. The other base may still die afterwards (a shot already flying lands
    // during the collapse, both bases emptied on the same frame): that changes nothing.
    if (m_IsMatchDecided) return;
    m_IsMatchDecided = true;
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

void GameManager::OnMainObjectCollapsed(bool _HasPlayerWon) {
    ChangePhase(_HasPlayerWon ? GamePhase::SUCCESS : GamePhase::FAILURE);
}

void GameManager::EndLevel(bool _IsWon) {
    Platform::Sdk().GameFinished(_IsWon, 0);
    if (_IsWon) SaveManager::SetWinCount(SaveManager::GetWinCount() + 1);
    // The rewards plug in here, in this order: the league's XP and league points (earned or
    // taken, each a reward line), the chest after a win, the end screen with its reward lines and
    // the rank scrolling of the league's leaderboard.
    // Until the end screen's continue button is there, the scene reloads by itself.
    StartTask(ReloadAfterEnd());
}

TimedTask GameManager::ReloadAfterEnd() {
    co_await WaitForSecondsRealtime(m_Tuning.m_EndReloadDelay);
    SceneManager::LoadScene(c_GameSceneName);
}

void GameManager::OnPlayButton() {
    ChangePhase(GamePhase::LOADING);
}

void GameManager::OnEndContinueButton() {
    SceneManager::LoadScene(c_GameSceneName);
}

void GameManager::OnOpenChestButton() {
    // The chest hands out the current league's shards here (its card count, shard count and
    // least shards per card); the chest screen and its rewards are not in the game yet.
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
