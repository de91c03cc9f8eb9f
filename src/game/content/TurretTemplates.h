#pragma once
// The templates of the grid objects, built from code with Settings/Turrets.json, each side's:
//   the turrets the cards describe (TurretDesign), under the names the cards give their entity
//     templates ("Turret_Cannon_Player", "Turret_Cannon_Enemy"): registered as the cards load
//   "Bullet_Player", "Bullet_Enemy"              a shot (Bullet)
//   "Unit_Player", "Unit_Enemy"                  a barracks' walker (Unit)
//   "LaserBeam_Player", "LaserBeam_Enemy"        a laser shot's beam (LaserEffect)
//   "HitFX_Bullet", "HitFX_Unit", "FX_Heal", "FX_FirerateBoost", "FX_Energy"  the effects
// Declares the template kinds "GridEntity", "Bullet", "Unit" and "LaserEffect" for the asset checks.
#include <string_view>

class CardData;

void RegisterTurretTemplates();
// The two turrets _Card describes, one a side, under the names of its entity templates (again,
// if they were registered before); nothing for a card that describes none.
void RegisterCardTurrets(const CardData& _Card);
// Whether _Name was registered for a card's turret, rather than by the game's own code.
bool IsCardTurret(std::string_view _Name);
