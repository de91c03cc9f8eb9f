// Which language a start speaks, and what the settings keep of a choice.
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Texts.h"
#include "game/core/LanguageChoice.h"
#include "game/core/SaveManager.h"
#include "tests/support/GameFixture.h"

namespace {

// A table with a single text: the tests tell languages apart by their codes, so the content does
// not matter.
TextTable Named(const char* _Name) {
    TextTable table;
    table.SetName(_Name);
    table.Set("window.title", {"Lanebreaker", "", false});
    return table;
}

// The locale variables of one case, set for its duration and put back after.
class LocaleScope {
public:
    // Clears all three variables before setting LANG, because LC_ALL and LC_MESSAGES take
    // precedence over it and the machine's own would decide the case. A null _Lang leaves no
    // locale at all.
    explicit LocaleScope(const char* _Lang) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (const char* v = std::getenv(name)) m_Saved.emplace_back(name, v);
            unsetenv(name);
        }
        if (_Lang) setenv("LANG", _Lang, 1);
    }
    ~LocaleScope() {
        // LANG goes first: if it was not set before the case, the loop below has nothing to put
        // back over it.
        unsetenv("LANG");
        for (const auto& [name, value] : m_Saved)
            setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> m_Saved;
};

class LanguageChoiceTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Texts::SetTables({{"en", Named("English")}, {"de", Named("Deutsch")}, {"fr", Named("Français")}});
    }
    void TearDown() override {
        // The tables are shared by the whole program, so they must not reach the next test.
        Texts::Reset();
        GameTest::TearDown();
    }
};

} // namespace

TEST_F(LanguageChoiceTest, TheKeptChoiceWinsThenTheLocaleThenEnglish) {
    struct Case {
        std::optional<std::string> kept;
        const char* locale;
        const char* commandLine;
        const char* speaks;
        int warnings;
    };
    // The command line beats the kept choice, which beats the locale, with English last. A kept
    // language without a table is passed over with one warning, so "xx" under a German locale
    // speaks German.
    const Case cases[] = {
        {std::nullopt, nullptr, "", "en", 0},
        {std::nullopt, "de_DE.UTF-8", "", "de", 0},
        {std::nullopt, "pt_BR.UTF-8", "", "en", 0},
        {"fr", "de_DE.UTF-8", "", "fr", 0},
        {"fr", "de_DE.UTF-8", "de", "de", 0},
        {"xx", "de_DE.UTF-8", "", "de", 1},
        {"qps", nullptr, "", "en", 1},
    };
    for (const Case& c : cases) {
        LocaleScope locale(c.locale);
        // Back to English, so a case cannot pass on the language the one before it left.
        Texts::SetLanguage("en");
        SaveManager::ClearKey(SaveManager::c_LanguageKey);
        if (c.kept) SaveManager::SetLanguage(*c.kept);
        LogCapture log;
        LanguageChoice::Apply(c.commandLine);
        EXPECT_EQ(Texts::Language(), c.speaks) << c.kept.value_or("-") << " " << (c.locale ? c.locale : "-");
        EXPECT_EQ(log.Count(LogLevel::WARNING), c.warnings);
        // A start never writes a choice the player did not make.
        EXPECT_EQ(SaveManager::GetLanguage(), c.kept);
    }
}

TEST_F(LanguageChoiceTest, AChoiceSwitchesAtOnceAndIsKeptButNeverThePseudoLanguage) {
    int changes = 0;
    // Only its address is used, as the key of the subscription.
    int owner = 0;
    Texts::onLanguageChanged.Subscribe(&owner, [&] { ++changes; });
    EXPECT_TRUE(LanguageChoice::Choose("de"));
    EXPECT_EQ(Texts::Language(), "de");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(SaveManager::GetLanguage(), "de");
    // Refused choices leave both the spoken and the kept language as they were.
    EXPECT_FALSE(LanguageChoice::Choose("qps"));
    EXPECT_FALSE(LanguageChoice::Choose("xx"));
    EXPECT_EQ(Texts::Language(), "de");
    EXPECT_EQ(SaveManager::GetLanguage(), "de");
    // The listener refers to a local variable, so it has to go before the test returns.
    Texts::onLanguageChanged.Unsubscribe(&owner);
}
