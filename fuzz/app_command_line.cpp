// The command line: any words (the input cut at its NUL bytes) parse without harm into options
// within the ranges the help gives, or are refused with a message and no options.
#include "FuzzSupport.h"
#include "app/CommandLine.h"

namespace {
bool Within(long long _Value, long long _Min, long long _Max) {
    return _Value >= _Min && _Value <= _Max;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _Data, std::size_t _Size) {
    const std::string bytes = FuzzSupport::Bytes(_Data, _Size);
    std::vector<std::string> words;
    for (std::size_t start = 0; start <= bytes.size();) {
        std::size_t nul = bytes.find('\0', start);
        if (nul == std::string::npos) nul = bytes.size();
        words.push_back(bytes.substr(start, nul - start));
        start = nul + 1;
    }
    if (bytes.empty()) words.clear();

    std::string error;
    const std::optional<LaunchOptions> options = ParseCommandLine(words, error);
    if (!options) {
        if (error.empty()) FuzzSupport::Fail("a command line refused without a word");
        return 0;
    }
    if (!error.empty()) FuzzSupport::Fail("a command line taken with an error: " + error);
    const LaunchOptions& o = *options;
    if (!Within(o.frames, 0, c_MaxFrames) || !Within(o.autoplay, 0, c_MaxAutoplayMatches))
        FuzzSupport::Fail("a frame or match count out of range");
    // 0 x 0: no --size, the window as it was left.
    const bool sized = o.windowWidth != 0 || o.windowHeight != 0;
    if (sized && (!Within(o.windowWidth, c_MinWindowSide, c_MaxWindowSide) ||
                  !Within(o.windowHeight, c_MinWindowSide, c_MaxWindowSide)))
        FuzzSupport::Fail("a window size out of range");
    for (const ScriptedTap& tap : o.taps)
        if (!Within(tap.frame, 1, c_MaxFrames) || !Within(tap.x, 0, c_MaxTapCoordinate) ||
            !Within(tap.y, 0, c_MaxTapCoordinate))
            FuzzSupport::Fail("a tap out of range");
    for (const ScriptedDrag& drag : o.drags)
        // The release comes c_DragFrames after the press, on a frame the run can reach.
        if (!Within(drag.frame, 1, c_MaxFrames - c_DragFrames) || !Within(drag.x, 0, c_MaxTapCoordinate) ||
            !Within(drag.y, 0, c_MaxTapCoordinate) || !Within(drag.toX, 0, c_MaxTapCoordinate) ||
            !Within(drag.toY, 0, c_MaxTapCoordinate))
            FuzzSupport::Fail("a drag out of range");
    if (!o.replayPath.empty() && !o.help &&
        (!o.recordPath.empty() || o.autoplay > 0 || o.seed || !o.taps.empty()))
        FuzzSupport::Fail("a replay taken with a second source of its seed, progress or input");
    return 0;
}
