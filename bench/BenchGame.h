#pragma once
// The game set up for a headless benchmark: test services, the game's content, a fixed seed, and
// the game scene opened where the measure needs it. A fresh progress store would open on the
// placement lesson with the clock held, so the benches play with both lessons behind the player.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/FakePublisherSdk.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/MemoryRemoteConfig.h"
#include "engine/platform/NullAudio.h"
#include "engine/platform/NullHaptics.h"
#include "engine/platform/Platform.h"
#include "game/ai/AIManager.h"
#include "game/content/GameContent.h"
#include "game/content/GameSettings.h"
#include "game/core/FSMManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"

namespace bench {

constexpr float c_Frame = 1.f / 60.f;

// Services, content and seed; what a bench changes in the store or the templates comes after this
// and before a Load below.
inline void ResetGame(std::uint32_t _Seed = 7) {
    Application::Reset();
    Platform::SetPrefs(std::make_unique<MemoryPrefsStore>());
    Platform::SetHaptics(std::make_unique<NullHaptics>());
    // Silent, as a headless run is: the mix has a bench of its own (bench/audio).
    Platform::SetAudio(std::make_unique<NullAudio>());
    Platform::SetSdk(std::make_unique<FakePublisherSdk>());
    Platform::SetRemoteConfig(std::make_unique<MemoryRemoteConfig>());
    Random::Seed(_Seed);
    RegisterGameContent();
    SaveManager::SetTutoStepDone(GameSettings::Match().m_PlacementLessonSaveKey);
    SaveManager::SetTutoStepDone(GameSettings::Tutorial().m_Upgrade.m_SaveKey);
    SaveManager::SetTutoDone();
}

inline void Steps(int _Frames) {
    for (int i = 0; i < _Frames; ++i)
        Application::Step(c_Frame);
}

// The game scene on its preparation screen, a few frames in.
inline void LoadPreparation() {
    SceneManager::LoadSceneImmediate("Game");
    Steps(10);
}

enum class Opponent {
    PLAYS,
    // Waits the whole match (it would beat a player who plays nothing): for the benches that
    // measure the match's own frame, not the opponent's play.
    QUIET,
};

// The game scene in a running match: PLAY, the match-making screen waited out, a few frames of
// play so that every first-frame start is behind.
inline void LoadMatch(Opponent _Opponent = Opponent::PLAYS) {
    LoadPreparation();
    if (AIManager* ai = AIManager::Instance(); ai && _Opponent == Opponent::QUIET) {
        LogCapture quiet; // its warning that no profile is left
        ai->SetProfiles({});
    }
    if (GameManager* game = GameManager::Instance()) game->OnPlayButton();
    for (int i = 0;; ++i) {
        const FSMManager* fsm = FSMManager::Instance();
        if (fsm && fsm->CurrentPhase() == GamePhase::GAME) break;
        if (i == 60 * 60) {
            // Measuring anything else would print figures that mean nothing.
            std::fprintf(stderr, "bench: the match did not start within a minute of frames\n");
            std::exit(1);
        }
        Application::Step(c_Frame);
    }
    Steps(10);
}

} // namespace bench
