#include "game/tutorial/TutoStep_DragAndDrop.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Texts.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/CardBoardUI.h"
#include "game/cards/CardBoardView.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/core/GameManager.h"
#include "game/grid/GridEntity.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridMatrix.h"
#include "game/grid/InputManager.h"
#include "game/tutorial/TutoView.h"

namespace {
// The frame over a board card is this much larger than the card, canvas units.
constexpr float c_CardMaskMargin = 25.f;

RectTransform* CardRect(const TutoContext& _Context, int _Index) {
    const CardBoardView* board = _Context.m_Board.Get();
    const CardBoardUI* card = board && _Index >= 0 ? board->GetCardBoardUI(_Index) : nullptr;
    return card ? card->GetGameObject()->GetComponent<RectTransform>() : nullptr;
}

Transform* PlayerGrid(const TutoContext& _Context) {
    const GridManager* grids = _Context.m_Grids.Get();
    const GridMatrix* grid = grids ? grids->GetPlayerGrid() : nullptr;
    return grid ? grid->GetTransform() : nullptr;
}
} // namespace

void TutoStep_DragAndDrop::Play() {
    TutoStep::Play();
    Pause();
    if (TutoView* view = m_Context.m_View.Get(); view && !m_IsListeningToView) {
        view->onValidationButton.Subscribe(this, &TutoStep_DragAndDrop::OnValidationButton);
        m_IsListeningToView = true;
    }
    if (GameManager* game = m_Context.m_Game.Get(); game && !m_IsListeningToGame) {
        game->onGameFinished.Subscribe(this, &TutoStep_DragAndDrop::OnGameFinished);
        m_IsListeningToGame = true;
    }
    ChangePhase(Phase::Intro);
}

int TutoStep_DragAndDrop::GetCardIndex() const {
    const CardManager* cards = m_Context.m_Cards.Get();
    if (!cards) return -1;
    const CardManager::Board& board = cards->GetPlayerBoard();
    for (int i = 0; i < static_cast<int>(board.size()); ++i)
        if (board[i] && board[i]->m_Key == m_Tuning.m_DragAndDropCardKey) return i;
    return -1;
}

int TutoStep_DragAndDrop::GetPlayableCardIndex() const {
    const CardManager* cards = m_Context.m_Cards.Get();
    if (!cards) return -1;
    const CardManager::Board& board = cards->GetPlayerBoard();
    const auto playable = [&](int _Index) {
        // The lesson drags a grid object onto the own grid.
        return _Index >= 0 && board[_Index] && board[_Index]->GetEntityTemplate(true) &&
               cards->IsPlayerCardInteractable(_Index);
    };
    if (const int index = GetCardIndex(); playable(index)) return index;
    for (int i = 0; i < static_cast<int>(board.size()); ++i)
        if (playable(i)) return i;
    return -1;
}

void TutoStep_DragAndDrop::ChangePhase(Phase _Phase) {
    TutoView* view = m_Context.m_View.Get();
    if (view) {
        view->ClearMasks();
        view->ClearHands();
    }
    switch (_Phase) {
    case Phase::Intro:
        if (view) {
            view->EnableInputFilter(true);
            view->EnableMaskContainer(true);
            view->EnableValidationButton(true);
            view->SetTutoText(Texts::Get(m_Tuning.m_IntroLine.m_TextKey), m_Tuning.m_IntroLine.m_YPos,
                              m_Tuning.m_IntroLine.m_YSize, TutoCharacterStance::EXPLAIN);
            view->Show();
        }
        break;
    case Phase::DragAndDrop: {
        m_RestrictedIndex = GetPlayableCardIndex();
        if (InputManager* input = m_Context.m_Input.Get()) {
            // Restricting to no card would lock every card while the clock stands still.
            if (m_RestrictedIndex >= 0)
                input->SetCardRestriction(true, m_RestrictedIndex);
            else
                input->SetCardRestriction(false, 0);
        }
        StopTask(m_WaitForCardTask);
        if (m_RestrictedIndex >= 0) {
            // The clock stands still while the player drags (it ran if nothing was playable).
            Pause();
        } else {
            // Nothing the player can drag yet: the match runs, and the energy with it, until a
            // card is played or one can be pointed at.
            Resume();
            m_WaitForCardTask = StartTask(WaitForPlayableCard());
        }
        if (view) {
            view->EnableInputFilter(false);
            view->EnableMaskContainer(true);
            view->EnableValidationButton(false);
            Transform* grid = PlayerGrid(m_Context);
            if (grid)
                view->RegisterMask(TutoPoint::Follow(grid, true), m_Tuning.m_DragAndDropGridMaskSize, false);
            if (RectTransform* card = CardRect(m_Context, m_RestrictedIndex)) {
                view->RegisterMask(card, card->GetSize() + Vec2{c_CardMaskMargin, c_CardMaskMargin}, false);
                if (TutoHandUI* hand = view->RegisterHand(TutoPoint::Follow(card, false).Resolve()))
                    hand->Play(TutoPoint::Follow(card, false),
                               grid ? TutoPoint::Follow(grid, true) : TutoPoint::Follow(card, false), false);
            }
            view->SetTutoText(Texts::Get(m_Tuning.m_DragAndDropLine.m_TextKey),
                              m_Tuning.m_DragAndDropLine.m_YPos, m_Tuning.m_DragAndDropLine.m_YSize,
                              TutoCharacterStance::ACTION);
            view->Show();
        }
        if (CardManager* cards = m_Context.m_Cards.Get(); cards && !m_IsListeningToCards) {
            cards->onPlayerCardPlayed.Subscribe(this, &TutoStep_DragAndDrop::OnPlayerCardPlayed);
            m_IsListeningToCards = true;
        }
        break;
    }
    case Phase::LifeDepletion:
        if (view) {
            view->EnableInputFilter(true);
            view->EnableMaskContainer(true);
            view->EnableValidationButton(true);
            if (GridEntity* entity = m_Entity.Get())
                view->RegisterMask(TutoPoint::Follow(entity->GetTransform(), true),
                                   m_Tuning.m_LifeDepletionMaskSize, false);
            else
                FrameGrid();
            view->SetTutoText(Texts::Get(m_Tuning.m_LifeDepletionLine.m_TextKey),
                              m_Tuning.m_LifeDepletionLine.m_YPos, m_Tuning.m_LifeDepletionLine.m_YSize,
                              TutoCharacterStance::EXPLAIN);
            view->Show();
        }
        break;
    case Phase::End:
        if (view) view->Hide();
        m_Phase = _Phase;
        End();
        return;
    }
    m_Phase = _Phase;
}

