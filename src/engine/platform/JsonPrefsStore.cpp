#include "engine/platform/JsonPrefsStore.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/RegularFile.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
std::string Show(const fs::path& _Path) {
    return _Path.string();
}

constexpr const char* c_IntSection = "int";
constexpr const char* c_FloatSection = "float";
constexpr const char* c_StringSection = "string";

std::string ErrnoText(int _Errno) {
    return std::strerror(_Errno);
}

// What a failed system call means for the player, in the words of the notice that follows
// "Progress cannot be saved: ".
JsonPrefsStore::Problem ProblemFor(int _Errno) {
    switch (_Errno) {
    case ENOSPC:
    case EDQUOT:
        return {SaveTrouble::DiskFull, "the disk is full"};
    case EROFS:
        return {SaveTrouble::ReadOnly, "the disk is read-only"};
    case EACCES:
    case EPERM:
        return {SaveTrouble::MayNotWrite, "the game may not write in its folder"};
    case EIO:
        return {SaveTrouble::DiskError, "the disk reported an error"};
    default: {
        std::string text = ErrnoText(_Errno);
        if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
        return {SaveTrouble::Other, text};
    }
    }
}

const JsonPrefsStore::Problem c_NotAFileProblem{SaveTrouble::NotAFile,
                                                "its place is taken by something that is not a file"};

json FloatToJson(float _Value) {
    if (std::isnan(_Value)) return "NaN";
    if (std::isinf(_Value)) return _Value > 0 ? "Infinity" : "-Infinity";
    // float -> double is exact and the double is written with round-trip precision, so the
    // reload's double -> float gives back the same bits.
    return static_cast<double>(_Value);
}

bool FloatFromJson(const json& _Value, float& _Out) {
    if (_Value.is_string()) {
        const auto& s = _Value.get_ref<const std::string&>();
        if (s == "NaN")
            _Out = std::numeric_limits<float>::quiet_NaN();
        else if (s == "Infinity")
            _Out = std::numeric_limits<float>::infinity();
        else if (s == "-Infinity")
            _Out = -std::numeric_limits<float>::infinity();
        else
            return false;
        return true;
    }
    if (!_Value.is_number()) return false;
    const double d = _Value.get<double>();
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    _Out = static_cast<float>(d);
    return true;
}

bool IntFromJson(const json& _Value, int& _Out) {
    if (_Value.is_number_unsigned()) {
        const auto u = _Value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        _Out = static_cast<int>(u);
        return true;
    }
    if (_Value.is_number_integer()) {
        const auto i = _Value.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
        _Out = static_cast<int>(i);
        return true;
    }
    return false;
}

bool IsValidUtf8(const std::string& _Text) {
    try {
        (void)json(_Text).dump();
        return true;
    } catch (const json::type_error&) {
        return false;
    }
}
} // namespace

namespace {
// A progress file kept behind a symbolic link (a synced folder, dotfiles) is read and saved where
// the link points: saving beside the link would replace the link with a new file and leave the
// real one behind, stale. Anything else (a missing file, a dangling link) keeps the given path.
fs::path FollowLinkToRegularFile(fs::path _Path) {
    std::error_code err;
    if (!fs::is_symlink(fs::symlink_status(_Path, err))) return _Path;
    const fs::path target = fs::canonical(_Path, err);
    if (err || !fs::is_regular_file(fs::status(target, err))) return _Path;
    return target;
}
} // namespace

JsonPrefsStore::JsonPrefsStore(fs::path _Path) : m_Path(FollowLinkToRegularFile(std::move(_Path))) {
    Load();
}

JsonPrefsStore::~JsonPrefsStore() {
    if (m_LockFd >= 0) ::close(m_LockFd);
}

bool JsonPrefsStore::HasKey(std::string_view _Key) const {
    return m_Values.HasKey(_Key);
}

std::optional<PrefsType> JsonPrefsStore::TypeOf(std::string_view _Key) const {
    return m_Values.TypeOf(_Key);
}

