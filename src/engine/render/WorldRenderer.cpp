#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextMetrics.h"

namespace {
bool HasArea(const Rect& _R) {
    return _R.width > 0.f && _R.height > 0.f;
}

struct Item {
    int order;
    Component* component;
};

// The world-to-pixel mapping of this frame.
struct View {
    const Camera* camera;
    float ppu;
    float screenHeight;

    // Centre in top-left pixels.
    Vec2 ToPixels(Vec2 _World) const {
        const Vec3 s = camera->WorldToScreenPoint(Vec3(_World));
        return {s.x, screenHeight - s.y};
    }
};

// Where the nearest animator moves a renderer's look.
struct Posed {
    Vec2 position;
    Vec2 scale;
    float rotation;
    float alpha = 1.f;
    Color tint = Color::white();
};

class PoseCache {
public:
    Posed Apply(const Transform* _Transform) {
        const Vec3 p = _Transform->GetPosition();
        const Vec3 s = _Transform->GetLossyScale();
        Posed out{p.xy(), {s.x, s.y}, _Transform->GetRotation()};
        const Animator* animator = nullptr;
        for (const Transform* t = _Transform; t && !animator; t = t->GetParent())
            if (const Animator* a = t->GetGameObject()->GetComponent<Animator>();
                a && a->IsActiveAndEnabled())
                animator = a;
        if (!animator) return out;
        auto it = m_Poses.find(animator);
        if (it == m_Poses.end()) it = m_Poses.emplace(animator, animator->GetPose()).first;
        const AnimatorPose& pose = it->second;
        const Vec2 pivot = animator->GetTransform()->GetPosition().xy();
        out.position =
            pivot + pose.offset + Vec2::Rotate(Vec2::Scale(out.position - pivot, pose.scale), pose.rotation);
        out.scale = Vec2::Scale(out.scale, pose.scale);
        out.rotation += pose.rotation;
        out.alpha = pose.alpha;
        out.tint = pose.tint;
        return out;
    }

private:
    std::unordered_map<const Animator*, AnimatorPose> m_Poses;
};

// Half extents of a rect turned by _Degrees, for culling and mask overlap tests.
Rect Bounds(const Rect& _Rect, float _Degrees) {
    if (_Degrees == 0.f) return _Rect;
    const float r = _Degrees * Mathf::Deg2Rad;
    const float c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
    const float hw = 0.5f * (_Rect.width * c + _Rect.height * s);
    const float hh = 0.5f * (_Rect.width * s + _Rect.height * c);
    const Vec2 m = _Rect.center();
    return {m.x - hw, m.y - hh, 2.f * hw, 2.f * hh};
}

class Emitter {
public:
    Emitter(DrawList& _List, const View& _View, const Rect& _Screen)
        : m_List(_List), m_View(_View), m_Screen(_Screen) {}

    void Sprite(const SpriteRenderer& _R) {
        const Posed posed = m_Poses.Apply(_R.GetTransform());
        SpriteCommand c;
        c.shape = _R.GetShape();
        if (c.shape == ShapeKind::SPRITE) c.sprite = _R.GetSprite().name;
        const Vec2 centre = m_View.ToPixels(posed.position);
        const float w = std::fabs(_R.GetSize().x * posed.scale.x) * m_View.ppu;
        const float h = std::fabs(_R.GetSize().y * posed.scale.y) * m_View.ppu;
        c.rect = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
        c.rotation = posed.rotation;
        c.flipX = _R.GetFlipX() != (posed.scale.x * _R.GetSize().x < 0.f);
        c.flipY = _R.GetFlipY() != (posed.scale.y * _R.GetSize().y < 0.f);
        Color color = _R.GetColor() * posed.tint;
        color.a *= posed.alpha;
        c.color = color;
        const float shapeScale = std::min(std::fabs(posed.scale.x), std::fabs(posed.scale.y)) * m_View.ppu;
        c.cornerRadius = _R.GetCornerRadius() * shapeScale;
        c.outlineWidth = _R.GetOutlineWidth() * shapeScale;
        Color outline = _R.GetOutlineColor() * posed.tint;
        outline.a *= posed.alpha;
        c.outlineColor = outline;
        c.desaturate = _R.GetDesaturate();
        Add(std::move(c), _R.GetMaskInteraction());
    }

