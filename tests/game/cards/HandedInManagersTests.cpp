// The match's card, energy, input, grid and opponent managers, the HUD's board, and what stands
// and flies on the battlefield, built without the managers they need: each names every missing
// one in one error line as it wakes, and then takes no part (nothing played, nothing refilled),
// rather than a match that runs and quietly skips its work.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/ai/AIManager.h"
#include "game/cards/CardBoardView.h"
#include "game/cards/CardManager.h"
#include "game/cards/EnergyManager.h"
#include "game/combat/Bullet.h"
#include "game/combat/GridTurret.h"
#include "game/combat/MainObject.h"
#include "game/content/GameAssets.h"
#include "game/content/HudTemplates.h"
#include "game/content/MatchContext.h"
#include "game/core/FSMManager.h"
#include "game/fx/GameAudio.h"
#include "game/grid/GridManager.h"
#include "game/grid/InputManager.h"
#include "game/screens/UIBinding.h"
#include "game/tutorial/TutoManager.h"
#include "game/tutorial/TutoStep_Upgrade.h"
#include "tests/support/GameFixture.h"

namespace {
class HandedInManagersTest : public GameTest {};

struct Unwired {
    const char* m_Name;
    std::function<void()> m_Build;
    std::vector<const char*> m_Missing;
};
} // namespace

TEST_F(HandedInManagersTest, EachBuiltWithoutItsManagersNamesThemAllInOneErrorLine) {
    const std::vector<Unwired> cases = {
        {"CardManager",
         [] { GameObject::Create("Cards")->AddComponent<CardManager>(); },
         {"GameManager", "EnergyManager", "GridManager", "CardBoardView", "VibrationManager",
          "PopupManager"}},
        {"EnergyManager",
         [] { GameObject::Create("Energy")->AddComponent<EnergyManager>(); },
         {"CardBoardView"}},
        {"InputManager",
         [] { GameObject::Create("Input")->AddComponent<InputManager>(); },
         {"GameManager", "CardManager", "CardBoardView", "GridManager", "MainCamera"}},
        {"GridManager", [] { GameObject::Create("Grids")->AddComponent<GridManager>(); }, {"GameManager"}},
        {"AIManager",
         [] { GameObject::Create("AI")->AddComponent<AIManager>(); },
         {"GameManager", "CardManager", "EnergyManager", "GridManager"}},
        {"CardBoardView",
         [] {
             MatchContext alone;
             BuildMatchHud(alone);
         },
         {"InputManager", "EnergyManager"}},
        // What a card puts down mid-match is handed the battle by the card play, a base its
        // haptics by the game, a shot the game by its shooter.
        {"GridTurret",
         [] { Instantiate(Template<GridTurret>("Turret_Cannon_Player"), Vec3::zero()); },
         {"GameManager", "CardManager", "GridManager", "EnergyManager"}},
        {"MainObject",
         [] { Instantiate(Template<MainObject>("MainObject_Player"), Vec3::zero()); },
         {"VibrationManager"}},
        {"Bullet",
         [] {
             Bullet* bullet = Instantiate(Template<Bullet>("Bullet_Player"), Vec3::zero());
             bullet->Play(1.f, Vec3(0.f, 1.f, 0.f), LayerMask());
         },
         {"GameManager"}},
        {"GameAudio",
         [] {
             GameObject::Create("Audio")->AddComponent<GameAudio>();
             GameTest::Frames(1); // it listens from its first frame
         },
         {"GameManager"}},
        {"TutoManager",
         [] { GameObject::Create("Tuto")->AddComponent<TutoManager>(); },
         {"GameManager", "PopupManager", "CardManager"}},
        {"TutoStep_Upgrade",
         [] { GameObject::Create("Lesson")->AddComponent<TutoStep_Upgrade>(); },
         {"GameManager", "CardManager", "InputManager", "GridManager", "CardBoardView", "PreparationView",
          "CardPopup", "TutoView"}},
        {"UIBinding",
         [] {
             GameObject::Create("Binding")->AddComponent<UIBinding>();
             GameTest::Frames(1); // it is handed its views after the screens are built
         },
         {"TimerView", "CardBoardView", "PlayerHeaderView", "PreparationView", "BonusFeedbacksView"}},
    };
    for (const Unwired& c : cases) {
        SCOPED_TRACE(c.m_Name);
        LoadEmptyScene();
        LogCapture log;
        c.m_Build();
        const std::vector<std::string> errors = log.Messages(LogLevel::ERROR);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.m_Name), std::string::npos);
        for (const char* missing : c.m_Missing)
            EXPECT_NE(errors[0].find(missing), std::string::npos) << missing;
    }
}

// Unwired, the energy does not start with play and the input takes no card: no half-run match.
TEST_F(HandedInManagersTest, UnwiredTheyTakeNoPartInTheMatch) {
    LoadEmptyScene();
    FSMManager* fsm = GameObject::Create("FSM")->AddComponent<FSMManager>();
    LogCapture log;
    EnergyManager* energy = GameObject::Create("Energy")->AddComponent<EnergyManager>();
    InputManager* input = GameObject::Create("Input")->AddComponent<InputManager>();
    fsm->ChangePhase(GamePhase::GAME);
    Frames(30);
    EXPECT_FALSE(energy->IsPlaying());
    EXPECT_EQ(energy->GetPlayerEnergy(), 0);
    ASSERT_FALSE(GameAssets::Cards().empty());
    input->OnHoldCard(0, GameAssets::Cards().front());
    EXPECT_FALSE(input->IsHoldingCard());
}
