/*
 * Keeps the language tables and the current language in static state, and turns a key and its
 * arguments into the text a player reads. Until Load or SetTables has run, a key is shown as
 * itself; both begin with Reset and make the pseudo table from English. Format looks in the
 * current language, then in English, picks the form for the count and hands it to Fill, which puts
 * in the arguments and has Number group the digits. SetLanguage changes which table Current
 * answers with and tells the listeners.
 */
#include "engine/platform/Texts.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/platform/AssetProblems.h"
#include "engine/platform/RegularFile.h"

namespace {

// The language part of a locale name: "fr_FR.UTF-8" and "fr@euro" are "fr"; "C" and "POSIX",
// which name no language, are empty.
std::string LocaleLanguage(std::string_view _Locale) {
    // A name with none of these signs gives npos, and substr then takes it whole.
    const std::size_t end = _Locale.find_first_of("_.@");
    std::string code(_Locale.substr(0, end));
    // Lower case lets "FR" match the file stem "fr". The lambda takes unsigned char because
    // std::tolower is undefined for negative values other than EOF.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (code == "c" || code == "posix") return {};
    return code;
}

} // namespace

bool Texts::Load(const std::filesystem::path& _Folder) {
    Reset();
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // With ec passed, a folder that cannot be opened gives an empty loop instead of an exception,
    // and is reported after it.
    for (const auto& entry : std::filesystem::directory_iterator(_Folder, ec)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (ec) AssetProblems::Report(_Folder.string() + ": the folder of texts cannot be read");
    // Directory order is unspecified; sorting fixes the order of s_Tables, and with it that of
    // Languages and of the problems.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& path : files) {
        const std::string fileName = path.filename().string();
        const std::string code = path.stem().string();
        // A table under this code would not be reached: Table answers it with s_Pseudo before
        // looking at s_Tables.
        if (code == c_Pseudo) {
            AssetProblems::Report(fileName + ": \"qps\" is the pseudo-language made from English");
            continue;
        }
        RegularFile::Result file = RegularFile::Read(path);
        if (file.status != RegularFile::Status::OK) {
            AssetProblems::Report(fileName + ": " + file.error);
            continue;
        }
        Loaded loaded{code, fileName, {}};
        std::string error;
        if (!TextTable::Parse(file.text, loaded.table, error)) {
            AssetProblems::Report(fileName + ": " + error + "; the game shows English instead");
            continue;
        }
        // A missing name does not cost the language its texts: the table is kept, with its code as
        // the name.
        if (loaded.table.Name().empty()) {
            AssetProblems::Report(fileName + ": \"_name\" (the language's own name) is missing");
            loaded.table.SetName(code);
        }
        s_Tables.push_back(std::move(loaded));
    }
    const TextTable* english = Table(c_English);
    if (!english) {
        AssetProblems::Report((_Folder / "en.json").string() +
                              ": the English texts are missing; every text shows its key");
        return false;
    }
    s_Pseudo = TextTable::Pseudo(*english);
    return true;
}

void Texts::SetTables(std::vector<std::pair<std::string, TextTable>> _Tables) {
    Reset();
    for (auto& [code, table] : _Tables) {
        s_Tables.push_back({code, code + ".json", std::move(table)});
    }
    // Without English, s_Pseudo stays empty from Reset and Table does not offer it.
    if (const TextTable* english = Table(c_English)) s_Pseudo = TextTable::Pseudo(*english);
}

// Clearing s_Tables destroys the tables, so a pointer got from Table must not be kept across this
// call. The language goes back to English without raising onLanguageChanged.
void Texts::Reset() {
    s_Tables.clear();
    s_Pseudo = TextTable{};
    s_Language = c_English;
    s_Warned.clear();
}

std::vector<LanguageInfo> Texts::Languages(bool _WithPseudo) {
    std::vector<LanguageInfo> list;
    // English goes in first and is skipped in the loop, so its place does not depend on the order
    // of s_Tables.
    if (const TextTable* english = Table(c_English)) list.push_back({c_English, english->Name()});
    for (const Loaded& loaded : s_Tables) {
        if (loaded.code != c_English) list.push_back({loaded.code, loaded.table.Name()});
    }
    if (_WithPseudo && Table(c_English)) list.push_back({c_Pseudo, s_Pseudo.Name()});
    return list;
}

bool Texts::Has(std::string_view _Code) {
    return Table(_Code) != nullptr;
}

bool Texts::SetLanguage(std::string_view _Code) {
    if (!Has(_Code)) return false;
    if (s_Language == _Code) return true;
    // The new language is stored before the event is raised, so a listener that calls Get already
    // reads it. The warnings start afresh because the same key may be missing in this language
    // too.
    s_Language = std::string(_Code);
    s_Warned.clear();
    onLanguageChanged.Raise();
    return true;
}

