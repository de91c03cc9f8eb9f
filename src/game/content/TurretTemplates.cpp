/*
 * Builds the game's grid objects in code, along with what they send and the effects they leave,
 * and registers a builder for each under a template name. RegisterCardTurrets takes a card's
 * design and registers one turret per side; RegisterTurretTemplates registers the bullets, units,
 * beams and effects. The two halves meet through strings: BuildTurret writes names such as
 * "Bullet_Player" or "FX_Heal" into the components, and the same names are registered further
 * down, so a rename has to be made in both places. Builders read GameSettings when they run, so
 * the settings have to be loaded by then.
 */
#include "game/content/TurretTemplates.h"

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cards/CardData.h"
#include "game/cards/TurretDesign.h"
#include "game/combat/Bullet.h"
#include "game/combat/FireBullets.h"
#include "game/combat/FireLaser.h"
#include "game/combat/Firerate.h"
#include "game/combat/FirerateBoostAround.h"
#include "game/combat/GenerateEnergy.h"
#include "game/combat/GenerateUnits.h"
#include "game/combat/GridTurret.h"
#include "game/combat/GridTurret_MirrorWall.h"
#include "game/combat/HealAround.h"
#include "game/combat/LaserEffect.h"
#include "game/combat/Life.h"
#include "game/combat/TripleShotBullets.h"
#include "game/combat/Unit.h"
#include "game/content/BuildKit.h"
#include "game/content/GameSettings.h"
#include "game/content/Palette.h"
#include "game/core/GameLayers.h"
#include "game/core/TemplateKinds.h"
#include "game/fx/BonusEffect.h"
#include "game/fx/GameAnimations.h"
#include "game/fx/SelfDestroy.h"
#include "game/grid/GridBlock.h"

