#pragma once
// TutoStep_DragAndDrop: the first lesson, in the player's very first match. With the match
// frozen it introduces the game, shows how to drag the lesson's card onto the grid (only that
// card can be picked up), lets the match run for a moment once the card is down, then freezes it
// again to point at the placed turret and explain that it wears out.
//
// When the lesson's card cannot be played (it is not on the board, is no grid object or costs
// more than the player has) the lesson points at the first affordable grid-object card instead;
// with none at all it lifts the restriction and lets the match run (the energy comes, the player
// may play any card) until one can be afforded, then points at that one with the match frozen
// again: the player is never frozen with nothing to play. A match decided while the lesson runs
// (a base fallen while the clock ran) ends it quietly, not completed: it plays again next match.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/TimedTask.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec2i.h"
#include "game/grid/GridEntity.h"
#include "game/tutorial/TutoStep.h"

class CardData;

// The lesson's designer values (Settings/Tutorial.json, "DragAndDrop"; its key is the match's
// m_PlacementLessonSaveKey, which the match's first phase reads too).
struct TutoDragAndDropTuning {
    // The lines are keys of the language tables (assets/Texts).
    TutoStep::TutoLine m_IntroLine{"tutorial.intro", 1060.f, 330.f};
    TutoStep::TutoLine m_DragAndDropLine{"tutorial.drag", 1290.f, 270.f};
    // Canvas units of the reference screen; the frame grows and shrinks with the board.
    Vec2 m_DragAndDropGridMaskSize{900.f, 480.f};
    std::string m_DragAndDropCardKey = "Cannon";
    TutoStep::TutoLine m_LifeDepletionLine{"tutorial.wear", 1290.f, 300.f};
    // Seconds of game time the match runs between the drop and the last explanation.
    float m_LifeDepletionDelay = 3.f;
    Vec2 m_LifeDepletionMaskSize{250.f, 190.f};
};

class TutoStep_DragAndDrop final : public TutoStep {
public:
    enum class Phase : int { Intro = 0, DragAndDrop = 1, LifeDepletion = 2, End = 3 };

    TutoDragAndDropTuning m_Tuning;

    void Play() override;
    // The first board index holding the lesson's card, or -1.
    int GetCardIndex() const;
    // The board index the lesson points at: the lesson's card when it can be played now, else the
    // first affordable grid-object card, else -1 (nothing the player could drag).
    int GetPlayableCardIndex() const;
    Phase GetPhase() const { return m_Phase; }
    GridEntity* GetEntity() const { return m_Entity.Get(); }
    // The board index the drag phase restricts the input to, or -1 when it lets any card go.
    int GetRestrictedIndex() const { return m_RestrictedIndex; }

    void ChangePhase(Phase _Phase);
    void OnValidationButton();
    void OnPlayerCardPlayed(CardData* _Card, Vec2i _Coords, GridEntity* _Entity);

protected:
    void End() override;
    void OnDestroy() override;

private:
    TimedTask WaitAndLifeDepletion();
    TimedTask WaitForPlayableCard();
    void OnGameFinished(bool _HasPlayerWon);
    void StopListeningToCards();
    void Unsubscribe();
    void Pause();
    void Resume();
    void FrameGrid();

    Phase m_Phase = Phase::Intro;
    Ref<GridEntity> m_Entity;
    int m_RestrictedIndex = -1;
    TaskHandle m_WaitForCardTask;
    bool m_IsPausing = false;
    bool m_IsListeningToView = false;
    bool m_IsListeningToCards = false;
    bool m_IsListeningToGame = false;
};
