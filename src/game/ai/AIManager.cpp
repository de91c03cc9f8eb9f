/*
 * Runs the opponent as a chain of behaviours, one at a time. OnLoadEnemy picks a profile and
 * OnGameStarted plays its opener; AddBehaviour plays a copy at once or queues it behind the
 * running one. When a copy ends, OnBehaviourEnded destroys it and starts the next in the queue, or
 * with none left lets CheckEvents answer a waiting event with a reaction or a base behaviour.
 * m_IsPlaying gates all of this to a running match, and Update revives the chain when it has been
 * idle too long.
 */
#include "game/ai/AIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/ai/AIBehaviour_PlayCard.h"
#include "game/ai/AIBehaviour_Wait.h"
#include "game/ai/AIProfileData.h"
#include "game/ai/AIText.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardPlay.h"
#include "game/cards/EnergyManager.h"
#include "game/combat/Life.h"
#include "game/combat/MainObject.h"
#include "game/core/FSMManager.h"
#include "game/core/GameManager.h"
#include "game/core/HandedIn.h"
#include "game/core/SaveManager.h"
#include "game/grid/GridEntity.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridSlot.h"

namespace {
std::string CoordsText(Vec2i _Coords) {
    return "(" + std::to_string(_Coords.x) + ", " + std::to_string(_Coords.y) + ")";
}

std::string NameOf(const Component* _Component) {
    return _Component && _Component->GetGameObject() ? _Component->GetGameObject()->GetName() : "none";
}
} // namespace

// Nothing is cached here: the level is kept by SaveManager under m_SaveKey, and the default and
// range go along with each request.
float AIManager::BalancingLevel::GetLevel() const {
    return SaveManager::GetBalancingLevel(m_SaveKey, m_DefaultValue, m_LevelRange.x, m_LevelRange.y);
}

void AIManager::BalancingLevel::Save(float _Level) const {
    SaveManager::SetBalancingLevel(m_SaveKey, _Level);
}

void AIManager::BalancingLevel::AddWinOffset() {
    // Clamped so that a row of wins stays in the range: 0.95 with an offset of 0.1 in a range of 0
    // to 1 saves 1.
    Save(std::clamp(GetLevel() + m_WinOffset, m_LevelRange.x, m_LevelRange.y));
}

void AIManager::BalancingLevel::AddLoseOffset() {
    // The offset is added here too, so it has to be negative for a defeat to lower the level.
    Save(std::clamp(GetLevel() + m_LoseOffset, m_LevelRange.x, m_LevelRange.y));
}

void AIManager::BalancingLevel::ResetLevel() {
    Save(m_DefaultValue);
}

void AIManager::Awake() {
    // Has to be set before SetProfiles, which reads it to leave out banned profiles. It is read
    // once, so a win during this object's life does not end the grace period; with a limit of 3,
    // two wins are inside it and three are not.
    m_IsWinStreakGracePeriod = SaveManager::GetWinCount() < m_Tuning.m_WinStreakGracePeriod;
    SetProfiles(m_ProfileAssets);
    // When this check fails the director stays unwired: OnGameStarted is not subscribed, so
    // m_IsPlaying does not turn true, and m_IsSubscribedToGame tells OnDestroy to leave the game's
    // events alone.
    if (!HandedIn::Check(*this, m_Game, m_Cards, m_Energy, m_Grids)) return;
    FSMManager::onGamePhaseChanged.Subscribe(this, &AIManager::OnGamePhaseChanged);
    m_Game->onLoadEnemy.Subscribe(this, &AIManager::OnLoadEnemy);
    m_Game->onGameStarted.Subscribe(this, &AIManager::OnGameStarted);
    m_Game->onGameFinished.Subscribe(this, &AIManager::OnGameFinished);
    m_Game->onMatchEnded.Subscribe(this, &AIManager::OnMatchEnded);
    m_IsSubscribedToGame = true;
}