void JsonPrefsStore::DeleteKey(std::string_view _Key) {
    if (!m_Values.HasKey(_Key)) return;
    m_Values.DeleteKey(_Key);
    m_Dirty = true;
}

void JsonPrefsStore::DeleteAll() {
    if (m_Values.Values().empty()) return;
    m_Values.DeleteAll();
    m_Dirty = true;
}

int JsonPrefsStore::GetInt(std::string_view _Key, int _DefaultValue) const {
    return m_Values.GetInt(_Key, _DefaultValue);
}

void JsonPrefsStore::SetInt(std::string_view _Key, int _Value) {
    m_Values.SetInt(_Key, _Value);
    m_Dirty = true;
}

float JsonPrefsStore::GetFloat(std::string_view _Key, float _DefaultValue) const {
    return m_Values.GetFloat(_Key, _DefaultValue);
}

void JsonPrefsStore::SetFloat(std::string_view _Key, float _Value) {
    m_Values.SetFloat(_Key, _Value);
    m_Dirty = true;
}

std::string JsonPrefsStore::GetString(std::string_view _Key, std::string_view _DefaultValue) const {
    return m_Values.GetString(_Key, _DefaultValue);
}

void JsonPrefsStore::SetString(std::string_view _Key, std::string_view _Value) {
    m_Values.SetString(_Key, _Value);
    m_Dirty = true;
}

fs::path JsonPrefsStore::DefaultPath() {
    const fs::path path = DefaultPathFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (path.is_absolute()) return path;
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    const fs::path& named = ec ? path : absolute;
    Log::Warning("prefs: neither XDG_DATA_HOME nor HOME is set, so the progress file goes in the folder " +
                 Show(named.parent_path()) + " (set HOME, or use --prefs PATH)");
    return named;
}

fs::path JsonPrefsStore::DefaultPathFrom(const char* _XdgDataHome, const char* _Home) {
    fs::path base;
    if (_XdgDataHome && *_XdgDataHome && fs::path(_XdgDataHome).is_absolute())
        base = _XdgDataHome;
    else if (_Home && *_Home)
        base = fs::path(_Home) / ".local" / "share";
    return base / "lanebreaker" / "prefs.json";
}

