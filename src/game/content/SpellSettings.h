#pragma once
// SpellSettings: Settings/Spells.json, the designer values of the spells: the area of every
// spell aimed at a slot (one object per spell card key), and how long the spent spell object and
// each hit effect stay on the board.
#include <map>
#include <string>
#include <vector>

#include "engine/platform/AssetFields.h"
#include "game/combat/Spell_EffectOnGrid.h"

struct SpellSettings {
    // By spell card key ("Meteor"). Each spell has its own, so no one default stands for them: a
    // spell the file has no good entry for hits the aimed slot alone.
    std::map<std::string, SpellAreaTuning> m_Areas;
    // Seconds of game time a spent area spell stays before removing itself.
    float m_SpellLifetime = 2.f;
    // Seconds of game time each hit effect stays.
    float m_HitFXLifetime = 0.8f;

    // The area of the spell of that card; the default area (the aimed slot alone) for a key the
    // file has no good entry for.
    const SpellAreaTuning& Area(const std::string& _Key) const;

    // An entry for each spell aimed at a slot is required. An area that would be empty is named
    // and refused: that spell keeps the default area.
    static const AssetFields<SpellSettings>& Fields();
};
