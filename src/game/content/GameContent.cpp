#include "game/content/GameContent.h"

#include <filesystem>
#include <set>

#include "engine/audio/SoundLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/AssetProblems.h"
#include "game/content/AITemplates.h"
#include "game/content/AudioCues.h"
#include "game/content/CombatTemplates.h"
#include "game/content/GameAssets.h"
#include "game/content/GameScenes.h"
#include "game/content/GameSettings.h"
#include "game/content/GameTexts.h"
#include "game/content/HudTemplates.h"
#include "game/content/LeagueTemplates.h"
#include "game/content/LoopTemplates.h"
#include "game/content/MatchTemplates.h"
#include "game/content/PreviewTemplates.h"
#include "game/content/ProgressionTemplates.h"
#include "game/content/ScreenTemplates.h"
#include "game/content/SpellTemplates.h"
#include "game/content/TurretTemplates.h"
#include "game/content/TutoTemplates.h"
#include "game/core/Constants.h"
#include "game/core/GameLayers.h"

void RegisterGameContent() {
    GameLayers::Register();
    RegisterCombatTemplates();
    RegisterMatchTemplates();
    RegisterTurretTemplates();
    RegisterSpellTemplates();
    RegisterPreviewTemplates();
    RegisterHudTemplates();
    RegisterAITemplates();
    RegisterProgressionTemplates();
    RegisterScreenTemplates();
    RegisterLeagueTemplates();
    RegisterLoopTemplates();
    RegisterTutoTemplates();
    RegisterGameScenes();
    // Last: a card's read checks the names of the templates registered above.
    GameAssets::RegisterCardTemplates();
}

namespace {
enum class FolderState { MISSING, EMPTY, FILLED };

// Whether the folder is there, and whether it holds any asset file. A missing folder is named by
// its read, and files that are there but left out each for their own problem: neither needs
// saying again.
FolderState StateOf(const char* _Folder) {
    const std::filesystem::path folder = AssetFolder::Root() / _Folder;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return FolderState::MISSING;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".json") return FolderState::FILLED;
    return error ? FolderState::MISSING : FolderState::EMPTY;
}

// What only the whole set of assets can tell: the game needs cards to deal, a league to rank the
// player in (the rank divides by its score) and names for the opponents.
void CheckAssetSet() {
    const std::pair<const char*, const char*> needs[]{{GameAssets::c_CardsFolder, "card"},
                                                      {GameAssets::c_LeaguesFolder, "league"},
                                                      {GameAssets::c_PseudosFolder, "name pool"},
                                                      {GameAssets::c_AIProfilesFolder, "AI profile"}};
    GameAssets::Cards();
    GameAssets::AIProfiles();
    GameAssets::Leagues();
    GameAssets::PseudoPoolNames();
    for (const auto& [folder, what] : needs)
        if (StateOf(folder) == FolderState::EMPTY)
            AssetProblems::Report(std::string(folder) + ": no " + what + " at all");

    // The first deck holds the cards unlocked at start, and the first board is dealt from it.
    const std::optional<int> startCards = GameAssets::StartCardFileCount();
    if (startCards && StateOf(GameAssets::c_CardsFolder) == FolderState::FILLED &&
        (*startCards < Constants::c_BoardCardCount || *startCards > Constants::c_DeckCardCount))
        AssetProblems::Report(std::string(GameAssets::c_CardsFolder) + ": " + std::to_string(*startCards) +
                              " cards have m_UnlockAtStart; the first deck needs " +
                              std::to_string(Constants::c_BoardCardCount) + " to " +
                              std::to_string(Constants::c_DeckCardCount));
}
} // namespace

int ValidateGameAssets() {
    // Every problem is an error line; the same problem met by several loaders is written once,
    // and counting the distinct lines counts the problems. The registration reads the cards
    // already.
    LogCapture capture(true);
    AssetProblems once;
    RegisterGameContent();
    GameAssets::Reload();
    CheckAssetSet();
    // Every recipe and score made, and every sound the game plays among them.
    CheckPlayedSounds(*SoundLibrary::Load().bank);
    GameSettings::Validate();
    GameTexts::Check();
    // Every registered template must build.
    for (const std::string& name : TemplateLibrary::Names())
        TemplateLibrary::Prototype(name);
    const std::vector<std::string> errors = capture.Messages(LogLevel::ERROR);
    return static_cast<int>(std::set<std::string>(errors.begin(), errors.end()).size());
}
