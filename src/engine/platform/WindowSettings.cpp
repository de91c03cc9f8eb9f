/*
 * Loads and saves the window's settings as one JSON object. Load starts from the default settings
 * and returns them early when the path yields no such object; otherwise a Reader checks the known
 * fields, warning about a bad value and leaving its default in place. Save writes the same keys to
 * a temporary file and renames it into place, leaving out a position or size that is not set,
 * which Load reads back as the default. The path functions only work out where the file belongs;
 * the caller passes a path to Load and Save.
 */
#include "engine/platform/WindowSettings.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/RegularFile.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Load, Save and the c_Known list share these keys. A new one must join c_Known too, or Load would
// call a field that Save wrote unknown.
constexpr const char* c_X = "x";
constexpr const char* c_Y = "y";
constexpr const char* c_Width = "width";
constexpr const char* c_Height = "height";
constexpr const char* c_Fullscreen = "fullscreen";
constexpr const char* c_PauseOnFocusLoss = "pauseOnFocusLoss";

// These stand in the warnings where a default has no number to show, inside "using the default
// (...)".
constexpr const char* c_PlacedByTheGame = "the game places the window";
constexpr const char* c_FitsTheDisplay = "the largest window the display has room for";

// A value as the player wrote it, short enough for one line.
std::string Shown(const json& _Value) {
    // The limit counts bytes, and the dots come on top, so at most 43 are shown. dump() without an
    // indent keeps even a nested object on one line.
    constexpr std::size_t c_MaxShown = 40;
    std::string text = _Value.dump();
    if (text.size() > c_MaxShown) text = text.substr(0, c_MaxShown) + "...";
    return text;
}

// Holds references only, so the path and the JSON object must outlive it.
class Reader final {
public:
    Reader(const fs::path& _Path, const json& _Object) : m_Path(_Path), m_Object(_Object) {}

    void Warn(const std::string& _Field, const std::string& _Problem, const std::string& _Default) const {
        Log::Warning("Window settings " + m_Path.string() + ": \"" + _Field + "\" " + _Problem +
                     "; using the default (" + _Default + ")");
    }

    // A whole number in range; none (with a warning) when the field is absent or bad.
    std::optional<int> Whole(const char* _Field, int _Min, int _Max, const char* _Default) const {
        // An absent field is a normal case and gives none silently; only a field that is present
        // but unusable warns.
        const auto it = m_Object.find(_Field);
        if (it == m_Object.end()) return std::nullopt;
        const std::string range = "from " + std::to_string(_Min) + " to " + std::to_string(_Max);
        // The check is on the stored JSON type, not the value: 540.0 is a floating-point number
        // and "540" a string, so both are refused.
        if (!it->is_number_integer() && !it->is_number_unsigned()) {
            Warn(_Field, "must be a whole number " + range + ", not " + Shown(*it), _Default);
            return std::nullopt;
        }
        // Unsigned values above the signed range read as the largest signed one: out of range.
        const long long v = it->is_number_unsigned() &&
                                    it->get<unsigned long long>() >
                                        static_cast<unsigned long long>(std::numeric_limits<long long>::max())
                                ? std::numeric_limits<long long>::max()
                                : it->get<long long>();
        // Compared while still a long long, because narrowing first could turn a huge number into
        // a plausible one. 5000000000 is refused here for a maximum of 8192; what passes lies
        // between two ints, so the cast below loses nothing.
        if (v < _Min || v > _Max) {
            Warn(_Field, "must be a whole number " + range + "; " + Shown(*it) + " is out of range",
                 _Default);
            return std::nullopt;
        }
        return static_cast<int>(v);
    }

    // Nothing is converted: 1 or "true" in quotes warns and gives the default.
    bool Flag(const char* _Field, bool _Default) const {
        const auto it = m_Object.find(_Field);
        if (it == m_Object.end()) return _Default;
        if (!it->is_boolean()) {
            Warn(_Field, "must be true or false, not " + Shown(*it), _Default ? "true" : "false");
            return _Default;
        }
        return it->get<bool>();
    }

