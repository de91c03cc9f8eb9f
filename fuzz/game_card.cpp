// The card files: any few files in assets/Cards load without harm (each problem named, the bad
// card left out), and what a loaded card shows of its stats is computed without harm at every
// level. Inputs are card files separated by NUL bytes.
#include "GameFuzzSupport.h"
#include "engine/core/Log.h"
#include "game/cards/CardData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _Data, std::size_t _Size) {
    GameFuzzSupport::RegisterContentOnce();
    const std::filesystem::path root = GameFuzzSupport::Root(GameAssets::c_CardsFolder, {"Sprites"});
    const std::vector<std::string> files = GameFuzzSupport::Files(FuzzSupport::Bytes(_Data, _Size), 4);
    for (std::size_t i = 0; i < files.size(); ++i)
        FuzzSupport::WriteFile(root / GameAssets::c_CardsFolder / ("Card" + std::to_string(i) + ".json"),
                               files[i]);

    LogCapture quiet;
    AssetFolder::SetRoot(root);
    GameAssets::Reload();
    for (CardData* card : GameAssets::Cards()) {
        for (int level = 0; level <= 12; ++level) {
            card->SetAILevel(level);
            for (int stat = -1; stat <= static_cast<int>(card->m_Stats.size()); ++stat)
                (void)card->GetDisplayStat(stat);
        }
    }
    GameAssets::StartCardFileCount();
    return 0;
}