void JsonPrefsStore::Load() {
    // Held before anything is read or cleaned up, so that a second copy touches nothing.
    if (RegularFile::Exists(m_Path) && RegularFile::WhyNotRegular(m_Path).empty() && !TakeLock())
        BecomeHeld("prefs: " + Show(m_Path) + " is in use by another copy of the game; this copy plays on " +
                   "without saving, so that neither overwrites the other's progress");
    const RegularFile::Result file = RegularFile::Read(m_Path);
    switch (file.status) {
    case RegularFile::Status::OK:
        break;
    case RegularFile::Status::MISSING:
        if (const std::string why = RegularFile::WhyNotRegular(m_Path); !why.empty()) {
            Refuse(why, c_NotAFileProblem);
            return;
        }
        RemoveStrayTemporary();
        m_CreatesFile = true;
        Log::Debug("prefs: no file at " + Show(m_Path) + "; starting fresh");
        return;
    case RegularFile::Status::NOT_REGULAR:
        Refuse(file.error, c_NotAFileProblem);
        return;
    case RegularFile::Status::UNREADABLE:
        // A file the player keeps from the game (or whose folder the game may not enter) is
        // theirs, not damaged: setting it aside would look to them as if their progress was reset.
        if (file.errnum == EACCES || file.errnum == EPERM) {
            Refuse("cannot be read (" + file.error + ")",
                   {SaveTrouble::MayNotRead, "the game may not read the progress file"});
            return;
        }
        RemoveStrayTemporary();
        SetAside("cannot be read (" + file.error + ")");
        return;
    }
    const JsonFile::Result parsed = JsonFile::Parse(file.text);
    if (parsed.status != JsonFile::Status::OK) {
        RemoveStrayTemporary();
        SetAside("does not parse (" + parsed.error + ")");
        return;
    }
    RemoveStrayTemporary();
    const nlohmann::json& root = parsed.json;
    if (!root.is_object()) {
        SetAside("is not a JSON object");
        return;
    }
    for (const char* section : {c_IntSection, c_FloatSection, c_StringSection}) {
        auto it = root.find(section);
        if (it != root.end() && !it->is_object()) {
            SetAside(std::string("has a section \"") + section + "\" that is not an object");
            return;
        }
    }

    const std::string where = "prefs " + Show(m_Path) + ": ";
    int dropped = 0;
    for (const auto& [name, _] : root.items()) {
        if (name != c_IntSection && name != c_FloatSection && name != c_StringSection) {
            Log::Warning(where + "unknown section \"" + name + "\" skipped");
            ++dropped;
        }
    }
    auto skip = [&](const char* _Section, const std::string& _Key, const std::string& _Why) {
        Log::Warning(where + "key \"" + _Key + "\" in section \"" + _Section + "\" " + _Why + "; skipped");
        ++dropped;
    };
    auto claim = [&](const char* _Section, const std::string& _Key) {
        if (!m_Values.HasKey(_Key)) return true;
        skip(_Section, _Key, "is also in an earlier section");
        return false;
    };

    if (auto it = root.find(c_IntSection); it != root.end()) {
        for (const auto& [key, value] : it->items()) {
            int v = 0;
            if (!IntFromJson(value, v))
                skip(c_IntSection, key, "is not a 32-bit integer");
            else if (claim(c_IntSection, key))
                m_Values.SetInt(key, v);
        }
    }
    if (auto it = root.find(c_FloatSection); it != root.end()) {
        for (const auto& [key, value] : it->items()) {
            float v = 0.f;
            if (!FloatFromJson(value, v))
                skip(c_FloatSection, key, "is not a float");
            else if (claim(c_FloatSection, key))
                m_Values.SetFloat(key, v);
        }
    }
    if (auto it = root.find(c_StringSection); it != root.end()) {
        for (const auto& [key, value] : it->items()) {
            if (!value.is_string())
                skip(c_StringSection, key, "is not a string");
            else if (claim(c_StringSection, key))
                m_Values.SetString(key, value.get<std::string>());
        }
    }
    // The first save writes only what was read: what was skipped would be gone for good.
    if (dropped > 0) m_UnusedText = file.text;
}

void JsonPrefsStore::Refuse(const std::string& _What, const Problem& _Problem) {
    m_Refused = true;
    m_Problem = _Problem;
    Log::Warning("prefs: " + Show(m_Path) + " " + _What +
                 "; it is left untouched and progress will not be kept this run");
}

bool JsonPrefsStore::TakeLock() {
    // A save of the copy that holds the file puts a new file in its place: a lock taken on the
    // old one, just replaced, holds nothing, so the lock counts only on what is at the path.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const int fd = ::open(m_Path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        // Gone, or not ours to read: reading it says which.
        if (fd < 0) return true;
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            return true;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            ::close(fd);
            // EWOULDBLOCK: another copy holds it. Anything else is a file system without locks,
            // where the game saves as it always did.
            return err != EWOULDBLOCK;
        }
        struct stat now {};
        if (::stat(m_Path.c_str(), &now) == 0 && now.st_dev == opened.st_dev && now.st_ino == opened.st_ino) {
            m_LockFd = fd;
            return true;
        }
        ::close(fd);
    }
    return true;
}

void JsonPrefsStore::BecomeHeld(const std::string& _Line) {
    m_Held = true;
    m_Problem = {SaveTrouble::HeldByAnotherCopy, "another copy of the game is using it"};
    Log::Warning(_Line);
}