void AIManager::OnDestroy() {
    SingletonMB::OnDestroy();
    // This event is static and outlives the scene, so it has to be left whatever became of the
    // managers.
    FSMManager::onGamePhaseChanged.Unsubscribe(this, &AIManager::OnGamePhaseChanged);
    // The managers may have gone first, with the scene.
    if (GameManager* game = m_Game.Get(); game && m_IsSubscribedToGame) {
        game->onLoadEnemy.Unsubscribe(this, &AIManager::OnLoadEnemy);
        game->onGameStarted.Unsubscribe(this, &AIManager::OnGameStarted);
        game->onGameFinished.Unsubscribe(this, &AIManager::OnGameFinished);
        game->onMatchEnded.Unsubscribe(this, &AIManager::OnMatchEnded);
    }
    Unsubscribe();
}

void AIManager::Unsubscribe() {
    if (Life* life = m_EnemyLife.Get()) life->onLifeChanged.Unsubscribe(this, &AIManager::OnEnemyLifeChanged);
    // An empty m_EnemyLife also stands for "not subscribed", which is what OnGameStarted tests.
    m_EnemyLife = nullptr;
    if (CardManager* cards = m_Cards.Get(); cards && m_IsSubscribedToCards)
        cards->onPlayerCardPlayed.Unsubscribe(this, &AIManager::OnPlayerCardPlayed);
    m_IsSubscribedToCards = false;
}

void AIManager::SetProfiles(const std::vector<const AIProfileData*>& _Profiles) {
    m_Profiles.clear();
    for (const AIProfileData* profile : _Profiles)
        if (profile && !(m_IsWinStreakGracePeriod && profile->m_BannedOnGracePeriod))
            m_Profiles.push_back(profile);
    if (!m_Profiles.empty()) return;
    if (_Profiles.empty()) {
        Log::Warning("No AI profile is loaded: the opponent only waits");
        return;
    }
    // Also reached when the list holds nothing but null entries; m_Profiles then stays empty and
    // OnLoadEnemy selects no profile.
    Log::Warning("Every AI profile is banned in the grace period: all of them are offered");
    for (const AIProfileData* profile : _Profiles)
        if (profile) m_Profiles.push_back(profile);
}

void AIManager::OnGamePhaseChanged(GamePhase, GamePhase _NewPhase) {
    const Tuning& s = m_Tuning;
    if (_NewPhase == GamePhase::LOADING)
        Log::Debug("Load AI with : enemy level = " + AIFloatText(s.m_EnemyLevel.GetLevel()) +
                   " | Card level " + AIFloatText(s.m_CardLevel.GetLevel()) + " | Behaviour level " +
                   AIFloatText(s.m_BehaviourLevel.GetLevel()));
}

void AIManager::OnMatchEnded(const MatchOutcome& _Outcome) {
    // Matches in the grace period leave the levels as they are, won or lost.
    if (m_IsWinStreakGracePeriod) return;
    Tuning& s = m_Tuning;
    for (BalancingLevel* level : {&s.m_EnemyLevel, &s.m_CardLevel, &s.m_BehaviourLevel}) {
        if (_Outcome.m_HasPlayerWon)
            level->AddWinOffset();
        else
            level->AddLoseOffset();
    }
    // One save after the loop covers the three changed levels.
    SaveManager::ForceSave();
}

void AIManager::OnLoadEnemy() {
    m_Events.clear();
    m_Behaviours.clear();
    // An empty list is handled apart because a random draw from it could not give a valid index.
    m_SelectedProfile =
        m_Profiles.empty()
            ? nullptr
            : m_Profiles[static_cast<std::size_t>(Random::Range(0, static_cast<int>(m_Profiles.size())))];
    Log::Debug("AI profile: " + (m_SelectedProfile ? m_SelectedProfile->m_Name : std::string("none")));
    m_Cards->InitEnemyDeck(m_SelectedProfile ? m_SelectedProfile->m_Deck : std::vector<CardType>{},
                           m_Game->GetEnemyLevel(), GetCardLevel().GetLevel());
}

void AIManager::OnGameStarted() {
    // Set before the opener, because AddBehaviour and AddBehaviourCopy refuse everything while it
    // is false.
    m_IsPlaying = true;
    m_LastBehaviourTime = Time::time();
    PlayOpener();
    m_IsEnemyLowLife = false;
    // The test for an empty m_EnemyLife, like the flag for the cards below, prevents a second
    // subscription if another match starts on the same director.
    if (MainObject* enemy = m_Game->GetEnemyMainObject(); enemy && enemy->m_Life && !m_EnemyLife) {
        m_EnemyLife = enemy->m_Life;
        m_EnemyLife->onLifeChanged.Subscribe(this, &AIManager::OnEnemyLifeChanged);
    }
    if (!m_IsSubscribedToCards) {
        m_Cards->onPlayerCardPlayed.Subscribe(this, &AIManager::OnPlayerCardPlayed);
        m_IsSubscribedToCards = true;
    }
}

