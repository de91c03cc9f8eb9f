#pragma once
// PublisherSdk: the publisher's SDK as the game sees it: one init-finished event (ad consent,
// analytics consent), raised once when the SDK is ready, and two analytics calls. Reach the
// installed one through Platform::Sdk(). The frame loop calls Tick once per frame so an SDK can
// deliver its event on the main thread.
#include "engine/core/Event.h"

class PublisherSdk {
public:
    virtual ~PublisherSdk() = default;

    // (ad consent, analytics consent). Subscriptions belong to this SDK instance: installing
    // another one drops them.
    Event<bool, bool> onInitFinished;

    // A match started; _Level is the level number the game reports (its win count).
    virtual void GameStarted(int _Level) = 0;
    // A match ended; the game always reports score 0.
    virtual void GameFinished(bool _LevelComplete, int _Score = 0) = 0;
    virtual void Tick() = 0;
};