void TutoStep_DragAndDrop::FrameGrid() {
    // The card played made no turret (a spell), or the turret is gone already: the lesson's
    // words about wear then frame the grid the turrets stand on.
    TutoView* view = m_Context.m_View.Get();
    if (Transform* grid = PlayerGrid(m_Context); view && grid)
        view->RegisterMask(TutoPoint::Follow(grid, true), m_Tuning.m_DragAndDropGridMaskSize, false);
}

void TutoStep_DragAndDrop::OnValidationButton() {
    if (m_Phase == Phase::Intro)
        ChangePhase(Phase::DragAndDrop);
    else if (m_Phase == Phase::LifeDepletion)
        ChangePhase(Phase::End);
}

void TutoStep_DragAndDrop::OnPlayerCardPlayed(CardData*, Vec2i, GridEntity* _Entity) {
    if (m_Phase != Phase::DragAndDrop) return;
    m_Entity = _Entity;
    StopListeningToCards();
    StopTask(m_WaitForCardTask);
    if (InputManager* input = m_Context.m_Input.Get()) input->SetCardRestriction(false, 0);
    m_RestrictedIndex = -1;
    if (TutoView* view = m_Context.m_View.Get()) {
        view->ClearMasks();
        view->ClearHands();
        view->Hide();
    }
    Resume();
    StartTask(WaitAndLifeDepletion());
}

TimedTask TutoStep_DragAndDrop::WaitForPlayableCard() {
    co_await WaitUntil([this] { return GetPlayableCardIndex() >= 0; });
    // Still waiting for the drop: point at the card that can now be played, the clock stopped.
    if (m_IsPlaying && m_Phase == Phase::DragAndDrop && m_IsListeningToCards) ChangePhase(Phase::DragAndDrop);
}

TimedTask TutoStep_DragAndDrop::WaitAndLifeDepletion() {
    co_await WaitForSeconds(m_Tuning.m_LifeDepletionDelay);
    if (TutoView* view = m_Context.m_View.Get()) view->Show();
    Pause();
    ChangePhase(Phase::LifeDepletion);
}

void TutoStep_DragAndDrop::End() {
    TutoStep::End();
    Resume();
    Unsubscribe();
}

void TutoStep_DragAndDrop::OnGameFinished(bool) {
    if (!m_IsPlaying) return;
    // The match is decided with the lesson still on (a base fell while the clock ran, before
    // anything was played or during the run after the drop). The lesson leaves the end of the
    // match alone: overlay away, clock given back, nothing stored, so the next match plays it
    // again. The director keeps it as the running lesson until the scene is loaded anew, so no
    // other lesson starts over the end screen.
    m_IsPlaying = false;
    StopAllTasks();
    StopListeningToCards();
    if (InputManager* input = m_Context.m_Input.Get()) input->SetCardRestriction(false, 0);
    m_RestrictedIndex = -1;
    if (TutoView* view = m_Context.m_View.Get()) {
        view->ClearMasks();
        view->ClearHands();
        view->Hide();
    }
    Resume();
    Unsubscribe();
}

void TutoStep_DragAndDrop::OnDestroy() {
    Unsubscribe();
    StopListeningToCards();
}

void TutoStep_DragAndDrop::StopListeningToCards() {
    if (!m_IsListeningToCards) return;
    m_IsListeningToCards = false;
    if (CardManager* cards = m_Context.m_Cards.Get())
        cards->onPlayerCardPlayed.Unsubscribe(this, &TutoStep_DragAndDrop::OnPlayerCardPlayed);
}

void TutoStep_DragAndDrop::Unsubscribe() {
    if (m_IsListeningToView) {
        m_IsListeningToView = false;
        if (TutoView* view = m_Context.m_View.Get())
            view->onValidationButton.Unsubscribe(this, &TutoStep_DragAndDrop::OnValidationButton);
    }
    if (m_IsListeningToGame) {
        m_IsListeningToGame = false;
        if (GameManager* game = m_Context.m_Game.Get())
            game->onGameFinished.Unsubscribe(this, &TutoStep_DragAndDrop::OnGameFinished);
    }
}

void TutoStep_DragAndDrop::Pause() {
    if (GameManager* game = m_Context.m_Game.Get()) game->PauseGame(GameManager::PauseReason::TUTO);
    m_IsPausing = true;
}

void TutoStep_DragAndDrop::Resume() {
    if (!m_IsPausing) return;
    m_IsPausing = false;
    if (GameManager* game = m_Context.m_Game.Get()) game->ResumeGame(GameManager::PauseReason::TUTO);
}
