/*
 * Settles the spoken language by trying the override, then the stored code, then the locale read
 * from the environment. Only Choose writes to the store, so an override leaves the stored choice
 * as it was.
 */
#include "game/core/LanguageChoice.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/Texts.h"
#include "game/core/SaveManager.h"

namespace {
void Speak(std::string_view _Override) {
    if (!_Override.empty()) {
        Texts::SetLanguage(_Override);
        return;
    }
    // A stored code that is refused stays in the store; this run just falls through to the locale.
    if (const std::optional<std::string> kept = SaveManager::GetLanguage()) {
        // The pseudo-language is for developers: it is never kept, even when written by hand.
        if (*kept != Texts::c_Pseudo && Texts::SetLanguage(*kept)) return;
        Log::Warning("Language: the progress file asks for \"" + *kept +
                     "\", which the game does not speak; following the system's language");
    }
    Texts::SetLanguage(Texts::FromLocale([](const char* _Name) { return std::getenv(_Name); }));
}
} // namespace

void LanguageChoice::Apply(std::string_view _Override) {
    Speak(_Override);
    Log::Debug("Language: speaking " + Texts::Language());
}

bool LanguageChoice::Choose(const std::string& _Code) {
    // Switching comes first, so a refused code is never stored.
    if (_Code == Texts::c_Pseudo || !Texts::SetLanguage(_Code)) return false;
    SaveManager::SetLanguage(_Code);
    SaveManager::ForceSave();
    return true;
}