void AIManager::OnGameFinished(bool) {
    // Running and queued behaviours are left alone: what they hand over is ignored from now on.
    m_IsPlaying = false;
}

void AIManager::Update() {
    // Covers a chain that stopped with no event to answer. A behaviour that is dropped as unable
    // to play resets m_LastBehaviourTime in OnBehaviourEnded, so the next try comes after another
    // full delay.
    if (m_IsPlaying && !m_IsPlayingBehaviour &&
        Time::time() - m_LastBehaviourTime > m_Tuning.m_BaseBehaviourDelay)
        AddBaseBehaviour();
}

void AIManager::PlayOpener() {
    const AIOpener* opener = m_SelectedProfile ? m_SelectedProfile->FindOpener(*this) : nullptr;
    Log::Debug("AI opener: " + NameOf(opener));
    // Without a profile or a fitting opener, a base behaviour starts the chain.
    if (opener)
        opener->Play(*this, m_Tuning.m_BehaviourLevel.GetLevel());
    else
        AddBaseBehaviour();
}

void AIManager::AddBaseBehaviour() {
    if (m_SelectedProfile) {
        const AIConstraints constraints = AIConstraints::Nothing();
        // The order of the list is its priority: the first eligible entry wins. Prototypes are
        // asked, so no copy is built for an entry that is refused.
        for (const Template<AIBehaviour>& base : m_SelectedProfile->m_BaseBehaviours) {
            const AIBehaviour* prototype = base.Prototype();
            if (prototype && prototype->IsElligible(*this, constraints)) {
                AddBehaviourCopy(base, constraints);
                return;
            }
        }
    }
    // Reached without a profile or when no base behaviour can act now.
    AddFallbackBehaviour();
}

void AIManager::AddFallbackBehaviour() {
    const std::vector<Template<AIBehaviour>>* fallbacks =
        m_SelectedProfile ? &m_SelectedProfile->m_FallbackBehaviours : nullptr;
    if (!fallbacks || fallbacks->empty()) {
        // No profile, or one without fallbacks: the opponent waits, then looks again.
        if (!m_IsPlaying) return;
        GameObject* go = GameObject::Create("AIBehaviour_Wait", GetTransform());
        // Goes through AddBehaviour like a template's copy, so that it gets its director and its
        // place in the queue.
        AddBehaviour(go->AddComponent<AIBehaviour_Wait>());
        return;
    }
    // Takes the fallbacks in turn: with three of them, indexes 3, 4, 5, 6 give 0, 1, 2, 0.
    // OnLoadEnemy does not reset the index, and the modulo keeps it valid for a profile with a
    // shorter list.
    const std::size_t index = static_cast<std::size_t>(m_FallbackIndex) % fallbacks->size();
    ++m_FallbackIndex;
    AddBehaviourCopy((*fallbacks)[index], AIConstraints::Nothing());
}

void AIManager::AddBehaviourCopy(const Template<AIBehaviour>& _Template, AIConstraints _Constraints) {
    if (!m_IsPlaying) return;
    AIBehaviour* copy = _Template.Build(GetTransform());
    if (!copy) return;
    // Has to precede AddBehaviour, which may play the copy at once, and its eligibility test reads
    // the constraints.
    copy->SetConstraints(std::move(_Constraints));
    AddBehaviour(copy);
}

void AIManager::AddBehaviour(AIBehaviour* _Behaviour) {
    if (!_Behaviour) return;
    // The director owns what it is given, so a behaviour that arrives outside a match is destroyed
    // rather than left in the scene.
    if (!m_IsPlaying) {
        Object::Destroy(_Behaviour->GetGameObject());
        return;
    }
    _Behaviour->GetTransform()->SetParent(GetTransform());
    // Without a director the eligibility test fails, and Init would have nothing to draw its delay
    // from.
    _Behaviour->SetDirector(this);
    if (m_IsPlayingBehaviour)
        m_Behaviours.emplace_back(_Behaviour);
    else
        PlayBehaviour(_Behaviour);
}

