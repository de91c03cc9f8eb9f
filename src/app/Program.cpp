#include "app/Program.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>

#include "app/AppScenes.h"
#include "app/AssetCheck.h"
#include "app/AudioRender.h"
#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/DesktopWindow.h"
#include "app/Replay.h"
#include "app/Services.h"
#include "app/Version.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlHaptics.h"
#include "engine/core/Application.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/Input.h"
#include "engine/platform/JsonPrefsStore.h"
#include "engine/platform/MemoryGameWindow.h"
#include "engine/platform/NullHaptics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RegularFile.h"
#include "engine/platform/Texts.h"
#include "engine/platform/WindowSettings.h"
#include "game/content/DataReference.h"
#include "game/content/GameContent.h"
#include "game/content/GameTexts.h"
#include "game/core/LanguageChoice.h"
#include "game/core/SaveManager.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* c_HowToRunHeadless = "run with --headless, or --screenshot out.png to render offscreen";

void Say(const std::string& _Line) {
    std::fprintf(stderr, "lanebreaker: %s\n", _Line.c_str());
}

// A headless run has no window to close: SIGINT and SIGTERM take its place. The handler only
// notes the signal; the frame loop sees it at the start of the next frame and quits the normal
// way, so the scene hears of the quit and the progress is saved. (With a window, SDL turns these
// signals into a quit event itself.)
volatile std::sig_atomic_t s_StopSignal = 0;

void OnStopSignal(int _Signal) {
    s_StopSignal = _Signal;
}

