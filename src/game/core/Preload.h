#pragma once
// Preload: the only game component of the start-up scene. Waits for the publisher SDK to finish
// its initialisation (consent screens and all), then opens the scene "Game".
#include "engine/core/Component.h"

class Preload final : public Component {
public:
    Preload() { m_NeedsUpdate = false; }

    static constexpr const char* c_GameSceneName = "Game";

    // The consent answers are the SDK's business; the game opens whatever they are.
    void OnQuillonInitFinished(bool _AdConsent, bool _AnalyticConsent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool m_Subscribed = false;
};