namespace {
// Turrets stand on the slots; what they send flies above them; effects on top.
constexpr int c_TurretSortingOrder = 20;
// The steps of ten leave room for offsets: a landing ring is drawn at 20 - 1 = 19 and a laser's
// charge at 20 + 1 = 21, both still below the projectiles.
constexpr int c_ProjectileSortingOrder = 30;
constexpr int c_EffectSortingOrder = 40;
// A turret's art and collider inside its slot, as a share of the slot.
constexpr float c_ArtShare = 0.86f;
constexpr float c_ColliderShare = 0.8f;

// The result ends template names, so its spelling is part of what RegisterTurretTemplates
// registers. It is a plain C string: callers wrap the prefix in std::string first, since + can't
// join two C strings.
const char* Side(bool _IsPlayer) {
    return _IsPlayer ? "Player" : "Enemy";
}
// Sprite names carry the side in lower case, unlike template names: "bullet" becomes
// "bullet_player" or "bullet_enemy", so Side can't stand in here.
std::string Art(const std::string& _Name, bool _IsPlayer) {
    return _Name + (_IsPlayer ? "_player" : "_enemy");
}

using Shape = TurretDesign::Footprint;
using Behaviour = TurretDesign::Behaviour;

// The names the cards gave the turrets they describe, as registered; every other turret name is
// the game's own.
std::set<std::string, std::less<>>& CardTurretNames() {
    // Made on the first call, so it exists whichever function asks first. The std::less<>
    // comparator lets IsCardTurret look up a string_view without building a std::string.
    static std::set<std::string, std::less<>> s_Names;
    return s_Names;
}

// Each side's grid has a slot size of its own, so one design can come out at different sizes for
// the player and the opponent.
Vec2 SlotSize(bool _IsPlayer) {
    const GridSettings& grids = GameSettings::Grid();
    return (_IsPlayer ? grids.m_PlayerGrid : grids.m_EnemyGrid).m_Grid.m_SlotSize;
}

// The cells of the shape, as offsets of their centres from the entity's centre; the main block first.
std::vector<Vec3> Cells(Shape _Shape, Vec2 _Slot) {
    // With a slot of 2 x 1, WIDE gives centres at x = -1 and x = 1, and TALL gives y = 0.5 and y =
    // -0.5. AddBlocks links the cells by index, so left must stay before right and top before
    // bottom.
    switch (_Shape) {
    case Shape::WIDE:
        return {{-_Slot.x * 0.5f, 0.f, 0.f}, {_Slot.x * 0.5f, 0.f, 0.f}};
    case Shape::TALL:
        return {{0.f, _Slot.y * 0.5f, 0.f}, {0.f, -_Slot.y * 0.5f, 0.f}};
    default:
        return {Vec3::zero()};
    }
}

// Must agree with Cells: two cells side by side double the width, two stacked double the height.
// The collider, the art, the life bar and the front spot are all measured from this size.
Vec2 ShapeSize(Shape _Shape, Vec2 _Slot) {
    switch (_Shape) {
    case Shape::WIDE:
        return {_Slot.x * 2.f, _Slot.y};
    case Shape::TALL:
        return {_Slot.x, _Slot.y * 2.f};
    default:
        return _Slot;
    }
}

// Makes one child block per cell and links neighbours in both directions, so either block leads to
// the other. A single-cell turret gets one block without links.
void AddBlocks(GridTurret* _Turret, Shape _Shape, Vec2 _Slot) {
    Transform* root = _Turret->GetTransform();
    std::vector<GridBlock*> blocks;
    for (const Vec3& cell : Cells(_Shape, _Slot))
        blocks.push_back(BuildKit::AddObject("Block", root, cell)->AddComponent<GridBlock>());
    if (_Shape == Shape::WIDE) {
        blocks[0]->m_RightBlock = blocks[1];
        blocks[1]->m_LeftBlock = blocks[0];
    } else if (_Shape == Shape::TALL) {
        blocks[0]->m_BottomBlock = blocks[1];
        blocks[1]->m_TopBlock = blocks[0];
    }
    // Cells returns at least one centre for every shape, so index 0 exists; it is the left cell of
    // a WIDE turret and the top cell of a TALL one.
    _Turret->m_MainBlock = blocks[0];
}

// The point in front of the turret, toward the opposing side, where what it sends starts.
GameObject* AddFrontSpot(const char* _Name, Transform* _Root, Vec2 _Size, bool _IsPlayer) {
    // Up the board is forward for the player and down for the opponent: a turret 2 high gets its
    // spot at y = 1 or y = -1, right on its front edge.
    const float front = _Size.y * 0.5f * (_IsPlayer ? 1.f : -1.f);
    return BuildKit::AddObject(_Name, _Root, {0.f, front, 0.f});
}

// _Visual: the turret's animated look, which the boost effect joins.
Firerate* AddFirerate(GameObject* _Root, GameObject* _Visual, const FirerateTuning& _Tuning) {
    Firerate* firerate = _Root->AddComponent<Firerate>();
    firerate->m_Tuning = _Tuning;
    // Set after the whole tuning is copied, because that copy would overwrite the name. The copy
    // also keeps the shared settings untouched.
    firerate->m_Tuning.m_FirerateBoostFX = "FX_FirerateBoost";
    firerate->m_BoostFXParent = _Visual->GetTransform();
    return firerate;
}

// Assembles a turret in a fixed order: root and layer, turret and life, visuals, collider, blocks,
// then the behaviour with its wiring. The component order on the root matters, so add new
// components after the ones they must not precede.
GridTurret* BuildTurret(const std::string& _Name, const TurretDesign& _Design, bool _IsPlayer) {
    const TurretSettings& settings = GameSettings::Turrets();
    const Vec2 slot = SlotSize(_IsPlayer);
    const Shape shape = _Design.m_Footprint;
    const Behaviour behaviour = _Design.m_Behaviour;
    const Vec2 size = ShapeSize(shape, slot);

    GameObject* root = BuildKit::AddObject(_Name, nullptr);
    root->SetLayer(_IsPlayer ? GameLayers::c_Player : GameLayers::c_Enemy);
    // The turret comes first: whoever asks a turret for its ILife gets the turret, so hits animate,
    // reflect and kill; its Life comes next, then the behaviour and its fire rate.
    GridTurret* turret = nullptr;
    // Stays null for every behaviour but MIRROR; the block at the end uses it to tell whether
    // there is a mirror wall to wire.
    GridTurret_MirrorWall* mirror = nullptr;
    if (behaviour == Behaviour::MIRROR) {
        mirror = root->AddComponent<GridTurret_MirrorWall>();
        turret = mirror;
    } else {
        turret = root->AddComponent<GridTurret>();
    }
    turret->m_IsPlayer = _IsPlayer;
    // Set before Life wakes, which makes its bar.
    Life* life = root->AddComponent<Life>();
    // For a turret 2 high the offset below comes to 1 - 0.12 = 0.88, so the bar sits at y = -0.88
    // for the player and y = 0.88 for the opponent.
    life->m_Tuning.m_LifeBarTemplate = _IsPlayer ? "LifeBar_Player" : "LifeBar_Enemy";
    // The bar sits on the edge toward the turret's own base, out of the lane's way.
    life->m_Tuning.m_LifeBarOffset = {0.f, (size.y * 0.5f - 0.12f) * (_IsPlayer ? -1.f : 1.f), 0.f};
    life->m_Tuning.m_HealFX = "FX_Heal";
    turret->m_Life = life;

    Transform* t = root->GetTransform();
    GameObject* visual = BuildKit::AddObject("Visual", t);
    Animator* animator = visual->AddComponent<Animator>();
    GameAnimations::AddStates(*animator, settings.m_Land);
    turret->m_Animator = animator;
    // The mark its landing leaves on its slots, under the turret, with an animator of its own.
    GameObject* ring = BuildKit::AddObject("LandRing", t);
    GameAnimations::AddRingStates(*ring->AddComponent<Animator>(),
                                  _IsPlayer ? settings.m_PlayerLandRing : settings.m_EnemyLandRing);
    // Covers the whole footprint, not the smaller art, so the mark shows around the turret's
    // edges. It hangs from its own object rather than from Visual, which keeps the two animators
    // apart.
    BuildKit::AddSprite("Ring", ring->GetTransform(), Vec3::zero(), "fx_land_ring", size,
                        c_TurretSortingOrder - 1);
    // Used for single-cell turrets only: the shorter side keeps the art square in a slot that
    // isn't. A slot of 1.5 x 1 gives 0.86 x 0.86.
    const float artSide = std::min(size.x, size.y) * c_ArtShare;
    const Vec2 artSize = shape == Shape::WIDE   ? Vec2{size.x * c_ArtShare, slot.y * c_ArtShare}
                         : shape == Shape::TALL ? Vec2{slot.x * 0.62f, size.y * c_ArtShare}
                                                : Vec2{artSide, artSide};
    SpriteRenderer* art = BuildKit::AddSprite("Art", visual->GetTransform(), Vec3::zero(),
                                              Art(_Design.m_Art, _IsPlayer), artSize, c_TurretSortingOrder);
    // The art faces up the board; the opponent's faces down.
    art->SetFlipY(!_IsPlayer);

    // The margin is a fifth of one slot per axis, whatever the footprint. With slots 1 wide, a
    // single turret's collider is 0.8 wide and a WIDE one's is 2 - 0.2 = 1.8, not 1.6, so the gap
    // to a neighbour stays the same.
    root->AddComponent<BoxCollider>()->SetSize(
        {size.x - slot.x * (1.f - c_ColliderShare), size.y - slot.y * (1.f - c_ColliderShare), 1.f});
    AddBlocks(turret, shape, slot);

    // Each case that adds a behaviour also stores it in the turret's m_Behaviour. A new Behaviour
    // value needs its own case here, or the turret is built without one.
    switch (behaviour) {
    case Behaviour::BULLETS:
    case Behaviour::TRIPLE_SHOT: {
        // Both kinds share the wiring below through the base pointer. The triple shot's own tuning
        // is set while its concrete type is still at hand.
        FireBullets* fire = nullptr;
        if (behaviour == Behaviour::TRIPLE_SHOT) {
            TripleShotBullets* triple = root->AddComponent<TripleShotBullets>();
            triple->m_Tuning = settings.m_TripleShot;
            fire = triple;
        } else {
            fire = root->AddComponent<FireBullets>();
        }
        fire->m_IsPlayer = _IsPlayer;
        fire->m_BulletTemplate = std::string("Bullet_") + Side(_IsPlayer);
        fire->m_BulletSpot = AddFrontSpot("BulletSpot", t, size, _IsPlayer);
        fire->m_Animator = animator;
        fire->m_AttackTrigger = "Attack";
        fire->m_Firerate = AddFirerate(root, visual,
                                       behaviour == Behaviour::TRIPLE_SHOT ? settings.m_TripleShotFirerate
                                                                           : settings.m_Cannon);
        turret->m_Behaviour = fire;
        break;
    }
    case Behaviour::UNITS: {
        GenerateUnits* units = root->AddComponent<GenerateUnits>();
        units->m_Tuning = settings.m_Barracks;
        units->m_IsPlayer = _IsPlayer;
        units->m_UnitTemplate = std::string("Unit_") + Side(_IsPlayer);
        // The size covers the full footprint, so units from a two-slot turret start at its outer
        // edge and not between its blocks.
        units->m_UnitSpot = AddFrontSpot("UnitSpot", t, size, _IsPlayer);
        units->m_Animator = animator;
        units->m_GenTrigger = "Generate";
        units->m_Firerate = AddFirerate(root, visual, settings.m_BarracksFirerate);
        turret->m_Behaviour = units;
        break;
    }
    case Behaviour::LASER: {
        FireLaser* laser = root->AddComponent<FireLaser>();
        laser->m_Tuning = settings.m_Laser;
        laser->m_IsPlayer = _IsPlayer;
        laser->m_LaserOrigin = AddFrontSpot("LaserOrigin", t, size, _IsPlayer);
        laser->m_LaserEffectTemplate = std::string("LaserBeam_") + Side(_IsPlayer);
        laser->m_Animator = animator;
        laser->m_AttackTrigger = "Attack";
        // The charge shows in the lens, in the middle of the turret.
        SpriteRenderer* charge =
            BuildKit::AddSprite("Charge", visual->GetTransform(), Vec3::zero(), "",
                                {slot.x * 0.4f, slot.x * 0.4f}, c_TurretSortingOrder + 1);
        // With an empty list there is no first picture to index, and the renderer keeps the empty
        // sprite name it was made with.
        if (!settings.m_Laser.m_LoadingSprites.empty())
            charge->SetSprite(settings.m_Laser.m_LoadingSprites[0]);
        laser->m_LoadingRenderer = charge;
        laser->m_Firerate = AddFirerate(root, visual, settings.m_LaserFirerate);
        turret->m_Behaviour = laser;
        break;
    }
    case Behaviour::ENERGY: {
        GenerateEnergy* energy = root->AddComponent<GenerateEnergy>();
        energy->m_Tuning = settings.m_Generator;
        energy->m_IsPlayer = _IsPlayer;
        energy->m_EnergyEffect = "FX_Energy";
        energy->m_Firerate = AddFirerate(root, visual, settings.m_GeneratorFirerate);
        turret->m_Behaviour = energy;
        break;
    }
    // Takes no Firerate of its own, and neither does HEAL below; both are told whose grid they
    // belong to instead.
    case Behaviour::BOOST: {
        FirerateBoostAround* boost = root->AddComponent<FirerateBoostAround>();
        boost->m_Tuning = settings.m_Booster;
        boost->m_IsPlayerGrid = _IsPlayer;
        turret->m_Behaviour = boost;
        break;
    }
    case Behaviour::HEAL: {
        HealAround* heal = root->AddComponent<HealAround>();
        heal->m_IsPlayerGrid = _IsPlayer;
        turret->m_Behaviour = heal;
        break;
    }
    case Behaviour::NONE:
    case Behaviour::MIRROR:
        break;
    }

    // The mirror wall is itself the turret, so it leaves m_Behaviour alone. It gets the bullet
    // template of its own side, and its spot faces the opposing one.
    if (mirror) {
        mirror->m_Tuning = settings.m_MirrorWall;
        mirror->m_BulletTemplate = std::string("Bullet_") + Side(_IsPlayer);
        mirror->m_BulletSpot = AddFrontSpot("BulletSpot", t, size, _IsPlayer);
    }
    return turret;
}

// P needs an m_Tuning that accepts a ProjectileTuning. The hit effect's name is written after the
// copy, which would otherwise replace it.
template <class P>
P* BuildProjectile(const char* _Name, const ProjectileTuning& _Tuning, const char* _HitFX,
                   const std::string& _Sprite, Vec2 _Size) {
    GameObject* root = BuildKit::AddObject(_Name, nullptr);
    P* projectile = root->AddComponent<P>();
    projectile->m_Tuning = _Tuning;
    projectile->m_Tuning.m_HitFX = _HitFX;
    BuildKit::AddSprite("Art", root->GetTransform(), Vec3::zero(), _Sprite, _Size, c_ProjectileSortingOrder);
    return projectile;
}

LaserEffect* BuildLaserBeam(bool _IsPlayer) {
    GameObject* root = BuildKit::AddObject(std::string("LaserBeam_") + Side(_IsPlayer), nullptr);
    LaserEffect* beam = root->AddComponent<LaserEffect>();
    beam->m_Tuning = GameSettings::Turrets().m_LaserBeam;
    // The body lies along the effect's x axis and is stretched to the beam's length.
    SpriteRenderer* body = root->AddComponent<SpriteRenderer>();
    body->SetSprite(Art("laser_beam", _IsPlayer));
    body->SetSize({1.f, 0.55f});
    body->SetSortingOrder(c_EffectSortingOrder);
    beam->m_Renderer = body;
    // A child object with a sorting order one above the body, so the dot is drawn over the beam's
    // end.
    beam->m_ToDot = BuildKit::AddSprite("ToDot", root->GetTransform(), Vec3::zero(),
                                        Art("laser_dot", _IsPlayer), {0.9f, 0.9f}, c_EffectSortingOrder + 1);
    return beam;
}

// A short burst of particles where something ended; the spent object removes itself.
ParticleEffect* BuildBurst(const char* _Name, Color _Color, int _Count, float _Speed, float _Size) {
    // With a rate of 0, all particles come from the single burst. Speeds run from 40% of _Speed up
    // to _Speed, so 3 gives 1.2 to 3, and each particle shrinks and fades to nothing over its
    // life.
    ParticleEffect* fx = BuildKit::AddObject(_Name, nullptr)->AddComponent<ParticleEffect>();
    ParticleSettings& s = fx->Settings();
    s.looping = false;
    s.duration = 0.05f;
    s.rate = 0.f;
    s.burst = _Count;
    s.lifetime = 0.35f;
    s.speedMin = _Speed * 0.4f;
    s.speedMax = _Speed;
    s.spread = 360.f;
    s.sizeOverLife = Curve::Linear(0.f, _Size, 1.f, 0.f);
    s.startColor = _Color;
    s.endColor = _Color.WithAlpha(0.f);
    fx->SetSortingOrder(c_EffectSortingOrder);
    // This time has to outlast the particles: 0.05 + 0.35 = 0.4 seconds here, against a default of
    // 0.9. A shorter setting would cut the burst off.
    fx->GetGameObject()->AddComponent<SelfDestroy>()->m_Tuning = GameSettings::Turrets().m_Effect;
    return fx;
}
} // namespace

