// Energy: the start of play, the refill and its cap, spending and earning, the multiplier, pauses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/cards/EnergyManager.h"
#include "game/content/HudTemplates.h"
#include "game/content/MatchContext.h"
#include "game/core/FSMManager.h"
#include "tests/support/GameFixture.h"

namespace {
class EnergyTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        m_PlayerEvents.clear();
        m_EnemyEvents.clear();
        LoadEmptyScene();
        m_Fsm = GameObject::Create("FSM")->AddComponent<FSMManager>();
        // The gauge it fills: the HUD's board, built alone (it says it lacks the input).
        MatchContext hud;
        {
            LogCapture alone;
            BuildMatchHud(hud);
        }
        GameObject* go = GameObject::Create("Energy");
        go->SetActive(false); // handed its board before it wakes, as the scene builder does
        m_Energy = go->AddComponent<EnergyManager>();
        m_Energy->m_Board = hud.m_Board;
        go->SetActive(true);
        m_Energy->onPlayerEnergyChanged.Subscribe(this, [this](int _E) { m_PlayerEvents.push_back(_E); });
        m_Energy->onEnemyEnergyChanged.Subscribe(this, [this](int _E) { m_EnemyEvents.push_back(_E); });
    }
    void StartPlay() { m_Fsm->ChangePhase(GamePhase::GAME); }
    // Seconds of play until the player's energy reaches _Energy.
    float SecondsToReach(int _Energy) {
        const double start = Time::timeAsDouble();
        EXPECT_TRUE(FramesUntil([&] { return m_Energy->GetPlayerEnergy() >= _Energy; }, 60 * 60));
        return static_cast<float>(Time::timeAsDouble() - start);
    }

    FSMManager* m_Fsm = nullptr;
    EnergyManager* m_Energy = nullptr;
    std::vector<int> m_PlayerEvents;
    std::vector<int> m_EnemyEvents;
};
} // namespace

TEST_F(EnergyTest, NothingFlowsBeforePlayAndBothSidesStartAtFive) {
    for (GamePhase phase : {GamePhase::PREPARATION, GamePhase::LOADING}) {
        m_Fsm->ChangePhase(phase);
        Frames(120);
    }
    EXPECT_FALSE(m_Energy->IsPlaying());
    EXPECT_EQ(m_Energy->GetPlayerEnergy(), 0);
    EXPECT_TRUE(m_PlayerEvents.empty());

    StartPlay();
    // Both events, before any frame of refill.
    EXPECT_EQ(m_PlayerEvents, std::vector<int>{5});
    EXPECT_EQ(m_EnemyEvents, std::vector<int>{5});
    EXPECT_EQ(m_Energy->GetPlayerEnergy(), 5);
    EXPECT_EQ(m_Energy->GetEnemyEnergy(), 5);
}

TEST_F(EnergyTest, AUnitTakesASecondAndAHalfAtOneAndThreeQuartersAtTwo) {
    struct Case {
        float multiplier;
        float unitSeconds;
    };
    for (const Case& c : {Case{1.f, 1.5f}, Case{2.f, 0.75f}}) {
        SCOPED_TRACE(c.multiplier);
        SetUp();
        StartPlay();
        m_Energy->SetEnergyGenMult(c.multiplier);
        m_Energy->SpendPlayerEnergy(5);
        // From 0 to the cap: ten units, each a little over its time (the last frame's excess is
        // dropped), both sides alike.
        const float toCap = SecondsToReach(10);
        EXPECT_GE(toCap, 10.f * c.unitSeconds);
        EXPECT_LE(toCap, 10.f * (c.unitSeconds + 1.f / 60.f) + 1e-3f);
        EXPECT_EQ(m_Energy->GetEnemyEnergy(), 10);
        EXPECT_EQ(m_PlayerEvents, (std::vector<int>{5, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        TearDown();
    }
}

TEST_F(EnergyTest, ASideAtTheCapGainsNothingAndKeepsItsProgress) {
    StartPlay();
    m_Energy->SpendPlayerEnergy(1); // 4: five units to the cap
    FramesUntil([&] { return m_Energy->GetPlayerEnergy() == 9; });
    Frames(45); // half a unit
    const float progress = m_Energy->GetPlayerProgress();
    EXPECT_NEAR(progress, 0.5f, 0.02f);
    EXPECT_NEAR(m_Energy->GetPlayerEnergyFill(), progress, 1e-6f);
    FramesUntil([&] { return m_Energy->GetPlayerEnergy() == 10; });
    m_Energy->EarnPlayerEnergy(0); // the cap itself, to set a known progress
    m_PlayerEvents.clear();
    Frames(600);
    EXPECT_TRUE(m_PlayerEvents.empty());
    EXPECT_EQ(m_Energy->GetPlayerEnergy(), 10);
    EXPECT_FLOAT_EQ(m_Energy->GetPlayerEnergyFill(), 0.f) << "no partial cell at the cap";

    // Spending resumes the refill from where the progress stood.
    const float kept = m_Energy->GetPlayerProgress();
    m_Energy->SpendPlayerEnergy(1);
    Frames(1);
    EXPECT_NEAR(m_Energy->GetPlayerProgress(), kept + 1.f / 90.f, 1e-5f);
}

TEST_F(EnergyTest, SpendingAndEarningStayWithinZeroAndTen) {
    struct Case {
        const char* what;
        int spend; // negative: earn
        int expected;
    };
    const std::vector<Case> cases{
        {"spend 3 of 5", 3, 2}, {"spend 7 of 5", 7, 0}, {"earn 3 on 5", -3, 8}, {"earn 9 on 5", -9, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        StartPlay();
        m_PlayerEvents.clear();
        m_EnemyEvents.clear();
        if (c.spend >= 0) {
            m_Energy->SpendPlayerEnergy(c.spend);
            m_Energy->SpendEnemyEnergy(c.spend);
        } else {
            m_Energy->EarnPlayerEnergy(-c.spend);
            m_Energy->EarnEnemyEnergy(-c.spend);
        }
        EXPECT_EQ(m_Energy->GetPlayerEnergy(), c.expected);
        EXPECT_EQ(m_Energy->GetEnemyEnergy(), c.expected);
        EXPECT_EQ(m_PlayerEvents, std::vector<int>{c.expected});
        EXPECT_EQ(m_EnemyEvents, std::vector<int>{c.expected});
        TearDown();
    }
}

TEST_F(EnergyTest, NothingChangesWhileTheTimeScaleIsZero) {
    StartPlay();
    m_Energy->SpendPlayerEnergy(5);
    Frames(30);
    const float progress = m_Energy->GetPlayerProgress();
    Time::SetTimeScale(0.f);
    Frames(600);
    EXPECT_EQ(m_Energy->GetPlayerEnergy(), 0);
    EXPECT_FLOAT_EQ(m_Energy->GetPlayerProgress(), progress);
    Time::SetTimeScale(1.f);
    Frames(1);
    EXPECT_GT(m_Energy->GetPlayerProgress(), progress);
}