void AIManager::PlayBehaviour(AIBehaviour* _Behaviour) {
    // Set even before the eligibility test, since OnBehaviourEnded ignores a behaviour that is not
    // the current one and a dropped copy has to be destroyed there too.
    m_CurrentBehaviour = _Behaviour;
    if (!_Behaviour->IsElligible()) {
        Log::Debug("AI behaviour " + NameOf(_Behaviour) + " cannot play: dropped");
        OnBehaviourEnded(_Behaviour);
        return;
    }
    // Set before Play, which may report its end before it returns, as a card behaviour with no
    // choice does. OnBehaviourEnded then clears the flag; setting it after Play would leave it
    // true with nothing running, and new behaviours would queue up for good.
    m_IsPlayingBehaviour = true;
    // Init comes before the log line as well as before Play, because it draws the delay and makes
    // the choice that the line reports.
    _Behaviour->Init(m_Tuning.m_BehaviourLevel.GetLevel());
    std::string line = "AI behaviour " + NameOf(_Behaviour);
    if (const auto* player = dynamic_cast<const AIBehaviour_PlayCard*>(_Behaviour)) {
        const AICardChoice& choice = player->GetChoice();
        line += choice.m_CardData ? " with " + choice.m_CardData->m_Key : std::string(" with no card");
        if (const GridSlot* slot = choice.m_Slot.Get()) line += " on " + CoordsText(slot->GetCoords());
    }
    Log::Debug(line + " after " + AIFloatText(_Behaviour->GetDelay()) + " s");
    // The callback can come long after this call, so it holds Refs and asks them again instead of
    // keeping raw pointers.
    Ref<AIManager> self = this;
    Ref<AIBehaviour> behaviour = _Behaviour;
    _Behaviour->Play([self, behaviour] {
        if (AIManager* ai = self.Get()) ai->OnBehaviourEnded(behaviour.Get());
    });
}

void AIManager::OnBehaviourEnded(const AIBehaviour* _Behaviour) {
    // Only the running copy can end; a late call from another is ignored.
    if (!_Behaviour || m_CurrentBehaviour.Get() != _Behaviour) return;
    Object::Destroy(m_CurrentBehaviour->GetGameObject());
    // Cleared before anything else starts, so a repeated end from the same copy is ignored.
    m_CurrentBehaviour = nullptr;
    // Queued behaviours go before waiting events. Entries whose object is gone by now are skipped.
    while (!m_Behaviours.empty()) {
        AIBehaviour* next = m_Behaviours.front().Get();
        m_Behaviours.pop_front();
        if (next) {
            // This may come back into OnBehaviourEnded when the next one is dropped or ends at
            // once. That inner call then carries the chain on, so this one has to return without
            // touching the flag or the queue.
            PlayBehaviour(next);
            return;
        }
    }
    // Cleared before CheckEvents; otherwise the behaviour it adds would be queued with nothing
    // running to start it.
    m_IsPlayingBehaviour = false;
    m_LastBehaviourTime = Time::time();
    CheckEvents();
}

void AIManager::OnPlayerCardPlayed(CardData* _Card, Vec2i _Coords, GridEntity* _Entity) {
    // A card that leaves no entity still queues an event. It is inactive when its turn comes, and
    // CheckEvents then answers with a base behaviour.
    auto event = std::make_unique<AIEvent_CardPlayed>();
    event->Init(_Card, _Coords, _Entity);
    Log::Debug("AI event: player played " + (_Card ? _Card->m_Key : std::string("?")) + " on " +
               CoordsText(_Coords));
    AddEvent(std::move(event));
}

void AIManager::OnEnemyLifeChanged(Life* _Life) {
    if (!_Life) return;
    const float p = _Life->GetLifePercent();
    // The flag allows one event per crossing. With a threshold of 0.3, life going 0.4, 0.25, 0.2
    // raises one event, at 0.25, and life has to rise above 0.3 before the next. A value equal to
    // the threshold changes nothing.
    if (m_IsEnemyLowLife && p > m_Tuning.m_LowLifeThreshold) {
        m_IsEnemyLowLife = false;
    } else if (!m_IsEnemyLowLife && p < m_Tuning.m_LowLifeThreshold) {
        m_IsEnemyLowLife = true;
        auto event = std::make_unique<AIEvent_LifeThreshold>();
        event->Init(_Life, false, m_Tuning.m_LowLifeThreshold);
        Log::Debug("AI event: enemy base below " + AIFloatText(m_Tuning.m_LowLifeThreshold));
        AddEvent(std::move(event));
    }
}

