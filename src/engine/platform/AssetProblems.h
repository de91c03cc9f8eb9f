#pragma once
// AssetProblems: the one place asset problems are reported (by AssetReader, AssetFolder, the SVG
// check, and the game's own checks of the whole set). Each is an error line, as any error is.
//
// While an AssetProblems object is alive (the asset check opens one), a problem already reported
// is not written again: several loaders and templates read the same settings file, and the
// designer should see each problem once, with a count of problems rather than of lines. Scopes
// nest: the innermost one counts. Main thread only.
#include <set>
#include <string>
#include <string_view>
#include <vector>

class AssetProblems final {
public:
    AssetProblems();
    ~AssetProblems();
    AssetProblems(const AssetProblems&) = delete;
    AssetProblems& operator=(const AssetProblems&) = delete;

    // An error line, unless an open scope has already seen the same text.
    static void Report(std::string_view _Problem);

    // The distinct problems reported in this scope, in the order they first came.
    const std::vector<std::string>& Problems() const { return m_Problems; }
    int Count() const { return static_cast<int>(m_Problems.size()); }

private:
    std::vector<std::string> m_Problems;
    std::set<std::string, std::less<>> m_Seen;
    AssetProblems* m_Previous;
};
