#pragma once
// The spell templates this game builds from code, both sides of every spell card:
//   "Spell_Meteor_Player", "Spell_Meteor_Enemy"         a cross of blasts (Spell_DamageOnGrid)
//   "Spell_Lightning_Player", "Spell_Lightning_Enemy"   a strike down a whole lane (Spell_DamageOnGrid)
//   "Spell_Repair_Player", "Spell_Repair_Enemy"         a heal of the own base (Spell_HealMainObject)
// and the effect each blast leaves on a slot ("HitFX_Meteor", "HitFX_Lightning"). Areas and
// lifetimes come from Settings/Spells.json. Declares the template kind "Spell" for the asset checks.
#include <string>
#include <vector>

void RegisterSpellTemplates();
// The card keys of the spells aimed at a slot: each has its area in Settings/Spells.json.
const std::vector<std::string>& AreaSpellKeys();