    // Both fields of a pair, or neither: one alone says nothing about where or how large.
    std::optional<Vec2i> Pair(const char* _First, const char* _Second, int _Min, int _Max,
                              const char* _Default) const {
        // Presence is asked separately because Whole returns none for absent and bad fields alike.
        // With x 120 and no y, the pair warning below is given; with x 120 and y "a", only Whole's
        // warning about y is, and the pair is dropped at the end.
        const bool hasFirst = m_Object.contains(_First), hasSecond = m_Object.contains(_Second);
        const std::optional<int> a = Whole(_First, _Min, _Max, _Default);
        // Both fields are read before anything is decided, so two bad values get a warning each.
        const std::optional<int> b = Whole(_Second, _Min, _Max, _Default);
        if (hasFirst != hasSecond) {
            const char* present = hasFirst ? _First : _Second;
            const char* missing = hasFirst ? _Second : _First;
            Warn(present, std::string("is given without \"") + missing + "\"", _Default);
            return std::nullopt;
        }
        if (!a || !b) return std::nullopt;
        return Vec2i{*a, *b};
    }

private:
    const fs::path& m_Path;
    const json& m_Object;
};
} // namespace

WindowSettings WindowSettings::Load(const fs::path& _Path) {
    WindowSettings settings;
    const JsonFile::Result file = JsonFile::Read(_Path);
    const std::string where = "Window settings " + _Path.string() + ": ";
    // Every case but OK returns, so the code after the switch can rely on parsed JSON.
    switch (file.status) {
    case JsonFile::Status::OK:
        break;
    case JsonFile::Status::MISSING:
        // A MISSING status is looked at once more: if the path has a reason for not being a
        // regular file, the player is warned. An empty reason is the ordinary first start, which
        // gets only a debug line.
        if (const std::string why = RegularFile::WhyNotRegular(_Path); !why.empty())
            Log::Warning(where + "it " + why + "; using the defaults, kept for this run only");
        else
            Log::Debug(where + "no file yet; using the defaults");
        return settings;
    case JsonFile::Status::NOT_A_FILE:
        Log::Warning(where + "it " + file.error + "; using the defaults, kept for this run only");
        return settings;
    case JsonFile::Status::UNREADABLE:
        Log::Warning(where + "cannot be read (" + file.error + "); using the defaults");
        return settings;
    case JsonFile::Status::BAD_JSON:
        Log::Warning(where + "is not JSON (" + file.error + "); using the defaults");
        return settings;
    }
    // A file holding just [1, 2] or 7 is valid JSON but has no named fields to look up.
    if (!file.json.is_object()) {
        Log::Warning(where + "is not a JSON object of settings; using the defaults");
        return settings;
    }
    const Reader r(_Path, file.json);
    // A pair stands or falls together: width 80 with height 960 fails the minimum of 90, so the
    // size stays unset and the valid height is not used.
    settings.position = r.Pair(c_X, c_Y, -c_MaxCoordinate, c_MaxCoordinate, c_PlacedByTheGame);
    settings.size = r.Pair(c_Width, c_Height, c_MinSide, c_MaxSide, c_FitsTheDisplay);
    // The present value is passed as the default, so the initial values in the struct are the only
    // place where the flags' defaults are set.
    settings.fullscreen = r.Flag(c_Fullscreen, settings.fullscreen);
    settings.pauseOnFocusLoss = r.Flag(c_PauseOnFocusLoss, settings.pauseOnFocusLoss);
    for (const auto& item : file.json.items()) {
        // A plain name, not a structured binding: clang's C++20 cannot capture those.
        const std::string& key = item.key();
        static constexpr const char* c_Known[] = {c_X,      c_Y,          c_Width,
                                                  c_Height, c_Fullscreen, c_PauseOnFocusLoss};
        // The lambda compares a std::string with the characters of each name; comparing two const
        // char* would compare addresses.
        if (std::find_if(std::begin(c_Known), std::end(c_Known),
                         [&key](const char* _Known) { return key == _Known; }) == std::end(c_Known))
            Log::Warning(where + "unknown field \"" + key +
                         "\" is ignored (the fields are x, y, width, height, " +
                         "fullscreen and pauseOnFocusLoss)");
    }
    return settings;
}