void JsonPrefsStore::RemoveStrayTemporary() {
    if (m_Held) return;
    const fs::path folder = m_Path.has_parent_path() ? m_Path.parent_path() : fs::path(".");
    const std::string own = m_Path.filename().string() + ".tmp";
    // <file>.tmp, an older game's name for it, and <file>.tmp.<process id>.
    const auto isTemporary = [&](const std::string& _Name) {
        if (_Name.compare(0, own.size(), own) != 0) return false;
        if (_Name.size() == own.size()) return true;
        return _Name.size() > own.size() + 1 && _Name[own.size()] == '.' &&
               _Name.find_first_not_of("0123456789", own.size() + 1) == std::string::npos;
    };
    std::vector<fs::path> temps;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (isTemporary(it->path().filename().string())) temps.push_back(it->path());
    std::sort(temps.begin(), temps.end());
    for (const fs::path& temp : temps) {
        // Only a file of our own making goes; anything else there is named and left alone (a save
        // to that name would then fail and say so).
        struct stat s {};
        if (::lstat(temp.c_str(), &s) != 0) continue;
        if (!S_ISREG(s.st_mode)) {
            Log::Warning("prefs: " + Show(temp) + " " + RegularFile::WhyNotRegular(temp) +
                         "; left untouched");
            continue;
        }
        // A save holds its temporary file locked until it is renamed: one still locked is being
        // written by a copy that is alive (one that made the file while we found none).
        const int fd = ::open(temp.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        const bool inUse = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (fd >= 0) ::close(fd);
        if (inUse) continue;
        if (::unlink(temp.c_str()) == 0)
            Log::Warning("prefs: removed " + Show(temp) + ", left by a save that was interrupted; " +
                         Show(m_Path) + " still holds the last complete save");
        else
            Log::Warning("prefs: cannot remove " + Show(temp) + ", left by an interrupted save (" +
                         ErrnoText(errno) + ")");
    }
}

fs::path JsonPrefsStore::TemporaryPath() const {
    fs::path temp = m_Path;
    temp += ".tmp." + std::to_string(::getpid());
    return temp;
}

bool JsonPrefsStore::MoveWithoutReplacing(const fs::path& _From, const fs::path& _To, int& _Errno) {
    if (::renameat2(AT_FDCWD, _From.c_str(), AT_FDCWD, _To.c_str(), RENAME_NOREPLACE) == 0) return true;
    _Errno = errno;
    if (_Errno != EINVAL && _Errno != ENOSYS) return false;
    // A file system without the flag: a hard link never replaces either.
    if (::link(_From.c_str(), _To.c_str()) == 0) {
        ::unlink(_From.c_str());
        return true;
    }
    _Errno = errno;
    return false;
}

std::optional<fs::path> JsonPrefsStore::KeepUnderFreeName(const KeepFunction& _Keep, int& _Errno) const {
    for (int n = 0; n < c_MaxBadFiles; ++n) {
        fs::path bad = m_Path;
        bad += n == 0 ? std::string(".bad") : ".bad." + std::to_string(n);
        if (_Keep(bad, _Errno)) return bad;
        if (_Errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

void JsonPrefsStore::SetAside(const std::string& _Reason) {
    if (m_Held) {
        Log::Warning("prefs: " + Show(m_Path) + " " + _Reason +
                     "; the copy of the game that holds it deals with it, and this one starts fresh");
        return;
    }
    // Every unreadable file is kept: the first as <file>.bad, later ones as <file>.bad.1, .2...
    int err = 0;
    const auto move = [&](const fs::path& _Bad, int& _Errno) {
        return MoveWithoutReplacing(m_Path, _Bad, _Errno);
    };
    if (const std::optional<fs::path> bad = KeepUnderFreeName(move, err)) {
        // The path is free: the first save makes a new file there.
        if (m_LockFd >= 0) ::close(m_LockFd);
        m_LockFd = -1;
        m_CreatesFile = true;
        Log::Warning("prefs: " + Show(m_Path) + " " + _Reason + "; kept it as " + Show(*bad) +
                     " and started fresh");
        return;
    }
    // Saving now would overwrite the only copy of whatever the file holds.
    m_Refused = true;
    m_Problem = {SaveTrouble::DamagedFileInTheWay, "a damaged progress file is in the way"};
    Log::Error("prefs: " + Show(m_Path) + " " + _Reason + ", and it could not be set aside (" +
               (err == EEXIST ? "too many kept bad files beside it" : ErrnoText(err)) +
               "); it is left as it is and progress will not be kept this run");
}

bool JsonPrefsStore::KeepUnusedValues() {
    // The copy is as private as the file it copies.
    struct stat s {};
    const mode_t mode = ::stat(m_Path.c_str(), &s) == 0 ? (s.st_mode & 07777) : 0600;
    int err = 0;
    const auto write = [&](const fs::path& _Bad, int& _Errno) {
        return WriteNewFile(_Bad, *m_UnusedText, mode, _Errno);
    };
    if (const std::optional<fs::path> bad = KeepUnderFreeName(write, err)) {
        Log::Warning("prefs: " + Show(m_Path) +
                     " held values the game could not use (named above); kept a copy "
                     "of it as " +
                     Show(*bad) + " before saving over it");
        m_UnusedText.reset();
        return true;
    }
    m_Problem = err == EEXIST ? Problem{SaveTrouble::TooManyDamagedFiles,
                                        "too many damaged progress files are kept beside it"}
                              : ProblemFor(err);
    if (err == EEXIST) {
        m_Refused = true;
        Log::Error("prefs: could not save " + Show(m_Path) +
                   ": it holds values the game could not use, and no "
                   "copy of them can be kept (too many kept bad files beside it); it is left as it is and "
                   "progress will not be kept this run");
    } else {
        Log::Error("prefs: could not save " + Show(m_Path) +
                   ": cannot keep a copy of the values the game could "
                   "not use (" +
                   ErrnoText(err) + "); nothing was written");
    }
    return false;
}

bool JsonPrefsStore::WriteNewFile(const fs::path& _Path, const std::string& _Text, mode_t _Mode,
                                  int& _Errno) {
    // O_EXCL: a name that is taken is never written over, and reports EEXIST.
    const int fd = ::open(_Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        _Errno = errno;
        return false;
    }
    bool written = WriteAll(fd, _Text, _Errno);
    if (written && (::fchmod(fd, _Mode) != 0 || ::fsync(fd) != 0)) {
        _Errno = errno;
        written = false;
    }
    if (::close(fd) != 0 && written) {
        _Errno = errno;
        written = false;
    }
    if (!written) ::unlink(_Path.c_str());
    return written;
}

bool JsonPrefsStore::WriteAll(int _Fd, const std::string& _Text, int& _Errno) {
    const char* data = _Text.data();
    std::size_t left = _Text.size();
    while (left > 0) {
        const ssize_t n = ::write(_Fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            _Errno = errno;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string JsonPrefsStore::Serialize() const {
    json ints = json::object(), floats = json::object(), strings = json::object();
    for (const auto& [key, value] : m_Values.Values()) {
        if (const int* i = std::get_if<int>(&value)) {
            ints[key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            floats[key] = FloatToJson(*f);
        } else {
            const auto& s = std::get<std::string>(value);
            // Refusing the whole save over one bad string would lose everything else.
            if (!IsValidUtf8(s))
                Log::Warning("prefs: string \"" + key +
                             "\" is not valid UTF-8; saved with replacement characters");
            strings[key] = s;
        }
    }
    json root = json::object();
    root[c_IntSection] = std::move(ints);
    root[c_FloatSection] = std::move(floats);
    root[c_StringSection] = std::move(strings);
    return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool JsonPrefsStore::Save() {
    if (m_Refused || m_Held) return false;
    if (!m_Dirty) return true;
    if (m_UnusedText && !KeepUnusedValues()) return false;
    if (!WriteAtomically(Serialize())) return false;
    m_Dirty = false;
    m_Problem = {};
    return true;
}

bool JsonPrefsStore::WriteAtomically(const std::string& _Text) {
    const fs::path folder = m_Path.has_parent_path() ? m_Path.parent_path() : fs::path(".");
    const fs::path temp = TemporaryPath();
    auto fail = [&](const std::string& _What, const Problem& _Problem) {
        Log::Error("prefs: could not save " + Show(m_Path) + ": " + _What);
        m_Problem = _Problem;
        return false;
    };

    // Whatever took the file's place since the start is not ours to replace.
    if (const std::string why = RegularFile::WhyNotRegular(m_Path); !why.empty())
        return fail("it " + why + "; left untouched", c_NotAFileProblem);

    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return fail("cannot create folder " + Show(folder) + " (" + ec.message() + ")",
                    {SaveTrouble::FolderCannotBeMade, "its folder cannot be made"});

    // The new file gets the old one's permissions: a progress file the player made private stays
    // private. It is made private first, so that its text is never more open than the old one's.
    struct stat old {};
    const bool replacing = ::stat(m_Path.c_str(), &old) == 0;
    const mode_t createMode = replacing ? 0600 : 0644;

    // O_EXCL | O_NOFOLLOW: the temporary file is always one we just made, never a FIFO, device
    // or link that someone left under its name.
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(temp.c_str(), flags, createMode);
    if (fd < 0 && errno == EEXIST) {
        struct stat s {};
        if (::lstat(temp.c_str(), &s) == 0 && S_ISREG(s.st_mode)) {
            ::unlink(temp.c_str());
            fd = ::open(temp.c_str(), flags, createMode);
        } else {
            return fail(Show(temp) + " " + RegularFile::WhyNotRegular(temp) + "; left untouched",
                        {SaveTrouble::SomethingInTheWay, "something that is not a file is in the way"});
        }
    }
    if (fd < 0) {
        const int err = errno;
        return fail("cannot create " + Show(temp) + " (" + ErrnoText(err) + ")", ProblemFor(err));
    }
    // Locked from the start: renamed, it is the file this copy holds; left by a kill, the lock
    // goes with the process and the next start knows it for a leftover.
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;

    auto failWithTemp = [&](const std::string& _What, int _Errno) {
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(_What + " " + Show(temp) + " (" + ErrnoText(_Errno) + ")", ProblemFor(_Errno));
    };
    int err = 0;
    if (!WriteAll(fd, _Text, err)) return failWithTemp("cannot write", err);
    if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0)
        return failWithTemp("cannot set the mode of", errno);
    if (::fsync(fd) != 0) return failWithTemp("cannot flush", errno);
    if (m_CreatesFile) {
        // There was no file to hold: another copy that started meanwhile may have made one, which
        // this copy never read and must not replace.
        int err = 0;
        if (!MoveWithoutReplacing(temp, m_Path, err)) {
            ::close(fd);
            ::unlink(temp.c_str());
            if (err != EEXIST)
                return fail("cannot rename " + Show(temp) + " to it (" + ErrnoText(err) + ")",
                            ProblemFor(err));
            BecomeHeld("prefs: could not save " + Show(m_Path) +
                       ": another copy of the game made it since this " +
                       "one started; this copy plays on without saving, so as not to overwrite it");
            return false;
        }
        m_CreatesFile = false;
    } else if (::rename(temp.c_str(), m_Path.c_str()) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail("cannot rename " + Show(temp) + " over it (" + ErrnoText(err) + ")", ProblemFor(err));
    }
    // The new file is the one held from now on; the old one's lock goes with it.
    if (m_LockFd >= 0) ::close(m_LockFd);
    m_LockFd = -1;
    if (locked)
        m_LockFd = fd;
    else
        ::close(fd);
    // The rename itself lives in the folder; flushing the folder makes it survive a power cut.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}
