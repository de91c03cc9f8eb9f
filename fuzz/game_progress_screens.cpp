// A progress file of any bytes, played through the game's real screens headless: the screen the
// game opens on, the preparation screen's tabs, the match-making screen and the start of the
// match. Whatever the store lets through, the screens take it without a crash, a hang or a
// sanitizer report.
#include <memory>

#include "GameFuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/JsonPrefsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _Data, std::size_t _Size) {
    static const std::filesystem::path s_File = FuzzSupport::Scratch() / "prefs.json";
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(s_File).concat(".bad"), ec);
    FuzzSupport::WriteFile(s_File, FuzzSupport::Bytes(_Data, _Size));
    LogCapture quiet;
    Engine::ResetForTests();
    RegisterGameContent();
    Platform::SetPrefs(std::make_unique<JsonPrefsStore>(s_File));
    Random::Seed(1);
    GameFuzzSupport::PlayScreens(300);
    return 0;
}
