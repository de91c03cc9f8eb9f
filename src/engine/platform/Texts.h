#pragma once
// Texts: the language the game speaks, and every text a player reads, by key.
//
// The tables are read once from assets/Texts/<code>.json ("en", "fr", "de"); English is the
// reference every other table is checked against and the fallback for a text a table lacks (with
// one warning per key). The developers' pseudo-language "qps" is made from English, never shipped
// as a file. Changing the language raises onLanguageChanged, so screens redraw their texts at
// once; nothing needs a restart.
//
// Numbers given to Format are written with the language's thousands separator; the value named
// count chooses a plural's form. Names (pseudonyms, rivals) are values, never keys: they are
// shown as they are. Main thread only.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/TextTable.h"

// A named value of a text ("{level}"): a number (formatted per language) or a text as it is.
struct TextArg {
    TextArg(std::string_view _Name, std::int64_t _Number) : name(_Name), number(_Number), isNumber(true) {}
    TextArg(std::string_view _Name, int _Number) : TextArg(_Name, std::int64_t{_Number}) {}
    TextArg(std::string_view _Name, std::string_view _Text) : name(_Name), text(_Text) {}
    TextArg(std::string_view _Name, const char* _Text) : name(_Name), text(_Text) {}
    TextArg(std::string_view _Name, const std::string& _Text) : name(_Name), text(_Text) {}

    std::string_view name;
    std::int64_t number = 0;
    std::string_view text;
    bool isNumber = false;
};

struct LanguageInfo {
    std::string code; // "de"
    std::string name; // in its own words: "Deutsch"
};

class Texts final {
public:
    static constexpr const char* c_English = "en";
    static constexpr const char* c_Pseudo = "qps";
    static constexpr const char* c_Folder = "Texts";

    // Reads every <code>.json of the folder. A table that does not read is an asset problem
    // naming it and is left out (its language falls back to English); without a readable English
    // table every text shows its key, and that is an error too. Returns whether English read.
    static bool Load(const std::filesystem::path& _Folder);
    // For tests: the tables as given, English among them.
    static void SetTables(std::vector<std::pair<std::string, TextTable>> _Tables);
    // Forgets every table and goes back to English (for tests and a fresh start).
    static void Reset();

    // The languages a player can choose, in code order, English first; the pseudo-language only
    // when asked for.
    static std::vector<LanguageInfo> Languages(bool _WithPseudo = false);
    static bool Has(std::string_view _Code);

    // Switches at once (raising onLanguageChanged when it changes). An unknown code changes
    // nothing and returns false.
    static bool SetLanguage(std::string_view _Code);
    static const std::string& Language() { return s_Language; }

    // The language a first start speaks: the locale's (LC_ALL, then LC_MESSAGES, then LANG, as
    // the C library ranks them: "fr_FR.UTF-8" is "fr") if there is a table for it, else English.
    // _GetEnv stands for std::getenv.
    static std::string FromLocale(const std::function<const char*(const char*)>& _GetEnv);

    // The text of a key, its placeholders filled. An unknown key shows as the key itself.
    static std::string Get(std::string_view _Key);
    static std::string Format(std::string_view _Key, std::initializer_list<TextArg> _Args);
    // A value with placeholders filled, for a text that did not come from a key.
    static std::string Fill(std::string_view _Value, std::initializer_list<TextArg> _Args);
    // A number written as the language writes it ("12,500", "12.500", "12 500").
    static std::string Number(std::int64_t _Value);
    // The language's decimal point, for the short amounts ("1.2K", "1,2K").
    static std::string Decimal();

    // Every key of the English table.
    static std::vector<std::string> EnglishKeys();
    // The problems of every table read by Load against English and the keys the game uses.
    static std::vector<std::string> Check(const std::set<std::string>& _Used);

    static inline StaticEvent<> onLanguageChanged;

private:
    static const TextTable* Current();
    static const TextTable* Table(std::string_view _Code);

    struct Loaded {
        std::string code;
        std::string fileName;
        TextTable table;
    };
    static inline std::vector<Loaded> s_Tables;
    static inline TextTable s_Pseudo;
    static inline std::string s_Language = c_English;
    // Keys already warned about, so a missing text is one line however often it is drawn.
    static inline std::set<std::string, std::less<>> s_Warned;
};