bool WindowSettings::Save(const fs::path& _Given) const {
    // Kept behind a link (dotfiles in a repository), it is saved where the link points, and the
    // link stays.
    std::error_code ec;
    fs::path path = _Given;
    // symlink_status looks at the link itself, where status would follow it. Renaming onto a link
    // replaces the link, so path becomes its target. If the target cannot be resolved or is not a
    // regular file, path stays as given and the check below decides.
    if (fs::is_symlink(fs::symlink_status(_Given, ec))) {
        const fs::path target = fs::canonical(_Given, ec);
        if (!ec && fs::is_regular_file(fs::status(target, ec))) path = target;
    }
    // Names the path the caller gave, even when a link led elsewhere, and returns false so that
    // each error exit is a single return.
    auto fail = [&_Given](const std::string& _What) {
        Log::Error("Window settings: could not save " + _Given.string() + ": " + _What);
        return false;
    };
    // Whatever is at the path that is not a regular file is not ours to replace.
    if (const std::string why = RegularFile::WhyNotRegular(path); !why.empty())
        return fail("it " + why + "; left untouched");
    json out = json::object();
    if (position) {
        out[c_X] = position->x;
        out[c_Y] = position->y;
    }
    if (size) {
        out[c_Width] = size->x;
        out[c_Height] = size->y;
    }
    out[c_Fullscreen] = fullscreen;
    out[c_PauseOnFocusLoss] = pauseOnFocusLoss;

    // A bare file name has no parent folder to create. A folder that already exists is no error,
    // and the call resets ec, so a failure left from resolving the link does not count here.
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
        if (ec)
            return fail("cannot create folder " + path.parent_path().string() + " (" + ec.message() + ")");
    }
    // A window's place is not worth a flush to disk: a crash at worst leaves the old file.
    fs::path temp = path;
    // += extends the file name itself, giving window.json.tmp in the same folder; /= would treat
    // window.json as a folder. Staying in one folder keeps the rename within one file system.
    temp += ".tmp";
    // A FIFO or a device left under the temporary name would block or swallow the write.
    if (const std::string why = RegularFile::WhyNotRegular(temp); !why.empty())
        return fail(temp.string() + " " + why + "; left untouched");
    {
        // Truncating discards what an interrupted save may have left. The enclosing block closes
        // the stream before the rename.
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file << out.dump(2) << '\n';
        // Small output may sit in the stream's buffer, so a failed write might only show at this
        // flush. It must be checked before the rename, or a partial file would replace the good
        // one.
        if (!file.flush()) {
            file.close();
            fs::remove(temp, ec);
            return fail("cannot write " + temp.string());
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        // A second error code, because the message below still needs the rename's own error in ec.
        std::error_code ignored;
        fs::remove(temp, ignored);
        return fail("cannot rename " + temp.string() + " over it (" + ec.message() + ")");
    }
    return true;
}

std::optional<fs::path> WindowSettings::DefaultPath() {
    // getenv gives null for an unset variable, which DefaultPathFrom accepts.
    return DefaultPathFrom(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::optional<fs::path> WindowSettings::DefaultPathFrom(const char* _XdgConfigHome, const char* _Home) {
    fs::path base;
    // The null test must come first, since a path cannot be built from a null pointer. With
    // XDG_CONFIG_HOME "conf" and HOME "/home/p", the relative value is passed over and the result
    // is /home/p/.config/lanebreaker/window.json.
    if (_XdgConfigHome && *_XdgConfigHome && fs::path(_XdgConfigHome).is_absolute())
        base = _XdgConfigHome;
    else if (_Home && *_Home)
        base = fs::path(_Home) / ".config";
    else
        return std::nullopt;
    return base / "lanebreaker" / "window.json";
}
