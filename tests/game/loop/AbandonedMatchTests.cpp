// A match left before its end (the window closed, the game killed) is a loss, counted once at the
// next start and shown on the end screen; the tutorial's first match is exempt.
#include <map>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/combat/MainObject.h"
#include "game/content/GameContent.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/screens/EndView.h"
#include "tests/game/loop/LoopFixture.h"

namespace {
enum class Leave {
    MID_MATCH,      // closed in the middle of play
    LOST,           // played to a loss, closed on the preparation screen
    WON,            // played to a win, closed on the preparation screen
    WON_COLLAPSING, // closed while the beaten enemy base collapses
    TUTORIAL,       // closed during the placement lesson's match
};

// What the game keeps of a match's result: everything a loss changes.
std::map<std::string, PrefsValue> Result(const PrefsTable& _Store) {
    std::map<std::string, PrefsValue> kept;
    for (const auto& [key, value] : _Store)
        if (key == Constants::c_LeaguePointSaveKey || key == Constants::c_XPSaveKey ||
            key == "Player_Level" || key == SaveManager::c_WinCountKey ||
            key.rfind(SaveManager::c_BalancingLevelPrefix, 0) == 0)
            kept[key] = value;
    return kept;
}
} // namespace

class AbandonedMatchTest : public LoopTest {
protected:
    // The game closed and started again on the progress it saved: a new process's start, with
    // only the store carried over.
    static void StartAgain() {
        const PrefsTable saved = Prefs().Values();
        Engine::ResetForTests();
        RegisterGameContent();
        for (const auto& [key, value] : saved) {
            if (const int* i = std::get_if<int>(&value)) Prefs().SetInt(key, *i);
            if (const float* f = std::get_if<float>(&value)) Prefs().SetFloat(key, *f);
            if (const std::string* s = std::get_if<std::string>(&value)) Prefs().SetString(key, *s);
        }
        LoadGameScene();
        QuietOpponent();
        Frames(2);
    }
    static bool AbandonedNoteShown() {
        const EndView* end = EndView::Instance();
        const GameObject* note = end ? end->m_AbandonedNote.Get() : nullptr;
        return end && end->IsVisible() && note && note->activeInHierarchy();
    }
};

TEST_F(AbandonedMatchTest, AMatchLeftBeforeItsEndIsOneLossAtTheNextStart) {
    struct Case {
        const char* name;
        Leave leave;
        bool markedInPlay; // the store says a match is under way while it is played
        bool abandoned;    // the next start counts a loss
    };
    const Case cases[] = {
        {"closed mid-match", Leave::MID_MATCH, true, true},
        {"lost", Leave::LOST, true, false},
        {"won", Leave::WON, true, false},
        {"closed as the beaten base collapses", Leave::WON_COLLAPSING, true, false},
        {"closed in the tutorial's first match", Leave::TUTORIAL, false, false},
    };
    std::map<std::string, std::map<std::string, PrefsValue>> results;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ResetForTests();
        RegisterGameContent();
        LogCapture quiet;
        // Past the opponent's first matches, whose balancing stands still, with points to lose.
        SaveManager::SetWinCount(10);
        SaveManager::SetCurrency(Constants::c_LeaguePointSaveKey, 40);
        if (c.leave == Leave::TUTORIAL) {
            LoadGameScene();
            QuietOpponent();
            Frames(2);
            ASSERT_EQ(Phase(), GamePhase::GAME);
        } else {
            OpenPreparation();
            StartMatch();
        }
        Frames(30);
        EXPECT_EQ(SaveManager::IsMatchUnderWay(), c.markedInPlay);
        GameManager* game = GameManager::Instance();
        switch (c.leave) {
        case Leave::LOST:
        case Leave::WON:
            EndMatch(c.leave == Leave::WON);
            break;
        case Leave::WON_COLLAPSING:
            game->GetEnemyMainObject()->TakeDamage(1e9f);
            Frames(2);
            ASSERT_EQ(Phase(), GamePhase::ENDING);
            break;
        case Leave::MID_MATCH:
        case Leave::TUTORIAL:
            break;
        }
        EXPECT_EQ(SaveManager::IsMatchUnderWay(), c.leave == Leave::MID_MATCH);
        const auto left = Result(Prefs().Values());

        StartAgain();
        EXPECT_EQ(Phase() == GamePhase::FAILURE, c.abandoned);
        EXPECT_EQ(AbandonedNoteShown(), c.abandoned);
        EXPECT_FALSE(SaveManager::HasKey(SaveManager::c_MatchUnderWayKey));
        if (!c.abandoned) {
            EXPECT_EQ(Result(Prefs().Values()), left);
        }
        results[c.name] = Result(Prefs().Values());

        // Counted once: the start after that changes nothing.
        if (c.abandoned) {
            EndView::Instance()->OnContinueButton();
            ASSERT_TRUE(WaitForPhase(GamePhase::PREPARATION, 2.f));
            EXPECT_FALSE(AbandonedNoteShown());
        }
        StartAgain();
        EXPECT_NE(Phase(), GamePhase::FAILURE);
        EXPECT_EQ(Result(Prefs().Values()), results[c.name]);
    }
    // A match left is exactly a loss: the same points lost, XP given and balancing moved.
    EXPECT_EQ(results["closed mid-match"], results["lost"]);
    EXPECT_NE(results["closed mid-match"], results["won"]);
}
