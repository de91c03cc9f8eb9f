#include "game/content/SpellSettings.h"

#include "game/content/SpellTemplates.h"

const SpellAreaTuning& SpellSettings::Area(const std::string& _Key) const {
    static const SpellAreaTuning s_Default;
    auto it = m_Areas.find(_Key);
    return it == m_Areas.end() ? s_Default : it->second;
}

namespace {
// A cross longer than this reaches past the side of any grid the game can have.
constexpr int c_MaxExtent = 32;

// Such a spell would take the card and its energy and hit nothing, wherever it is aimed.
void CheckNotEmpty(const AssetReader& _R, SpellAreaTuning& _Area, const SpellAreaTuning&) {
    if (!_Area.IsEmpty()) return;
    _R.Fail("m_AroundZone",
            "the area is empty (m_AllSlotsOnX, m_AllSlotsOnY and m_AroundZone are all false); "
            "the spell hits the aimed slot alone");
    _Area = SpellAreaTuning{};
}

const AssetFields<SpellAreaTuning>& AreaFields() {
    using T = SpellAreaTuning;
    static const AssetFields<T> s_Fields{
        Field("m_OnSelfGrid", &T::m_OnSelfGrid, BoolField()),
        Field("m_AllSlotsOnX", &T::m_AllSlotsOnX, BoolField()),
        Field("m_AllSlotsOnY", &T::m_AllSlotsOnY, BoolField()),
        Field("m_AroundZone", &T::m_AroundZone, BoolField()),
        // Half-lengths of the cross.
        Field("m_AroundZoneExtents", &T::m_AroundZoneExtents,
              CountsField::Within(0, c_MaxExtent, "[along the row, along the column]")),
        Rule<T>("at least one of `m_AllSlotsOnX`, `m_AllSlotsOnY` and `m_AroundZone` is true", CheckNotEmpty),
    };
    return s_Fields;
}

// One object per spell aimed at a slot, named by its card key.
FieldEntry<SpellSettings> Areas() {
    FieldEntry<SpellSettings> e;
    e.read = [](const AssetReader& _R, SpellSettings& _S) {
        // A missing or broken entry is named by its read, and its fields then read as the defaults.
        for (const std::string& key : AreaSpellKeys())
            AreaFields().Read(_R.Object(key), _S.m_Areas[key]);
    };
    e.describe = [](const SpellSettings&, const std::string& _Prefix, FieldReference& _Out) {
        std::string keys;
        for (const std::string& key : AreaSpellKeys())
            keys += (keys.empty() ? "" : ", ") + key;
        AreaFields().Describe(SpellAreaTuning{}, _Prefix + "<spell>.", _Out);
        _Out.rules.push_back("`<spell>` is each spell aimed at a slot (" + keys +
                             "); the default is the area of a spell the file has no good entry for");
    };
    e.probes = [](const std::string& _Prefix, std::vector<FieldProbe>& _Out) {
        for (const std::string& key : AreaSpellKeys())
            for (FieldProbe& probe : AreaFields().Probes(_Prefix + key + "."))
                _Out.push_back(std::move(probe));
    };
    e.copy = [](const SpellSettings& _From, SpellSettings& _To) { _To.m_Areas = _From.m_Areas; };
    return e;
}
} // namespace

const AssetFields<SpellSettings>& SpellSettings::Fields() {
    using T = SpellSettings;
    static const AssetFields<T> s_Fields{
        Field("m_SpellLifetime", &T::m_SpellLifetime, NumberField::Positive()),
        Field("m_HitFXLifetime", &T::m_HitFXLifetime, NumberField::Positive()),
        Areas(),
    };
    return s_Fields;
}
