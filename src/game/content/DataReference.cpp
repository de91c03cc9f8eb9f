#include "game/content/DataReference.h"

#include "engine/platform/AssetFields.h"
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
} // namespace

std::string DataReference::Markdown() {
    std::string out = "# Designer data: every file and field\n\n"
                      "Written by `" +
                      std::string(c_Command) +
                      "` from the descriptions the game reads these files with; do not edit it by hand. "
                      "Every field listed is required. A field that is missing, of the wrong type or "
                      "outside its bound is an error naming the file and the field, and the default "
                      "stands in; a field a file holds and this page does not list is reported as "
                      "unknown. `lanebreaker --validate-assets` checks every file and exits non-zero on "
                      "any problem.\n";
    out += "\n# Settings\n\nOne file per part of the game in `" + std::string(GameAssets::c_SettingsFolder) +
           "/`. The defaults are the values the game ships with.\n";
    for (const SettingsFile& file : GameSettings::Files())
        WriteSection(out, std::string(GameAssets::c_SettingsFolder) + "/" + file.name + ".json", "",
                     file.reference);
    return out;
}