std::string Texts::FromLocale(const std::function<const char*(const char*)>& _GetEnv) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = _GetEnv(name);
        // A variable set to nothing counts as unset: with LC_ALL empty, LC_MESSAGES unset and LANG
        // "de_DE.UTF-8", LANG decides.
        if (!value || !*value) continue;
        // The first variable set decides, as it does for the C library, even when it names a
        // language the game does not speak.
        const std::string code = LocaleLanguage(value);
        // The pseudo code is ruled out by name, because Has accepts it once English is loaded.
        return !code.empty() && code != c_Pseudo && Has(code) ? code : std::string(c_English);
    }
    return c_English;
}

const TextTable* Texts::Table(std::string_view _Code) {
    // The inner call asks for "en", which goes to the loop below, so the recursion is one level
    // deep. It keeps the pseudo-language available when the English table is loaded but has no
    // entries.
    if (_Code == c_Pseudo) return s_Pseudo.Size() > 0 || Table(c_English) ? &s_Pseudo : nullptr;
    for (const Loaded& loaded : s_Tables) {
        if (loaded.code == _Code) return &loaded.table;
    }
    return nullptr;
}

const TextTable* Texts::Current() {
    return Table(s_Language);
}

std::string Texts::Get(std::string_view _Key) {
    return Format(_Key, {});
}

std::string Texts::Format(std::string_view _Key, std::initializer_list<TextArg> _Args) {
    const TextTable* table = Current();
    const TextTable::Entry* entry = table ? table->Find(_Key) : nullptr;
    if (!entry) {
        const TextTable* english = Table(c_English);
        if (english && english != table) {
            entry = english->Find(_Key);
            // The table changes along with the entry, so that English's plural rule chooses
            // between English's forms, not the rule of the language that lacks the text.
            if (entry) table = english;
        }
        if (s_Warned.insert(std::string(_Key)).second) {
            if (entry) {
                Log::Warning("Texts: \"" + std::string(_Key) + "\" has no " + s_Language +
                             " text; showing the English one");
            } else {
                Log::Error("Texts: no text has the key \"" + std::string(_Key) + "\"");
            }
        }
        if (!entry) return std::string(_Key);
    }
    // Without a numeric argument named count, a plural takes its "one" form, which both rules give
    // for 1.
    std::int64_t count = 1;
    for (const TextArg& arg : _Args) {
        if (arg.name == "count" && arg.isNumber) count = arg.number;
    }
    return Fill(table->Form(*entry, count), _Args);
}

std::string Texts::Fill(std::string_view _Value, std::initializer_list<TextArg> _Args) {
    std::string out;
    out.reserve(_Value.size());
    // The value is read once, left to right, and inserted arguments are not scanned again: a name
    // containing "{level}" is shown as it is. With n = 5, "{{{n}}}" gives "{5}".
    for (std::size_t i = 0; i < _Value.size();) {
        const char c = _Value[i];
        if ((c == '{' || c == '}') && i + 1 < _Value.size() && _Value[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            const std::size_t end = _Value.find('}', i + 1);
            if (end != std::string_view::npos) {
                const std::string_view name = _Value.substr(i + 1, end - i - 1);
                const TextArg* arg = nullptr;
                for (const TextArg& a : _Args) {
                    // There is no break, so of two arguments with the same name the last wins, as
                    // count does in Format.
                    if (a.name == name) arg = &a;
                }
                if (arg) {
                    out += arg->isNumber ? Number(arg->number) : std::string(arg->text);
                    i = end + 1;
                    continue;
                }
            }
        }
        // A placeholder without a matching argument also ends up here and is copied character by
        // character, so it stays visible as "{level}".
        out += c;
        ++i;
    }
    return out;
}

std::string Texts::Number(std::int64_t _Value) {
    const TextTable* table = Current();
    const std::string separator = table ? table->Thousands() : std::string(",");
    // Built from the magnitude as unsigned, so the most negative value has its digits too.
    std::uint64_t magnitude =
        _Value < 0 ? ~static_cast<std::uint64_t>(_Value) + 1 : static_cast<std::uint64_t>(_Value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A separator goes where a multiple of three digits remains: 1234567 gets one at i = 1 (6
        // left) and i = 4 (3 left), giving "1,234,567" with a comma. The test i > 0 keeps 123456
        // from starting with one.
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    // The sign is added after the grouping; counted as a digit, it would turn -123 into "-,123".
    return _Value < 0 ? "-" + out : out;
}

std::string Texts::Decimal() {
    const TextTable* table = Current();
    return table ? table->DecimalPoint() : std::string(".");
}

std::vector<std::string> Texts::EnglishKeys() {
    const TextTable* english = Table(c_English);
    return english ? english->Keys() : std::vector<std::string>{};
}

std::vector<std::string> Texts::Check(const std::set<std::string>& _Used) {
    std::vector<std::string> problems;
    const TextTable* english = Table(c_English);
    // Without English there is nothing to compare with, so an empty result does not by itself mean
    // that the tables agree.
    if (!english) return problems;
    for (const Loaded& loaded : s_Tables) {
        // English is among s_Tables and is checked against itself, which is how used keys that it
        // lacks are found. The pseudo table is not in that list.
        std::vector<std::string> found = loaded.table.Check(*english, _Used, loaded.fileName);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}
