#pragma once
// DesktopPublisherSdk: a desktop build has no publisher, no ads and no consent screen: init
// finishes at once with both consents given, and the analytics calls become debug lines.
#include "engine/platform/PublisherSdk.h"

class DesktopPublisherSdk final : public PublisherSdk {
public:
    void GameStarted(int _Level) override;
    void GameFinished(bool _LevelComplete, int _Score = 0) override;
    // Raises onInitFinished(true, true) once, on the first tick that has a listener: the frame
    // loop may start ticking before the start-up scene has subscribed, and a lost event would
    // leave the game on its start-up screen for good.
    void Tick() override;

    bool HasRaisedInitFinished() const { return m_Raised; }

private:
    bool m_Raised = false;
};
