/*
 * Turns the three turret fields of a card's asset into a TurretDesign. IsDescribed tells whether a
 * card has at least one of them, so a half-filled description still counts as one. Read then needs
 * all three and gives nothing if one is missing or wrong, leaving the reasons in the reader's
 * error list.
 */
#include "game/cards/TurretDesign.h"

#include <string_view>
#include <utility>

#include "engine/platform/AssetReader.h"

namespace {
// The order here is also the order in which an error message lists the known names.
constexpr std::pair<const char*, TurretDesign::Footprint> c_Footprints[]{
    {"SINGLE", TurretDesign::Footprint::SINGLE},
    {"WIDE", TurretDesign::Footprint::WIDE},
    {"TALL", TurretDesign::Footprint::TALL},
};
constexpr std::pair<const char*, TurretDesign::Behaviour> c_Behaviours[]{
    {"NONE", TurretDesign::Behaviour::NONE},
    {"BULLETS", TurretDesign::Behaviour::BULLETS},
    {"TRIPLE_SHOT", TurretDesign::Behaviour::TRIPLE_SHOT},
    {"UNITS", TurretDesign::Behaviour::UNITS},
    {"LASER", TurretDesign::Behaviour::LASER},
    {"ENERGY", TurretDesign::Behaviour::ENERGY},
    {"BOOST", TurretDesign::Behaviour::BOOST},
    {"HEAL", TurretDesign::Behaviour::HEAL},
    {"MIRROR", TurretDesign::Behaviour::MIRROR},
};
// Shared by IsDescribed and Read, so that both ask for the same fields.
constexpr const char* c_FootprintField = "m_Footprint";
constexpr const char* c_BehaviourField = "m_TurretBehaviour";
constexpr const char* c_ArtField = "m_TurretArt";

// The value named in _Field, one of _Names; none after reporting a missing field, a wrong type
// or a name that is none of them (listing them).
template <class E, std::size_t N>
std::optional<E> ReadName(const AssetReader& _Reader, std::string_view _Field, const char* _What,
                          const std::pair<const char*, E> (&_Names)[N]) {
    // String returns only text, so a failed read is recognised by the error list having grown.
    const std::size_t problemsBefore = _Reader.Errors().size();
    const std::string name = _Reader.String(_Field);
    if (_Reader.Errors().size() != problemsBefore) return std::nullopt;
    std::string known;
    for (std::size_t i = 0; i < N; ++i) {
        if (name == _Names[i].first) return _Names[i].second;
        // Builds the list for the message while searching: the footprints give "SINGLE, WIDE or
        // TALL".
        known += (i == 0 ? "" : i + 1 == N ? " or " : ", ") + std::string(_Names[i].first);
    }
    _Reader.Fail(_Field, "unknown " + std::string(_What) + " \"" + name + "\" (" + known + ")");
    return std::nullopt;
}
} // namespace

bool TurretDesign::IsDescribed(const AssetReader& _Reader) {
    // Each asked, so that none of them is reported unknown.
    const bool footprint = _Reader.Has(c_FootprintField);
    const bool behaviour = _Reader.Has(c_BehaviourField);
    const bool art = _Reader.Has(c_ArtField);
    return footprint || behaviour || art;
}

std::optional<TurretDesign> TurretDesign::Read(const AssetReader& _Reader) {
    // Both names are read before anything returns, so that one pass reports every wrong field.
    const std::optional<Footprint> footprint = ReadName(_Reader, c_FootprintField, "footprint", c_Footprints);
    const std::optional<Behaviour> behaviour =
        ReadName(_Reader, c_BehaviourField, "turret behaviour", c_Behaviours);
    // Counted after the two names, so the comparisons below concern the art alone.
    const std::size_t problemsBefore = _Reader.Errors().size();
    std::string art = _Reader.String(c_ArtField);
    // An empty name is reported only if the read itself reported nothing, which avoids two errors
    // for one field.
    if (_Reader.Errors().size() == problemsBefore && art.empty())
        _Reader.Fail(c_ArtField, "empty sprite name");
    if (!footprint || !behaviour || _Reader.Errors().size() != problemsBefore) return std::nullopt;
    return TurretDesign{*footprint, *behaviour, std::move(art)};
}
