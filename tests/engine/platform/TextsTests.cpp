// The language tables: reading them, filling their values, choosing a language, and what the
// asset check says of a table that does not match English.
#include <map>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetProblems.h"
#include "engine/platform/Texts.h"
#include "engine/ui/Utf8.h"

namespace {

// EXPECT is used because ASSERT cannot return from a function with a return value. A bad table
// therefore fails the test with the reason, and the test still goes on with whatever Parse left in
// the table.
TextTable Table(const std::string& _Json) {
    TextTable table;
    std::string error;
    EXPECT_TRUE(TextTable::Parse(_Json, table, error)) << error;
    return table;
}

// "points" is given here and not in French, which the fallback test relies on. The "one" form of
// "cards" has no {count}, so a count of 1 shows no digit.
const char* c_English = R"({"_name": "English",
    "play": "PLAY",
    "reach": "Reach level {level}",
    "cards": {"one": "One card", "other": "{count} cards"},
    "points": "{points} points"})";

const char* c_French = R"({"_name": "Français", "_plural": "one-is-0-or-1", "_thousands": "\u00a0",
    "play": "JOUER",
    "reach": "Atteindre le niveau {level}",
    "cards": {"one": "{count} carte", "other": "{count} cartes"}})";

class TextsTest : public ::testing::Test {
protected:
    // Texts is reached through static calls, so each test puts in its own two tables and takes
    // them out again; otherwise one test's language would reach the next.
    void SetUp() override { Texts::SetTables({{"en", Table(c_English)}, {"fr", Table(c_French)}}); }
    void TearDown() override { Texts::Reset(); }
};

} // namespace

TEST_F(TextsTest, ValuesArePlacedByNameAndCountsChooseTheirForm) {
    struct Case {
        const char* language;
        std::int64_t count;
        const char* want;
    };
    // The counts sit where the languages part: 0 is "other" in English but "one" in French. 12500
    // takes the "other" form in both and shows each table's separator, a comma by default and the
    // no-break space in French.
    const Case cases[] = {
        {"en", 1, "One card"}, {"en", 0, "0 cards"},
        {"en", 2, "2 cards"},  {"en", 12500, "12,500 cards"},
        {"fr", 0, "0 carte"},  {"fr", 1, "1 carte"},
        {"fr", 2, "2 cartes"}, {"fr", 12500, "12\u00a0500 cartes"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Texts::SetLanguage(c.language));
        EXPECT_EQ(Texts::Format("cards", {{"count", c.count}}), c.want) << c.language << " " << c.count;
    }
    Texts::SetLanguage("fr");
    EXPECT_EQ(Texts::Format("reach", {{"level", 7}}), "Atteindre le niveau 7");
    // A name is placed as it is, whatever it holds.
    Texts::SetLanguage("en");
    // The value "{level}" is not searched for placeholders again, doubled braces come out as
    // single ones, and a placeholder without a value stays as written.
    EXPECT_EQ(Texts::Fill("{name} {{x}} {missing}", {{"name", "{level}"}}), "{level} {x} {missing}");
}