    void Text(const TextMesh& _T) {
        if (_T.GetText().empty()) return;
        const Posed posed = m_Poses.Apply(_T.GetTransform());
        const float fontPx = _T.GetCharacterSize() * std::fabs(posed.scale.y) * m_View.ppu;
        if (!(fontPx >= 1.f)) return;
        TextCommand c;
        Color color = _T.GetColor() * posed.tint;
        color.a *= posed.alpha;
        c.runs.push_back({_T.GetText(), color});
        c.fontSize = fontPx;
        c.bold = _T.GetBold();
        c.alignment = _T.GetAnchor();
        c.rotation = posed.rotation;
        c.outlineWidth = _T.GetOutlineWidth() * fontPx;
        Color outline = _T.GetOutlineColor();
        outline.a *= posed.alpha;
        c.outlineColor = outline;
        // The box only has to hold the text roughly: the alignment pins the text to the anchor
        // edge, so a measure that differs a little from the real font moves nothing.
        const Vec2 size = TextMetrics::Get().Measure(_T.GetText(), fontPx, _T.GetBold()) + Vec2(2.f, 2.f);
        const Vec2 at = m_View.ToPixels(posed.position);
        const int a = static_cast<int>(_T.GetAnchor());
        const float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f; // 0 left/top, 0.5 centre, 1 right/bottom
        c.rect = {at.x - size.x * fx, at.y - size.y * fy, size.x, size.y};
        c.pivot = {fx, fy};
        m_List.AddText(std::move(c));
    }

    void Particles(const ParticleEffect& _P) {
        const ParticleSettings& s = _P.GetSettings();
        for (const Particle& p : _P.Particles()) {
            const float size = _P.SizeOf(p) * m_View.ppu;
            if (size <= 0.f) continue;
            SpriteCommand c;
            c.shape = s.sprite.empty() ? s.shape : ShapeKind::SPRITE;
            c.sprite = s.sprite;
            const Vec2 centre = m_View.ToPixels(p.position);
            c.rect = {centre.x - size * 0.5f, centre.y - size * 0.5f, size, size};
            c.color = _P.ColorOf(p);
            if (c.shape == ShapeKind::SPRITE) c.rotation = p.rotation;
            if (c.shape == ShapeKind::ROUNDED_RECTANGLE) c.cornerRadius = size * 0.25f;
            Add(std::move(c), SpriteMaskInteraction::NONE);
        }
    }

    void SetMasks(std::vector<Rect> _Masks) { m_Masks = std::move(_Masks); }

private:
    void Add(SpriteCommand _C, SpriteMaskInteraction _Interaction) {
        const Rect bounds = Bounds(_C.rect, _C.rotation);
        if (!HasArea(_C.rect) || !bounds.Overlaps(m_Screen)) return;
        if (_Interaction == SpriteMaskInteraction::NONE) {
            m_List.AddSprite(std::move(_C));
            return;
        }
        const std::vector<Rect>& regions = Regions(_Interaction);
        for (const Rect& region : regions) {
            if (!region.Overlaps(bounds)) continue;
            SpriteCommand piece = _C;
            piece.clip = region;
            m_List.AddSprite(std::move(piece));
        }
    }

    const std::vector<Rect>& Regions(SpriteMaskInteraction _Interaction) {
        const int i = _Interaction == SpriteMaskInteraction::VISIBLE_INSIDE_MASK ? 0 : 1;
        if (!m_RegionsReady[i]) {
            m_Regions[i] = WorldRenderer::VisibleRegions(_Interaction, m_Masks, m_Screen);
            m_RegionsReady[i] = true;
        }
        return m_Regions[i];
    }

    DrawList& m_List;
    View m_View;
    Rect m_Screen;
    PoseCache m_Poses;
    std::vector<Rect> m_Masks;
    std::vector<Rect> m_Regions[2];
    bool m_RegionsReady[2] = {false, false};
};
} // namespace

