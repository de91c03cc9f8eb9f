#pragma once
// FifoGuard: a FIFO at a path, watched so that a test of code that must never open it cannot
// hang. While the guard lives, a thread keeps trying to open the writing end without blocking;
// that only succeeds while someone has the FIFO open for reading, so it notes the open and lets
// the reader go on (it reads an empty file) instead of leaving it blocked for ever.
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <unistd.h>

class FifoGuard final {
public:
    explicit FifoGuard(std::filesystem::path _Path) : m_Path(std::move(_Path)) {
        if (::mkfifo(m_Path.c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed");
        m_Thread = std::thread([this] {
            while (!m_Stop) {
                const int fd = ::open(m_Path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    m_Opened = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~FifoGuard() {
        m_Stop = true;
        m_Thread.join();
    }
    FifoGuard(const FifoGuard&) = delete;
    FifoGuard& operator=(const FifoGuard&) = delete;

    // Whether anyone opened the FIFO for reading so far.
    bool WasOpened() const { return m_Opened; }
    // Still a FIFO where it was made (nothing moved or replaced it).
    bool StillThere() const {
        struct stat s {};
        return ::lstat(m_Path.c_str(), &s) == 0 && S_ISFIFO(s.st_mode);
    }
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
    std::atomic<bool> m_Stop{false};
    std::atomic<bool> m_Opened{false};
    std::thread m_Thread;
};