class StopSignals final {
public:
    StopSignals() {
        s_StopSignal = 0;
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &m_OldInt);
        sigaction(SIGTERM, &action, &m_OldTerm);
        Application::AddFrameHook([] {
            if (s_StopSignal == 0 || Application::IsQuitting()) return;
            Say(std::string(s_StopSignal == SIGINT ? "SIGINT" : "SIGTERM") + " received; quitting");
            Application::Quit();
        });
    }
    ~StopSignals() {
        sigaction(SIGINT, &m_OldInt, nullptr);
        sigaction(SIGTERM, &m_OldTerm, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    struct sigaction m_OldInt {};
    struct sigaction m_OldTerm {};
};

std::string SceneList() {
    std::string list;
    for (const std::string& name : SceneManager::SceneNames())
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

// Plays the command line's taps, each on its frame (the event system sees it on the next).
void ScheduleTaps(const std::vector<ScriptedTap>& _Taps) {
    if (_Taps.empty()) return;
    Application::AddFrameHook([taps = _Taps, frame = 0]() mutable {
        ++frame;
        for (const ScriptedTap& tap : taps)
            if (tap.frame == frame)
                // Input counts pixels from the bottom-left corner.
                Input::InjectClick(
                    {static_cast<float>(tap.x), static_cast<float>(Screen::height() - 1 - tap.y)});
    });
}

// The bot plays on each frame before the scene does, so the scene sees its input on that frame.
std::unique_ptr<AutoplayBot> StartAutoplay(const LaunchOptions& _Options, std::uint64_t _Seed) {
    if (_Options.autoplay <= 0) return nullptr;
    auto bot = std::make_unique<AutoplayBot>(_Options.autoplay, _Seed, stdout);
    Application::AddFrameHook([raw = bot.get()] { raw->OnFrame(); });
    return bot;
}

// A run the bot did not finish (stopped by --frames, a signal or the window) says so, and ends
// with exit code 1 however it was stopped: SIGTERM (a time limit, a service manager) ends a plain
// headless run with 0 as a closed window does, but an autoplay run it cuts short has not played
// the matches it was asked for, and a script must not take its summary for a whole run's.
int AutoplayResult(const AutoplayBot* _Bot, int _Rc) {
    if (!_Bot) return _Rc;
    if (!_Bot->IsDone()) {
        Say("autoplay stopped after " + std::to_string(_Bot->MatchesPlayed()) + " matches of the " +
            "ones asked");
        if (_Bot->MatchesPlayed() > 0) std::fputs(_Bot->Summary().c_str(), stdout);
        return 1;
    }
    return _Bot->ExitCode() != 0 ? _Bot->ExitCode() : _Rc;
}

// A run the bot plays, a replay, or one whose length the command line sets (--frames, a
// screenshot) is no player leaving a match: a match it stops in the middle of is not held against
// the player at the next start.
void ForgetMatchLeftByScript(const LaunchOptions& _Options) {
    const bool scripted = _Options.autoplay > 0 || !_Options.replayPath.empty() || _Options.frames > 0 ||
                          !_Options.screenshotPath.empty();
    if (!scripted || !SaveManager::HasKey(SaveManager::c_MatchUnderWayKey)) return;
    SaveManager::SetMatchUnderWay(false);
    SaveManager::ForceSave();
}

// Plays the command line's drags: the press on its frame, the move half way, the release at the
// end (each seen by the event system and the card input on the next frame).
void ScheduleDrags(const std::vector<ScriptedDrag>& _Drags) {
    if (_Drags.empty()) return;
    Application::AddFrameHook([drags = _Drags, frame = 0]() mutable {
        ++frame;
        const auto at = [](int _X, int _Y) {
            return Vec2{static_cast<float>(_X), static_cast<float>(Screen::height() - 1 - _Y)};
        };
        for (const ScriptedDrag& drag : drags) {
            if (drag.frame == frame) Input::InjectPointerDown(at(drag.x, drag.y));
            if (drag.frame + c_DragFrames / 2 == frame) Input::InjectPointerMove(at(drag.toX, drag.toY));
            if (drag.frame + c_DragFrames == frame) Input::InjectPointerUp(at(drag.toX, drag.toY));
        }
    });
}

int RunGame(const LaunchOptions& _Options, std::uint64_t _Seed, const std::string& _Scene) {
    const bool screenshot = !_Options.screenshotPath.empty();
    if (_Options.headless && !screenshot) {
        StopSignals stopSignals;
        InstallDesktopServices(_Options);
        LanguageChoice::Apply(_Options.language);
        std::string why;
        if (!InstallAudio(_Options, false, _Seed, why)) {
            Say(why);
            return 2;
        }
        ScheduleTaps(_Options.taps);
        const std::unique_ptr<AutoplayBot> bot = StartAutoplay(_Options, _Seed);
        ScheduleDrags(_Options.drags);
        SceneManager::LoadSceneImmediate(_Scene);
        const int rc = Application::Run(nullptr, _Options.frames);
        ForgetMatchLeftByScript(_Options);
        SceneManager::UnloadAll();
        return AutoplayResult(bot.get(), rc);
    }
    if (!screenshot && !SdlBackend::HasDisplay()) {
        Say(std::string("no display found (DISPLAY and WAYLAND_DISPLAY are unset); ") + c_HowToRunHeadless);
        return 1;
    }
    SdlBackendOptions window;
    window.title = Texts::Get("window.title");
    window.assetsRoot = AssetFolder::Root().string();
    window.renderer = _Options.renderer;
    // A screenshot is the same picture on every machine: offscreen, software, fixed time steps,
    // and nothing of the player's window settings.
    window.offscreen = screenshot;
    window.fixedClock = screenshot;
    const std::optional<Vec2i> asked =
        _Options.windowWidth > 0 ? std::optional<Vec2i>(Vec2i{_Options.windowWidth, _Options.windowHeight})
                                 : std::nullopt;
    std::optional<fs::path> settingsPath;
    WindowSettings settings;
    if (screenshot) {
        window.size = asked.value_or(Vec2i{540, 960});
    } else {
        settingsPath = WindowSettings::DefaultPath();
        if (settingsPath)
            settings = WindowSettings::Load(*settingsPath);
        else
            Log::Warning(
                "Window settings: neither XDG_CONFIG_HOME nor HOME is set; the window's size and place "
                "are kept for this run only");
        // A size typed on the command line is kept as asked; the one remembered fits the display.
        window.size = asked ? asked : settings.size;
        window.fitSize = !asked;
        window.position = settings.position;
        window.fullscreen = _Options.fullscreen || settings.fullscreen;
        window.iconPath = FindWindowIcon(AssetFolder::Root()).string();
    }
    SdlBackend backend;
    std::string why;
    if (!backend.Open(window, why)) {
        Say(why + "; " + c_HowToRunHeadless);
        return 1;
    }
    InstallDesktopServices(_Options);
    LanguageChoice::Apply(_Options.language);
    // A screenshot is made offscreen and heard by nobody.
    if (!InstallAudio(_Options, !screenshot, _Seed, why)) {
        Say(why);
        return 2;
    }
    // A screenshot's window is the offscreen one, with the default settings kept nowhere: the
    // settings screen shows what a player's window would have.
    auto owned = std::make_unique<DesktopWindow>(backend, settingsPath, settings);
    DesktopWindow* desktop = owned.get();
    if (_Options.autoplay > 0) desktop->LetMatchesRunOn();
    Platform::SetWindow(std::move(owned));
    // A screenshot is the same picture with or without a controller plugged in: it keeps the
    // machine with nothing to vibrate.
    if (!screenshot) Platform::SetHaptics(std::make_unique<SdlHaptics>());
    ScheduleTaps(_Options.taps);
    const std::unique_ptr<AutoplayBot> bot = StartAutoplay(_Options, _Seed);
    ScheduleDrags(_Options.drags);
    SceneManager::LoadSceneImmediate(_Scene);
    int rc = Application::Run(&backend, screenshot && _Options.frames <= 0 ? 1 : _Options.frames);
    if (screenshot && !backend.SaveScreenshot(_Options.screenshotPath)) rc = 1;
    ForgetMatchLeftByScript(_Options);
    // The window as the player left it, for the next start; nothing may reach the closed window
    // or the controllers through the services after this.
    desktop->SaveWindow();
    Platform::SetWindow(std::make_unique<MemoryGameWindow>());
    Platform::SetHaptics(std::make_unique<NullHaptics>());
    SceneManager::UnloadAll();
    backend.Close();
    return AutoplayResult(bot.get(), rc);
}

// The progress file's text, for a recording to start from; none when there is no regular file.
std::optional<std::string> ReadProgressText(const fs::path& _Path) {
    const RegularFile::Result file = RegularFile::Read(_Path);
    if (file.status != RegularFile::Status::OK) return std::nullopt;
    return file.text;
}

// A replay's progress without --prefs: a folder of its own, made by mkdtemp under a name nobody
// can guess or have taken beforehand, removed at the end, so that playing a bug report never
// touches the player's progress or anyone else's.
struct TemporaryProgress {
    fs::path folder;
    ~TemporaryProgress() {
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
    }
};

// Puts the progress the recorded run started from where the replay will read it. A --prefs path
// follows the game's own rules: only a regular file or nothing is used, and a file that already
// holds other progress is refused, as the replay would overwrite it.
bool PrepareReplayProgress(const Replay& _Replay, LaunchOptions& _Run, TemporaryProgress& _Temporary,
                           std::string& _Error) {
    std::error_code ec;
    if (_Run.prefsPath.empty()) {
        std::string pattern = (fs::temp_directory_path(ec) / "lanebreaker-replay-XXXXXX").string();
        if (ec || !::mkdtemp(pattern.data())) {
            _Error = "cannot make a folder for the replay's progress in " +
                     fs::temp_directory_path(ec).string() + " (" + std::strerror(errno) +
                     "); name a file with --prefs";
            return false;
        }
        _Temporary.folder = pattern;
        _Run.prefsPath = (_Temporary.folder / "prefs.json").string();
    } else if (const std::string why = RegularFile::WhyNotRegular(_Run.prefsPath); !why.empty()) {
        _Error = "the progress file \"" + _Run.prefsPath + "\" " + why +
                 "; it is left untouched (a replay plays on a regular file or a new one)";
        return false;
    } else if (RegularFile::Exists(_Run.prefsPath)) {
        if (ReadProgressText(_Run.prefsPath) != _Replay.header.prefs) {
            _Error =
                "the progress file \"" + _Run.prefsPath +
                "\" holds other progress than the replay starts from, and the replay would overwrite it; "
                "name a new file with --prefs";
            return false;
        }
        // It holds what the replay starts from already.
        return true;
    }
    if (!_Replay.header.prefs) return true;
    // O_EXCL | O_NOFOLLOW: only a file made here and now, never one that appeared meanwhile.
    const int fd = ::open(_Run.prefsPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool written = fd >= 0;
    const char* data = _Replay.header.prefs->data();
    std::size_t left = _Replay.header.prefs->size();
    while (written && left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) {
            data += n;
            left -= static_cast<std::size_t>(n);
        }
    }
    const int err = errno;
    if (fd >= 0 && ::close(fd) != 0) written = false;
    if (!written) {
        if (fd >= 0) ::unlink(_Run.prefsPath.c_str());
        _Error =
            "cannot write the replay's progress to \"" + _Run.prefsPath + "\" (" + std::strerror(err) + ")";
        return false;
    }
    return true;
}

// Whether a recording to _Record would write over the progress file at _Prefs (the same path, a
// link to it, or another name of the same file).
bool IsSameFile(const fs::path& _Record, const fs::path& _Prefs) {
    std::error_code ec;
    if (fs::equivalent(_Record, _Prefs, ec)) return true;
    const fs::path a = fs::weakly_canonical(_Record, ec);
    if (ec) return false;
    const fs::path b = fs::weakly_canonical(_Prefs, ec);
    return !ec && a == b;
}
} // namespace

int RunLanebreaker(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const std::optional<LaunchOptions> options = ParseCommandLine(args, error);
    if (!options) {
        Say(error);
        return 2;
    }
    if (options->help) {
        std::fputs(CommandLineHelp().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("lanebreaker %s\n", c_GameVersion);
        return 0;
    }
    Log::SetVerbose(options->verbose);
    if (options->dataReference) {
        std::fputs(DataReference::Markdown().c_str(), stdout);
        return 0;
    }

    // Tests run the program in-process: leave no hooks, services or assets root of this run behind.
    struct ServicesScope {
        std::filesystem::path assetsRoot = AssetFolder::Root();
        ~ServicesScope() {
            Input::SetEventFilter(nullptr);
            Application::SetDeltaFilter(nullptr);
            UninstallDesktopServices();
            AssetFolder::SetRoot(assetsRoot);
            Texts::Reset();
        }
    } servicesScope;

    const std::optional<std::filesystem::path> assets =
        FindAssetsRoot(options->assetsDir, AssetFolder::ExecutablePath(), error);
    if (!assets) {
        Say(error);
        // A wrong --assets is a bad command line; a game installed without its assets cannot run.
        return options->assetsDir.empty() ? 1 : 2;
    }
    AssetFolder::SetRoot(*assets);
    Log::Debug("assets: reading from " + assets->string());
    // The language tables, before anything shows a text; a broken one is named and that
    // language shows English.
    if (!options->validateAssets) GameTexts::Load();
    if (!options->language.empty() && !options->validateAssets) {
        if (!Texts::Has(options->language)) {
            std::string list;
            for (const LanguageInfo& language : Texts::Languages(true))
                list += (list.empty() ? "" : ", ") + language.code + " (" + language.name + ")";
            Say("unknown language \"" + options->language + "\"; the languages are " + list);
            return 2;
        }
        Texts::SetLanguage(options->language);
    }
    // Checking the assets reads no progress and writes nothing, so no service is installed.
    if (options->validateAssets) return CheckAssets() > 0 ? 1 : 0;
    if (!options->renderAudioDir.empty()) return RenderAudio(options->renderAudioDir) > 0 ? 1 : 0;

    LaunchOptions run = *options;
    std::optional<std::uint64_t> seed = run.seed;
    std::unique_ptr<ReplayPlayer> player;
    TemporaryProgress temporary;
    if (!run.replayPath.empty()) {
        std::optional<Replay> replay = LoadReplay(run.replayPath, AssetsFingerprint(*assets), error);
        if (!replay || !PrepareReplayProgress(*replay, run, temporary, error)) {
            Say(error);
            return 2;
        }
        seed = replay->header.seed;
        run.autoplay = replay->header.autoplay;
        player = std::make_unique<ReplayPlayer>(std::move(*replay));
    } else if (!seed && (run.autoplay > 0 || !run.recordPath.empty())) {
        // An autoplay run or a recording without a seed draws one; the bot says it, so that the
        // run can be played again.
        std::random_device entropy;
        seed = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
        if (run.autoplay > 0) std::printf("autoplay: seed %llu\n", static_cast<unsigned long long>(*seed));
    }
    // The bot's lines are a balance report: played without a card that did not load, they would
    // report on another game. It plays only on assets the check passes, and stops on the problems.
    if (const int problems = run.autoplay > 0 ? CountAssetProblems() : 0; problems > 0) {
        Say(std::to_string(problems) + " asset problem" + (problems == 1 ? "" : "s") +
            " found; autoplay plays only on assets that pass --validate-assets");
        return 1;
    }
    if (seed)
        Random::Seed(*seed);
    else
        Random::SeedFromEntropy();

    RegisterGameContent();
    RegisterAppScenes();
    const std::string scene = run.scene.empty() ? DefaultSceneName() : run.scene;
    if (!SceneManager::HasScene(scene)) {
        Say("unknown scene \"" + scene + "\"; the scenes are " + SceneList());
        return 2;
    }

    ReplayRecorder recorder;
    if (!run.recordPath.empty()) {
        const fs::path prefsPath =
            run.prefsPath.empty() ? JsonPrefsStore::DefaultPath() : fs::path(run.prefsPath);
        if (IsSameFile(run.recordPath, prefsPath)) {
            Say("--record \"" + run.recordPath + "\" would write the replay over the progress file \"" +
                prefsPath.string() + "\"; name another file");
            return 2;
        }
        ReplayHeader header;
        header.assets = AssetsFingerprint(*assets);
        header.seed = *seed;
        header.autoplay = run.autoplay;
        header.prefs = ReadProgressText(prefsPath);
        if (!recorder.Open(run.recordPath, header, error)) {
            Say(error);
            return 2;
        }
        recorder.Install();
    }
    if (player) player->Install();
    FrameStats frameStats(run.frameStatsFrom);
    if (run.frameStats) Application::SetWorkTimeListener([&frameStats](double _S) { frameStats.Add(_S); });
    int rc = RunGame(run, seed.value_or(0), scene);
    Application::SetWorkTimeListener(nullptr);
    if (run.frameStats) std::printf("%s\n", frameStats.Report().c_str());
    // A replay asked for and not written is a failed run, whatever the game did.
    if (!recorder.Close(error)) {
        Say(error);
        if (rc == 0) rc = 1;
    }
    return rc;
}
