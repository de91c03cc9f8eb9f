#pragma once
// The templates of the grid objects, built from code with Settings/Turrets.json, each side's:
//   "Turret_<Key>_Player", "Turret_<Key>_Enemy"  the entity a card of that key places (GridTurret)
//     for Cannon, TripleShot, Barracks, Laser, Wall, MirrorWall, EnergyGenerator,
//     FirerateBoostTurrer and HealTurret
//   "Bullet_Player", "Bullet_Enemy"              a shot (Bullet)
//   "Unit_Player", "Unit_Enemy"                  a barracks' walker (Unit)
//   "LaserBeam_Player", "LaserBeam_Enemy"        a laser shot's beam (LaserEffect)
//   "HitFX_Bullet", "HitFX_Unit", "FX_Heal", "FX_FirerateBoost", "FX_Energy"  the effects
// Declares the template kinds "GridEntity", "Bullet", "Unit" and "LaserEffect" for the asset checks.
#include <string>

class CardData;
class GridEntity;
class GridSlot;

void RegisterTurretTemplates();
