/*
 * Turns the bytes of a language file into texts by key, picks a text's form for a count, makes the
 * accented pseudo-language and compares a table with the English one. Parse stops at the first
 * fault it meets: encoding, then JSON, then shape, so each step can rely on the ones before it.
 * Walk splits a value into plain runs and holes, and both the placeholder scan behind Check and
 * the pseudo text are built on it. A table holds no link to another: Pseudo and Check take the
 * English one as an argument.
 */
#include "engine/platform/TextTable.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/platform/JsonFile.h"
#include "engine/ui/Utf8.h"

namespace {

// Where the first byte that is not UTF-8 sits, or npos.
std::size_t FirstBadUtf8(std::string_view _Bytes) {
    const std::string clean = Utf8::Sanitize(_Bytes);
    if (clean.size() == _Bytes.size()) return std::string_view::npos;
    std::size_t i = 0;
    while (i < clean.size() && clean[i] == _Bytes[i])
        ++i;
    // Also reached when the clean copy runs out while still matching: i is then its size, the
    // offset of the next input byte.
    return i;
}

// An unknown rule name returns false and leaves _Rule as it was; Parse then quotes the name in its
// error.
bool ReadRule(std::string_view _Text, TextTable::PluralRule& _Rule) {
    if (_Text == "one-is-1")
        _Rule = TextTable::PluralRule::ONE_IS_1;
    else if (_Text == "one-is-0-or-1")
        _Rule = TextTable::PluralRule::ONE_IS_0_OR_1;
    else
        return false;
    return true;
}

// Calls _Literal for each run of plain text and _Hole for each "{name}" or "<markup>", so the
// pseudo-language and the placeholder scan see a value the same way Texts::Format does.
template <class Literal, class Hole> void Walk(std::string_view _Value, Literal&& _Literal, Hole&& _Hole) {
    // The pieces handed out, joined in order, give the value back. "a {{b}} {n}" comes out as "a
    // ", "{{", "b", "}}", " " and then the hole "{n}".
    std::size_t i = 0;
    std::size_t start = 0;
    // Hands over the pending run up to _End. An empty run, as between two adjacent holes, is not
    // reported.
    auto flush = [&](std::size_t _End) {
        if (_End > start) _Literal(_Value.substr(start, _End - start));
    };
    while (i < _Value.size()) {
        const char c = _Value[i];
        // Doubled braces are tested before holes, or "{{name}}" would yield the hole "{{name}".
        // The pair is passed on still doubled, so a pseudo text can go through Texts::Fill later.
        if ((c == '{' || c == '}') && i + 1 < _Value.size() && _Value[i + 1] == c) {
            flush(i);
            _Literal(_Value.substr(i, 2));
            i += 2;
            start = i;
            continue;
        }
        const char close = c == '{' ? '}' : c == '<' ? '>' : 0;
        if (close != 0) {
            const std::size_t end = _Value.find(close, i + 1);
            // An opening sign with no closing one is plain text and stays in the current run, so
            // "a < b" is one literal.
            if (end != std::string_view::npos) {
                flush(i);
                _Hole(_Value.substr(i, end - i + 1));
                i = end + 1;
                start = i;
                continue;
            }
        }
        ++i;
    }
    flush(i);
}

// The accented stand-in of each ASCII letter, A-Z then a-z: readable, and drawn by the game's
// face, so a pseudo text still shows which label it is.
constexpr const char* c_Accented[52] = {"Å", "Ɓ", "Ç", "Ð", "É", "Ƒ", "Ĝ", "Ĥ", "Î", "Ĵ", "Ķ", "Ļ", "Ṁ",
                                        "Ñ", "Ö", "Þ", "Ǫ", "Ŕ", "Š", "Ţ", "Û", "Ṽ", "Ŵ", "Ẋ", "Ý", "Ž",
                                        "å", "ƀ", "ç", "ð", "é", "ƒ", "ĝ", "ĥ", "î", "ĵ", "ķ", "ļ", "ṁ",
                                        "ñ", "ö", "þ", "ǫ", "ŕ", "š", "ţ", "û", "ṽ", "ŵ", "ẋ", "ý", "ž"};

// The padding that lengthens a pseudo text: wide letters, so that a label sized to the English
// text overflows as a longer language's would.
constexpr const char* c_Padding[4] = {"Ŵ", "ẅ", "Ẃ", "ŵ"};

} // namespace

