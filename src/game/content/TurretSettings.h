#pragma once
// TurretSettings: the designer values of the grid objects and what they send (Settings/Turrets.json):
// each kind's period, its behaviour's numbers, the bullets, units and laser beams. Read once with
// the other settings files (GameSettings::Turrets); a bad field is reported by file and name and
// keeps its default, so a period of 0, a laser without a charge to show or a negative burst never
// reaches a turret.
#include "engine/platform/AssetFields.h"
#include "game/combat/FireLaser.h"
#include "game/combat/Firerate.h"
#include "game/combat/FirerateBoostAround.h"
#include "game/combat/GenerateEnergy.h"
#include "game/combat/GenerateUnits.h"
#include "game/combat/GridTurret_MirrorWall.h"
#include "game/combat/LaserEffect.h"
#include "game/combat/Projectile.h"
#include "game/combat/TripleShotBullets.h"
#include "game/fx/BonusEffect.h"
#include "game/fx/GameAnimations.h"
#include "game/fx/SelfDestroy.h"

struct TurretSettings {
    ProjectileTuning m_Bullet{10.f, 3.f, {}};
    ProjectileTuning m_Unit{3.2f, 8.f, {}};
    LaserEffectTuning m_LaserBeam;

    FirerateTuning m_Cannon{1.f, {}};
    FirerateTuning m_TripleShotFirerate{1.4f, {}};
    TripleShotTuning m_TripleShot;
    FirerateTuning m_BarracksFirerate{4.f, {}};
    GenerateUnitsTuning m_Barracks;
    FirerateTuning m_LaserFirerate{3.5f, {}};
    FireLaserTuning m_Laser{0.2f,
                            {Sprite("laser_charge_0"), Sprite("laser_charge_1"), Sprite("laser_charge_2"),
                             Sprite("laser_charge_3")}};
    MirrorWallTuning m_MirrorWall;
    FirerateTuning m_GeneratorFirerate{5.f, {}};
    GenerateEnergyTuning m_Generator;
    // The energy icon a generator sends up.
    BonusEffectTuning m_EnergyEffect{1.2f, 0.8f, Curve({{0.f, 0.f, 0.f, 2.2f}, {1.f, 1.f, 0.f, 0.f}})};
    FirerateBoostAroundTuning m_Booster;
    // How long a hit or heal burst stays before it removes itself.
    SelfDestroyTuning m_Effect{0.9f};
    // A placed turret's landing, and the ring it leaves on its slots: the opponent's, bolder and
    // longer, shows where it placed.
    TurretLandTuning m_Land;
    LandRingTuning m_PlayerLandRing;
    LandRingTuning m_EnemyLandRing{.m_Delay = 0.14f,
                                   .m_Duration = 0.9f,
                                   .m_FromScale = 0.85f,
                                   .m_ToScale = 1.25f,
                                   .m_Alpha = 1.f,
                                   .m_Color = Color::FromHex(0xFF6B6B)};

    static const AssetFields<TurretSettings>& Fields();
};
