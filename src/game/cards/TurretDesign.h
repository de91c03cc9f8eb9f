#pragma once
// TurretDesign: the turret a grid-object card describes in its own file, so that a new turret of
// a kind the game knows needs only data. The content builds the card's two entity templates
// from it (one a side, under the names the card gives them); each kind's tuning is the kind's
// own, in Settings/Turrets.json.
//   "m_Footprint": "WIDE",             the slots it covers from its main block
//   "m_TurretBehaviour": "BULLETS",    what it does
//   "m_TurretArt": "turret_cannon"     its art: turret_cannon_player and turret_cannon_enemy
#include <string>

struct TurretDesign {
    // One slot; the main one and the one to its right; the main one and the one below it.
    enum class Footprint { SINGLE, WIDE, TALL };
    // Shoots bullets up its lane (Cannon), three at once (TripleShot), sends units (Barracks),
    // fires a charged beam (Laser), makes energy (EnergyGenerator), speeds the fire of the
    // turrets around (FirerateBoostTurrer), heals them (HealTurret), sends shots back
    // (MirrorWall), or only stands in the way (Wall).
    enum class Behaviour { NONE, BULLETS, TRIPLE_SHOT, UNITS, LASER, ENERGY, BOOST, HEAL, MIRROR };

    Footprint m_Footprint = Footprint::SINGLE;
    Behaviour m_Behaviour = Behaviour::NONE;
    std::string m_Art;
};
