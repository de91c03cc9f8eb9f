/*
 * Builds the world half of a display scene from fixed coordinates: sprites, shapes, masks,
 * particles and animated turrets, each group under a caption. Thin helpers wrap BuildKit to place
 * objects without a parent. Once built, the turrets are driven by a component that steps through
 * animator states on a timer. The registered scene runs BuildWorld first and then BuildUiGallery,
 * which adds the widgets.
 */
#include "app/Gallery.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TimedTask.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/content/BuildKit.h"
#include "game/content/Palette.h"
#include "game/fx/GameAnimations.h"

namespace {

// Plays one animator state after another, and writes the state's name under the turret.
class StateCycler final : public Component {
public:
    // Needs a non-empty list, since the offset is taken modulo its size, a non-negative offset,
    // and pointers that outlive the cycle. The offset picks the first state: with the six states
    // used below, 1 starts at "Hit" and 5 at "Death".
    void Setup(Animator* _Animator, TextMesh* _Label, std::vector<std::string> _States, float _Offset) {
        m_Animator = _Animator;
        m_Label = _Label;
        m_States = std::move(_States);
        m_Index = static_cast<int>(_Offset) % static_cast<int>(m_States.size());
        Show();
    }

protected:
    void Start() override { StartTask(Cycle()); }

private:
    void Show() {
        m_Animator->Play(m_States[m_Index]);
        m_Label->SetText(m_States[m_Index]);
    }
    // Setup has already shown the first state, so each turn waits before it advances. The index
    // wraps from the last state to the first; six states at 1.5 seconds each make a round of nine
    // seconds.
    TimedTask Cycle() {
        while (true) {
            co_await WaitForSeconds(1.5f);
            m_Index = (m_Index + 1) % static_cast<int>(m_States.size());
            Show();
        }
    }

