#pragma once
// TutoStep: one lesson of the tutorial, placed in the game scene. It remembers in the store, under
// "Tuto" + its key, that the player has completed it, and tells the director when it ends.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vec3.h"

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

    TutoStep() { m_NeedsUpdate = false; }

    // Starts the lesson. The lessons extend it.
    virtual void Play();
    bool IsPlaying() const { return m_IsPlaying; }
    bool IsDone() const;
    // The screen point of a world position through the scene's camera.
    static Vec3 GetUIPos(Vec3 _WorldPos);

protected:
    // Ends a running lesson: stored as completed (not flushed) and reported. Nothing when it is
    // not running. The lessons extend it.
    virtual void End();

    bool m_IsPlaying = false;
};
