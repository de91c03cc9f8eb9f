/*
 * Builds the life bars and the two bases piece by piece and registers a builder for each under its
 * template name. RegisterCombatTemplates only hands over the builders and declares the kinds. The
 * object trees, and the reading of the base settings, come when a builder is called. Each builder
 * makes a parentless root, adds the component it will return, then the child objects, and stores
 * pointers to those children in the component's fields.
 */
#include "game/content/CombatTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/combat/Life.h"
#include "game/combat/LifeBar.h"
#include "game/combat/LifeBar_WithText.h"
#include "game/combat/MainObject.h"
#include "game/content/BuildKit.h"
#include "game/content/GameSettings.h"
#include "game/content/Palette.h"
#include "game/core/GameLayers.h"
#include "game/core/TemplateKinds.h"

namespace {
// Bars draw above everything on the board.
constexpr int c_BarSortingOrder = 60;
// The base draws at 10 and its smoke at 15, both well under the bars, which use 60 to 63.
constexpr int c_BaseSortingOrder = 10;

// The fill colour paints both the life fill and the level badge, so an enemy bar differs from the
// player's by this one field.
struct BarLook {
    Vec2 size;
    float badgeSize;
    Color fill;
};

// A pill: a rounded rectangle whose ends are half circles.
SpriteRenderer* AddPill(const char* _Name, Transform* _Parent, Vec2 _Size, Color _Color, int _Order) {
    // A corner radius of half the height turns the ends into half circles: a 4.4 by 0.5 bar gets
    // 0.25.
    return BuildKit::AddShape(_Name, _Parent, Vec3::zero(), ShapeKind::ROUNDED_RECTANGLE, _Size, _Color,
                              _Size.y * 0.5f, _Order);
}

TextMesh* AddBarText(const char* _Name, Transform* _Parent, float _CharacterSize, Vec3 _LocalPosition) {
    // Three above the back puts text over the fill (+1) and the badge (+2).
    TextMesh* t =
        BuildKit::AddText(_Name, _Parent, _LocalPosition, "", _CharacterSize, c_BarSortingOrder + 3);
    t->SetOutline(0.12f, Palette::c_Outline);
    return t;
}

// The bar: a dark pill, the coloured fill inside it, the level badge on its left, and for a
// base the life number over the fill.
template <class Bar> Bar* BuildLifeBar(const char* _Name, const BarLook& _Look) {
    GameObject* root = BuildKit::AddObject(_Name, nullptr);
    Bar* bar = root->AddComponent<Bar>();
    Transform* t = root->GetTransform();
    // The inset is taken off all four sides. For the base bar of 4.4 by 0.5 it is 0.09, which
    // leaves a fill of 4.22 by 0.32.
    const float inset = _Look.size.y * 0.18f;
    const Vec2 fillSize{_Look.size.x - 2.f * inset, _Look.size.y - 2.f * inset};
    AddPill("Back", t, _Look.size, Palette::c_Board, c_BarSortingOrder)
        ->SetOutline(inset * 0.6f, Palette::c_Outline);
    bar->m_LifeFill = AddPill("Fill", t, fillSize, _Look.fill, c_BarSortingOrder + 1);
    // The bar keeps the full width and the left edge of the centred fill, 4.22 and -2.11 for a
    // base. Both must change together with fillSize.
    bar->m_FillWidth = fillSize.x;
    bar->m_FillLeft = -fillSize.x * 0.5f;
    // The badge centre lies 0.3 of its size beyond the bar's left end, so its right edge overlaps
    // the bar by 0.2 of its size. For a turret the centre is at -1.026 and the overlap is 0.084.
    const Vec3 badgePos{-_Look.size.x * 0.5f - _Look.badgeSize * 0.3f, 0.f, 0.f};
    BuildKit::AddShape("LevelBadge", t, badgePos, ShapeKind::ELLIPSE, {_Look.badgeSize, _Look.badgeSize},
                       _Look.fill, 0.f, c_BarSortingOrder + 2)
        ->SetOutline(_Look.badgeSize * 0.1f, Palette::c_Outline);
    bar->m_LevelText = AddBarText("LevelText", t, _Look.badgeSize * 0.55f, badgePos);
    // A plain LifeBar drops this branch at compile time, so it needs no m_Text.
    if constexpr (std::is_same_v<Bar, LifeBar_WithText>)
        bar->m_Text = AddBarText("LifeText", t, _Look.size.y * 0.7f, Vec3::zero());
    // Full life is set last, once the fill, its measures and the texts are in place.
    bar->SetLife(1.f, 1.f);
    return bar;
}

ParticleEffect* AddSmoke(Transform* _Parent, float _Width, float _Bottom) {
    ParticleEffect* smoke =
        BuildKit::AddObject("Smoke", _Parent, {0.f, _Bottom, 0.f})->AddComponent<ParticleEffect>();
    ParticleSettings& s = smoke->Settings();
    // The smoke loops but does not start by itself; it waits until it is played through
    // MainObject's m_SmokeEffect.
    s.playOnStart = false;
    s.looping = true;
    s.duration = 1.f;
    s.rate = 40.f;
    s.burst = 12;
    s.lifetime = 1.4f;
    s.speedMin = 0.4f;
    s.speedMax = 1.4f;
    s.direction = 90.f;
    s.spread = 70.f;
    // A radius of 0.45 of the width spreads the smoke over nine tenths of the sprite.
    s.emitRadius = _Width * 0.45f;
    // Positive y is up here, so this pull lifts the smoke instead of dropping it.
    s.gravity = {0.f, 0.3f};
    s.sizeOverLife = Curve::Linear(0.f, 0.5f, 1.f, 1.4f);
    s.startColor = Color::FromHex(0xB8BCCB, 0.85f);
    s.endColor = Color::FromHex(0x5A6178, 0.f);
    smoke->SetSortingOrder(c_BaseSortingOrder + 5);
    return smoke;
}

MainObject* BuildMainObject(bool _IsPlayer) {
    const MainObjectSettings& settings = GameSettings::MainObject();
    const MainObjectSide& side = _IsPlayer ? settings.m_Player : settings.m_Enemy;

    GameObject* root = BuildKit::AddObject(_IsPlayer ? "MainObject_Player" : "MainObject_Enemy", nullptr);
    root->SetLayer(_IsPlayer ? GameLayers::c_Player : GameLayers::c_Enemy);
    // MainObject comes before Life: whoever asks the base for its ILife gets the base itself, so
    // hits pulse it and can kill it.
    MainObject* main = root->AddComponent<MainObject>();
    main->m_Tuning = side.m_Tuning;
    Life* life = root->AddComponent<Life>();
    life->m_Tuning = side.m_Life;
    BoxCollider* collider = root->AddComponent<BoxCollider>();
    collider->SetSize({side.m_ColliderSize.x, side.m_ColliderSize.y, 1.f});

    // The sprite sits in a container of its own, so moving that container leaves the collider, the
    // mask and the smoke on the root where they are.
    GameObject* container = BuildKit::AddObject("MainContainer", root->GetTransform());
    SpriteRenderer* renderer = BuildKit::AddSprite("Base", container->GetTransform(), Vec3::zero(),
                                                   side.m_Sprite, side.m_SpriteSize, c_BaseSortingOrder);

    // The mask lies under the base's resting bottom edge: what sinks below that edge disappears.
    const float bottom = -side.m_SpriteSize.y * 0.5f;
    // The mask must hold the whole sprite after it drops by the collapse offset. With a height of
    // 4 and an offset of 5 the mask is 9 tall and reaches from -2 down to -11, while the lowered
    // sprite lies between -3 and -7.
    const float maskHeight = side.m_Tuning.m_CollapseOffset + side.m_SpriteSize.y;
    GameObject* mask =
        BuildKit::AddObject("CollapseMask", root->GetTransform(), {0.f, bottom - maskHeight * 0.5f, 0.f});
    mask->AddComponent<SpriteMask>()->SetSize({side.m_SpriteSize.x * 1.5f, maskHeight});

    main->m_Life = life;
    main->m_MainContainer = container;
    main->m_CollapseMask = mask;
    main->m_MainRenderers = {renderer};
    main->m_SmokeEffect = AddSmoke(root->GetTransform(), side.m_SpriteSize.x, bottom);
    return main;
}
} // namespace

