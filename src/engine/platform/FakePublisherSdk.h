#pragma once
// FakePublisherSdk: the test double. Init finishes only when a test says so, with the consents it
// chooses; the analytics calls are recorded in order.
#include <vector>

#include "engine/platform/PublisherSdk.h"

class FakePublisherSdk final : public PublisherSdk {
public:
    struct Call {
        enum class Kind { GAME_STARTED, GAME_FINISHED };
        Kind kind;
        int level = 0;              // GAME_STARTED
        bool levelComplete = false; // GAME_FINISHED
        int score = 0;              // GAME_FINISHED
    };

    void GameStarted(int _Level) override { m_Calls.push_back({Call::Kind::GAME_STARTED, _Level}); }
    void GameFinished(bool _LevelComplete, int _Score = 0) override {
        m_Calls.push_back({Call::Kind::GAME_FINISHED, 0, _LevelComplete, _Score});
    }
    void Tick() override { ++m_TickCount; }

    void RaiseInitFinished(bool _AdConsent, bool _AnalyticConsent) {
        onInitFinished.Raise(_AdConsent, _AnalyticConsent);
    }

    const std::vector<Call>& Calls() const { return m_Calls; }
    int TickCount() const { return m_TickCount; }
    void Clear() {
        m_Calls.clear();
        m_TickCount = 0;
    }

private:
    std::vector<Call> m_Calls;
    int m_TickCount = 0;
};
