/*
 * Checks the draw list that a world of sprites, texts, masks and animated objects produces: places
 * in pixels, drawing order, clipping and colours. A test builds objects with the fixture, calls
 * Build and inspects the resulting commands, mostly without stepping a frame. Since a command does
 * not say which object it came from, several tests give each sprite its own red value and read the
 * order back from that channel. The mask tiling test differs in that it calls
 * WorldRenderer::VisibleRegions directly, with rectangles already in pixels.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextMetrics.h"
#include "engine/render/WorldDraw.h"
#include "engine/render/WorldRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace {
// A plain sum that counts overlapping parts twice, so it equals the covered area only for
// rectangles that Disjoint accepts.
float Area(const std::vector<Rect>& _Rects) {
    float a = 0.f;
    for (const Rect& r : _Rects)
        a += r.width * r.height;
    return a;
}
// Compares each pair once by starting j after i; an empty list or a single rectangle counts as
// disjoint.
bool Disjoint(const std::vector<Rect>& _Rects) {
    for (std::size_t i = 0; i < _Rects.size(); ++i)
        for (std::size_t j = i + 1; j < _Rects.size(); ++j)
            if (_Rects[i].Overlaps(_Rects[j])) return false;
    return true;
}
} // namespace

TEST_F(RenderTest, WorldSpriteLandsWhereTheCameraShowsIt) {
    // 48 pixels per unit on 960 pixels for 20 units.
    auto* r = MakeShape({1.f, 2.f}, {2.f, 1.f}, Color::red());
    // The scale is uneven and negative in y so that size, mirroring and rotation can be told apart
    // in the command.
    r->GetTransform()->SetLocalScale({1.5f, -1.f, 1.f});
    r->GetTransform()->SetLocalRotation(30.f);
    const auto sprites = Sprites(Build());
    ASSERT_EQ(sprites.size(), 1u);
    const SpriteCommand& c = sprites[0];
    // World y points up and pixel y points down: x is 270 + 1 * 48 = 318, while y is 480 - 2 * 48
    // = 384.
    EXPECT_FLOAT_EQ(c.rect.center().x, 270.f + 48.f);
    EXPECT_FLOAT_EQ(c.rect.center().y, 480.f - 96.f);
    // The rectangle is the unrotated one, 144 x 48 pixels; the angle travels separately in the
    // command. The height stays positive although the y scale is -1, because the sign goes into
    // flipY.
    EXPECT_FLOAT_EQ(c.rect.width, 2.f * 1.5f * 48.f);
    EXPECT_FLOAT_EQ(c.rect.height, 48.f);
    EXPECT_FLOAT_EQ(c.rotation, 30.f);
    EXPECT_TRUE(c.flipY); // a negative scale mirrors
    EXPECT_FALSE(c.flipX);
    EXPECT_EQ(c.color, Color::red());
}

TEST_F(RenderTest, SortingOrderThenCreationOrder) {
    // The red value names the sprite. Orders 2, -1, 2, 0 and the text's 1 sort to 0.2, 0.4, text,
    // 0.1, 0.3; the two sprites of order 2 tie, and the one created first is drawn first.
    MakeShape({0.f, 0.f}, {1.f, 1.f}, Color(0.1f, 0.f, 0.f), 2);
    MakeShape({0.f, 0.f}, {1.f, 1.f}, Color(0.2f, 0.f, 0.f), -1);
    MakeShape({0.f, 0.f}, {1.f, 1.f}, Color(0.3f, 0.f, 0.f), 2);
    MakeShape({0.f, 0.f}, {1.f, 1.f}, Color(0.4f, 0.f, 0.f), 0);
    auto* text = GameObject::Create("Text")->AddComponent<TextMesh>();
    text->SetText("x");
    text->SetSortingOrder(1);
    const DrawList list = Build();
    ASSERT_EQ(list.Size(), 5u);
    std::vector<float> order;
    for (const DrawCommand& c : list.Commands()) {
        // A command that is not a sprite is recorded as -1, which no red value can equal, so the
        // text's place among the sprites shows in the same vector.
        if (const auto* s = std::get_if<SpriteCommand>(&c))
            order.push_back(s->color.r);
        else
            order.push_back(-1.f); // the text
    }
    EXPECT_EQ(order, (std::vector<float>{0.2f, 0.4f, -1.f, 0.1f, 0.3f}));
}

// Renderers leave the scene's list by swapping with its last one: however many come and go,
// between drawn frames or not, what is drawn keeps sorting order, then creation order.
TEST_F(RenderTest, DrawingOrderHoldsWhileRenderersComeAndGo) {
    // The Ref is what tells the living from the destroyed: entries stay in the vector for good,
    // and a renderer that is gone makes its Ref test false.
    struct Made {
        Ref<SpriteRenderer> renderer;
        int order;
        int id; // in the colour, to read it back from the draw list
    };
    std::vector<Made> made;
    int next = 0;
    const auto make = [&](int _Order) {
        // Six rounds of twelve give ids up to 72, and id / 256 is exact in a float, so multiplying
        // by 256 and rounding gives the same id back.
        const int id = ++next;
        made.push_back(
            {MakeShape({0.f, 0.f}, {1.f, 1.f}, Color(static_cast<float>(id) / 256.f, 0.f, 0.f), _Order),
             _Order, id});
    };
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        // The formula spreads the orders over -1 to 2 with many ties. In round 0 the first four
        // are -1, 2, 1, 0, and each order comes up three times in the twelve.
        for (int i = 0; i < 12; ++i)
            make((i * 7 + round) % 4 - 1);
        // Some go: every third of those alive, the oldest first, and one just made.
        int alive = 0;
        // The counter advances only for living entries, because && stops at an empty Ref. In round
        // 0 the living entries 0, 3, 6 and 9 go, then the newest one, which leaves 7 of 12.
        for (Made& m : made)
            if (m.renderer && alive++ % 3 == round % 3) Object::Destroy(m.renderer->GetGameObject());
        if (SpriteRenderer* last = made.back().renderer.Get()) Object::Destroy(last->GetGameObject());
        // Odd rounds step a frame between destroying and drawing, while even rounds draw straight
        // away, so both paths are covered. In even rounds the expected list relies on a destroyed
        // object's Ref being empty at once.
        if (round % 2) Frames(1);
        std::vector<int> expected;
        std::vector<const Made*> living;
        for (const Made& m : made)
            if (m.renderer) living.push_back(&m);
        // The living are gathered in creation order, and a stable sort keeps that order among
        // equal sorting orders, which is exactly the rule being tested. The pointers into the
        // vector hold because nothing is added to it until the next round.
        std::stable_sort(living.begin(), living.end(),
                         [](const Made* _A, const Made* _B) { return _A->order < _B->order; });
        for (const Made* m : living)
            expected.push_back(m->id);
        std::vector<int> drawn;
        for (const SpriteCommand& c : Sprites(Build()))
            drawn.push_back(static_cast<int>(std::lround(c.color.r * 256.f)));
        EXPECT_EQ(drawn, expected);
        // Every round ends with a frame, so the next one starts from a list that has been stepped
        // after its removals.
        Frames(1);
    }
}

TEST_F(RenderTest, InactiveDisabledAndOffscreenRenderersDrawNothing) {
    // One reason per line, in this order: inactive object, disabled renderer, out of view, zero
    // width, fully transparent. At 48 pixels per unit the screen reaches 5.625 units to either
    // side, so x = 40 is far outside it.
    MakeShape({0.f, 0.f}, {1.f, 1.f}, Color::red())->GetGameObject()->SetActive(false);
    MakeShape({0.f, 0.f}, {1.f, 1.f}, Color::red())->SetEnabled(false);
    MakeShape({40.f, 0.f}, {1.f, 1.f}, Color::red());
    MakeShape({0.f, 0.f}, {0.f, 1.f}, Color::red());
    MakeShape({0.f, 0.f}, {1.f, 1.f}, Color::red().WithAlpha(0.f));
    EXPECT_TRUE(Build().Empty());
}

TEST_F(RenderTest, MaskRegionsTileTheScreen) {
    const Rect screen{0.f, 0.f, 540.f, 960.f};
    struct Case {
        const char* name;
        std::vector<Rect> masks;
        float insideArea;
    };
    // Areas are worked out after clipping to the screen and without counting overlaps twice. The
    // two overlapping masks share x 200 to 300 and y 150 to 200, which is 5000, so they cover
    // 35000; the partly off-screen mask keeps only x 0 to 100 and y 900 to 960.
    const Case cases[] = {
        {"no mask", {}, 0.f},
        {"one mask", {{100.f, 100.f, 200.f, 100.f}}, 20000.f},
        {"two overlapping",
         {{100.f, 100.f, 200.f, 100.f}, {200.f, 150.f, 200.f, 100.f}},
         20000.f + 20000.f - 5000.f},
        {"one inside another", {{0.f, 0.f, 300.f, 300.f}, {100.f, 100.f, 50.f, 50.f}}, 90000.f},
        {"partly off screen", {{-100.f, 900.f, 200.f, 200.f}}, 100.f * 60.f},
        {"covering the screen", {{-10.f, -10.f, 600.f, 1000.f}}, 540.f * 960.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto inside =
            WorldRenderer::VisibleRegions(SpriteMaskInteraction::VISIBLE_INSIDE_MASK, c.masks, screen);
        const auto outside =
            WorldRenderer::VisibleRegions(SpriteMaskInteraction::VISIBLE_OUTSIDE_MASK, c.masks, screen);
        // Disjointness is checked before the areas because Area is only meaningful then. Together
        // with the overlap check below, it shows that inside and outside split the 518400 pixels
        // of the screen with no gap and no double cover.
        EXPECT_TRUE(Disjoint(inside));
        EXPECT_TRUE(Disjoint(outside));
        EXPECT_FLOAT_EQ(Area(inside), c.insideArea);
        EXPECT_FLOAT_EQ(Area(outside), 540.f * 960.f - c.insideArea);
        for (const Rect& a : inside)
            for (const Rect& b : outside)
                EXPECT_FALSE(a.Overlaps(b));
        // Without an interaction the masks are ignored: the answer is one region, the whole
        // screen, even when the masks cover all of it.
        const auto none = WorldRenderer::VisibleRegions(SpriteMaskInteraction::NONE, c.masks, screen);
        ASSERT_EQ(none.size(), 1u);
        EXPECT_EQ(none[0], screen);
    }
}

TEST_F(RenderTest, MaskInteractionDecidesWhereASpriteShows) {
    // Mask: 2 x 2 units at the origin = pixels 222..318 x 432..528.
    GameObject::Create("Mask")->AddComponent<SpriteMask>()->SetSize({2.f, 2.f});
    // Each bar is 192 x 48 pixels, x 174 to 366 and y 456 to 504, so it is wider than the mask but
    // lower. That leaves parts to see on the left and right only.
    MakeShape({0.f, 0.f}, {4.f, 1.f}, Color(0.1f, 0.f, 0.f), 0);
    auto* inside = MakeShape({0.f, 0.f}, {4.f, 1.f}, Color(0.2f, 0.f, 0.f), 1);
    inside->SetMaskInteraction(SpriteMaskInteraction::VISIBLE_INSIDE_MASK);
    auto* outside = MakeShape({0.f, 0.f}, {4.f, 1.f}, Color(0.3f, 0.f, 0.f), 2);
    outside->SetMaskInteraction(SpriteMaskInteraction::VISIBLE_OUTSIDE_MASK);
    // Six units up puts this sprite at y 168 to 216 in pixels, well clear of the mask, which
    // starts at 432.
    auto* away = MakeShape({0.f, 6.f}, {1.f, 1.f}, Color(0.4f, 0.f, 0.f), 3);
    away->SetMaskInteraction(SpriteMaskInteraction::VISIBLE_INSIDE_MASK);

    const auto sprites = Sprites(Build());
    // Commands are grouped by red value times ten, so slots 1 to 4 match the four sprites and slot
    // 0 stays unused. Grouping is needed because one sprite may give several commands, one for
    // each region it touches.
    std::vector<SpriteCommand> of[5];
    for (const auto& s : sprites)
        of[static_cast<int>(std::lround(s.color.r * 10.f))].push_back(s);
    ASSERT_EQ(of[1].size(), 1u);
    EXPECT_FALSE(of[1][0].clip.has_value());
    // The clip is the full mask region and is not cut down to the bar, so it is 96 high although
    // the bar is only 48.
    ASSERT_EQ(of[2].size(), 1u);
    EXPECT_EQ(*of[2][0].clip, Rect(222.f, 432.f, 96.f, 96.f));
    // Outside: the bar pokes out left and right of the mask; the bands above and below the mask
    // do not touch it and are skipped.
    ASSERT_EQ(of[3].size(), 2u);
    // A region may reach beyond the bar, so each clip is intersected with the sprite's rectangle
    // before its area is added. The two ends are 48 x 48 each, 4608 in all.
    float visible = 0.f;
    for (const auto& s : of[3]) {
        const Rect part = DrawList::Intersect(*s.clip, s.rect);
        EXPECT_FALSE(part.Overlaps({222.f, 432.f, 96.f, 96.f}));
        visible += part.width * part.height;
    }
    EXPECT_FLOAT_EQ(visible, (192.f - 96.f) * 48.f);
    EXPECT_TRUE(of[4].empty()); // inside-only, far from every mask
}

TEST_F(RenderTest, AnimatorPoseMovesTheLookNotTheTransform) {
    GameObject* root = GameObject::Create("Turret");
    root->GetTransform()->SetLocalPosition({1.f, 0.f});
    auto* animator = root->AddComponent<Animator>();
    GameObject* child = GameObject::Create("Barrel", root->GetTransform());
    child->GetTransform()->SetLocalPosition({0.f, 1.f});
    auto* r = child->AddComponent<SpriteRenderer>();
    r->SetShape(ShapeKind::RECTANGLE);

    // The pose scales about the Turret at (1, 0): the Barrel at (1, 1) moves to (1, 2), and the
    // offset lifts it to (1, 2.5). Its unit width doubles to 2 * 48 = 96 pixels.
    AnimatorPose pose;
    pose.scale = {2.f, 2.f};
    pose.offset = {0.f, 0.5f};
    pose.alpha = 0.5f;
    // The state's function ignores its argument and returns the same pose each time, so the result
    // does not depend on how far the animation has run and no frame has to be stepped.
    animator->AddState({"Grow", 1.f, true, "", [pose](float) { return pose; }});
    animator->Play("Grow");
    const auto sprites = Sprites(Build());
    ASSERT_EQ(sprites.size(), 1u);
    // About the animator's position: the child 1 unit above it ends 2 units above, plus the offset.
    EXPECT_FLOAT_EQ(sprites[0].rect.center().x, 270.f + 48.f);
    EXPECT_FLOAT_EQ(sprites[0].rect.center().y, 480.f - 2.5f * 48.f);
    EXPECT_FLOAT_EQ(sprites[0].rect.width, 96.f);
    EXPECT_FLOAT_EQ(sprites[0].color.a, 0.5f);
    // Game code that reads the transform still sees the unposed position, although the sprite was
    // drawn 1.5 units higher.
    EXPECT_EQ(child->GetTransform()->GetPosition(), Vec3(1.f, 1.f, 0.f));

    // Faded out: nothing left to draw.
    AnimatorPose gone;
    gone.alpha = 0.f;
    animator->AddState({"Gone", 1.f, true, "", [gone](float) { return gone; }});
    animator->Play("Gone");
    EXPECT_TRUE(Build().Empty());
}

namespace {
// A drawable the engine knows nothing about: a square of its own colour at its position.
class Marker final : public Renderer {
public:
    Color color = Color::white();
    // Takes the place from the pose rather than from the transform, then converts it to pixels.
    // The 5 is half the side, which centres the square, and the side is a fixed 10 pixels whatever
    // the camera's size.
    void Emit(WorldDraw& _Draw) const override {
        const WorldPose pose = _Draw.Pose(*GetTransform());
        SpriteCommand c;
        c.shape = ShapeKind::RECTANGLE;
        const Vec2 at = _Draw.ToPixels(pose.position);
        c.rect = {at.x - 5.f, at.y - 5.f, 10.f, 10.f};
        c.color = pose.Apply(color);
        _Draw.AddSprite(std::move(c));
    }
};
} // namespace

TEST_F(RenderTest, ANewKindOfRendererDrawsInSortingOrderAmongTheOthers) {
    MakeShape({0.f, 0.f}, {1.f, 1.f}, Color(0.1f, 0.f, 0.f), 0);
    auto* marker = GameObject::Create("Marker")->AddComponent<Marker>();
    marker->color = Color(0.2f, 0.f, 0.f);
    // Order 5 falls between the shapes' 1 and 9, so the marker must appear third although it was
    // created second.
    marker->SetSortingOrder(5);
    MakeShape({0.f, 0.f}, {1.f, 1.f}, Color(0.3f, 0.f, 0.f), 9);
    MakeShape({0.f, 0.f}, {1.f, 1.f}, Color(0.4f, 0.f, 0.f), 1);
    std::vector<float> order;
    for (const auto& c : Sprites(Build()))
        order.push_back(c.color.r);
    EXPECT_EQ(order, (std::vector<float>{0.1f, 0.4f, 0.2f, 0.3f}));

    marker->SetEnabled(false);
    EXPECT_EQ(Sprites(Build()).size(), 3u);
    // Enabled again first, so that the missing fourth sprite below can only be due to the
    // destruction. Only the component is destroyed, not its GameObject.
    marker->SetEnabled(true);
    Object::Destroy(marker);
    EXPECT_EQ(Sprites(Build()).size(), 3u) << "destroyed: gone from the picture at once";
}

TEST_F(RenderTest, EveryColourARendererDrawsTakesTheAnimatorsTintAndAlphaAlike) {
    GameObject* root = GameObject::Create("Unit");
    auto* animator = root->AddComponent<Animator>();
    AnimatorPose tinted;
    // The three factors differ, so swapped channels or a tint applied twice would show. Green
    // stays at 1 to prove that a channel can pass unchanged.
    tinted.tint = Color(0.5f, 1.f, 0.25f);
    tinted.alpha = 0.5f;
    animator->AddState({"Tinted", 1.f, true, "", [tinted](float) { return tinted; }});
    animator->Play("Tinted");

    auto* sprite = GameObject::Create("Body", root->GetTransform())->AddComponent<SpriteRenderer>();
    sprite->SetShape(ShapeKind::RECTANGLE);
    sprite->SetColor(Color(1.f, 1.f, 1.f, 1.f));
    sprite->SetOutline(0.1f, Color(1.f, 0.8f, 0.4f, 1.f));
    auto* text = GameObject::Create("Label", root->GetTransform())->AddComponent<TextMesh>();
    text->SetText("12");
    text->SetColor(Color(0.8f, 0.8f, 0.8f, 1.f));
    // This outline starts at half alpha, so the pose must multiply it and not replace it: (1, 0.4,
    // 0.8, 0.5) is drawn as (0.5, 0.4, 0.2, 0.25).
    text->SetOutline(0.1f, Color(1.f, 0.4f, 0.8f, 0.5f));

    const DrawList list = Build();
    const auto sprites = Sprites(list);
    const auto texts = Texts(list);
    // These must stop the test when they fail, since the table below reads element 0 of each
    // vector.
    ASSERT_EQ(sprites.size(), 1u);
    ASSERT_EQ(texts.size(), 1u);
    ASSERT_EQ(texts[0].runs.size(), 1u);
    struct Case {
        const char* what;
        Color drawn;
        Color own;
    };
    // Fill and outline of both renderer kinds go through the same four checks, each compared with
    // the colour its own getter returns, which the pose must leave as it was set.
    const Case cases[] = {
        {"sprite fill", sprites[0].color, sprite->GetColor()},
        {"sprite outline", sprites[0].outlineColor, sprite->GetOutlineColor()},
        {"text", texts[0].runs[0].color, text->GetColor()},
        {"text outline", texts[0].outlineColor, text->GetOutlineColor()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(c.drawn.r, c.own.r * 0.5f);
        EXPECT_FLOAT_EQ(c.drawn.g, c.own.g);
        EXPECT_FLOAT_EQ(c.drawn.b, c.own.b * 0.25f);
        EXPECT_FLOAT_EQ(c.drawn.a, c.own.a * 0.5f);
    }
}

TEST_F(RenderTest, TextMeshAnchorSitsOnItsPosition) {
    struct Case {
        TextAlign anchor;
        Vec2 fraction; // which point of the text box is on the position
    };
    // Pixel y grows downwards, so a fraction of 0 means the top edge and 1 the bottom. LOWER_RIGHT
    // therefore puts the bottom right corner of the box on the position.
    const Case cases[] = {{TextAlign::UPPER_LEFT, {0.f, 0.f}},
                          {TextAlign::MIDDLE_CENTER, {0.5f, 0.5f}},
                          {TextAlign::LOWER_RIGHT, {1.f, 1.f}},
                          {TextAlign::UPPER_CENTER, {0.5f, 0.f}}};
    auto* t = GameObject::Create("Label")->AddComponent<TextMesh>();
    t->GetTransform()->SetLocalPosition({-2.f, 3.f});
    t->SetText("120");
    // Half a unit at 48 pixels per unit gives the font size of 24 expected below.
    t->SetCharacterSize(0.5f);
    t->SetColor(Color::yellow());
    for (const Case& c : cases) {
        t->SetAnchor(c.anchor);
        const auto texts = Texts(Build());
        ASSERT_EQ(texts.size(), 1u);
        const TextCommand& cmd = texts[0];
        EXPECT_FLOAT_EQ(cmd.fontSize, 24.f);
        EXPECT_EQ(cmd.alignment, c.anchor);
        // Whatever the anchor, the chosen point of the box must stay at (174, 336), which is (-2,
        // 3) in pixels. Only the box moves around it from case to case.
        EXPECT_NEAR(cmd.rect.x + cmd.rect.width * c.fraction.x, 270.f - 96.f, 1e-3f);
        EXPECT_NEAR(cmd.rect.y + cmd.rect.height * c.fraction.y, 480.f - 144.f, 1e-3f);
        ASSERT_EQ(cmd.runs.size(), 1u);
        EXPECT_EQ(cmd.runs[0].text, "120");
        EXPECT_EQ(cmd.runs[0].color, Color::yellow());
        // The box holds the text as measured.
        EXPECT_GE(cmd.rect.width, TextMetrics::Get().Measure("120", 24.f, true).x);
    }
    // An empty text adds no command at all, rather than one with an empty run.
    t->SetText("");
    EXPECT_TRUE(Build().Empty());
}

TEST_F(RenderTest, FramePassesRunAroundTheWorldInOrder) {
    MakeShape({0.f, 0.f}, {1.f, 1.f}, Color(0.5f, 0.f, 0.f));
    // Makes a pass that draws one rectangle with the given red value. The value is captured by
    // copy because the pass runs later, inside Build, when the call to tag has long returned.
    auto tag = [](float _R) {
        return [_R](DrawList& _List) {
            _List.AddShape(ShapeKind::RECTANGLE, {0.f, 0.f, 1.f, 1.f}, Color(_R, 0.f, 0.f));
        };
    };
    // Registered out of order on purpose: -5 must run before the world and 100 after it, while the
    // two passes of order 100 keep the order in which they were added.
    const int late = FrameRenderer::AddPass(*SceneManager::GetActiveScene(), 100, tag(0.9f));
    const int early = FrameRenderer::AddPass(*SceneManager::GetActiveScene(), -5, tag(0.1f));
    const int alsoLate = FrameRenderer::AddPass(*SceneManager::GetActiveScene(), 100, tag(0.95f));
    std::vector<float> order;
    for (const auto& s : Sprites(Build()))
        order.push_back(s.color.r);
    EXPECT_EQ(order, (std::vector<float>{0.1f, 0.5f, 0.9f, 0.95f}));
    // Passes are removed by the number AddPass returned, not by their order, which two of them
    // share. Afterwards only the world's sprite is left.
    FrameRenderer::RemovePass(*SceneManager::GetActiveScene(), late);
    FrameRenderer::RemovePass(*SceneManager::GetActiveScene(), early);
    FrameRenderer::RemovePass(*SceneManager::GetActiveScene(), alsoLate);
    EXPECT_EQ(Sprites(Build()).size(), 1u);
    EXPECT_EQ(Build().GetBackground(), m_Camera->GetBackgroundColor());
}