void RegisterCardTurrets(const CardData& _Card) {
    const TurretDesign* design = _Card.GetTurretDesign();
    if (!design) return;
    for (bool isPlayer : {true, false}) {
        const std::string& name = _Card.GetEntityTemplate(isPlayer)->GetName();
        // A side without a named entity template is skipped on its own; the other side is still
        // registered.
        if (name.empty()) continue;
        CardTurretNames().insert(name);
        // The builder holds copies of the name and the design, so running it later doesn't depend
        // on this loop's reference or on the card's pointer.
        TemplateLibrary::Register(
            name, [name, design = *design, isPlayer] { return BuildTurret(name, design, isPlayer); });
    }
}

bool IsCardTurret(std::string_view _Name) {
    return CardTurretNames().count(_Name) != 0;
}

// Registers everything but the card turrets themselves, which need their cards first. The turrets
// only name these templates, and each name's ending comes from Side.
void RegisterTurretTemplates() {
    TemplateKinds::Declare<GridEntity>("GridEntity");

    for (bool isPlayer : {true, false}) {
        const std::string side = Side(isPlayer);
        // Shots and their hit effects come and go by the hundred in a busy battle: their copies are
        // reused rather than built and freed each time.
        TemplateLibrary::Register(
            "Bullet_" + side,
            [isPlayer] {
                return BuildProjectile<Bullet>(isPlayer ? "Bullet_Player" : "Bullet_Enemy",
                                               GameSettings::Turrets().m_Bullet, "HitFX_Bullet",
                                               Art("bullet", isPlayer), {0.3f, 0.6f});
            },
            TemplateLibrary::Reuse::YES);
        TemplateLibrary::Register(
            "Unit_" + side,
            [isPlayer] {
                return BuildProjectile<Unit>(isPlayer ? "Unit_Player" : "Unit_Enemy",
                                             GameSettings::Turrets().m_Unit, "HitFX_Unit",
                                             Art("unit", isPlayer), {0.55f, 0.55f});
            },
            TemplateLibrary::Reuse::YES);
        TemplateLibrary::Register("LaserBeam_" + side, [isPlayer] { return BuildLaserBeam(isPlayer); });
    }
    TemplateKinds::Declare<Bullet>("Bullet");
    TemplateKinds::Declare<Unit>("Unit");
    TemplateKinds::Declare<LaserEffect>("LaserEffect");

    TemplateLibrary::Register(
        "HitFX_Bullet", [] { return BuildBurst("HitFX_Bullet", Palette::c_Gold, 10, 3.f, 0.22f); },
        TemplateLibrary::Reuse::YES);
    TemplateLibrary::Register(
        "HitFX_Unit", [] { return BuildBurst("HitFX_Unit", Color::FromHex(0xE8ECF8), 14, 2.2f, 0.3f); },
        TemplateLibrary::Reuse::YES);
    TemplateLibrary::Register(
        "FX_Heal",
        [] {
            // The changes below replace what BuildBurst set: a 60 degree spread instead of the
            // full circle, and a longer life. 0.05 + 0.7 = 0.75 seconds still fits in the default
            // 0.9 before removal.
            ParticleEffect* fx = BuildBurst("FX_Heal", Color::FromHex(0x7CFF9E), 8, 1.2f, 0.28f);
            fx->Settings().direction = 90.f;
            fx->Settings().spread = 60.f;
            fx->Settings().lifetime = 0.7f;
            return fx;
        },
        TemplateLibrary::Reuse::YES);
    // Drawn at 19, behind the turret's art. Unlike the bursts it is given no SelfDestroy, so
    // nothing attached here ends it.
    TemplateLibrary::Register("FX_FirerateBoost", [] {
        SpriteRenderer* glow = BuildKit::AddSprite("FX_FirerateBoost", nullptr, Vec3::zero(), "fx_overclock",
                                                   {1.9f, 1.4f}, c_TurretSortingOrder - 1);
        return glow;
    });
    // The icon and the BonusEffect share one object, so moving that object moves the picture.
    // GenerateEnergy is handed this name in BuildTurret.
    TemplateLibrary::Register("FX_Energy", [] {
        SpriteRenderer* icon = BuildKit::AddSprite("FX_Energy", nullptr, Vec3::zero(), "icon_energy",
                                                   {0.7f, 0.7f}, c_EffectSortingOrder);
        BonusEffect* rise = icon->GetGameObject()->AddComponent<BonusEffect>();
        rise->m_Tuning = GameSettings::Turrets().m_EnergyEffect;
        return rise;
    });
}