TEST_F(TextsTest, NumbersAreGroupedAtEveryThousandBothWays) {
    // 999 and 1000 lie on both sides of the first separator. INT64_MIN has no positive counterpart
    // in 64 bits, so grouping that simply negated the value first would overflow.
    const std::map<std::int64_t, std::string> want = {{0, "0"},
                                                      {999, "999"},
                                                      {1000, "1,000"},
                                                      {-1234567, "-1,234,567"},
                                                      {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const auto& [value, text] : want)
        EXPECT_EQ(Texts::Number(value), text);
}

TEST_F(TextsTest, AMissingTextIsEnglishWithOneWarningAndAnUnknownKeyShowsItself) {
    Texts::SetLanguage("fr");
    LogCapture log;
    EXPECT_EQ(Texts::Format("points", {{"points", 30}}), "30 points");
    EXPECT_EQ(Texts::Get("points"), "{points} points");
    // Format and Get both fell back to English for the same key, yet only the first of them warns.
    EXPECT_EQ(log.Count(LogLevel::WARNING, "\"points\" has no fr text"), 1);
    EXPECT_EQ(Texts::Get("nowhere"), "nowhere");
    EXPECT_EQ(Texts::Get("nowhere"), "nowhere");
    // An unknown key is an error rather than a warning, and it too is logged once for the two
    // lookups.
    EXPECT_EQ(log.Count(LogLevel::ERROR, "\"nowhere\""), 1);
}

TEST_F(TextsTest, SwitchingRaisesTheChangeOnceAndAnUnknownLanguageChangesNothing) {
    int raised = 0;
    // Only the address matters: it identifies the subscription. The callback refers to a local
    // counter, so it is unsubscribed before the test returns.
    int owner = 0;
    Texts::onLanguageChanged.Subscribe(&owner, [&] { ++raised; });
    EXPECT_TRUE(Texts::SetLanguage("fr"));
    // Choosing the current language again succeeds but raises nothing, which is why the count
    // below is 1 after two successful calls.
    EXPECT_TRUE(Texts::SetLanguage("fr"));
    EXPECT_FALSE(Texts::SetLanguage("xx"));
    EXPECT_EQ(Texts::Language(), "fr");
    EXPECT_EQ(raised, 1);
    Texts::onLanguageChanged.Unsubscribe(&owner);

    std::vector<std::string> names;
    for (const LanguageInfo& l : Texts::Languages())
        names.push_back(l.code + "=" + l.name);
    EXPECT_EQ(names, (std::vector<std::string>{"en=English", "fr=Français"}));
    // The pseudo language is left out of the plain list and comes last when asked for with true.
    EXPECT_EQ(Texts::Languages(true).back().code, "qps");
}

TEST_F(TextsTest, TheLocaleChoosesTheFirstLanguageAtFirstStart) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* want;
    };
    // LC_ALL goes before LC_MESSAGES, and that before LANG; an empty value counts as unset. Only
    // the language part counts, in any letter case, so "FR_fr" and "fr@euro" both give fr. "C"
    // gives English even though LANG says French, and so does a language without a table. The
    // pseudo language cannot be chosen this way.
    const Case cases[] = {
        {{}, "en"},
        {{{"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANG", "fr_CA"}, {"LC_MESSAGES", "C"}}, "en"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "fr@euro"}}, "fr"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "FR_fr"}}, "fr"},
        {{{"LANG", "ja_JP.UTF-8"}}, "en"},
        {{{"LANG", "qps"}}, "en"},
    };
    for (const Case& c : cases) {
        // Stands in for the real getenv, null for an unset name included, so the process
        // environment is not touched. The returned pointer refers to a string in the case, which
        // outlives the call.
        auto getenv = [&](const char* _Name) -> const char* {
            auto it = c.env.find(_Name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(Texts::FromLocale(getenv), c.want);
    }
}

TEST_F(TextsTest, ThePseudoLanguageIsLongerBracketedAndKeepsItsPlaceholders) {
    ASSERT_TRUE(Texts::SetLanguage("qps"));
    const std::string play = Texts::Get("play");
    EXPECT_EQ(play.front(), '[');
    EXPECT_EQ(play.back(), ']');
    // In whole numbers, 4 letters give 4 * 14 / 10 = 5, and the two brackets make it at least 7.
    EXPECT_GE(Utf8::Length(play), Utf8::Length("PLAY") * 14 / 10 + 2);
    EXPECT_EQ(play.find("PLAY"), std::string::npos);
    const std::string reach = Texts::Format("reach", {{"level", 12}});
    EXPECT_NE(reach.find("12"), std::string::npos);
    EXPECT_EQ(reach.find("{level}"), std::string::npos);
    // Position 1 is right after the opening bracket: tags and placeholders pass through unchanged,
    // or the markup and the filling would break.
    EXPECT_EQ(TextTable::PseudoText("<b>{n}</b>").find("<b>{n}</b>"), 1u);
}

TEST(TextTableTest, TablesThatCannotBeUsedAreRefusedWithTheReason) {
    struct Case {
        std::string bytes;
        const char* says;
    };
    // In the first case \xc3 opens a two-byte character that the quote cuts short. Plural forms
    // need both "one" and "other" and allow no further form, so a missing "other" and an extra
    // "few" are refused alike.
    const Case cases[] = {
        {"{\"play\": \"JOU\xc3\"}", "is not UTF-8"},
        {"{\"play\": ", "does not parse"},
        {"[\"play\"]", "is not an object"},
        {R"({"play": 3})", "\"play\" is neither a text nor its plural forms"},
        {R"({"cards": {"one": "a"}})", "\"cards\" is neither"},
        {R"({"cards": {"one": "a", "other": "b", "few": "c"}})", "\"cards\" is neither"},
        {R"({"_plural": "arabic"})", "\"_plural\" is \"arabic\""},
        {R"({"_colour": "red"})", "\"_colour\" is not a field of a language"},
    };
    for (const Case& c : cases) {
        TextTable table;
        std::string error;
        EXPECT_FALSE(TextTable::Parse(c.bytes, table, error)) << c.bytes;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.bytes << " -> " << error;
    }
}

TEST(TextTableTest, TheCheckNamesWhatDiffersFromEnglishAndWhatNobodyUses) {
    const TextTable english = Table(c_English);
    // Each entry but "play" differs in one way, and "points" is left out. "cards" keeps {count},
    // so only its missing plural forms are reported.
    const TextTable german = Table(R"({"_name": "Deutsch",
        "play": "SPIELEN",
        "reach": "Erreiche Stufe {stufe}",
        "cards": "{count} Karten",
        "old": "Alt"})");
    const std::set<std::string> used = {"play", "reach", "cards", "points"};
    const std::vector<std::string> problems = german.Check(english, used, "de.json");
    // The vectors are compared whole, so the order of the messages is checked too, as is that
    // nothing else is reported.
    const std::vector<std::string> want = {
        "de.json: \"points\" is missing",
        "de.json: \"cards\" is one text where English has plural forms",
        "de.json: \"old\" is a text no part of the game uses",
        "de.json: \"reach\" has other placeholders than English's ({level})",
    };
    EXPECT_EQ(problems, want);
    // English against itself: only what the game lacks or does not use.
    EXPECT_TRUE(english.Check(english, used, "en.json").empty());
}

