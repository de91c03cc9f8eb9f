#pragma once
// AssetFolder: loads the designer assets of one folder ("Cards", "Leagues", ...): every
// <assets root>/<folder>/*.json, parsed, in file-name order.
//
// A file that does not parse is an asset problem naming it (with the parser's line and column) and
// is left out; the others still load. So is a *.json entry that is not a regular file (a folder,
// a FIFO, a dangling link), which is never opened. A missing folder is a problem and an empty list.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// One loaded asset file.
struct AssetFile {
    std::string fileName;       // "Cannon.json"
    std::filesystem::path path; // where it was read from, for error lines
    nlohmann::json json;
};

class AssetFolder final {
public:
    // Files ordered by name, byte-wise, so the order never depends on the file system or locale.
    static std::vector<AssetFile> LoadAll(std::string_view _FolderName);

    // The folder holding the asset folders. Defaults to BuildFolderRoot() of the running program
    // (so tests and benchmarks need no set-up); the app sets the one it found.
    static void SetRoot(std::filesystem::path _Root);
    static const std::filesystem::path& Root();

    // The link to the source tree's assets that the build puts beside the programs it builds
    // (<build folder>/assets): only a program run from its build folder has one beside it, so an
    // installed game never reads the source tree. The path is not checked.
    static constexpr const char* c_BuildFolderLink = "assets";
    static std::filesystem::path BuildFolderRoot(const std::filesystem::path& _Executable);
    // The running program's own file (from /proc/self/exe); empty if unknown.
    static std::filesystem::path ExecutablePath();
};
