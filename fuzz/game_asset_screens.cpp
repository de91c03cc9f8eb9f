// A designer file of any bytes in a copy of the shipped assets, in place of the card or settings
// file the input's first byte chooses, and the game played through its real screens headless: the
// preparation screen's tabs, the match-making screen and the start of the match, the opponent
// playing its cards. Whatever the readers let through, the game takes it without a crash, a hang
// or a sanitizer report.
#include <algorithm>
#include <cstdio>

#include "GameFuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/content/GameSettings.h"
#include "game/core/SaveManager.h"

namespace fs = std::filesystem;

namespace {
// The shipped card and settings files, in the order the first byte picks them.
const std::vector<fs::path>& Files() {
    static const std::vector<fs::path> s_Files = [] {
        std::vector<fs::path> files;
        for (const char* folder : {GameAssets::c_CardsFolder, GameAssets::c_SettingsFolder}) {
            std::vector<fs::path> in;
            for (const auto& entry : fs::directory_iterator(fs::path(LB_SOURCE_ASSETS_DIR) / folder))
                if (entry.path().extension() == ".json")
                    in.push_back(fs::path(folder) / entry.path().filename());
            std::sort(in.begin(), in.end());
            files.insert(files.end(), in.begin(), in.end());
        }
        return files;
    }();
    return s_Files;
}
} // namespace

// With LB_FUZZ_LIST_KINDS set, prints the files in the order the first byte picks them (the seed
// corpus is made from it), and stops.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::getenv("LB_FUZZ_LIST_KINDS")) return 0;
    for (const fs::path& file : Files())
        std::printf("%s\n", file.string().c_str());
    std::exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _Data, std::size_t _Size) {
    if (_Size == 0) return 0;
    const fs::path& chosen = Files()[_Data[0] % Files().size()];
    const fs::path root = FuzzSupport::Scratch() / "assets";
    std::error_code ec;
    fs::create_directories(root, ec);
    for (const char* shipped : {"Sprites", "Pseudos", "Leagues", "AIProfiles"})
        if (!fs::exists(root / shipped, ec))
            fs::create_directory_symlink(fs::path(LB_SOURCE_ASSETS_DIR) / shipped, root / shipped, ec);
    // Both folders afresh, so the file of the previous input is gone.
    for (const char* folder : {GameAssets::c_CardsFolder, GameAssets::c_SettingsFolder}) {
        fs::remove_all(root / folder, ec);
        fs::copy(fs::path(LB_SOURCE_ASSETS_DIR) / folder, root / folder, fs::copy_options::recursive);
    }
    FuzzSupport::WriteFile(root / chosen, FuzzSupport::Bytes(_Data + 1, _Size - 1));

    LogCapture quiet;
    Engine::ResetForTests();
    AssetFolder::SetRoot(root);
    GameAssets::Reload();
    RegisterGameContent();
    Random::Seed(1);
    // A returning player: no lesson holds the screens.
    SaveManager::SetTutoStepDone(GameSettings::Match().m_PlacementLessonSaveKey);
    SaveManager::SetTutoStepDone(GameSettings::Tutorial().m_Upgrade.m_SaveKey);
    SaveManager::SetTutoDone();
    GameFuzzSupport::PlayScreens(420);
    return 0;
}
