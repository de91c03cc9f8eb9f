/*
 * Turns two small tables into registered spell templates: a blast effect and a player and an enemy
 * spell for each area spell, and the two sides alone for each heal spell. The card key ties it all
 * together, as it forms the template name, looks up the area in the settings and, through
 * AreaSpellKeys, tells the settings which entries to read. Areas and lifetimes are read from
 * GameSettings inside the builders, so those settings must be loaded before a builder runs.
 */
#include "game/content/SpellTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleEffect.h"
#include "game/combat/Spell_DamageOnGrid.h"
#include "game/combat/Spell_HealMainObject.h"
#include "game/content/BuildKit.h"
#include "game/content/GameSettings.h"
#include "game/core/TemplateKinds.h"
#include "game/fx/SelfDestroy.h"

namespace {
// Blasts draw over the turrets, under the life bars.
constexpr int c_HitFXSortingOrder = 45;

// The look of one area spell. The hitFX name is used twice, to register the blast and to find it
// from the spell, so both must come from the same row.
struct AreaSpellLook {
    const char* key;
    const char* hitFX;  // the template of one blast
    const char* sprite; // the blast's art
    Vec2 spriteSize;    // world units
    Color sparkColor;   // the sparks thrown around it
    float sparkSpeed;   // world units per second
};

// A new row here also makes its key a required entry of the spell settings.
const AreaSpellLook c_AreaSpells[] = {
    {"Meteor", "HitFX_Meteor", "fx_meteor_blast", {2.2f, 2.2f}, Color::FromHex(0xFFC83D), 3.5f},
    {"Lightning", "HitFX_Lightning", "fx_lightning_strike", {1.9f, 1.9f}, Color::FromHex(0xD9C2FF), 2.5f},
};
const char* const c_HealSpells[] = {"Repair"};

std::string SpellName(const std::string& _Key, bool _IsPlayer) {
    return "Spell_" + _Key + (_IsPlayer ? "_Player" : "_Enemy");
}

Component* BuildHitFX(const AreaSpellLook& _Look) {
    GameObject* root = BuildKit::AddObject(_Look.hitFX, nullptr);
    BuildKit::AddSprite("Blast", root->GetTransform(), Vec3::zero(), _Look.sprite, _Look.spriteSize,
                        c_HitFXSortingOrder);
    ParticleEffect* sparks =
        BuildKit::AddObject("Sparks", root->GetTransform())->AddComponent<ParticleEffect>();
    // With a rate of 0 and no looping, the sparks come from the single burst of 14. They live 0.5
    // s, inside the default effect lifetime of 0.8 s; a setting shorter than 0.5 s would cut them
    // off.
    ParticleSettings& s = sparks->Settings();
    s.looping = false;
    s.duration = 0.1f;
    s.rate = 0.f;
    s.burst = 14;
    s.lifetime = 0.5f;
    // Speeds spread between half and full, for Meteor from 1.75 to 3.5, so the sparks don't form
    // an even ring.
    s.speedMin = _Look.sparkSpeed * 0.5f;
    s.speedMax = _Look.sparkSpeed;
    s.spread = 360.f;
    s.sizeOverLife = Curve::Linear(0.f, 0.35f, 1.f, 0.05f);
    s.startColor = _Look.sparkColor;
    // The same colour at zero alpha, so the sparks fade without changing hue.
    s.endColor = _Look.sparkColor.WithAlpha(0.f);
    sparks->SetSortingOrder(c_HitFXSortingOrder + 1);
    SelfDestroy* selfDestroy = root->AddComponent<SelfDestroy>();
    selfDestroy->m_Tuning.m_Delay = GameSettings::Spells().m_HitFXLifetime;
    return selfDestroy;
}

// An area spell is only the act of hitting: its blasts are the hit effects. The spent object
// removes itself.
Spell* BuildDamageSpell(const AreaSpellLook& _Look, bool _IsPlayer) {
    const SpellSettings& settings = GameSettings::Spells();
    GameObject* root = BuildKit::AddObject(SpellName(_Look.key, _IsPlayer), nullptr);
    Spell_DamageOnGrid* spell = root->AddComponent<Spell_DamageOnGrid>();
    spell->m_IsPlayer = _IsPlayer;
    spell->m_Tuning = settings.Area(_Look.key);
    // Refers to the blast by name, which must stay the name it is registered under.
    spell->m_HitFX = Template<Component>(_Look.hitFX);
    root->AddComponent<SelfDestroy>()->m_Tuning.m_Delay = settings.m_SpellLifetime;
    return spell;
}

// Removes itself as it is played; the base's own heal effect shows the repair.
Spell* BuildHealSpell(const std::string& _Key, bool _IsPlayer) {
    GameObject* root = BuildKit::AddObject(SpellName(_Key, _IsPlayer), nullptr);
    Spell_HealMainObject* spell = root->AddComponent<Spell_HealMainObject>();
    spell->m_IsPlayer = _IsPlayer;
    return spell;
}
} // namespace

// Filled once from the table, on the first call, and kept in table order.
const std::vector<std::string>& AreaSpellKeys() {
    static const std::vector<std::string> s_Keys = [] {
        std::vector<std::string> keys;
        for (const AreaSpellLook& look : c_AreaSpells)
            keys.emplace_back(look.key);
        return keys;
    }();
    return s_Keys;
}

void RegisterSpellTemplates() {
    for (const AreaSpellLook& look : c_AreaSpells) {
        // The builder keeps a reference to the row, which holds because the table has static
        // storage. The side is captured by value below, since that loop variable is gone after its
        // iteration.
        TemplateLibrary::Register(look.hitFX, [&look] { return BuildHitFX(look); });
        for (bool isPlayer : {true, false})
            TemplateLibrary::Register(SpellName(look.key, isPlayer),
                                      [&look, isPlayer] { return BuildDamageSpell(look, isPlayer); });
    }
    for (const char* key : c_HealSpells)
        for (bool isPlayer : {true, false})
            TemplateLibrary::Register(SpellName(key, isPlayer),
                                      [key, isPlayer] { return BuildHealSpell(key, isPlayer); });
    TemplateKinds::Declare<Spell>("Spell");
}