void AIManager::AddEvent(std::unique_ptr<AIEvent> _Event) {
    if (!m_IsPlaying) return;
    m_Events.push_back(std::move(_Event));
    // While a behaviour runs the event waits in the queue until OnBehaviourEnded finds no further
    // behaviour to play.
    if (!m_IsPlayingBehaviour) CheckEvents();
}

void AIManager::CheckEvents() {
    if (!m_IsPlaying || m_Events.empty()) return;
    // Taken off the queue before it is answered, because the answer may end at once and come back
    // here, where the next event has to be in front.
    std::unique_ptr<AIEvent> event = std::move(m_Events.front());
    m_Events.pop_front();
    // One event is handled per call: a stale one is not skipped in favour of the next but leads to
    // a base behaviour.
    if (event->IsStillActive() && m_SelectedProfile) {
        std::vector<const AIReaction*> elligible;
        for (const Template<AIReaction>& reaction : m_SelectedProfile->m_Reactions)
            if (const AIReaction* r = reaction.Prototype(); r && r->IsElligible(*this, *event))
                elligible.push_back(r);
        // The reactions that accept the event have equal standing; their order in the profile
        // gives no priority.
        if (!elligible.empty()) {
            const AIReaction* picked =
                elligible[static_cast<std::size_t>(Random::Range(0, static_cast<int>(elligible.size())))];
            Log::Debug("AI reaction: " + NameOf(picked));
            picked->Play(*this, *event);
            return;
        }
    }
    Log::Debug("AI reaction: none, a base behaviour instead");
    AddBaseBehaviour();
}

void AIManager::PlayChoice(const AICardChoice& _Choice) {
    // A behaviour still running when the match finishes can hand over its choice late; it is
    // ignored here.
    if (!m_IsPlaying || !_Choice.m_CardData) return;
    CardData* card = _Choice.m_CardData;
    // Grid objects and attack spells go on the chosen slot; other spells are cast where their
    // template stands.
    const bool targetless = card->GetSpellTemplate(false) && card->m_Type != CardType::SPELL_ATTACK;
    GridSlot* slot = targetless ? nullptr : _Choice.m_Slot.Get();
    // The slot is held by a Ref and may be gone since the choice was made; the card is then not
    // played.
    if (!targetless && !slot) return;
    // Only a match the director was wired for plays (m_IsPlaying follows its start).
    if (!CardPlay(*m_Cards).PlayBoardCard(false, _Choice.m_CardIndex, *card, slot).m_Played) return;
    Log::Debug("AI plays " + card->m_Key +
               (slot ? " on " + CoordsText(slot->GetCoords()) : std::string(" without target")));
}

// Draws a shortest and a longest delay, then moves from the longest at level 0 to the shortest at
// level 1. With 1 s and 5 s, level 0.25 gives 5 + 0.25 * (1 - 5) = 4 s.
float AIManager::PickDelay(float _AILevel) const {
    float shortest = Random::Range(m_Tuning.m_MinDelayRange.x, m_Tuning.m_MinDelayRange.y);
    float longest = Random::Range(m_Tuning.m_MaxDelayRange.x, m_Tuning.m_MaxDelayRange.y);
    // Until the player's first win both ends are doubled, which doubles the result at every level:
    // the 4 s above become 8 s.
    if (SaveManager::GetWinCount() == 0) {
        shortest *= 2.f;
        longest *= 2.f;
    }
    return longest + std::clamp(_AILevel, 0.f, 1.f) * (shortest - longest);
}

// Stores the defaults through SaveManager but, unlike OnMatchEnded, does not call ForceSave.
void AIManager::ResetBalancingLevels() {
    m_Tuning.m_EnemyLevel.ResetLevel();
    m_Tuning.m_CardLevel.ResetLevel();
    m_Tuning.m_BehaviourLevel.ResetLevel();
}
