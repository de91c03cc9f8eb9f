#pragma once
// What the targets of the game's designer-data readers share: the game's templates registered
// once (card and profile files name them) with the in-memory services the game reads its
// progress from, and a scratch assets root into which each input is
// written as the files of one folder, beside the shipped art.
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "game/content/GameAssets.h"
#include "game/content/GameContent.h"

namespace GameFuzzSupport {
inline void RegisterContentOnce() {
    static const bool s_Done = [] {
        Platform::InstallTestDoubles();
        RegisterGameContent();
        return true;
    }();
    (void)s_Done;
}

// An assets root of this process's own holding _Folder (emptied) and, linked from the shipped
// assets, the folders in _Shipped.
inline std::filesystem::path Root(const char* _Folder, std::initializer_list<const char*> _Shipped) {
    const std::filesystem::path root = FuzzSupport::Scratch() / "assets";
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    for (const char* shipped : _Shipped)
        if (!std::filesystem::exists(root / shipped, ec))
            std::filesystem::create_directory_symlink(std::filesystem::path(LB_SOURCE_ASSETS_DIR) / shipped,
                                                      root / shipped, ec);
    std::filesystem::remove_all(root / _Folder, ec);
    std::filesystem::create_directories(root / _Folder);
    return root;
}

// The game scene played headless as a returning player goes through its screens: the screen it
// opens on, the UPGRADE and LEAGUE tabs, COMBAT, then PLAY and _AfterPlay frames of the
// match-making screen and of the match it starts (it takes four seconds to find the opponent).
// The taps land where the 540 x 960 window shows the tabs and the PLAY button, on whatever is
// there: a lesson or a popup gets them instead.
inline void PlayScreens(int _AfterPlay) {
    SceneManager::LoadSceneImmediate("Game");
    const auto frames = [](int _N) {
        for (int i = 0; i < _N; ++i)
            Application::Step(1.f / 60.f);
    };
    // A window pixel from its top-left, as --tap takes it.
    const auto tap = [&](float _X, float _Y) {
        Input::InjectClick({_X, 960.f - _Y});
        frames(2);
    };
    frames(2);
    tap(75.f, 910.f);
    frames(20);
    tap(460.f, 910.f);
    frames(20);
    tap(270.f, 910.f);
    frames(10);
    tap(270.f, 616.f);
    frames(_AfterPlay);
}

// The input cut at its NUL bytes (no JSON text holds one), at most _Max parts: one file each.
inline std::vector<std::string> Files(const std::string& _Bytes, std::size_t _Max) {
    std::vector<std::string> files;
    std::size_t start = 0;
    while (files.size() + 1 < _Max) {
        const std::size_t nul = _Bytes.find('\0', start);
        if (nul == std::string::npos) break;
        files.push_back(_Bytes.substr(start, nul - start));
        start = nul + 1;
    }
    files.push_back(_Bytes.substr(start));
    return files;
}
} // namespace GameFuzzSupport