void RegisterCombatTemplates() {
    // The builders capture these looks by value because they outlive this function; a reference
    // would dangle.
    const BarLook turretBar{{1.8f, 0.26f}, 0.42f, Palette::c_Player};
    const BarLook baseBar{{4.4f, 0.5f}, 0.8f, Palette::c_Player};
    TemplateLibrary::Register("LifeBar_Player",
                              [turretBar] { return BuildLifeBar<LifeBar>("LifeBar_Player", turretBar); });
    TemplateLibrary::Register("LifeBar_Enemy", [turretBar] {
        // The captured look is const inside the lambda, so the enemy colour goes on a copy.
        BarLook look = turretBar;
        look.fill = Palette::c_Enemy;
        return BuildLifeBar<LifeBar>("LifeBar_Enemy", look);
    });
    TemplateLibrary::Register("LifeBar_Base_Player", [baseBar] {
        return BuildLifeBar<LifeBar_WithText>("LifeBar_Base_Player", baseBar);
    });
    TemplateLibrary::Register("LifeBar_Base_Enemy", [baseBar] {
        BarLook look = baseBar;
        look.fill = Palette::c_Enemy;
        return BuildLifeBar<LifeBar_WithText>("LifeBar_Base_Enemy", look);
    });
    TemplateKinds::Declare<LifeBar>("LifeBar");

    TemplateLibrary::Register("MainObject_Player", [] { return BuildMainObject(true); });
    TemplateLibrary::Register("MainObject_Enemy", [] { return BuildMainObject(false); });
    TemplateKinds::Declare<MainObject>("MainObject");
}