void WorldRenderer::Subtract(const Rect& _From, const Rect& _Cut, std::vector<Rect>& _Out) {
    if (!HasArea(_From)) return;
    if (!_From.Overlaps(_Cut)) {
        _Out.push_back(_From);
        return;
    }
    const float top = std::max(_From.yMin(), _Cut.yMin());
    const float bottom = std::min(_From.yMax(), _Cut.yMax());
    if (_Cut.yMin() > _From.yMin())
        _Out.push_back(Rect::MinMaxRect(_From.xMin(), _From.yMin(), _From.xMax(), top));
    if (_Cut.yMax() < _From.yMax())
        _Out.push_back(Rect::MinMaxRect(_From.xMin(), bottom, _From.xMax(), _From.yMax()));
    if (_Cut.xMin() > _From.xMin()) _Out.push_back(Rect::MinMaxRect(_From.xMin(), top, _Cut.xMin(), bottom));
    if (_Cut.xMax() < _From.xMax()) _Out.push_back(Rect::MinMaxRect(_Cut.xMax(), top, _From.xMax(), bottom));
}

std::vector<Rect> WorldRenderer::VisibleRegions(SpriteMaskInteraction _Interaction,
                                                const std::vector<Rect>& _Masks, const Rect& _Screen) {
    std::vector<Rect> out;
    if (_Interaction == SpriteMaskInteraction::NONE) {
        if (HasArea(_Screen)) out.push_back(_Screen);
        return out;
    }
    if (_Interaction == SpriteMaskInteraction::VISIBLE_OUTSIDE_MASK) {
        if (HasArea(_Screen)) out.push_back(_Screen);
        for (const Rect& mask : _Masks) {
            std::vector<Rect> next;
            for (const Rect& r : out)
                Subtract(r, mask, next);
            out.swap(next);
        }
        return out;
    }
    // Inside: each mask adds the part of it no earlier mask covered, so pieces never overlap
    // (an overlap would draw a translucent sprite twice there).
    for (const Rect& mask : _Masks) {
        std::vector<Rect> pieces;
        const Rect onScreen = DrawList::Intersect(mask, _Screen);
        if (HasArea(onScreen)) pieces.push_back(onScreen);
        for (const Rect& earlier : out) {
            std::vector<Rect> next;
            for (const Rect& p : pieces)
                Subtract(p, earlier, next);
            pieces.swap(next);
        }
        out.insert(out.end(), pieces.begin(), pieces.end());
    }
    return out;
}

void WorldRenderer::Emit(DrawList& _List) {
    Scene* scene = SceneManager::GetActiveScene();
    const Camera* camera = Camera::main();
    if (!scene || !camera) return;
    const float height = static_cast<float>(Screen::height());
    const View view{camera, camera->PixelsPerUnit(), height};
    const Rect screen{0.f, 0.f, static_cast<float>(Screen::width()), height};

    // Kept between frames: the list of drawables is rebuilt every frame without reallocating.
    static std::vector<Item> items;
    items.clear();
    std::vector<Rect> masks;
    scene->ForEachComponent(false, [&](Component* c) {
        if (!c->IsEnabled()) return true;
        if (auto* r = dynamic_cast<SpriteRenderer*>(c))
            items.push_back({r->GetSortingOrder(), c});
        else if (auto* t = dynamic_cast<TextMesh*>(c))
            items.push_back({t->GetSortingOrder(), c});
        else if (auto* p = dynamic_cast<ParticleEffect*>(c))
            items.push_back({p->GetSettings().sortingOrder, c});
        else if (auto* m = dynamic_cast<SpriteMask*>(c)) {
            const Rect w = m->WorldRect();
            const Vec2 a = view.ToPixels({w.xMin(), w.yMax()});
            const Vec2 b = view.ToPixels({w.xMax(), w.yMin()});
            // Whole pixels, so the inside and outside regions tile the screen exactly.
            const Rect px =
                Rect::MinMaxRect(std::round(a.x), std::round(a.y), std::round(b.x), std::round(b.y));
            if (HasArea(px)) masks.push_back(px);
        }
        return true;
    });
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& _A, const Item& _B) { return _A.order < _B.order; });

    Emitter emitter(_List, view, screen);
    emitter.SetMasks(std::move(masks));
    for (const Item& item : items) {
        if (auto* r = dynamic_cast<SpriteRenderer*>(item.component))
            emitter.Sprite(*r);
        else if (auto* t = dynamic_cast<TextMesh*>(item.component))
            emitter.Text(*t);
        else if (auto* p = dynamic_cast<ParticleEffect*>(item.component))
            emitter.Particles(*p);
    }
}
