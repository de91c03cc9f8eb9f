#pragma once
// SdlBackend: the desktop Backend. A resizable portrait window (540 x 960 by default) whose
// 9:16 game area is letterboxed, an accelerated renderer where the machine has one (software
// otherwise), vsync plus sleep pacing to the target frame rate, mouse and touch as the pointer,
// keys and typed text into Input, the player leaving the window and coming back as focus events
// into Input, and PNG screenshots. A frame whose picture is the last one's is not drawn again,
// and a hidden or minimised window draws nothing. Offscreen mode uses SDL's offscreen video
// driver and the software renderer, so it needs no display at all.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlDrawer.h"
#include "engine/core/Application.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2i.h"
#include "engine/render/DrawList.h"

struct SdlBackendOptions {
    // The window's size in window units (offscreen: the picture's). None: the largest 9:16 window
    // the display has room for (offscreen: 540 x 960).
    std::optional<Vec2i> size;
    // A size larger than the display is shrunk to fit (a remembered one); off, it is kept as
    // asked (one typed on the command line).
    bool fitSize = true;
    // Where the window was left: its top-left corner on the desktop. None: centred on the first
    // display. A place now off every display is moved back onto one (WindowPlacement).
    std::optional<Vec2i> position;
    bool fullscreen = false;
    // The window's icon, an SVG rasterised as the window opens; none when empty.
    std::string iconPath;
    // No visible window: SDL's offscreen driver and the software renderer (screenshots, tests).
    bool offscreen = false;
    bool vsync = true;
    // Each frame lasts exactly 1/60 s of game time whatever the wall clock says, and nothing
    // sleeps: screenshots of frame N show the same thing on any machine.
    bool fixedClock = false;
    // The renderer: "software", "opengl" (or another of SDL's names); empty for
    // SDL_RENDER_DRIVER's, else the machine's best. Software keeps OpenGL out of the window too.
    std::string renderer;
    std::string title;      // the window's title; the app names it
    std::string assetsRoot; // empty: AssetFolder::Root()
    // The game's face; empty: DejaVu Sans and the fallbacks for other scripts, through fontconfig.
    std::string regularFont;
    std::string boldFont;
};

class SdlBackend final : public Backend {
public:
    SdlBackend() = default;
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // True when a window can be shown here (a display server, or a video driver chosen).
    static bool HasDisplay();
    // Opens the window (or the offscreen target). On failure returns false and puts one line
    // saying why in _Error.
    bool Open(const SdlBackendOptions& _Options, std::string& _Error);
    void Close();
    bool IsOpen() const { return m_Renderer != nullptr; }

    bool PollEvents() override;
    void Render() override;
    double Now() override;
    void Pace(double _FrameStart, int _TargetFrameRate) override;
    // When the frame after this one is due (seconds on the backend's clock), given when the
    // last one was due (0 before any), when this one started, the time now and the period.
    static double NextFrameDue(double _LastDue, double _FrameStart, double _Now, double _Period);

    // Draws the last rendered frame again and writes its game area as a PNG. False (with a log
    // line) when it cannot.
    bool SaveScreenshot(const std::string& _Path);
    // The last rendered frame drawn again, as ARGB8888 pixels of the game area (rows top to
    // bottom); empty when nothing is open.
    std::vector<std::uint32_t> CapturePixels(int& _Width, int& _Height);

    // Fullscreen on the window's display, or back to its size and place; F11 and Alt+Enter
    // toggle it. Nothing offscreen.
    bool IsFullscreen() const;
    void SetFullscreen(bool _Fullscreen);
    // Told after F11 or Alt+Enter switched fullscreen (the window settings keep it at once).
    void SetFullscreenKeyListener(std::function<void()> _Listener) {
        m_FullscreenKeyListener = std::move(_Listener);
    }
    // Where the window is and how large while not fullscreen nor maximised (the last such place
    // and size while it is), to open it there next time.
    struct Placement {
        Vec2i position;
        Vec2i size;
        bool fullscreen = false;
    };
    Placement CurrentPlacement() const;

    // The game area in output pixels, and the name and kind of the renderer in use.
    Rect GameArea() const { return m_Area; }
    std::string RendererName() const;
    bool IsSoftware() const;
    // The picture last drawn (a still frame is not drawn again, so it may be older than this
    // frame), and how many frames were presented since the window opened.
    const DrawList& LastFrame() const { return m_List; }
    long long PresentedFrames() const { return m_Presented; }
    SdlDrawer* Drawer() { return m_Drawer.get(); }

private:
    void UpdateArea();
    Vec2 WindowToGame(float _X, float _Y) const; // window coordinates
    Vec2 OutputToGame(float _X, float _Y) const; // output pixels
    void HandleEvent(const SDL_Event& _Event);
    void HandleWindowEvent(const SDL_WindowEvent& _Event);
    // Where the window opens, from the options and the displays there are.
    SDL_Rect PlaceWindow() const;
    void SetIcon(const std::string& _Path);
    // Notes the window's place and size while it is neither fullscreen, maximised nor minimised.
    void NoteWindowedPlacement();

    SdlBackendOptions m_Options;
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<SdlDrawer> m_Drawer;
    DrawList m_List;
    DrawList m_Building; // this frame's picture, kept to reuse its memory
    Rect m_Area;
    int m_OutputWidth = 1, m_OutputHeight = 1;
    int m_WindowWidth = 1, m_WindowHeight = 1;
    bool m_VideoStarted = false;
    bool m_FingerDown = false;
    bool m_Focused = true; // the keyboard focus, as the window events last said
    SDL_FingerID m_Finger = 0;
    Uint64 m_ClockStart = 0;
    long long m_Polls = 0;
    double m_NextFrameDue = 0.0; // on Now()'s clock; 0 before the first frame
    bool m_Shown = true;         // neither hidden nor minimised
    bool m_ReportedFocus = true; // what Input was last told
    bool m_MustRedraw = true;    // the window lost what it showed, or nothing was drawn yet
    long long m_Presented = 0;
    std::function<void()> m_FullscreenKeyListener;
    Vec2i m_WindowedPosition;
    Vec2i m_WindowedSize;
};