    Animator* m_Animator = nullptr;
    TextMesh* m_Label = nullptr;
    std::vector<std::string> m_States;
    int m_Index = 0;
};

GameObject* At(const std::string& _Name, Vec3 _Position) {
    return BuildKit::AddObject(_Name, nullptr, _Position);
}

// The sprite's name doubles as the object's name.
SpriteRenderer* SpriteAt(const std::string& _Sprite, Vec3 _Position, Vec2 _Size, int _Order = 0) {
    return BuildKit::AddSprite(_Sprite, nullptr, _Position, _Sprite, _Size, _Order);
}

SpriteRenderer* ShapeAt(const std::string& _Name, ShapeKind _Shape, Vec3 _Position, Vec2 _Size,
                        const Color& _Color, float _Radius = 0.f, int _Order = 0) {
    return BuildKit::AddShape(_Name, nullptr, _Position, _Shape, _Size, _Color, _Radius, _Order);
}

// With the default anchor the position is where the text begins, which lines the captions up on
// the left; the turret labels pass a centred anchor instead.
TextMesh* Caption(const std::string& _Text, Vec3 _Position, float _Size = 0.42f,
                  TextAlign _Anchor = TextAlign::MIDDLE_LEFT) {
    TextMesh* t = BuildKit::AddText("Caption " + _Text, nullptr, _Position, _Text, _Size, 50);
    t->SetAnchor(_Anchor);
    t->SetOutline(0.08f, Palette::c_Outline);
    return t;
}

// The rows are placed by hand to fit the panel, which spans y from -0.8 to 10 (4.6 plus or minus
// 5.4) and x from -5.45 to 5.45. Anything moved or added has to stay within that to keep clear of
// the widgets below.
void BuildWorld() {
    GameObject* cam = At("Main Camera", {0.f, 0.f, -10.f});
    cam->AddComponent<Camera>()->SetBackgroundColor(Palette::c_Board);

    // A panel behind the world half, so its edge shows where the UI half begins.
    ShapeAt("World panel", ShapeKind::ROUNDED_RECTANGLE, {0.f, 4.6f}, {10.9f, 10.8f}, Palette::c_Panel, 0.5f,
            -10)
        ->SetOutline(0.08f, Palette::c_Slot);

    Caption("Sprites", {-5.1f, 9.55f});
    SpriteAt("base_player", {-2.6f, 8.5f}, {5.f, 1.43f});
    // The base is flipped, which mirrors it, while the enemy turret further down is rotated by 180
    // degrees: two different ways to turn a sprite over.
    SpriteAt("base_enemy", {2.6f, 8.5f}, {5.f, 1.43f})->SetFlipY(true);
    SpriteAt("slot", {-4.15f, 6.75f}, {2.f, 1.36f});
    // Order 1 draws the turret over the slot, which has order 0 and nearly the same centre; the
    // card icons sit on their frames in the same way.
    SpriteAt("turret_cannon_player", {-4.15f, 6.8f}, {1.3f, 1.3f}, 1);
    auto* enemyTurret = SpriteAt("turret_cannon_enemy", {-2.35f, 6.8f}, {1.3f, 1.3f});
    enemyTurret->GetTransform()->SetLocalRotation(180.f);
    SpriteAt("bullet", {-1.15f, 6.8f}, {0.35f, 0.7f})->GetTransform()->SetLocalRotation(-30.f);
    SpriteAt("card_frame", {0.25f, 6.75f}, {1.25f, 1.62f});
    SpriteAt("card_cannon", {0.25f, 6.95f}, {0.9f, 0.9f}, 1);
    auto* grey = SpriteAt("card_frame", {1.7f, 6.75f}, {1.25f, 1.62f});
    // The frame is only tinted; the desaturation further down applies to the icon alone, so both
    // effects can be seen on one card.
    grey->SetColor(Color::FromHex(0xFF7A3D));
    auto* greyIcon = SpriteAt("card_laser", {1.7f, 6.95f}, {0.9f, 0.9f}, 1);
    greyIcon->SetDesaturate(true);
    SpriteAt("icon_energy", {3.05f, 7.25f}, {0.7f, 0.7f});
    SpriteAt("icon_coin", {3.95f, 7.25f}, {0.7f, 0.7f});
    SpriteAt("icon_star", {4.85f, 7.25f}, {0.7f, 0.7f});
    SpriteAt("league_gold", {3.5f, 6.35f}, {0.8f, 0.8f});
    SpriteAt("league_diamond", {4.5f, 6.35f}, {0.8f, 0.8f});

    Caption("Shapes", {-5.1f, 5.4f});
    ShapeAt("Rectangle", ShapeKind::RECTANGLE, {-4.2f, 4.45f}, {1.3f, 1.f}, Palette::c_Player);
    ShapeAt("Rounded", ShapeKind::ROUNDED_RECTANGLE, {-2.5f, 4.45f}, {1.6f, 1.1f}, Palette::c_Enemy, 0.3f)
        ->SetOutline(0.1f, Palette::c_Outline);
    ShapeAt("Circle", ShapeKind::ELLIPSE, {-0.8f, 4.45f}, {1.1f, 1.1f}, Palette::c_Energy)
        ->SetOutline(0.1f, Palette::c_Outline);
    ShapeAt("Ellipse", ShapeKind::ELLIPSE, {0.75f, 4.45f}, {1.6f, 0.8f}, Palette::c_Gold);
    ShapeAt("Turned", ShapeKind::ROUNDED_RECTANGLE, {2.3f, 4.45f}, {1.f, 1.f}, Color::FromHex(0xB36BFF), 0.2f)
        ->GetTransform()
        ->SetLocalRotation(30.f);
    // A clear fill leaves just the outline visible, which turns the ellipse into a ring. The
    // mask's frame is drawn the same way.
    ShapeAt("Ring", ShapeKind::ELLIPSE, {3.7f, 4.45f}, {1.1f, 1.1f}, Color::clear())
        ->SetOutline(0.18f, Color::white());
    TextMesh* lifeText = BuildKit::AddText("Life text", nullptr, {4.9f, 4.45f}, "240", 0.5f);
    lifeText->SetColor(Palette::c_Gold);
    lifeText->SetOutline(0.08f, Palette::c_Outline);

    // Masks: the yellow frame marks the mask; the orange bar shows only inside it, the blue one
    // only outside.
    Caption("Masks", {-5.1f, 3.3f});
    // The frame that follows repeats this centre and size by hand, so the two must be changed
    // together.
    At("Mask", {-1.f, 2.15f})->AddComponent<SpriteMask>()->SetSize({2.4f, 1.7f});
    ShapeAt("Mask frame", ShapeKind::RECTANGLE, {-1.f, 2.15f}, {2.4f, 1.7f}, Color::clear(), 0.f, 5)
        ->SetOutline(0.05f, Palette::c_Gold);
    // Both bars lie within the mask's height (1.3 to 3.0) but are 6 wide against its 2.4. This one
    // therefore shows its middle 2.4, and the outside bar shows 1.8 at each end.
    auto* inside = ShapeAt("Inside bar", ShapeKind::ROUNDED_RECTANGLE, {-1.f, 2.55f}, {6.f, 0.55f},
                           Color::FromHex(0xFF7A3D), 0.2f);
    inside->SetMaskInteraction(SpriteMaskInteraction::VISIBLE_INSIDE_MASK);
    auto* outside = ShapeAt("Outside bar", ShapeKind::ROUNDED_RECTANGLE, {-1.f, 1.75f}, {6.f, 0.55f},
                            Palette::c_Player, 0.2f);
    outside->SetMaskInteraction(SpriteMaskInteraction::VISIBLE_OUTSIDE_MASK);
    // At 1.2 square in the middle of the mask the turret fits inside completely, so nothing of it
    // is cut off, and order 2 puts it over the inside bar.
    auto* hidden = SpriteAt("turret_cannon_player", {-1.f, 2.15f}, {1.2f, 1.2f}, 2);
    hidden->SetMaskInteraction(SpriteMaskInteraction::VISIBLE_INSIDE_MASK);

    // Particles: smoke rising from a chimney, sparks bursting.
    Caption("Particles", {2.7f, 3.3f});
    auto* smoke = At("Smoke", {3.1f, 1.4f})->AddComponent<ParticleEffect>();
    // A reference to the effect's own settings: the lines below change the effect itself, and all
    // of them are in place before Play.
    ParticleSettings& s = smoke->Settings();
    s.rate = 14.f;
    s.lifetime = 1.6f;
    s.speedMin = 0.6f;
    s.speedMax = 1.1f;
    s.spread = 40.f;
    s.emitRadius = 0.15f;
    // The puffs grow from 0.25 to 0.8 over their life while the end colour's zero alpha fades them
    // out.
    s.sizeOverLife = Curve::Linear(0.f, 0.25f, 1.f, 0.8f);
    s.startColor = Color(0.75f, 0.78f, 0.85f, 0.85f);
    s.endColor = Color(0.5f, 0.52f, 0.6f, 0.f);
    auto* sparks = At("Sparks", {4.6f, 2.1f})->AddComponent<ParticleEffect>();
    ParticleSettings& k = sparks->Settings();
    // With no steady rate, the burst is the only source of sparks. They shrink from 0.22 to 0.05
    // and fade as gravity pulls them down.
    k.rate = 0.f;
    k.burst = 18;
    k.duration = 0.6f;
    k.lifetime = 0.9f;
    k.speedMin = 1.2f;
    k.speedMax = 2.2f;
    k.gravity = {0.f, -2.5f};
    k.sizeOverLife = Curve::Linear(0.f, 0.22f, 1.f, 0.05f);
    k.startColor = Palette::c_Gold;
    k.endColor = Color(1.f, 0.45f, 0.2f, 0.f);
    sparks->SetSortingOrder(3);
    // Prewarmed, so a screenshot of the first frames already shows them.
    smoke->Play();
    // 1.5 seconds is nearly a puff's whole life of 1.6, so the column is already built up; the
    // sparks get 0.25 of their 0.9, while they are still large and bright.
    smoke->Simulate(1.5f);
    sparks->Play();
    sparks->Simulate(0.25f);

    Caption("Animators", {-5.1f, 1.0f});
    const std::vector<std::string> states{"Idle", "Hit", "Attack", "Win", "Lose", "Death"};
    // Five turrets stand 2.1 apart from x = -4.2 to 4.2, alternating between the two sprites.
    // Their offsets run from 1 to 5, so they start in five different states and stay different as
    // long as they step together.
    for (int i = 0; i < 5; ++i) {
        const float x = -4.2f + i * 2.1f;
        GameObject* turret =
            BuildKit::AddSprite("Animated turret " + std::to_string(i), nullptr, {x, 0.2f},
                                i % 2 ? "turret_cannon_enemy" : "turret_cannon_player", {1.2f, 1.2f})
                ->GetGameObject();
        auto* animator = turret->AddComponent<Animator>();
        // The states have to exist before Setup, which plays one at once. Setup also fills in the
        // label, created empty here.
        GameAnimations::AddStates(*animator);
        auto* label = Caption("", {x, -0.5f}, 0.32f, TextAlign::MIDDLE_CENTER);
        turret->AddComponent<StateCycler>()->Setup(animator, label, states, static_cast<float>(i + 1));
    }
}
} // namespace

void RegisterGalleryScene() {
    SceneManager::RegisterScene("gallery", [] {
        BuildWorld();
        BuildUiGallery();
    });
}
