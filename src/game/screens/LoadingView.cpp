/*
 * Runs the search screen from the match-making event to the start of the match. OnMatchMaking
 * shows the view and calls Play, which fills both panels in their waiting state and starts
 * RevealUsers. That task pauses, reveals the player, pauses, reveals the opponent, pauses once
 * more and calls the end callback, which hides the view and tells the GameManager. Each reveal
 * starts a Slide task of its own, which runs beside this timeline.
 */
#include "game/screens/LoadingView.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Text.h"
#include "game/cards/CardData.h"
#include "game/core/GameManager.h"
#include "game/core/HandedIn.h"
#include "game/fx/GameAudio.h"

void LoadingView::Awake() {
    View::Awake();
    HandedIn::Check(*this, m_Game);
}

void LoadingView::OnMatchMaking(const MatchMaking& _Match) {
    Show();
    // The callback runs seconds later, so it holds a Ref and looks the view up again; if the view
    // is gone by then, nothing is done.
    Ref<LoadingView> self = this;
    Play(_Match.m_PlayerPseudo, _Match.m_PlayerLevel, _Match.m_PlayerDeck, _Match.m_EnemyPseudo,
         _Match.m_EnemyLevel, _Match.m_EnemyDeck, [self] {
             LoadingView* view = self.Get();
             if (!view) return;
             view->Hide();
             if (GameManager* game = view->m_Game.Get()) game->OnLoadingEnded();
         });
}

void LoadingView::Play(const std::optional<std::string>& _PlayerPseudo, int _PlayerLevel,
                       const std::vector<CardData*>& _PlayerDeck, const std::string& _EnemyPseudo,
                       int _EnemyLevel, const std::vector<CardData*>& _EnemyDeck,
                       std::function<void()> _EndCallback) {
    if (GameObject* header = m_HeaderContainer.Get()) header->SetActive(true);
    InitUser(m_PlayerContainer, _PlayerPseudo.value_or(""), _PlayerLevel, _PlayerDeck, false);
    InitUser(m_EnemyContainer, _EnemyPseudo, _EnemyLevel, _EnemyDeck, true);
    StartTask(RevealUsers(std::move(_EndCallback)));
}

void LoadingView::InitUser(UserContainer& _User, const std::string& _Pseudo, int _Level,
                           const std::vector<CardData*>& _Deck, bool _IsEnemy) {
    if (Text* pseudo = _User.m_PseudoText.Get()) {
        // A name the player typed may hold "<color=...>": it is a name, not markup.
        pseudo->SetRichText(false);
        pseudo->SetText(_Pseudo);
    }
    // Levels count from 0, so a level of 4 is shown as "5"; the card rows below do the same.
    if (Text* level = _User.m_LevelText.Get()) level->SetText(std::to_string(_Level + 1));
    // The details are filled in now but stay hidden behind the waiting sign until Reveal swaps the
    // two.
    if (GameObject* info = _User.m_InfoContainer.Get()) info->SetActive(false);
    if (GameObject* waiting = _User.m_WaitingContainer.Get()) waiting->SetActive(true);
    RectTransform* rows = _User.m_CardContainer.Get();
    if (!rows) return;
    for (const CardData* card : _Deck) {
        if (!card) continue;
        LoadingCardUI* row = Instantiate(m_LoadingCardUITemplate, rows);
        if (!row) continue;
        // The opponent's rows show the level it plays each card at, not the player's.
        const int level = _IsEnemy ? card->GetAILevel() : card->GetLevel();
        row->Init(card->m_Icon, std::to_string(level + 1), card->DisplayName());
    }
}

void LoadingView::Reveal(UserContainer& _User, const LoadingSlideTuning& _Slide) {
    if (GameObject* info = _User.m_InfoContainer.Get()) info->SetActive(true);
    if (GameObject* waiting = _User.m_WaitingContainer.Get()) waiting->SetActive(false);
    StartTask(Slide(_User.m_Container, _Slide));
}

TimedTask LoadingView::RevealUsers(std::function<void()> _EndCallback) {
    // With the default tuning the three pauses add up to between 3.1 and 5 seconds: 0.4 to 0.8,
    // then 1.5 to 3, then 1.2.
    co_await WaitForSecondsRealtime(
        Random::Range(m_Tuning.m_PlayerDelayRange.x, m_Tuning.m_PlayerDelayRange.y));
    Reveal(m_PlayerContainer, m_Tuning.m_PlayerSlide);
    co_await WaitForSecondsRealtime(
        Random::Range(m_Tuning.m_EnemyDelayRange.x, m_Tuning.m_EnemyDelayRange.y));
    if (GameObject* header = m_HeaderContainer.Get()) header->SetActive(false);
    Reveal(m_EnemyContainer, m_Tuning.m_EnemySlide);
    GameAudio::PlayUi(GameSounds::c_MatchFound);
    // The opponent's slide runs inside this pause, by default 0.35 of its 1.2 seconds; a delay
    // shorter than the slide would end the screen with the panel still moving.
    co_await WaitForSecondsRealtime(m_Tuning.m_StartDelay);
    if (_EndCallback) _EndCallback();
}

// Both arguments are taken by value because the task lives on after the call that started it.
TimedTask LoadingView::Slide(Ref<RectTransform> _Container, LoadingSlideTuning _Slide) {
    const auto place = [&_Container](float _X) {
        if (RectTransform* rect = _Container.Get()) {
            const Vec2 position = rect->GetAnchoredPosition();
            rect->SetAnchoredPosition({_X, position.y});
        }
    };
    place(_Slide.m_XPosRange.x);
    float t = 0.f;
    while (true) {
        t += Time::unscaledDeltaTime() / _Slide.m_XPosDuration;
        // Leaving before the curve is read lets the last line put the panel exactly on its end
        // position.
        if (t >= 1.f) break;
        // The clamp keeps a curve that overshoots from carrying the panel past either end. At 0.5
        // the player's default panel stands at -540.
        const float a = std::clamp(_Slide.m_XPosCurve.Evaluate(t), 0.f, 1.f);
        place(Mathf::Lerp(_Slide.m_XPosRange.x, _Slide.m_XPosRange.y, a));
        co_await NextFrame();
    }
    place(_Slide.m_XPosRange.y);
}
