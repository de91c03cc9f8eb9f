#pragma once
// TextTable: one language's texts, as a translator writes them in assets/Texts/<code>.json.
//
// Each text is found by its key ("combat.play"). A value is a string whose values are named
// placeholders ("Reach level {level}"; "{{" and "}}" are literal braces), or, for a text that
// counts something, its plural forms ({"one": "{count} card", "other": "{count} cards"}), chosen
// by the value named count with the language's plural rule. Keys that start with "_" describe the
// language itself: "_name" (its own name, "Deutsch"), "_plural" ("one-is-1" or "one-is-0-or-1")
// "_thousands" (the separator of large numbers, "," or "." or a no-break space) and "_decimal"
// (the decimal point, "." or ",").
//
// The table keeps what it read and reports what is wrong; choosing a language, falling back to
// English and formatting live in Texts.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class TextTable final {
public:
    enum class PluralRule { ONE_IS_1, ONE_IS_0_OR_1 };

    struct Entry {
        std::string other; // the text; for a plural, its form for every count but "one"
        std::string one;   // a plural's form for a count of one (or zero, where the rule says so)
        bool plural = false;
    };

    // A table from a file's bytes. A text that is not UTF-8, is not JSON, or holds a value of
    // another shape is refused with the reason (what is wrong and where) in _Error.
    static bool Parse(std::string_view _Bytes, TextTable& _Table, std::string& _Error);

    const Entry* Find(std::string_view _Key) const;
    std::vector<std::string> Keys() const;
    std::size_t Size() const { return m_Entries.size(); }
    void Set(std::string _Key, Entry _Entry) { m_Entries[std::move(_Key)] = std::move(_Entry); }

    const std::string& Name() const { return m_Name; }
    PluralRule Plural() const { return m_Plural; }
    const std::string& Thousands() const { return m_Thousands; }
    const std::string& DecimalPoint() const { return m_Decimal; }
    void SetName(std::string _Name) { m_Name = std::move(_Name); }

    // The form of an entry that a count takes.
    const std::string& Form(const Entry& _Entry, std::int64_t _Count) const;

    // The placeholder names a value uses ("{level}" gives "level").
    static std::set<std::string> Placeholders(std::string_view _Value);

    // The developers' pseudo-language: every English text with its letters accented, lengthened
    // by about 40 % and put in brackets, placeholders and markup left as they are. A label whose
    // text has no brackets did not come from a table; one that overflows shows it at once.
    static TextTable Pseudo(const TextTable& _English);
    static std::string PseudoText(std::string_view _Text);

    // What is wrong with this table beside the English one and the keys the game uses, one line
    // each, naming the language's file and the key: a used key it lacks, a key nobody uses, a
    // placeholder that differs from the English text's, a plural where English has none.
    std::vector<std::string> Check(const TextTable& _English, const std::set<std::string>& _Used,
                                   std::string_view _FileName) const;

private:
    std::map<std::string, Entry, std::less<>> m_Entries;
    std::string m_Name;
    PluralRule m_Plural = PluralRule::ONE_IS_1;
    std::string m_Thousands = ",";
    std::string m_Decimal = ".";
};
