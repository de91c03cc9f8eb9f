#pragma once
// WorldDraw: what a Renderer draws with during one frame's world pass. It maps world units to the
// draw list's pixels through the camera, tells where the nearest Animator above a transform puts
// its look, and adds commands: sprites are culled against the screen and cut to the scene's
// SpriteMask regions as their mask interaction asks.
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/render/Animator.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteMask.h"

class Camera;
class Transform;

// Where a transform's look is this frame: its world position, lossy scale and rotation, moved by
// the pose of the nearest enabled Animator on it or above it.
struct WorldPose {
    Vec2 position;
    Vec2 scale{1.f, 1.f};
    float rotation = 0.f; // degrees, counter-clockwise
    float alpha = 1.f;
    Color tint = Color::white();

    // The one rule for every colour drawn under an animator (fill, text, outline alike): the
    // colour times the tint, its alpha times the pose's alpha.
    Color Apply(const Color& _Color) const {
        Color c = _Color * tint;
        c.a *= alpha;
        return c;
    }
};

class WorldDraw final {
public:
    // _Masks: the scene's SpriteMask rectangles in whole top-left pixels.
    WorldDraw(DrawList& _List, const Camera& _Camera, const Rect& _Screen, std::vector<Rect> _Masks);

    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    // A world point in the draw list's pixels (top-left origin).
    Vec2 ToPixels(Vec2 _World) const;
    WorldPose Pose(const Transform& _Transform);

    // Dropped when it has no area or lies off the screen; otherwise drawn whole (NONE) or once
    // per mask region it overlaps, clipped to it.
    void AddSprite(SpriteCommand _Command, SpriteMaskInteraction _Interaction = SpriteMaskInteraction::NONE);
    void AddText(TextCommand _Command);

private:
    const std::vector<Rect>& Regions(SpriteMaskInteraction _Interaction);

    DrawList& m_List;
    const Camera& m_Camera;
    float m_PixelsPerUnit;
    Rect m_Screen;
    std::vector<Rect> m_Masks;
    std::vector<Rect> m_Regions[2];
    bool m_RegionsReady[2] = {false, false};
    // Each animator's pose is asked once per frame, however many renderers it moves.
    std::unordered_map<const Animator*, AnimatorPose> m_Poses;
};