TEST(TextsLoadTest, AFolderOfTablesLoadsAndABrokenOneFallsBackToEnglish) {
    LogCapture log;
    TempDir dir;
    TempDir::Write(dir / "en.json", c_English);
    TempDir::Write(dir / "fr.json", c_French);
    TempDir::Write(dir / "de.json", "{\"play\": \"SPIEL\xff\"}");
    // The collector is not passed to Load, so it has to exist before the call to receive the
    // problem.
    AssetProblems problems;
    // One unusable table is reported and skipped; the load still succeeds with the others.
    EXPECT_TRUE(Texts::Load(dir.Path()));
    ASSERT_EQ(problems.Count(), 1);
    EXPECT_NE(problems.Problems()[0].find("de.json: is not UTF-8"), std::string::npos);
    EXPECT_TRUE(Texts::Has("fr"));
    EXPECT_FALSE(Texts::Has("de"));
    EXPECT_TRUE(Texts::Has("qps"));
    // Without this the "play" looked up below could come from the first folder's tables.
    Texts::Reset();

    TempDir empty;
    AssetProblems none;
    // A folder without any table is a failed load with one problem, and afterwards even an English
    // key shows only itself.
    EXPECT_FALSE(Texts::Load(empty.Path()));
    EXPECT_EQ(none.Count(), 1);
    EXPECT_EQ(Texts::Get("play"), "play");
    Texts::Reset();
}
