// The replay files (--replay): any bytes at the path are read without harm, or refused with one
// line naming the file; and what a replay that loads holds is what a run could have recorded:
// events and time steps on the frames it played, finite pointer positions, a time step the frame
// loop could take, and the progress text exactly the bytes its line announced.
#include <algorithm>
#include <cmath>

#include "FuzzSupport.h"
#include "app/Replay.h"

namespace {
// The fingerprint written on the file's assets line, so that mutations get past it to the
// records; that another fingerprint is refused is checked apart.
std::string AssetsLine(const std::string& _Bytes) {
    const std::size_t start = _Bytes.find('\n');
    if (start == std::string::npos || _Bytes.compare(start + 1, 7, "assets ") != 0) return "";
    const std::size_t end = _Bytes.find('\n', start + 1);
    return _Bytes.substr(start + 8, end == std::string::npos ? std::string::npos : end - start - 8);
}

void CheckEvent(const InputEvent& _Event) {
    switch (_Event.kind) {
    case InputEvent::Kind::MOVE:
    case InputEvent::Kind::DOWN:
    case InputEvent::Kind::UP:
        if (!std::isfinite(_Event.position.x) || !std::isfinite(_Event.position.y))
            FuzzSupport::Fail("a pointer event off every screen");
        break;
    case InputEvent::Kind::SCROLL:
        if (!std::isfinite(_Event.amount)) FuzzSupport::Fail("a scroll of no finite amount");
        break;
    case InputEvent::Kind::KEY_DOWN:
    case InputEvent::Kind::KEY_UP:
        if (_Event.key < KeyCode::NONE || _Event.key > KeyCode::F12)
            FuzzSupport::Fail("a key no keyboard has");
        break;
    case InputEvent::Kind::TEXT:
        break;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _Data, std::size_t _Size) {
    const std::string bytes = FuzzSupport::Bytes(_Data, _Size);
    const std::filesystem::path path = FuzzSupport::Scratch() / "run.replay";
    FuzzSupport::WriteFile(path, bytes);
    const std::string assets = AssetsLine(bytes);

    std::string error;
    const std::optional<Replay> replay = LoadReplay(path, assets, error);
    if (!replay) {
        if (error.empty()) FuzzSupport::Fail("a replay refused without a word");
        if (error.find('\n') != std::string::npos)
            FuzzSupport::Fail("a refusal of more than one line: " + error);
        return 0;
    }
    std::string other;
    if (LoadReplay(path, assets + "0", other)) FuzzSupport::Fail("a replay played with other assets");

    if (replay->header.assets != assets) FuzzSupport::Fail("the assets line is not the one read");
    if (replay->frames < 0) FuzzSupport::Fail("a negative frame count");
    if ((replay->screenWidth > 0) != (replay->screenHeight > 0) || replay->screenWidth < 0 ||
        replay->screenHeight < 0)
        FuzzSupport::Fail("a screen of one side");
    for (const auto& [frame, delta] : replay->deltas)
        if (frame < 0 || !(delta >= 0.f && delta <= 1.f))
            FuzzSupport::Fail("a time step the loop cannot take");
    for (const auto& [frame, events] : replay->events) {
        if (frame < 0 || frame >= replay->frames) FuzzSupport::Fail("events on a frame the run did not play");
        for (const InputEvent& event : events)
            CheckEvent(event);
    }
    if (replay->header.prefs) {
        // The fifth line announces the size in decimal (leading zeros say the same number), and
        // the text is that many bytes after it, with a line break.
        const std::string& prefs = *replay->header.prefs;
        std::size_t start = 0; // a replay that loaded has its five header lines
        for (int line = 0; line < 4; ++line)
            start = bytes.find('\n', start) + 1;
        const std::size_t end = bytes.find('\n', start);
        std::string digits = bytes.substr(start, end - start);
        if (digits.rfind("prefs ", 0) != 0) FuzzSupport::Fail("a progress text with no prefs line");
        digits.erase(0, 6);
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        if (digits != std::to_string(prefs.size()) || end + 1 + prefs.size() >= bytes.size() ||
            bytes.compare(end + 1, prefs.size(), prefs) != 0 || bytes[end + 1 + prefs.size()] != '\n')
            FuzzSupport::Fail("the progress text is not the bytes its line announced");
    }
    return 0;
}
