#pragma once
// LanguageChoice: which language the game speaks. A player's own choice from the settings is
// kept in the progress file and wins at every start; until they make one, the game follows the
// system's locale (falling back to English). A language given on the command line is for that
// run only and is not kept.
#include <string>
#include <string_view>

class LanguageChoice final {
public:
    // At start, once the texts are loaded and the progress store is installed. _Override is the
    // command line's language (empty: none), already known to exist.
    static void Apply(std::string_view _Override);
    // From the settings: switches at once (every screen redraws its texts) and keeps the choice.
    // An unknown code changes nothing and returns false.
    static bool Choose(const std::string& _Code);
};
