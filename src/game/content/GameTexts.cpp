#include "game/content/GameTexts.h"

#include "engine/platform/AssetFolder.h"
#include "engine/platform/AssetProblems.h"
#include "engine/platform/Texts.h"

namespace {

// The keys the code names. Each is asked for as a literal (Texts::Get("window.title")), so a
// reader can find where a text is shown by its key.
const char* const c_CodeKeys[] = {
    "window.title",
};

} // namespace

bool GameTexts::Load() {
    return Texts::Load(AssetFolder::Root() / Texts::c_Folder);
}

std::set<std::string> GameTexts::UsedKeys() {
    return {std::begin(c_CodeKeys), std::end(c_CodeKeys)};
}

void GameTexts::Check() {
    Load();
    for (const std::string& problem : Texts::Check(UsedKeys()))
        AssetProblems::Report(problem);
}
