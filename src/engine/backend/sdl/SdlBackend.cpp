#include "engine/backend/sdl/SdlBackend.h"

#include "engine/ui/Image.h"

#include <SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/SvgDrawing.h"
#include "engine/backend/sdl/WindowPlacement.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/RegularFile.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/TextMetrics.h"

namespace {
// The window icon's raster, in pixels a side.
constexpr int c_IconSide = 128;

KeyCode MapKey(SDL_Keycode _Key) {
    switch (_Key) {
    case SDLK_SPACE:
        return KeyCode::SPACE;
    case SDLK_ESCAPE:
        return KeyCode::ESCAPE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::RETURN;
    case SDLK_BACKSPACE:
        return KeyCode::BACKSPACE;
    case SDLK_DELETE:
        return KeyCode::DELETE;
    case SDLK_LEFT:
        return KeyCode::LEFT;
    case SDLK_RIGHT:
        return KeyCode::RIGHT;
    case SDLK_HOME:
        return KeyCode::HOME;
    case SDLK_END:
        return KeyCode::END;
    case SDLK_TAB:
        return KeyCode::TAB;
    case SDLK_F12:
        return KeyCode::F12;
    default:
        return KeyCode::NONE;
    }
}

bool EnvSet(const char* _Name) {
    const char* v = std::getenv(_Name);
    return v && *v;
}
} // namespace

SdlBackend::~SdlBackend() {
    Close();
}

bool SdlBackend::HasDisplay() {
#if defined(__linux__) || defined(__FreeBSD__)
    return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY") || EnvSet("SDL_VIDEODRIVER");
#else
    return true;
#endif
}

