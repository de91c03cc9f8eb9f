// The settings files (assets/Settings): any file, of the kind the input's first byte chooses and
// beside the shipped others, reads without harm, each problem named and each bad value left at its
// default; and every template of the game builds from what was read.
#include <cstdio>
#include <functional>

#include "GameFuzzSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/content/GameSettings.h"

namespace {
struct Kind {
    const char* name;
    std::function<void()> read;
};
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> s_Kinds = {
        {"Match", [] { GameSettings::Match(); }},
        {"Grid", [] { GameSettings::Grid(); }},
        {"Energy", [] { GameSettings::Energy(); }},
        {"AI", [] { GameSettings::AI(); }},
        {"MainObject", [] { GameSettings::MainObject(); }},
        {"Vibration", [] { GameSettings::Vibration(); }},
        {"Camera", [] { GameSettings::Camera(); }},
        {"Turrets", [] { GameSettings::Turrets(); }},
        {"Spells", [] { GameSettings::Spells(); }},
        {"Hud", [] { GameSettings::Hud(); }},
        {"Progression", [] { GameSettings::Progression(); }},
        {"Screens", [] { GameSettings::Screens(); }},
        {"League", [] { GameSettings::League(); }},
        {"Loop", [] { GameSettings::Loop(); }},
        {"Tutorial", [] { GameSettings::Tutorial(); }},
    };
    return s_Kinds;
}
} // namespace

// With LB_FUZZ_LIST_KINDS set, prints the file names in the order the first byte picks them (the
// seed corpus is made from it), and stops.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::getenv("LB_FUZZ_LIST_KINDS")) return 0;
    for (const Kind& kind : Kinds())
        std::printf("%s\n", kind.name);
    std::exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _Data, std::size_t _Size) {
    if (_Size == 0) return 0;
    GameFuzzSupport::RegisterContentOnce();
    const Kind& kind = Kinds()[_Data[0] % Kinds().size()];
    const std::filesystem::path root = GameFuzzSupport::Root(
        GameAssets::c_SettingsFolder, {"Sprites", "Pseudos", "Cards", "Leagues", "AIProfiles"});
    // The input in place of one shipped file, beside the others as they ship.
    const std::filesystem::path folder = root / GameAssets::c_SettingsFolder;
    const std::filesystem::path shipped =
        std::filesystem::path(LB_SOURCE_ASSETS_DIR) / GameAssets::c_SettingsFolder;
    for (const Kind& other : Kinds())
        if (&other != &kind)
            std::filesystem::copy_file(shipped / (std::string(other.name) + ".json"),
                                       folder / (std::string(other.name) + ".json"));
    FuzzSupport::WriteFile(folder / (std::string(kind.name) + ".json"),
                           FuzzSupport::Bytes(_Data + 1, _Size - 1));

    LogCapture quiet;
    AssetFolder::SetRoot(root);
    GameAssets::Reload();
    kind.read();
    // The content builders make the scene objects from these values: whatever the reader let
    // through must build.
    TemplateLibrary::ClearPrototypes();
    for (const std::string& name : TemplateLibrary::Names())
        TemplateLibrary::Prototype(name);
    return 0;
}
