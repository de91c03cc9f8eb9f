#pragma once
// DrawList: one frame's picture as plain data. Engine code (the world renderer, the UI) appends
// commands; the backend replays them in order, later commands over earlier ones. Headless runs
// and tests build the same list and can inspect it.
//
// How to use it (world renderer, UI):
//   - Coordinates are drawable pixels of the game area, origin at the TOP-LEFT, x right, y down.
//     Input and the camera use a bottom-left origin: FlipY(rect, Screen::height()) converts.
//   - AddSprite(SpriteCommand) draws an SVG from assets/Sprites by name (no ".svg") or a plain
//     shape (rectangle, rounded rectangle, ellipse) into `rect`, tinted by `color` (straight RGBA
//     0..1; the tint multiplies the sprite's own pixels, and is the fill colour of a shape).
//   - AddText(TextCommand) draws runs of already-parsed UTF-8 text, each with its colour (the
//     rich-text parser is the UI's), laid out inside `rect`: aligned, wrapped at rect.width when
//     `wrap` is set, "\n" breaks lines. A line wider than the rect ends with an ellipsis at its
//     edge, and lines below the ones the rect's height holds are left out (the backend allows a
//     little slack for rounding). TextMetrics measures text for layout.
//   - PushClip(rect) / PopClip() nest (each new clip is intersected with the one in force).
//     Every command records the clip in force when it was added (and its own optional `clip`),
//     so the backend needs no stack. Pops without a push are ignored with a warning.
//   - A command that can show nothing is dropped when added: a rect of zero or negative width or
//     height, an empty clip, fully transparent colour (and no outline), text without characters,
//     a fill of 0.
//   - Rotation is in degrees counter-clockwise as seen on screen, about `pivot` (fractions of the
//     rect from its top-left corner; the centre by default).
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

enum class ShapeKind { SPRITE, RECTANGLE, ROUNDED_RECTANGLE, ELLIPSE };

// Which part of the rect stays visible as `amount` goes from 0 to 1.
enum class FillMethod { NONE, HORIZONTAL, VERTICAL, RADIAL_360 };
// HORIZONTAL grows from LEFT or RIGHT, VERTICAL from BOTTOM or TOP; RADIAL_360 starts its sweep
// at the TOP, RIGHT, BOTTOM or LEFT edge's middle direction.
enum class FillOrigin { LEFT, RIGHT, BOTTOM, TOP };

struct Fill {
    FillMethod method = FillMethod::NONE;
    float amount = 1.f; // 0..1
    FillOrigin origin = FillOrigin::LEFT;
    bool clockwise = true; // RADIAL_360 only
    bool operator==(const Fill&) const = default;
};

struct SpriteCommand {
    ShapeKind shape = ShapeKind::SPRITE;
    std::string sprite; // SPRITE: the SVG's name in assets/Sprites, e.g. "Base_Player"
    Rect rect;          // destination: top-left corner and size, pixels
    Color color = Color::white();
    float rotation = 0.f;     // degrees, counter-clockwise on screen
    Vec2 pivot{0.5f, 0.5f};   // rotation centre, fractions of rect from its top-left
    float cornerRadius = 0.f; // ROUNDED_RECTANGLE: pixels, clamped to half the smaller side
    float outlineWidth = 0.f; // plain shapes: an inner border of this many pixels
    Color outlineColor = Color::black();
    bool flipX = false;
    bool flipY = false;
    bool desaturate = false; // SPRITE: drawn in greys (a locked card's icon)
    Fill fill;
    std::optional<Rect> clip; // this command's own clip, intersected with the pushed one
    bool operator==(const SpriteCommand&) const = default;
};

struct TextRun {
    std::string text; // UTF-8
    Color color = Color::white();
    bool operator==(const TextRun&) const = default;
};

enum class TextAlign {
    UPPER_LEFT,
    UPPER_CENTER,
    UPPER_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    LOWER_LEFT,
    LOWER_CENTER,
    LOWER_RIGHT
};

struct TextCommand {
    std::vector<TextRun> runs;
    Rect rect;             // layout box, pixels
    float fontSize = 32.f; // pixels per em
    bool bold = false;
    TextAlign alignment = TextAlign::MIDDLE_CENTER;
    bool wrap = false;       // wrap words at rect.width
    float lineSpacing = 1.f; // multiplies the font's line height
    Color outlineColor = Color::black();
    float outlineWidth = 0.f; // pixels; 0 for none
    float rotation = 0.f;     // degrees, counter-clockwise on screen, about pivot
    Vec2 pivot{0.5f, 0.5f};
    std::optional<Rect> clip;
    bool operator==(const TextCommand&) const = default;
};

using DrawCommand = std::variant<SpriteCommand, TextCommand>;

class DrawList final {
public:
    // Empties the list and the clip stack for a new frame; the background goes back to black.
    void Clear();

    // Appends a sprite or shape unless it can show nothing (see the note above).
    void AddSprite(SpriteCommand _Command);
    // Convenience for a plain filled shape.
    void AddShape(ShapeKind _Shape, const Rect& _Rect, const Color& _Color, float _CornerRadius = 0.f);
    void AddText(TextCommand _Command);
    // Convenience for one run of one colour.
    void AddText(std::string _Utf8, const Rect& _Rect, float _FontSize, const Color& _Color,
                 TextAlign _Alignment = TextAlign::MIDDLE_CENTER);

    void PushClip(const Rect& _Rect);
    void PopClip();
    // The clip in force (the intersection of the pushed ones); none when nothing is pushed.
    std::optional<Rect> CurrentClip() const;
    int ClipDepth() const { return static_cast<int>(m_ClipStack.size()); }

    const std::vector<DrawCommand>& Commands() const { return m_Commands; }
    std::size_t Size() const { return m_Commands.size(); }
    bool Empty() const { return m_Commands.empty(); }

    // The colour the game area is cleared to before the commands (the camera's background).
    const Color& GetBackground() const { return m_Background; }
    void SetBackground(const Color& _Color) { m_Background = _Color; }

    // A rect between a bottom-left origin and the top-left one (the conversion is its own inverse).
    static Rect FlipY(const Rect& _Rect, float _ScreenHeight) {
        return {_Rect.x, _ScreenHeight - _Rect.y - _Rect.height, _Rect.width, _Rect.height};
    }
    // The overlap of two rects; zero-sized (at a's corner) when they do not overlap.
    static Rect Intersect(const Rect& _A, const Rect& _B);

    // The same picture: the same background and the same commands in the same order. (The clip
    // stack is only the state of a list being built; each command carries its clip already.)
    bool SamePicture(const DrawList& _Other) const {
        return m_Background == _Other.m_Background && m_Commands == _Other.m_Commands;
    }

private:
    // Folds the command's own clip into the pushed one; false when nothing would be visible.
    bool ResolveClip(std::optional<Rect>& _Clip) const;

    std::vector<DrawCommand> m_Commands;
    std::vector<Rect> m_ClipStack; // each entry already intersected with the one below
    Color m_Background = Color::black();
};
