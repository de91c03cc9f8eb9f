// The balances: short numbers, the cap, tests of a never-written balance, resets and their
// signals.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/SaveManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/CurrencyStr.h"
#include "tests/support/GameFixture.h"

namespace {
// Checks how balances are formatted, earned, spent and reset, using a CurrencyManager alone in an
// empty scene. The fixture records each change signal, while the tests write starting balances
// straight to SaveManager and read results through the manager or the saved keys. Signal counts
// therefore cover only what the manager did.
constexpr int c_IntMax = std::numeric_limits<int>::max();

class CurrencyTest : public GameTest {
protected:
    // The base set-up and the empty scene come first, so that the manager is created in the scene
    // the test runs in.
    void SetUp() override {
        GameTest::SetUp();
        LoadEmptyScene();
        m_Currency = GameObject::Create("CurrencyManager")->AddComponent<CurrencyManager>();
        m_Currency->onCurrencyChanged.Subscribe(
            this, [this](GameCurrencyType _Type) { m_Signals.push_back(_Type); });
    }
    CurrencyManager* m_Currency = nullptr;
    // Grows through the whole test; a test that counts signals per case has to clear it.
    std::vector<GameCurrencyType> m_Signals;
};
} // namespace

TEST(CurrencyStrTest, ShortNumbersKeepOneDecimalOfTheCutGroup) {
    // The decimal is cut, not rounded: 999999 gives 999.9K rather than 1000K. A zero decimal is
    // dropped, so 1050 gives 1K. Negative numbers are written in full, and only the largest int
    // reads Max.
    const struct {
        int value;
        const char* text;
    } cases[]{
        {999, "999"},    {1000, "1K"},      {1050, "1K"},          {1500, "1.5K"},    {999999, "999.9K"},
        {1000000, "1M"}, {2500000, "2.5M"}, {1234567890, "1.2B"},  {c_IntMax, "Max"}, {c_IntMax - 1, "2.1B"},
        {0, "0"},        {-1500, "-1500"},  {999999999, "999.9M"}, {1000100, "1M"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CurrencyStr::Format(c.value), c.text) << c.value;
}

TEST_F(CurrencyTest, EarningIsHeldAtTheLargestIntInsteadOfWrapping) {
    // The second row would overflow an int if simply added. The third lands exactly on the limit
    // without needing the cap.
    const struct {
        int balance;
        int earned;
        int expected;
    } cases[]{
        {c_IntMax, 1, c_IntMax},
        {c_IntMax - 10, c_IntMax, c_IntMax},
        {c_IntMax - 10, 10, c_IntMax},
        {100, 250, 350},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        SaveManager::SetCurrency("XP", c.balance);
        m_Currency->EarnCurrency(GameCurrencyType::XP, c.earned, false, false);
        EXPECT_EQ(m_Currency->GetCurrency(GameCurrencyType::XP), c.expected);
    }
    // One signal for each earning, even in the first row, where the balance was already full and
    // did not change.
    EXPECT_EQ(m_Signals.size(), 4u);
}

TEST_F(CurrencyTest, ANeverWrittenBalanceHoldsOnlyNothing) {
    EXPECT_TRUE(m_Currency->HasCurrency(GameCurrencyType::XP, 0));
    EXPECT_FALSE(m_Currency->HasCurrency(GameCurrencyType::XP, 1));
    EXPECT_EQ(m_Currency->GetCurrency(GameCurrencyType::XP), 0);
    m_Currency->EarnCurrency(GameCurrencyType::LeaguePoint, 40, false, false);
    m_Currency->SpendCurrency(GameCurrencyType::LeaguePoint, 15);
    // 40 earned less 15 spent leaves 25, so 25 is covered and 26 is not.
    EXPECT_TRUE(m_Currency->HasCurrency(GameCurrencyType::LeaguePoint, 25));
    EXPECT_FALSE(m_Currency->HasCurrency(GameCurrencyType::LeaguePoint, 26));
    // Each balance under its own key.
    EXPECT_EQ(SaveManager::GetCurrency("LeaguePoint"), 25);
    // Testing and reading the XP balance above did not create its key.
    EXPECT_FALSE(SaveManager::HasKey("XP"));
}

TEST_F(CurrencyTest, AResetSpendsTheBalanceThenSignalsOnceMore) {
    // An empty balance gives only the closing signal; 40 gives one for the spending and one for
    // the close.
    const struct {
        int balance;
        std::size_t signals;
    } cases[]{{0, 1}, {40, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        Prefs().DeleteAll();
        // Zero is left unwritten rather than stored, so that the key check below can tell whether
        // the reset wrote anything.
        if (c.balance > 0) SaveManager::SetCurrency("LeaguePoint", c.balance);
        m_Signals.clear();
        m_Currency->ResetCurrency(GameCurrencyType::LeaguePoint);
        EXPECT_EQ(m_Signals, std::vector<GameCurrencyType>(c.signals, GameCurrencyType::LeaguePoint));
        EXPECT_EQ(m_Currency->GetCurrency(GameCurrencyType::LeaguePoint), 0);
        // Nothing to spend stores nothing.
        EXPECT_EQ(SaveManager::HasKey("LeaguePoint"), c.balance > 0);
    }
}

TEST_F(CurrencyTest, EachCurrencyHasItsOwnIcon) {
    const Sprite xp = m_Currency->GetCurrencyIcon(GameCurrencyType::XP);
    const Sprite points = m_Currency->GetCurrencyIcon(GameCurrencyType::LeaguePoint);
    EXPECT_TRUE(xp.IsValid());
    EXPECT_TRUE(points.IsValid());
    EXPECT_NE(xp, points);
    // A value that is neither of the two currencies gets an invalid sprite instead of another
    // currency's icon.
    EXPECT_FALSE(m_Currency->GetCurrencyIcon(static_cast<GameCurrencyType>(7)).IsValid());
}
