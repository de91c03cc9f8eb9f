#pragma once
// What the fuzz targets share: a scratch folder of their own for the readers that take a path,
// and a way to keep the readers' log lines off the terminal (an error line per input would cost
// more than the read itself).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace FuzzSupport {
// A folder only this process uses, removed at exit. In memory (/dev/shm) when there is one,
// since every input is written to a file there.
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path s_Path = [] {
        std::error_code ec;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, ec)) base = std::filesystem::temp_directory_path();
        std::filesystem::path path = base / ("lanebreaker_fuzz_" + std::to_string(::getpid()));
        std::filesystem::remove_all(path, ec);
        std::filesystem::create_directories(path);
        std::atexit([] {
            std::error_code e;
            std::filesystem::remove_all(Scratch(), e);
        });
        return path;
    }();
    return s_Path;
}

inline void WriteFile(const std::filesystem::path& _Path, const std::string& _Bytes) {
    std::ofstream out(_Path, std::ios::binary | std::ios::trunc);
    out.write(_Bytes.data(), static_cast<std::streamsize>(_Bytes.size()));
}

inline std::string Bytes(const std::uint8_t* _Data, std::size_t _Size) {
    return std::string(reinterpret_cast<const char*>(_Data), _Size);
}

// Stops the target with a message libFuzzer keeps with the input: a property the reader must
// hold did not.
[[noreturn]] inline void Fail(const std::string& _What) {
    std::fprintf(stderr, "fuzz: %s\n", _What.c_str());
    std::abort();
}
} // namespace FuzzSupport
