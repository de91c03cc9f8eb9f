#pragma once
// WindowSettings: the game's window as the player left it, for the next start: its place and
// size on the desktop, fullscreen or not, and whether a match pauses when the player leaves the
// window. It is a small JSON file of its own among the player's configuration
// ($XDG_CONFIG_HOME/lanebreaker/window.json), apart from the progress file, every field optional:
//
//   { "x": 120, "y": 64, "width": 540, "height": 960, "fullscreen": false,
//     "pauseOnFocusLoss": true }
//
// Bad contents cost no more than a window's place: a file that is not JSON (or not an object), a
// field of the wrong type or out of its range, one of a pair without the other (x and y, width
// and height), an unknown field: each is one warning naming the file and the field and saying
// which default stands in, and the other fields still load. Only a regular file is read or
// replaced; anything else at the path is named in a warning and left alone (the settings are
// then kept for this run only). Save writes a temporary file beside it and renames it over the
// old one, so the file is always whole.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/math/Vec2i.h"

struct WindowSettings {
    // A window side, from a tiny window to a large monitor's.
    static constexpr int c_MinSide = 90;
    static constexpr int c_MaxSide = 8192;
    // Desktop coordinates reach this far either way from the first display's corner.
    static constexpr int c_MaxCoordinate = 100000;

    // The window's top-left corner on the desktop; none: the game places it.
    std::optional<Vec2i> position;
    // Its size in window units, while not fullscreen; none: the largest 9:16 window the display
    // has room for.
    std::optional<Vec2i> size;
    bool fullscreen = false;
    bool pauseOnFocusLoss = true;

    bool operator==(const WindowSettings&) const = default;

    // The settings in the file; the defaults for what it lacks or gets wrong (see above). No
    // file is the defaults without a word.
    static WindowSettings Load(const std::filesystem::path& _Path);
    // Creates the folder. False, with an error line, when the file cannot be written.
    bool Save(const std::filesystem::path& _Path) const;

    // $XDG_CONFIG_HOME/lanebreaker/window.json, else $HOME/.config/lanebreaker/window.json;
    // none with neither set (a relative XDG_CONFIG_HOME is ignored, as the XDG rules ask).
    static std::optional<std::filesystem::path> DefaultPath();
    static std::optional<std::filesystem::path> DefaultPathFrom(const char* _XdgConfigHome,
                                                                const char* _Home);
};