bool SdlBackend::Open(const SdlBackendOptions& _Options, std::string& _Error) {
    Close();
    m_Options = _Options;
    if (m_Options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // With only an X display named, probing Wayland too would print libwayland's own complaint
    // when the X server is gone; the one line saying there is no display is enough.
    else if (!EnvSet("SDL_VIDEODRIVER") && !EnvSet("WAYLAND_DISPLAY") && EnvSet("DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // The renderer asked for: the option, else SDL's own variable, else the machine's best.
    std::string renderer = m_Options.renderer;
    if (renderer.empty() && EnvSet("SDL_RENDER_DRIVER")) renderer = std::getenv("SDL_RENDER_DRIVER");
    const bool software = m_Options.offscreen || SDL_strcasecmp(renderer.c_str(), "software") == 0;
    if (software) renderer = "software";
    if (renderer.empty())
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    else
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, renderer.c_str(), SDL_HINT_OVERRIDE);
    // The software renderer draws into the window's surface, which SDL would otherwise show
    // through an OpenGL texture: asked for software, the window gets no OpenGL at all.
    if (software)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    else
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    // Touch is read from finger events; the mouse events SDL makes up from them would double it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        _Error = std::string("cannot start the video system: ") + SDL_GetError();
        return false;
    }
    m_VideoStarted = true;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // Without a display server SDL falls back to drivers that show nothing; a window nobody can
    // see would run for ever, so that counts as having no display unless asked for.
    if (!m_Options.offscreen && (driver == "offscreen" || driver == "dummy") && !EnvSet("SDL_VIDEODRIVER")) {
        _Error = "no display found (SDL found no display server, only its \"" + driver + "\" driver)";
        Close();
        return false;
    }

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (m_Options.offscreen) flags |= SDL_WINDOW_HIDDEN;
    if (m_Options.fullscreen && !m_Options.offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const SDL_Rect place = PlaceWindow();
    m_Window = SDL_CreateWindow(m_Options.title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (!m_Window) {
        _Error = std::string("cannot open a window: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_SetWindowMinimumSize(m_Window, WindowPlacement::c_MinSide, WindowPlacement::c_MinSide * 16 / 9);
    m_WindowedPosition = {place.x, place.y};
    // "Centred" is a request, not a place: where the window went is asked of SDL.
    if (SDL_WINDOWPOS_ISCENTERED(place.x) || SDL_WINDOWPOS_ISCENTERED(place.y))
        SDL_GetWindowPosition(m_Window, &m_WindowedPosition.x, &m_WindowedPosition.y);
    m_WindowedSize = {place.w, place.h};
    NoteWindowedPlacement();
    if (!m_Options.iconPath.empty()) SetIcon(m_Options.iconPath);

    if (!software)
        m_Renderer = SDL_CreateRenderer(
            m_Window, -1, SDL_RENDERER_ACCELERATED | (m_Options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!m_Renderer) {
        if (!software)
            Log::Warning("No accelerated renderer" + (renderer.empty() ? "" : " \"" + renderer + "\"") +
                         " (" + SDL_GetError() + "); drawing in software");
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m_Renderer) {
        _Error = std::string("cannot create a renderer: ") + SDL_GetError();
        Close();
        return false;
    }
    if (!renderer.empty() && SDL_strcasecmp(renderer.c_str(), RendererName().c_str()) != 0)
        Log::Warning("The renderer \"" + renderer + "\" is not available here; drawing with \"" +
                     RendererName() + "\"");
    Log::Debug(std::string("Video driver: ") + SDL_GetCurrentVideoDriver() + ", renderer: " + RendererName());
    m_Drawer = std::make_unique<SdlDrawer>(m_Renderer, m_Options.regularFont, m_Options.boldFont);
    if (!m_Options.assetsRoot.empty()) m_Drawer->Sprites().SetAssetsRoot(m_Options.assetsRoot);
    TextMetrics::Install(&m_Drawer->Text());
    // Images that keep their sprite's proportions learn them from the files the drawer reads.
    Image::SetAspectLookup(
        [drawer = m_Drawer.get()](const Sprite& _Sprite) { return drawer->Sprites().Aspect(_Sprite.name); });
    // SDL starts with text input on; an input field turns it on when it is edited.
    SDL_StopTextInput();
    m_ClockStart = SDL_GetPerformanceCounter();
    m_Polls = 0;
    m_Focused = m_Shown = true;
    m_NextFrameDue = 0.0;
    m_ReportedFocus = true;
    m_MustRedraw = true;
    m_Presented = 0;
    UpdateArea();
    return true;
}

SDL_Rect SdlBackend::PlaceWindow() const {
    if (m_Options.offscreen) {
        const Vec2i size = m_Options.size.value_or(Vec2i{540, 960});
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(size.x, 1), std::max(size.y, 1)};
    }
    std::vector<DisplayArea> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds, usable;
        if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        if (SDL_GetDisplayUsableBounds(i, &usable) != 0) usable = bounds;
        displays.push_back(
            {{bounds.x, bounds.y, bounds.w, bounds.h}, {usable.x, usable.y, usable.w, usable.h}});
    }
    WindowRect r;
    if (m_Options.size)
        r = WindowPlacement::Restore(*m_Options.size, m_Options.position, m_Options.fitSize, displays);
    else if (!displays.empty())
        r = WindowPlacement::First(displays.front().usable);
    else
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960};
    Log::Debug("Window: " + std::to_string(r.w) + "x" + std::to_string(r.h) + " at " + std::to_string(r.x) +
               "," + std::to_string(r.y));
    return {r.x, r.y, r.w, r.h};
}

void SdlBackend::SetIcon(const std::string& _Path) {
    const RegularFile::Result file = RegularFile::Read(_Path);
    if (file.status != RegularFile::Status::OK) {
        Log::Debug("Window icon " + _Path + ": " + (file.error.empty() ? "not found" : file.error));
        return;
    }
    std::string problem;
    const std::unique_ptr<SvgDrawing> drawing = SvgDrawing::Parse(file.text, problem);
    SDL_Surface* icon = drawing ? drawing->Rasterize(c_IconSide, c_IconSide, problem) : nullptr;
    if (!icon) {
        Log::Warning("Window icon " + _Path + " cannot be drawn (" + problem + "); the window has none");
        return;
    }
    SDL_SetWindowIcon(m_Window, icon);
    SDL_FreeSurface(icon);
}

void SdlBackend::NoteWindowedPlacement() {
    if (!m_Window || m_Options.offscreen) return;
    const Uint32 flags = SDL_GetWindowFlags(m_Window);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    SDL_GetWindowPosition(m_Window, &m_WindowedPosition.x, &m_WindowedPosition.y);
    SDL_GetWindowSize(m_Window, &m_WindowedSize.x, &m_WindowedSize.y);
    // The place is the frame's, title bar included: a window opened at a place has its frame
    // put there, so a window opened where it was noted opens where it was, not a title bar
    // lower at each start.
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(m_Window, &top, &left, nullptr, nullptr) == 0) {
        m_WindowedPosition.x -= left;
        m_WindowedPosition.y -= top;
    }
}

bool SdlBackend::IsFullscreen() const {
    return m_Window && (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN);
}

void SdlBackend::SetFullscreen(bool _Fullscreen) {
    if (!m_Window || m_Options.offscreen || _Fullscreen == IsFullscreen()) return;
    NoteWindowedPlacement();
    if (SDL_SetWindowFullscreen(m_Window, _Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Cannot ") + (_Fullscreen ? "enter" : "leave") +
                     " fullscreen: " + SDL_GetError());
    } else if (!_Fullscreen) {
        // Back to the window it was: without a window manager to restore it, the window would
        // keep the display's size (and be remembered so).
        SDL_SetWindowSize(m_Window, m_WindowedSize.x, m_WindowedSize.y);
        SDL_SetWindowPosition(m_Window, m_WindowedPosition.x, m_WindowedPosition.y);
    }
    m_MustRedraw = true;
}

SdlBackend::Placement SdlBackend::CurrentPlacement() const {
    return {m_WindowedPosition, m_WindowedSize, IsFullscreen()};
}

void SdlBackend::Close() {
    if (m_Drawer) {
        TextMetrics::Install(nullptr);
        Image::SetAspectLookup(nullptr);
        m_Drawer.reset();
    }
    if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
    m_Renderer = nullptr;
    if (m_Window) SDL_DestroyWindow(m_Window);
    m_Window = nullptr;
    if (m_VideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    m_VideoStarted = false;
    m_FingerDown = false;
}

std::string SdlBackend::RendererName() const {
    SDL_RendererInfo info;
    if (!m_Renderer || SDL_GetRendererInfo(m_Renderer, &info) != 0) return "none";
    return info.name;
}

bool SdlBackend::IsSoftware() const {
    SDL_RendererInfo info;
    return m_Renderer && SDL_GetRendererInfo(m_Renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void SdlBackend::UpdateArea() {
    if (!m_Renderer) return;
    const int outputWidth = m_OutputWidth, outputHeight = m_OutputHeight;
    SDL_GetRendererOutputSize(m_Renderer, &m_OutputWidth, &m_OutputHeight);
    SDL_GetWindowSize(m_Window, &m_WindowWidth, &m_WindowHeight);
    if (m_OutputWidth != outputWidth || m_OutputHeight != outputHeight) m_MustRedraw = true;
    m_Area = Letterbox::GameArea(m_OutputWidth, m_OutputHeight);
    Screen::SetSize(static_cast<int>(m_Area.width), static_cast<int>(m_Area.height));
}

Vec2 SdlBackend::OutputToGame(float _X, float _Y) const {
    return Letterbox::ToGame(m_Area, {_X, _Y});
}

Vec2 SdlBackend::WindowToGame(float _X, float _Y) const {
    // A high-DPI window reports the mouse in window points, fewer than its pixels.
    const float sx = static_cast<float>(m_OutputWidth) / std::max(m_WindowWidth, 1);
    const float sy = static_cast<float>(m_OutputHeight) / std::max(m_WindowHeight, 1);
    return OutputToGame(_X * sx, _Y * sy);
}

void SdlBackend::HandleEvent(const SDL_Event& _Event) {
    switch (_Event.type) {
    case SDL_MOUSEMOTION:
        if (_Event.motion.which != SDL_TOUCH_MOUSEID)
            Input::InjectPointerMove(
                WindowToGame(static_cast<float>(_Event.motion.x), static_cast<float>(_Event.motion.y)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& b = _Event.button;
        if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) break;
        const Vec2 p = WindowToGame(static_cast<float>(b.x), static_cast<float>(b.y));
        if (_Event.type == SDL_MOUSEBUTTONDOWN)
            Input::InjectPointerDown(p);
        else
            Input::InjectPointerUp(p);
        break;
    }
    case SDL_MOUSEWHEEL:
        if (_Event.wheel.which != SDL_TOUCH_MOUSEID) Input::InjectScroll(_Event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // One finger is the pointer; a second one touching meanwhile is ignored.
        const SDL_TouchFingerEvent& f = _Event.tfinger;
        const Vec2 p = OutputToGame(f.x * m_OutputWidth, f.y * m_OutputHeight);
        if (_Event.type == SDL_FINGERDOWN) {
            if (m_FingerDown) break;
            m_FingerDown = true;
            m_Finger = f.fingerId;
            Input::InjectPointerDown(p);
        } else if (m_FingerDown && f.fingerId == m_Finger) {
            if (_Event.type == SDL_FINGERMOTION) {
                Input::InjectPointerMove(p);
            } else {
                Input::InjectPointerUp(p);
                m_FingerDown = false;
            }
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // F11 and Alt+Enter are the window's, not the game's: Enter with Alt never reaches a field.
        const SDL_Keycode sym = _Event.key.keysym.sym;
        const bool altEnter =
            (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (_Event.key.keysym.mod & KMOD_ALT);
        if (sym == SDLK_F11 || altEnter) {
            if (_Event.type == SDL_KEYDOWN && !_Event.key.repeat) {
                SetFullscreen(!IsFullscreen());
                if (m_FullscreenKeyListener) m_FullscreenKeyListener();
            }
            break;
        }
        const KeyCode key = MapKey(_Event.key.keysym.sym);
        if (key == KeyCode::NONE) break;
        // The system's key repeat is ignored: a held key stays held, and what repeats while
        // held (an input field's editing keys) repeats on the engine's clock, the same with a
        // keyboard, an injected key or the autoplay bot.
        if (_Event.type == SDL_KEYUP)
            Input::InjectKey(key, false);
        else if (!_Event.key.repeat)
            Input::InjectKey(key, true);
        break;
    }
    case SDL_TEXTINPUT:
        if (Input::IsTextInputActive()) Input::InjectText(_Event.text.text);
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(_Event.window);
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        m_MustRedraw = true;
        break;
    default:
        break;
    }
}

void SdlBackend::HandleWindowEvent(const SDL_WindowEvent& _Event) {
    switch (_Event.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        m_Shown = true;
        m_MustRedraw = true;
        break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
        m_Shown = false;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        // What the window showed may be gone (uncovered): the next frame draws it again.
        m_MustRedraw = true;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        m_MustRedraw = true;
        NoteWindowedPlacement();
        break;
    case SDL_WINDOWEVENT_MOVED:
        NoteWindowedPlacement();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        m_Focused = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        m_Focused = false;
        break;
    default:
        return;
    }
    // The player is with the game while its window shows and has the focus; a window hidden
    // without losing the focus (some desktops do that) counts as left all the same. The frame
    // that sees it pauses a match and quiets the sound (Application::onFocusChanged).
    const bool focused = m_Focused && m_Shown;
    if (focused != m_ReportedFocus) {
        m_ReportedFocus = focused;
        Input::InjectFocus(focused);
    }
}

bool SdlBackend::PollEvents() {
    if (!m_Renderer) return false;
    ++m_Polls;
    if (Input::IsTextInputActive() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (Input::IsTextInputActive())
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT)
            open = false;
        else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)
            open = false;
        else
            HandleEvent(e);
    }
    UpdateArea();
    return open;
}

void SdlBackend::Render() {
    if (!m_Renderer) return;
    // Hidden or minimised, the window shows nothing: the frame is not even built.
    if (!m_Shown) return;
    FrameRenderer::Build(m_Building);
    // A still picture is not drawn again: what was presented last stays on screen. A screenshot
    // run (fixed clock) draws every frame, so that its picture never depends on what was skipped.
    if (!m_Options.fixedClock && !m_MustRedraw && m_Building.SamePicture(m_List) && !m_Drawer->OwesRasters())
        return;
    std::swap(m_List, m_Building);
    const SDL_Rect area{static_cast<int>(m_Area.x), static_cast<int>(m_Area.y),
                        static_cast<int>(m_Area.width), static_cast<int>(m_Area.height)};
    m_Drawer->Draw(m_List, area);
    SDL_RenderPresent(m_Renderer);
    m_MustRedraw = false;
    ++m_Presented;
}

double SdlBackend::Now() {
    if (m_Options.fixedClock) return static_cast<double>(m_Polls) / 60.0;
    return static_cast<double>(SDL_GetPerformanceCounter() - m_ClockStart) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

double SdlBackend::NextFrameDue(double _LastDue, double _FrameStart, double _Now, double _Period) {
    // Frames are due on a fixed schedule: a sleep overshoots a little, and the wait after it is
    // that much shorter, so the rate holds without spinning. A frame later than a whole period,
    // or a schedule more than a period ahead (the first frame, a clock that jumped), starts a new
    // schedule rather than hurrying through frames to catch up.
    const double due = _LastDue > 0.0 ? _LastDue + _Period : _FrameStart + _Period;
    return due < _Now - _Period || due > _Now + _Period ? _Now + _Period : due;
}

void SdlBackend::Pace(double _FrameStart, int _TargetFrameRate) {
    if (m_Options.fixedClock || _TargetFrameRate <= 0) return;
    const double now = Now();
    m_NextFrameDue = NextFrameDue(m_NextFrameDue, _FrameStart, now, 1.0 / _TargetFrameRate);
    // All sleep: the wait is the whole of what is left of the frame.
    if (m_NextFrameDue > now)
        std::this_thread::sleep_for(std::chrono::duration<double>(m_NextFrameDue - now));
}

std::vector<std::uint32_t> SdlBackend::CapturePixels(int& _Width, int& _Height) {
    _Width = _Height = 0;
    if (!m_Renderer) return {};
    const SDL_Rect area{static_cast<int>(m_Area.x), static_cast<int>(m_Area.y),
                        static_cast<int>(m_Area.width), static_cast<int>(m_Area.height)};
    // The last presented picture may be gone (double buffering); drawing it again is exact.
    m_Drawer->Draw(m_List, area);
    SDL_RenderSetViewport(m_Renderer, nullptr);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.w) * area.h);
    if (SDL_RenderReadPixels(m_Renderer, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), area.w * 4) != 0) {
        Log::Error(std::string("Screenshot: cannot read the picture back: ") + SDL_GetError());
        return {};
    }
    _Width = area.w;
    _Height = area.h;
    return pixels;
}

bool SdlBackend::SaveScreenshot(const std::string& _Path) {
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels = CapturePixels(w, h);
    if (pixels.empty()) {
        Log::Error("Screenshot: nothing to write to " + _Path);
        return false;
    }
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    const bool ok = shot && IMG_SavePNG(shot, _Path.c_str()) == 0;
    if (!ok) Log::Error("Screenshot: cannot write " + _Path + ": " + SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return ok;
}
