/*
 * Records a run's frame times and input events as lines of text, and later feeds them back to the
 * game in place of the live ones. Recording and playback each install two filters, one on
 * Application's frame delta and one on Input's event list, and every value is tied to the count of
 * calls its own filter has had. The recorder is opened before frames run, since Open writes the
 * header, and closed after them, since Close writes the end line. LoadReplay parses that text into
 * a Replay, refusing one recorded with other assets, and ReplayPlayer serves it frame by frame
 * until it asks the application to quit.
 */
#include "app/Replay.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"

namespace fs = std::filesystem;

namespace {
// Opens the first line of the file; LoadReplay reads the format version from what follows it on
// that line.
constexpr const char* c_Magic = "lanebreaker-replay";

// One FNV-1a pass: xor in a byte, then multiply, wrapping at 64 bits. The running hash comes in as
// an argument, so several pieces can be chained into one result.
std::uint64_t Fnv(std::uint64_t _Hash, std::string_view _Bytes) {
    for (unsigned char c : _Bytes) {
        _Hash ^= c;
        _Hash *= 0x100000001b3ull;
    }
    return _Hash;
}

// Typed text may hold spaces or line ends, which would break a format split into words and lines,
// so it is stored as two lower-case digits per byte. The bytes C3 A9 become "c3a9". Reading them
// as unsigned keeps both table indexes within 0 to 15.
std::string Hex(std::string_view _Bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(_Bytes.size() * 2);
    for (unsigned char c : _Bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Reverses Hex and is just as strict: an odd length, an upper-case digit or any other character
// gives nullopt. An empty input gives an empty string, not a failure.
std::optional<std::string> Unhex(std::string_view _Hex) {
    if (_Hex.size() % 2 != 0) return std::nullopt;
    auto value = [](char _C) -> int {
        if (_C >= '0' && _C <= '9') return _C - '0';
        if (_C >= 'a' && _C <= 'f') return _C - 'a' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < _Hex.size(); i += 2) {
        const int hi = value(_Hex[i]), lo = value(_Hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // For "c3" this is 12 * 16 + 3 = 195, the byte C3.
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

// These words are the ones LoadReplay compares against. A new kind needs a word here, a case in
// OnEvents that ends its line, and a branch in LoadReplay, which refuses "?" as an unknown event.
const char* KindWord(InputEvent::Kind _Kind) {
    switch (_Kind) {
    case InputEvent::Kind::MOVE:
        return "m";
    case InputEvent::Kind::DOWN:
        return "d";
    case InputEvent::Kind::UP:
        return "u";
    case InputEvent::Kind::SCROLL:
        return "s";
    case InputEvent::Kind::KEY_DOWN:
        return "kd";
    case InputEvent::Kind::KEY_UP:
        return "ku";
    case InputEvent::Kind::TEXT:
        return "t";
    case InputEvent::Kind::FOCUS_LOST:
        return "fl";
    case InputEvent::Kind::FOCUS_GAINED:
        return "fg";
    }
    return "?";
}

// A replay that went through something that writes Windows line ends (an editor, a mail, a
// checkout that converts them) plays as it was recorded: each CR LF goes back to the LF it was.
// The recorder writes LF only, so a first line that ends in CR LF says which kind of file it is;
// the progress text inside is restored with it, its length announced as recorded.
std::string WithoutCarriageReturns(std::string _Text) {
    const std::size_t firstEnd = _Text.find('\n');
    // The test for 0 comes first because an empty first line has no character before its end to
    // look at.
    if (firstEnd == std::string::npos || firstEnd == 0 || _Text[firstEnd - 1] != '\r') return _Text;
    std::string out;
    out.reserve(_Text.size());
    for (std::size_t i = 0; i < _Text.size(); ++i)
        if (!(_Text[i] == '\r' && i + 1 < _Text.size() && _Text[i + 1] == '\n')) out += _Text[i];
    return out;
}

// A finite float, as the recorder writes every position, amount and time step: no window gives
// a pointer at infinity.
std::optional<float> ReadFloat(std::istringstream& _In) {
    std::string word;
    if (!(_In >> word)) return std::nullopt;
    char* end = nullptr;
    // strtof sets errno on a range error but never clears it, so an older value would look like a
    // failure here.
    errno = 0;
    // Floats are written with %a, in hexadecimal, which strtof reads back exactly and stream
    // extraction does not handle dependably. The check on end then refuses a word with anything
    // left over, such as "1.5x".
    const float value = std::strtof(word.c_str(), &end);
    if (errno != 0 || end != word.c_str() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The whole number that is all of _Line after _Word and a space, in decimal digits as the
// recorder writes it: no sign, nothing before or after.
template <class T> std::optional<T> ReadWhole(const std::string& _Line, std::string_view _Word) {
    // At least one character must follow the space. For "seed 42" the word takes 4 characters, the
    // line has 7, and the digits start at index 5.
    if (_Line.size() <= _Word.size() + 1 || _Line.compare(0, _Word.size(), _Word) != 0 ||
        _Line[_Word.size()] != ' ')
        return std::nullopt;
    const char* first = _Line.data() + _Word.size() + 1;
    const char* last = _Line.data() + _Line.size();
    // from_chars would take a minus sign for a signed type; asking for a digit first rules that
    // out, so a negative autoplay is refused.
    if (*first < '0' || *first > '9') return std::nullopt;
    T value{};
    const auto [end, ec] = std::from_chars(first, last, value);
    // A number too large for T sets ec, and trailing characters leave end short of last.
    if (ec != std::errc() || end != last) return std::nullopt;
    return value;
}
} // namespace

// Hashes the relative path and the bytes of each file kept by the walk, and returns 16 hexadecimal
// digits. Paths are taken relative to the root so that the same assets in another folder give the
// same result. When no file is kept, the result is the starting value, cbf29ce484222325.
std::string AssetsFingerprint(const fs::path& _Root) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(_Root, ec), end; !ec && it != end; it.increment(ec)) {
        // Sounds and music never change how a match plays: a replay stays good when they change.
        if (it.depth() == 0 && it->is_directory(ec) &&
            (it->path().filename() == "Sounds" || it->path().filename() == "Music")) {
            // Skipping the entry alone would not be enough: the next increment would still descend
            // into the folder.
            it.disable_recursion_pending();
            continue;
        }
        // Nor how they are mixed, nor a licence or a note beside the designer data and the art.
        if (it.depth() == 1 && it->path().filename() == "Audio.json" &&
            it->path().parent_path().filename() == "Settings")
            continue;
        const fs::path extension = it->path().extension();
        if (it->is_regular_file(ec) && (extension == ".json" || extension == ".svg"))
            files.push_back(it->path());
    }
    // Directory iteration has no promised order, and the hash depends on order.
    std::sort(files.begin(), files.end());
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const fs::path& file : files) {
        hash = Fnv(hash, fs::relative(file, _Root, ec).generic_string());
        // The zero byte marks where the path ends and, below, where the contents end, so bytes
        // cannot shift from one to the other and hash the same. The length is given because a
        // string_view built from "\0" alone would be empty.
        hash = Fnv(hash, std::string_view("\0", 1));
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        hash = Fnv(hash, bytes.str());
        hash = Fnv(hash, std::string_view("\0", 1));
    }
    // Sixteen digits and the terminator; the format pads with leading zeros, so the length never
    // varies.
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
}

// ---- recording ----

ReplayRecorder::~ReplayRecorder() {
    // Removes the filters, which hold a pointer to this object. A write error is dropped here, so
    // a caller that wants to report it calls the Close that takes a string first.
    Close();
}

// Writes the header in the order LoadReplay expects it. Only a failure to open the file returns
// false; a failed write is remembered by Check and reported by Close. Binary mode keeps line ends
// as plain LF, which the announced progress size relies on.
bool ReplayRecorder::Open(const fs::path& _Path, const ReplayHeader& _Header, std::string& _Error) {
    m_File = std::fopen(_Path.c_str(), "wb");
    if (!m_File) {
        _Error = "cannot write the replay \"" + _Path.string() + "\" (" + std::strerror(errno) + ")";
        return false;
    }
    m_Path = _Path;
    m_WriteError = 0;
    Put("%s %d\nassets %s\nseed %" PRIu64 "\nautoplay %d\n", c_Magic, c_ReplayVersion, _Header.assets.c_str(),
        _Header.seed, _Header.autoplay);
    // The progress text may contain line ends, so its size in bytes goes first and the LF added
    // after it is not counted: "ab" and a line end give "prefs 3", those 3 bytes, then one more
    // LF. Empty text gives "prefs 0", which stays distinct from "prefs none".
    if (_Header.prefs) {
        Put("prefs %zu\n", _Header.prefs->size());
        Check(std::fwrite(_Header.prefs->data(), 1, _Header.prefs->size(), m_File) == _Header.prefs->size());
        Check(std::fputc('\n', m_File) != EOF);
    } else {
        Check(std::fputs("prefs none\n", m_File) != EOF);
    }
    return true;
}

void ReplayRecorder::Put(const char* _Format, ...) {
    va_list args;
    va_start(args, _Format);
    const int written = std::vfprintf(m_File, _Format, args);
    va_end(args);
    Check(written >= 0);
}

// Keeps the first error, the likeliest to name the cause, and falls back to EIO so that a failure
// is never stored as 0, which Close takes for success.
void ReplayRecorder::Check(bool _Written) {
    if (!_Written && m_WriteError == 0) m_WriteError = errno != 0 ? errno : EIO;
}

// The delta filter passes each time step through unchanged and writes a line only when it differs
// from the last one written. Steps of 0.016, 0.016 and 0.02 on frames 0 to 2 give lines for frames
// 0 and 2. Both filters capture this, so the recorder must stay where it is until Close.
void ReplayRecorder::Install() {
    Application::SetDeltaFilter([this](float _Delta) {
        if (m_File && (!m_LastDelta || *m_LastDelta != _Delta)) {
            Put("dt %d %a\n", m_DeltaFrame, static_cast<double>(_Delta));
            m_LastDelta = _Delta;
        }
        ++m_DeltaFrame;
        return _Delta;
    });
    Input::SetEventFilter([this](std::vector<InputEvent>& _Events) { OnEvents(_Events); });
}

// Called once per frame, even with no events, so m_Frame counts frames and not events. The screen
// size goes in on frame 0, ahead of that frame's events, so that playback can scale positions.
void ReplayRecorder::OnEvents(const std::vector<InputEvent>& _Events) {
    if (!m_File) return;
    if (m_Frame == 0) Put("screen %d %d\n", Screen::width(), Screen::height());
    for (const InputEvent& e : _Events) {
        // Starts the line; the case below adds the values and the line end. A DOWN at (100, 32) on
        // frame 12 reads like "f 12 d 0x1.9p+6 0x1p+5".
        Put("f %d %s", m_Frame, KindWord(e.kind));
        switch (e.kind) {
        case InputEvent::Kind::MOVE:
        case InputEvent::Kind::DOWN:
        case InputEvent::Kind::UP:
            Put(" %a %a\n", static_cast<double>(e.position.x), static_cast<double>(e.position.y));
            break;
        case InputEvent::Kind::SCROLL:
            Put(" %a\n", static_cast<double>(e.amount));
            break;
        case InputEvent::Kind::KEY_DOWN:
        case InputEvent::Kind::KEY_UP:
            // The key is stored as its enum number, so renumbering KeyCode changes what existing
            // recordings press.
            Put(" %d\n", static_cast<int>(e.key));
            break;
        case InputEvent::Kind::TEXT:
            Put(" %s\n", Hex(e.text).c_str());
            break;
        case InputEvent::Kind::FOCUS_LOST:
        case InputEvent::Kind::FOCUS_GAINED:
            std::fputc('\n', m_File);
            break;
        }
    }
    ++m_Frame;
}

// With no file open this returns true at once, so a write error is reported by the call that
// closes the file and not again by later ones.
bool ReplayRecorder::Close(std::string& _Error) {
    if (!m_File) return true;
    // The run is over: the hooks must not write into a closed file.
    Input::SetEventFilter(nullptr);
    Application::SetDeltaFilter(nullptr);
    // This line marks the recording as complete. Frames count from 0, so after five calls it says
    // 5 while the last possible event frame is 4.
    Put("end %d\n", m_Frame);
    // Most of a file is written when the buffer is flushed: the last of it here.
    Check(std::fflush(m_File) == 0);
    Check(std::fclose(m_File) == 0);
    // fclose gives up the stream even when it fails, so the pointer is dropped either way.
    m_File = nullptr;
    if (m_WriteError == 0) return true;
    _Error = "cannot write the replay \"" + m_Path.string() + "\" (" + std::strerror(m_WriteError) +
             "): it is cut short and will not play";
    return false;
}

void ReplayRecorder::Close() {
    std::string ignored;
    Close(ignored);
}

// ---- playback ----

std::optional<Replay> LoadReplay(const fs::path& _Path, const std::string& _Assets, std::string& _Error) {
    // Reads the header lines in fixed order, then body lines until "end". Any failure fills _Error
    // and returns nullopt, so a caller never gets a partly read replay.
    const std::string name = "the replay \"" + _Path.string() + "\"";
    std::ifstream in(_Path, std::ios::binary);
    if (!in) {
        _Error = "cannot read " + name + " (" + std::strerror(errno) + ")";
        return std::nullopt;
    }
    std::ostringstream all;
    all << in.rdbuf();
    const std::string text = WithoutCarriageReturns(all.str());
    std::size_t pos = 0;
    int lineNumber = 0;
    auto nextLine = [&](std::string& _Line) {
        if (pos >= text.size()) return false;
        const std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) return false; // a line cut short
        _Line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        return true;
    };
    auto bad = [&](const std::string& _What) {
        _Error = name + " " + _What + " (line " + std::to_string(lineNumber) + ")";
        return std::nullopt;
    };

    Replay replay;
    std::string line;
    if (!nextLine(line) || line.rfind(c_Magic, 0) != 0) {
        _Error = name + " is not a replay of this game";
        return std::nullopt;
    }
    {
        std::istringstream words(line.substr(std::strlen(c_Magic)));
        int version = 0;
        // Checked before the rest, since another format may lay out the following lines
        // differently. A version that does not parse leaves 0 and is shown as "unknown".
        if (!(words >> version) || version != c_ReplayVersion) {
            _Error = name + " is from another version of the game (replay format " +
                     (version > 0 ? std::to_string(version) : std::string("unknown")) +
                     "; this game plays format " + std::to_string(c_ReplayVersion) + ")";
            return std::nullopt;
        }
    }
    std::string word;
    if (!nextLine(line) || line.rfind("assets ", 0) != 0) return bad("has no assets line");
    replay.header.assets = line.substr(7);
    if (replay.header.assets != _Assets) {
        _Error = name + " was recorded with other assets (" + replay.header.assets + ", these are " +
                 _Assets + ")";
        return std::nullopt;
    }
    std::optional<std::uint64_t> seed;
    if (!nextLine(line) || !(seed = ReadWhole<std::uint64_t>(line, "seed"))) return bad("has no seed line");
    replay.header.seed = *seed;
    std::optional<int> autoplay;
    if (!nextLine(line) || !(autoplay = ReadWhole<int>(line, "autoplay"))) return bad("has no autoplay line");
    replay.header.autoplay = *autoplay;
    if (!nextLine(line) || line.rfind("prefs ", 0) != 0) return bad("has no prefs line");
    if (line != "prefs none") {
        // The check that follows subtracts pos from the file size instead of adding it to this
        // number, so a huge size cannot wrap around. With 10 bytes left, 9 is the largest size
        // accepted, the tenth byte being the line end.
        const std::optional<std::size_t> size = ReadWhole<std::size_t>(line, "prefs");
        if (!size) return bad("has a bad prefs line");
        // The progress text and the line end after it, within the file (pos is at most its size).
        if (*size >= text.size() - pos || text[pos + *size] != '\n')
            return bad("is truncated in its progress file");
        replay.header.prefs = text.substr(pos, *size);
        pos += *size + 1;
    }
    bool ended = false;
    // Starting at -1 lets "end 0" pass for a run with no frames.
    int lastFrame = -1;
    while (nextLine(line)) {
        std::istringstream words(line);
        words >> word;
        if (word == "end") {
            // The frame count must lie beyond the last event, or playback would quit before
            // reaching it: an event on frame 4 needs at least "end 5".
            if (!(words >> replay.frames) || replay.frames < 0 || replay.frames <= lastFrame)
                return bad("has a bad end line");
            ended = true;
            break;
        }
        if (word == "screen") {
            if (!(words >> replay.screenWidth >> replay.screenHeight) || replay.screenWidth <= 0 ||
                replay.screenHeight <= 0)
                return bad("has a bad screen line");
        } else if (word == "dt") {
            int frame = -1;
            words >> frame;
            // If the frame number did not parse, the stream is already in a failed state, so this
            // read fails too and the line is refused.
            const std::optional<float> delta = ReadFloat(words);
            if (frame < 0 || !delta || !(*delta >= 0.f) || *delta > 1.f) return bad("has a bad time step");
            replay.deltas[frame] = *delta;
        } else if (word == "f") {
            int frame = -1;
            std::string kind;
            // Several events may share a frame, but the frame number may not go back.
            if (!(words >> frame >> kind) || frame < 0 || frame < lastFrame)
                return bad("has a bad event line");
            lastFrame = frame;
            InputEvent e;
            if (kind == "m" || kind == "d" || kind == "u") {
                e.kind = kind == "m"   ? InputEvent::Kind::MOVE
                         : kind == "d" ? InputEvent::Kind::DOWN
                                       : InputEvent::Kind::UP;
                // The two reads run left to right, x and then y, because each declarator is
                // completed before the next begins.
                const std::optional<float> x = ReadFloat(words), y = ReadFloat(words);
                if (!x || !y) return bad("has a bad pointer event");
                e.position = {*x, *y};
            } else if (kind == "s") {
                const std::optional<float> lines = ReadFloat(words);
                if (!lines) return bad("has a bad scroll event");
                e.kind = InputEvent::Kind::SCROLL;
                e.amount = *lines;
            } else if (kind == "kd" || kind == "ku") {
                int key = -1;
                // The range is checked before the number is cast to KeyCode below, with F12 as the
                // upper bound.
                if (!(words >> key) || key < 0 || key > static_cast<int>(KeyCode::F12))
                    return bad("has a bad key event");
                e.kind = kind == "kd" ? InputEvent::Kind::KEY_DOWN : InputEvent::Kind::KEY_UP;
                e.key = static_cast<KeyCode>(key);
            } else if (kind == "t") {
                std::string hex;
                // Empty typed text leaves nothing to read here; hex stays empty and Unhex turns it
                // into an empty string.
                words >> hex;
                const std::optional<std::string> typed = Unhex(hex);
                if (!typed) return bad("has a bad text event");
                e.kind = InputEvent::Kind::TEXT;
                e.text = *typed;
            } else if (kind == "fl" || kind == "fg") {
                e.kind = kind == "fl" ? InputEvent::Kind::FOCUS_LOST : InputEvent::Kind::FOCUS_GAINED;
            } else {
                return bad("has an unknown event \"" + kind + "\"");
            }
            // Appending keeps the events of one frame in the order they were recorded.
            replay.events[frame].push_back(std::move(e));
        } else {
            return bad("has an unknown line \"" + word + "\"");
        }
    }
    if (!ended) {
        _Error = name + " is truncated: it has no end line (was the recording stopped before the run ended?)";
        return std::nullopt;
    }
    return replay;
}

// Replaces the live time step and input with the recorded ones. Only changes of time step are
// stored, so m_Delta carries the last one forward: with entries for frames 0 and 2, frame 1 reuses
// the step of frame 0. Both filters capture this, so the player must outlive their use.
void ReplayPlayer::Install() {
    Application::SetDeltaFilter([this](float) {
        if (auto it = m_Replay.deltas.find(m_DeltaFrame); it != m_Replay.deltas.end()) m_Delta = it->second;
        ++m_DeltaFrame;
        return m_Delta;
    });
    Input::SetEventFilter([this](std::vector<InputEvent>& _Events) {
        // Only what was recorded: the window's own input and a bot's taps are dropped.
        _Events.clear();
        if (auto it = m_Replay.events.find(m_Frame); it != m_Replay.events.end()) {
            // A window of another size than the recording's: the same spots of the screen.
            const float sx =
                m_Replay.screenWidth > 0 ? static_cast<float>(Screen::width()) / m_Replay.screenWidth : 1.f;
            const float sy = m_Replay.screenHeight > 0
                                 ? static_cast<float>(Screen::height()) / m_Replay.screenHeight
                                 : 1.f;
            // Each event is copied, so the stored replay keeps its recorded positions. Recorded at
            // a width of 800 and played at 1600, sx is 2 and an x of 100 becomes 200.
            for (InputEvent e : it->second) {
                e.position = {e.position.x * sx, e.position.y * sy};
                _Events.push_back(std::move(e));
            }
        }
        ++m_Frame;
        // Counted after the events are served, so "end 5" delivers frames 0 to 4 and asks to quit
        // during the fifth call, matching the number of calls the recorder counted.
        if (m_Frame >= m_Replay.frames) Application::Quit();
    });
}
