#pragma once
// TutoStep: one lesson of the tutorial, placed in the game scene. It remembers in the store, under
// "Tuto" + its key, that the player has completed it, and tells the director when it ends.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vec3.h"

class CardBoardView;
class CardManager;
class CardPopup;
class GameManager;
class GridManager;
class InputManager;
class PreparationView;
class TutoView;

// What the lessons frame, point at and hold: the match, its cards, input, grids and board, the
// screens between matches and the tutorial's overlay. Handed in by the tutorial's builder.
struct TutoContext {
    Ref<GameManager> m_Game;
    Ref<CardManager> m_Cards;
    Ref<InputManager> m_Input;
    Ref<GridManager> m_Grids;
    Ref<CardBoardView> m_Board;
    Ref<PreparationView> m_Preparation;
    Ref<CardPopup> m_CardPopup;
    Ref<TutoView> m_View;
};

class TutoStep : public Component {
public:
    // One line of lesson text and where its text box stands: its vertical anchored position
    // above the bottom of the screen and its height, canvas units.
    struct TutoLine {
        std::string m_TextKey; // the line in the language tables ("tutorial.intro")
        float m_YPos = 600.f;
        float m_YSize = 300.f;
    };

    Event<TutoStep*> onTutoStepDone;
    // The lesson is stored as completed under "Tuto" + this key.
    std::string m_SaveKey;
    // Required, every part: a lesson built without one says so as it wakes and never starts.
    TutoContext m_Context;

    TutoStep() { m_NeedsUpdate = false; }

    // Starts the lesson. The lessons extend it.
    virtual void Play();
    bool IsPlaying() const { return m_IsPlaying; }
    bool IsDone() const;
    bool IsWired() const { return m_IsWired; }
    // The screen point of a world position through the scene's camera.
    static Vec3 GetUIPos(Vec3 _WorldPos);

protected:
    void Awake() override;
    // Ends a running lesson: stored as completed (not flushed) and reported. Nothing when it is
    // not running. The lessons extend it.
    virtual void End();

    bool m_IsPlaying = false;

private:
    bool m_IsWired = false;
};