// _Table is reset first and filled as the keys are read, so after a false return it may hold part
// of the file; Texts::Load drops it then. _Error is written on failure and left alone on success.
bool TextTable::Parse(std::string_view _Bytes, TextTable& _Table, std::string& _Error) {
    _Table = TextTable{};
    if (const std::size_t bad = FirstBadUtf8(_Bytes); bad != std::string_view::npos) {
        _Error = "is not UTF-8 (byte " + std::to_string(bad) + ")";
        return false;
    }
    JsonFile::Result read = JsonFile::Parse(std::string(_Bytes));
    if (read.status != JsonFile::Status::OK) {
        _Error = "does not parse: " + read.error;
        return false;
    }
    if (!read.json.is_object()) {
        _Error = "is not an object of texts by key";
        return false;
    }
    for (const auto& [key, value] : read.json.items()) {
        if (!key.empty() && key[0] == '_') {
            if (!value.is_string()) {
                _Error = "\"" + key + "\" is not a string";
                return false;
            }
            const std::string text = value.get<std::string>();
            if (key == "_name")
                _Table.m_Name = text;
            else if (key == "_thousands")
                _Table.m_Thousands = text;
            else if (key == "_decimal")
                _Table.m_Decimal = text;
            else if (key == "_plural") {
                if (!ReadRule(text, _Table.m_Plural)) {
                    _Error = "\"_plural\" is \"" + text + "\"; the rules are one-is-1 and one-is-0-or-1";
                    return false;
                }
            } else {
                // A misspelt field such as "_decimals" is refused here instead of ending up among
                // the texts.
                _Error =
                    "\"" + key + "\" is not a field of a language (_name, _plural, _thousands, _decimal)";
                return false;
            }
            continue;
        }
        Entry entry;
        // The size test refuses an object with a further form, such as {"one", "few", "other"}.
        // contains comes before the square brackets because operator[] is no plain lookup when the
        // key is absent.
        if (value.is_string()) {
            entry.other = value.get<std::string>();
        } else if (value.is_object() && value.size() == 2 && value.contains("one") &&
                   value.contains("other") && value["one"].is_string() && value["other"].is_string()) {
            entry.plural = true;
            entry.one = value["one"].get<std::string>();
            entry.other = value["other"].get<std::string>();
        } else {
            _Error = "\"" + key + "\" is neither a text nor its plural forms {\"one\", \"other\"}";
            return false;
        }
        _Table.m_Entries.emplace(key, std::move(entry));
    }
    return true;
}

// The map's std::less<> compares the view with the keys directly, without building a string. The
// pointer leads into the map, so it lasts as long as the entry does.
const TextTable::Entry* TextTable::Find(std::string_view _Key) const {
    auto it = m_Entries.find(_Key);
    return it == m_Entries.end() ? nullptr : &it->second;
}

std::vector<std::string> TextTable::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_Entries.size());
    for (const auto& [key, entry] : m_Entries)
        keys.push_back(key);
    return keys;
}

// The reference leads into _Entry, which must outlive it. A count of 0 takes "one" under
// ONE_IS_0_OR_1 but "other" under ONE_IS_1; -1 takes "other" under both.
const std::string& TextTable::Form(const Entry& _Entry, std::int64_t _Count) const {
    if (!_Entry.plural) return _Entry.other;
    const bool one = m_Plural == PluralRule::ONE_IS_0_OR_1 ? (_Count == 0 || _Count == 1) : _Count == 1;
    return one ? _Entry.one : _Entry.other;
}

std::set<std::string> TextTable::Placeholders(std::string_view _Value) {
    std::set<std::string> names;
    Walk(
        _Value, [](std::string_view) {},
        [&](std::string_view _Hole) {
            // A hole has at least its two delimiters, so the length minus two cannot wrap; "{}"
            // gives an empty name. Markup starts with '<' and is passed over.
            if (_Hole.front() == '{') names.emplace(_Hole.substr(1, _Hole.size() - 2));
        });
    return names;
}

