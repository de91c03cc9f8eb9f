#include "game/content/DataReference.h"

#include "engine/audio/SoundLibrary.h"
#include "engine/platform/AssetFields.h"
#include "game/content/AITemplates.h"
#include "game/content/CardFields.h"
#include "game/content/GameAssets.h"
#include "game/content/GameSettings.h"

namespace {
// A table cell: a "|" would end it.
std::string Cell(const std::string& _Text) {
    std::string out;
    for (char c : _Text) {
        if (c == '|') out += '\\';
        out += c;
    }
    return out;
}

void WriteSection(std::string& _Out, const std::string& _Title, const std::string& _About,
                  const FieldReference& _Reference) {
    _Out += "\n## " + _Title + "\n\n";
    if (!_About.empty()) _Out += _About + "\n\n";
    _Out += "| Field | Value | Default |\n|---|---|---|\n";
    for (const FieldReference::Row& row : _Reference.rows)
        _Out += "| `" + Cell(row.field) + "` | " + Cell(row.value) + " | " +
                (row.byDefault.empty() ? "" : "`" + Cell(row.byDefault) + "`") + " |\n";
    if (_Reference.rules.empty()) return;
    _Out += "\nAlso:\n\n";
    for (const std::string& rule : _Reference.rules)
        _Out += "- " + rule + "\n";
}

template <class T> FieldReference Reference(const AssetFields<T>& _Fields, const T& _Defaults) {
    FieldReference reference;
    _Fields.Describe(_Defaults, "", reference);
    return reference;
}
} // namespace

std::string DataReference::Markdown() {
    std::string out = "# Designer data: every file and field\n\n"
                      "Written by `" +
                      std::string(c_Command) +
                      "` from the descriptions the game reads these files with; do not edit it by hand. "
                      "Every field listed is required unless it says it may be left out. A field that is "
                      "missing, of the wrong type or "
                      "outside its bound is an error naming the file and the field, and the default "
                      "stands in; a field a file holds and this page does not list is reported as "
                      "unknown. `lanebreaker --validate-assets` checks every file and exits non-zero on "
                      "any problem.\n";
    out += "\n# Settings\n\nOne file per part of the game in `" + std::string(GameAssets::c_SettingsFolder) +
           "/`. The defaults are the values the game ships with.\n";
    for (const SettingsFile& file : GameSettings::Files())
        WriteSection(out, std::string(GameAssets::c_SettingsFolder) + "/" + file.name + ".json", "",
                     file.reference);
    const std::string cards = GameAssets::c_CardsFolder;
    out += "\n# Cards\n\nOne file per card in `" + cards +
           "/`, any name. Its `m_Type` chooses which fields it has: a card that places a grid object "
           "(ATTACK, DEFENSE, UTIL) or one that casts a spell (SPELL_ATTACK, SPELL). No two cards share "
           "a key, nor a template they describe; a stat sent to the unit must be one its templates "
           "take. The defaults are what stands in for a field the file gets wrong.\n";
    WriteSection(out, cards + "/*.json: a card that places a grid object", "",
                 Reference(GridObjectCardFields(), CardData_GridObject{}));
    WriteSection(out, cards + "/*.json: a spell card", "", Reference(SpellCardFields(), CardData_Spell{}));
    const std::string leagues = GameAssets::c_LeaguesFolder;
    out += "\n# Leagues\n\nOne file per league in `" + leagues +
           "/`, any name. The leagues are ranked by `m_Order`, which runs from one league to the next "
           "without a gap or a repeat.\n";
    WriteSection(out, leagues + "/*.json", "", Reference(LeagueFields(), LeagueData{}));
    const std::string profiles = GameAssets::c_AIProfilesFolder;
    out += "\n# AI profiles\n\nOne file per opponent style in `" + profiles +
           "/`; the file's name without \".json\" names the profile, and each match draws one of them. "
           "A profile names its behaviours in `m_Behaviours`; its lists, openers and reactions play them "
           "by those names. The `m_Kind` of a behaviour, an opener or a reaction chooses which of the "
           "fields below it has. The defaults are what stands in for a field the file gets wrong.\n";
    WriteSection(out, profiles + "/*.json", "", Reference(AIProfileFields(), AIProfileDesign{}));
    out += "\n# Sounds and music\n\nThe recipes the game's synthesiser makes every sound and music loop "
           "from at start-up (see docs/audio.md for what each sounds like). Every field may be left out "
           "unless it says it is required; a field outside its range is an error naming the file and the "
           "field, and that sound or loop is left out of the game (it plays as silence).\n\n";
    out += SoundLibrary::FieldReference();
    return out;
}
