#pragma once
// GameFields: what the game's designer fields share beyond the engine's kinds (AssetFields.h): the
// extent no board reaches, and the kind of a field that names a template.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Template.h"
#include "engine/platform/AssetReader.h"
#include "game/core/TemplateKinds.h"

class GameFields final {
public:
    GameFields() = delete;

    // No board of the game reaches this far from the world's centre, in world units: a position,
    // offset or size beyond it is a slip of the designer's hand (a lost decimal point), not a
    // layout.
    static constexpr float c_WorldExtent = 100.f;
};

// The name of a registered template that builds a _Kind ("MainObject"), for a Template<T> or a
// plain name; every problem is named by TemplateKinds::Read.
class TemplateField final {
public:
    explicit TemplateField(std::string _Kind) : m_Kind(std::move(_Kind)) {}

    template <class M> M Read(const AssetReader& _Reader, std::string_view _Field, const M& _Fallback) const {
        const std::optional<std::string> name = TemplateKinds::Read(_Reader, _Field, m_Kind);
        return name ? M(*name) : _Fallback;
    }
    std::string Describe() const { return "the name of a template that builds a " + m_Kind; }
    template <class T> nlohmann::json Json(const Template<T>& _Value) const { return _Value.GetName(); }
    nlohmann::json Json(const std::string& _Value) const { return _Value; }
    // An empty name is never a template.
    std::optional<nlohmann::json> Outside() const { return nlohmann::json(""); }

private:
    std::string m_Kind;
};