std::string TextTable::PseudoText(std::string_view _Text) {
    std::string out = "[";
    int letters = 0;
    Walk(
        _Text,
        [&](std::string_view _Run) {
            // The run is read byte by byte. The bytes of a non-ASCII character fall outside both
            // ranges and are copied in order, so the character stays whole.
            for (char c : _Run) {
                if (c >= 'A' && c <= 'Z') {
                    out += c_Accented[c - 'A'];
                    ++letters;
                } else if (c >= 'a' && c <= 'z') {
                    out += c_Accented[26 + (c - 'a')];
                    ++letters;
                } else {
                    out += c;
                }
            }
        },
        [&](std::string_view _Hole) {
            out += _Hole;
            // A placeholder stands for a value of a few letters.
            if (_Hole.front() == '{') letters += 3;
        });
    // Letters are counted, not output bytes, since an accented letter takes more than one. "Play
    // {n}" counts 4 + 3 = 7, and 7 * 0.4 = 2.8 rounds up to 3, giving "[Þļåý {n} ŴẅẂ]".
    const int padding = static_cast<int>(std::ceil(letters * 0.4));
    if (padding > 0) {
        out += ' ';
        for (int i = 0; i < padding; ++i)
            out += c_Padding[i % 4];
    }
    out += ']';
    return out;
}

TextTable TextTable::Pseudo(const TextTable& _English) {
    TextTable pseudo;
    pseudo.m_Name = "Pseudo";
    // The forms come from English, so English's rule has to choose between them.
    pseudo.m_Plural = _English.m_Plural;
    // A separator unlike English's, so a number formatted outside the texts shows too.
    pseudo.m_Thousands = "\u00a0";
    pseudo.m_Decimal = ",";
    for (const auto& [key, entry] : _English.m_Entries) {
        Entry p = entry;
        p.other = PseudoText(entry.other);
        if (entry.plural) p.one = PseudoText(entry.one);
        pseudo.m_Entries.emplace(key, std::move(p));
    }
    return pseudo;
}

std::vector<std::string> TextTable::Check(const TextTable& _English, const std::set<std::string>& _Used,
                                          std::string_view _FileName) const {
    std::vector<std::string> problems;
    const std::string file(_FileName);
    // Two passes are needed: this one finds used keys that the table lacks, which the next one,
    // starting from the table's own entries, cannot see.
    for (const std::string& key : _Used) {
        if (!Find(key)) problems.push_back(file + ": \"" + key + "\" is missing");
    }
    for (const auto& [key, entry] : m_Entries) {
        if (!_Used.contains(key)) {
            problems.push_back(file + ": \"" + key + "\" is a text no part of the game uses");
            continue;
        }
        const Entry* english = _English.Find(key);
        // The pointers are equal when the English table is checked against itself and there is
        // nothing to compare. A used key that English lacks is passed over here, because English's
        // own check names it as missing.
        if (!english || english == &entry) continue;
        // A plural's forms may each leave a value out ("One card"), so the values of all the
        // forms are compared together.
        auto names = [](const Entry& _Entry) {
            std::set<std::string> all = Placeholders(_Entry.other);
            if (_Entry.plural) all.merge(Placeholders(_Entry.one));
            return all;
        };
        const std::set<std::string> want = names(*english);
        if (names(entry) != want) {
            // The message lists English's names, the ones a translator has to match, not those
            // found in the entry.
            std::string list;
            for (const std::string& n : want)
                list += (list.empty() ? "{" : ", {") + n + "}";
            problems.push_back(file + ": \"" + key + "\" has other placeholders than English's (" +
                               (list.empty() ? std::string("none") : list) + ")");
        }
        // Tested apart from the placeholders, so one entry can yield both problems.
        if (entry.plural != english->plural) {
            problems.push_back(file + ": \"" + key + "\" is " +
                               (entry.plural ? "a plural where English has one text"
                                             : "one text where English has plural forms"));
        }
    }
    return problems;
}
