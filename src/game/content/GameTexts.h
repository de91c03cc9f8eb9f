#pragma once
// GameTexts: the game's side of the language tables. It reads them from assets/Texts and knows
// every key the game asks for, so the asset check can name a text a language lacks and a text no
// part of the game uses.
#include <set>
#include <string>

class GameTexts final {
public:
    // Reads every table (a table that does not read is an asset problem; the game then shows
    // English for it). Returns whether the English one read.
    static bool Load();
    // Every key the game's code and its designer files ask for.
    static std::set<std::string> UsedKeys();
    // Loads the tables and reports, as asset problems, what each lacks or has too many of.
    static void Check();
};
