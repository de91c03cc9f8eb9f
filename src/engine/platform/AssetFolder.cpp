/*
 * Turns a folder name into parsed JSON documents. The name is joined to a root path kept for the
 * whole process, the directory is listed and filtered, the paths are sorted, and then the files
 * are read one by one. SetRoot affects only the LoadAll calls that come after it. Entries that
 * cannot be used go to AssetProblems and are left out of the result.
 */
#include "engine/platform/AssetFolder.h"

#include <algorithm>

#include "engine/platform/AssetProblems.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/RegularFile.h"

namespace fs = std::filesystem;

namespace {
fs::path& RootPath() {
    // A build of its own (the fuzz targets) may name the source tree's assets outright.
#ifdef LB_SOURCE_ASSETS_DIR
    static fs::path s_Root = LB_SOURCE_ASSETS_DIR;
#else
    // Worked out once, on the first use of the root, even if that use is SetRoot, which then
    // overwrites it.
    static fs::path s_Root = AssetFolder::BuildFolderRoot(AssetFolder::ExecutablePath());
#endif
    return s_Root;
}
} // namespace

fs::path AssetFolder::BuildFolderRoot(const fs::path& _Executable) {
    // An unknown executable gives an empty path, not a bare "assets" that would depend on the
    // working directory. "/build/game" gives "/build/assets".
    return _Executable.empty() ? fs::path() : _Executable.parent_path() / c_BuildFolderLink;
}

fs::path AssetFolder::ExecutablePath() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe;
}

void AssetFolder::SetRoot(fs::path _Root) {
    RootPath() = std::move(_Root);
}

const fs::path& AssetFolder::Root() {
    return RootPath();
}

std::vector<AssetFile> AssetFolder::LoadAll(std::string_view _FolderName) {
    const fs::path folder = Root() / fs::path(_FolderName);
    std::vector<AssetFile> out;

    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        AssetProblems::Report("assets: folder " + folder.string() + " does not exist or is not a folder");
        return out;
    }

    std::vector<fs::path> files;
    // The error_code forms keep a listing failure from throwing. A failed step ends the loop with
    // ec set, which the check below tells apart from a normal end.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        // An asset's name on something that is no file (a folder, a dangling link, a FIFO) is a
        // mistake to name, not a file to skip in silence.
        if (const std::string why = RegularFile::WhyNotRegular(it->path()); !why.empty()) {
            AssetProblems::Report("assets: " + it->path().string() + " " + why + "; skipped");
            continue;
        }
        files.push_back(it->path());
    }
    // A listing that breaks off midway also drops the files found so far, so the caller gets an
    // empty list and not part of a folder.
    if (ec) {
        AssetProblems::Report("assets: folder " + folder.string() + " cannot be listed (" + ec.message() +
                              ")");
        return out;
    }
    // Directory order is unspecified. Comparing as std::string goes by bytes, so "B.json" comes
    // before "a.json".
    std::sort(files.begin(), files.end(), [](const fs::path& _A, const fs::path& _B) {
        return _A.filename().string() < _B.filename().string();
    });

    for (const fs::path& path : files) {
        JsonFile::Result file = JsonFile::Read(path);
        if (file.status != JsonFile::Status::OK) {
            AssetProblems::Report("assets: " + path.string() + ": " + file.error + "; skipped");
            continue;
        }
        out.push_back({path.filename().string(), path, std::move(file.json)});
    }
    return out;
}
