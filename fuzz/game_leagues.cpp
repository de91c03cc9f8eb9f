// The league files: any few files in assets/Leagues load without harm, each problem named (the
// orders of the whole list included) and the bad league left out. Inputs are league files
// separated by NUL bytes.
#include "GameFuzzSupport.h"
#include "engine/core/Log.h"
#include "game/cards/LeagueData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _Data, std::size_t _Size) {
    const std::filesystem::path root = GameFuzzSupport::Root(GameAssets::c_LeaguesFolder, {"Sprites"});
    const std::vector<std::string> files = GameFuzzSupport::Files(FuzzSupport::Bytes(_Data, _Size), 8);
    for (std::size_t i = 0; i < files.size(); ++i)
        FuzzSupport::WriteFile(root / GameAssets::c_LeaguesFolder / (std::to_string(i) + "_League.json"),
                               files[i]);

    LogCapture quiet;
    AssetFolder::SetRoot(root);
    GameAssets::Reload();
    (void)GameAssets::Leagues();
    return 0;
}
