// What the card popup says where it offers neither Equip nor Upgrade.
#include <gtest/gtest.h>

#include "engine/platform/Texts.h"
#include "game/cards/CardData_GridObject.h"
#include "game/core/SaveManager.h"
#include "game/screens/CardPopup.h"
#include "tests/support/GameFixture.h"

using CardPopupStatusTest = GameTest;

// Builds a card in code for each state, locked, short of shards or at its last level, and checks
// the popup's status line in English and then in French, singular and plural included.
TEST_F(CardPopupStatusTest, TheLineSaysWhatTheCardIsWaitingFor) {
    struct Case {
        bool unlocked;
        int level;
        int shards;
        const char* line;
        const char* french;
    };
    // A goal of 2 shards at the first level, 4 at the second; the last level is the third.
    const Case cases[] = {
        {false, 0, 0, "Reach level 3", "Atteignez le niveau 3"},
        {true, 0, 0, "2 more shards to upgrade", "Encore 2 fragments pour améliorer"},
        {true, 0, 1, "1 more shard to upgrade", "Encore 1 fragment pour améliorer"},
        {true, 1, 1, "3 more shards to upgrade", "Encore 3 fragments pour améliorer"},
        {true, 2, 0, "Max level", "Niveau max"},
    };
    for (const Case& c : cases) {
        CardData_GridObject card;
        card.m_Key = "TestCard";
        card.m_MaxLevel = 3;
        // Levels count from 0, so an unlock level of 2 reads as level 3.
        card.m_UnlockLevel = 2;
        card.m_BaseShardGoal = 2;
        card.m_ShardGoalIncrement = 2;
        card.m_MaxShardGoal = 20;
        if (c.unlocked) card.Unlock();
        card.SetLevel(c.level);
        // The line gives what is missing, not the goal: at level 1 with 1 shard, 4 - 1 = 3 more.
        card.SetShardCount(c.shards);
        EXPECT_EQ(CardPopup::StatusLine(card), c.line) << c.level << "/" << c.shards;
        Texts::SetLanguage("fr");
        EXPECT_EQ(CardPopup::StatusLine(card), c.french) << c.level << "/" << c.shards;
        // The language is shared state; the next case expects English first.
        Texts::SetLanguage(Texts::c_English);
        // The unlock is kept in the store under the card's key and would outlive this local card.
        SaveManager::ClearKey(SaveManager::c_CardPrefix + "TestCard" + SaveManager::c_UnlockSuffix);
    }
}
