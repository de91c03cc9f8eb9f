#include "game/content/SpellSettings.h"

#include "engine/platform/AssetReader.h"

const SpellAreaTuning& SpellSettings::Area(const std::string& _Key) const {
    static const SpellAreaTuning s_Default;
    auto it = m_Areas.find(_Key);
    return it == m_Areas.end() ? s_Default : it->second;
}

namespace {
// A cross longer than this reaches past the side of any grid the game can have.
constexpr float c_MaxExtent = 32.f;

// Half-lengths of the cross, whole numbers from 0 to c_MaxExtent.
Vec2i ReadExtents(const AssetReader& _R, const char* _Field, Vec2i _Default) {
    const Vec2 v = _R.Vector2(_Field, {static_cast<float>(_Default.x), static_cast<float>(_Default.y)});
    auto whole = [](float _V) {
        return _V >= 0.f && _V <= c_MaxExtent && _V == static_cast<float>(static_cast<int>(_V));
    };
    if (!whole(v.x) || !whole(v.y)) {
        _R.Fail(_Field, "expected [along the row, along the column], whole numbers from 0 to 32");
        return _Default;
    }
    return {static_cast<int>(v.x), static_cast<int>(v.y)};
}

SpellAreaTuning ReadArea(const AssetReader& _R) {
    SpellAreaTuning area;
    area.m_OnSelfGrid = _R.Bool("m_OnSelfGrid", area.m_OnSelfGrid);
    area.m_AllSlotsOnX = _R.Bool("m_AllSlotsOnX", area.m_AllSlotsOnX);
    area.m_AllSlotsOnY = _R.Bool("m_AllSlotsOnY", area.m_AllSlotsOnY);
    area.m_AroundZone = _R.Bool("m_AroundZone", area.m_AroundZone);
    area.m_AroundZoneExtents = ReadExtents(_R, "m_AroundZoneExtents", area.m_AroundZoneExtents);
    if (!area.IsEmpty()) return area;
    // Such a spell would take the card and its energy and hit nothing, wherever it is aimed.
    _R.Fail("m_AroundZone",
            "the area is empty (m_AllSlotsOnX, m_AllSlotsOnY and m_AroundZone are all false); "
            "the spell hits the aimed slot alone");
    return SpellAreaTuning{};
}
} // namespace

void SpellSettings::Read(const AssetReader& _Reader, const std::vector<std::string>& _AreaSpellKeys,
                         SpellSettings& _Settings) {
    _Settings.m_SpellLifetime = _Reader.Positive("m_SpellLifetime", _Settings.m_SpellLifetime);
    _Settings.m_HitFXLifetime = _Reader.Positive("m_HitFXLifetime", _Settings.m_HitFXLifetime);
    // A missing or broken entry is named by its read, and its fields then read as the defaults.
    for (const std::string& key : _AreaSpellKeys)
        _Settings.m_Areas[key] = ReadArea(_Reader.Object(key));
}
