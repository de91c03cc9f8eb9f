/*
 * Makes a uniquely named folder under the system's temporary path on construction and keeps its
 * path until the destructor deletes the tree. Tests build paths below it with operator/ and hand
 * them to the static helpers, which take whole paths and use no state of the object.
 */
#pragma once
// TempDir: a fresh folder for one test, removed with everything in it when the test ends.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

class TempDir final {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lanebreaker-test-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so the name is the real one only after this
        // call.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        m_Path = pattern;
    }
    ~TempDir() {
        // With an error_code remove_all reports instead of throwing; an exception leaving a
        // destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
    // A copy would delete the same folder a second time, while the other might still be using it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(const std::filesystem::path& _Name) const { return m_Path / _Name; }

    static void Write(const std::filesystem::path& _File, const std::string& _Text) {
        std::filesystem::create_directories(_File.parent_path());
        std::ofstream out(_File, std::ios::binary | std::ios::trunc);
        out << _Text;
    }
    static std::string Read(const std::filesystem::path& _File) {
        std::ifstream in(_File, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The names directly inside a folder.
    static std::set<std::string> List(const std::filesystem::path& _Folder) {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(_Folder))
            names.insert(e.path().filename().string());
        return names;
    }

private:
    std::filesystem::path m_Path;
};
