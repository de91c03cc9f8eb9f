/*
 * Counts the distinct errors logged while the sprite folder is checked and adds the number the
 * game's own validation returns.
 */
#include "app/AssetCheck.h"

#include <cstdio>
#include <set>

#include "engine/backend/sdl/SpriteCache.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/AssetProblems.h"
#include "engine/platform/SvgFile.h"
#include "game/content/GameContent.h"

int CountAssetProblems() {
    int problems = 0;
    {
        LogCapture capture(true);
        AssetProblems once;
        SvgFile::CheckFolder(AssetFolder::Root() / "Sprites", SpriteCache::CheckDrawing);
        const std::vector<std::string> errors = capture.Messages(LogLevel::ERROR);
        // The set drops repeats: errors A, B, A count as 2 problems.
        problems = static_cast<int>(std::set<std::string>(errors.begin(), errors.end()).size());
    }
    // The game's problems are added by returned count, outside the captured messages.
    return problems + ValidateGameAssets();
}

int CheckAssets() {
    const int problems = CountAssetProblems();
    std::fprintf(stderr, "lanebreaker: %d asset problem%s found\n", problems, problems == 1 ? "" : "s");
    return problems;
}
