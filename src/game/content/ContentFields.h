#pragma once
// ContentFields: the kinds of designer field that name other assets of the folder: a sprite of
// assets/Sprites, a list of them, a pseudonym pool of assets/Pseudos. A name that names nothing
// is a problem on the reader and the default stays (see AssetFields.h for what a kind is).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/AssetFields.h"
#include "engine/platform/AssetReader.h"
#include "engine/render/Sprite.h"
#include "game/core/View.h"

// A sprite's name, for a Sprite or a plain name.
class SpriteField final {
public:
    SpriteField() = default;
    // The empty name too, for no sprite at all.
    static SpriteField OrNone() {
        SpriteField field;
        field.m_MayBeNone = true;
        return field;
    }

    Sprite Read(const AssetReader& _Reader, std::string_view _Field, const Sprite& _Fallback) const {
        return Sprite(ReadName(_Reader, _Field, _Fallback.name));
    }
    std::string Read(const AssetReader& _Reader, std::string_view _Field,
                     const std::string& _Fallback) const {
        return ReadName(_Reader, _Field, _Fallback);
    }
    std::string Describe() const;
    nlohmann::json Json(const Sprite& _Value) const { return _Value.name; }
    nlohmann::json Json(const std::string& _Value) const { return _Value; }
    std::optional<nlohmann::json> Outside() const {
        return m_MayBeNone ? nlohmann::json("NoSuchSprite") : nlohmann::json("");
    }

private:
    std::string ReadName(const AssetReader& _Reader, std::string_view _Field,
                         const std::string& _Fallback) const;
    bool m_MayBeNone = false;
};

// At least _MinCount sprites, every one of them drawn.
class SpriteListField final {
public:
    explicit SpriteListField(std::size_t _MinCount, std::string _Why)
        : m_MinCount(_MinCount), m_Why(std::move(_Why)) {}

    std::vector<Sprite> Read(const AssetReader& _Reader, std::string_view _Field,
                             const std::vector<Sprite>& _Fallback) const;
    std::string Describe() const;
    nlohmann::json Json(const std::vector<Sprite>& _Value) const;
    std::optional<nlohmann::json> Outside() const { return nlohmann::json::array(); }

private:
    std::size_t m_MinCount;
    std::string m_Why; // what the count is for: "from empty to full"
};

// A card's key: a card of assets/Cards. A key of no card would point whoever reads it at another
// card; a card left out for its own problem has been named already, and so has a folder without
// any card.
class CardKeyField final {
public:
    std::string Read(const AssetReader& _Reader, std::string_view _Field, const std::string& _Fallback) const;
    std::string Describe() const;
    nlohmann::json Json(const std::string& _Value) const { return _Value; }
    std::optional<nlohmann::json> Outside() const { return nlohmann::json(""); }
};

// A pseudonym pool's name: a file of assets/Pseudos (a pool left out for its own problems has
// been named already, so only a name with no file at all is named here).
class PoolField final {
public:
    std::string Read(const AssetReader& _Reader, std::string_view _Field, const std::string& _Fallback) const;
    std::string Describe() const;
    nlohmann::json Json(const std::string& _Value) const { return _Value; }
    std::optional<nlohmann::json> Outside() const { return nlohmann::json("NoSuchPool"); }
};

// A view's fades, the same in every settings file that tunes a view.
const AssetFields<ViewTuning>& ViewFields();
