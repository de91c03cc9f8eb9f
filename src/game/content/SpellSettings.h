#pragma once
// SpellSettings: Settings/Spells.json, the designer values of the spells: the area of every
// spell aimed at a slot (one object per spell card key), and how long the spent spell object and
// each hit effect stay on the board.
#include <map>
#include <string>
#include <vector>

#include "game/combat/Spell_EffectOnGrid.h"

class AssetReader;

struct SpellSettings {
    // By spell card key ("Meteor").
    std::map<std::string, SpellAreaTuning> m_Areas;
    // Seconds of game time a spent area spell stays before removing itself.
    float m_SpellLifetime = 2.f;
    // Seconds of game time each hit effect stays.
    float m_HitFXLifetime = 0.8f;

    // The area of the spell of that card; the default area (the aimed slot alone) for a key the
    // file has no good entry for.
    const SpellAreaTuning& Area(const std::string& _Key) const;

    // Reads the file's values; an entry for each of _AreaSpellKeys is required. An area that
    // would be empty is named and refused: that spell keeps the default area.
    static void Read(const AssetReader& _Reader, const std::vector<std::string>& _AreaSpellKeys,
                     SpellSettings& _Settings);
};
