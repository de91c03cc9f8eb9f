/*
 * Reads the designer fields that name a sprite, a card or a pseudonym pool, and checks that the
 * name leads to something. The Read methods share one path: note the reader's error count, read
 * the raw value, return the fallback if the count grew or the field is absent, and only then look
 * the name up through GameAssets. A fallback is returned as it is, without that lookup.
 */
#include "game/content/ContentFields.h"

#include "game/content/GameAssets.h"

std::string SpriteField::ReadName(const AssetReader& _Reader, std::string_view _Field,
                                  const std::string& _Fallback) const {
    // The reader may already hold errors from other fields, so only a change in the count tells
    // that this read failed.
    const std::size_t before = _Reader.Errors().size();
    std::string name = _Reader.String(_Field, _Fallback);
    if (_Reader.Errors().size() != before || !_Reader.Has(_Field)) return _Fallback;
    return GameAssets::CheckSprite(_Reader, _Field, name, !m_MayBeNone) ? name : _Fallback;
}

std::string SpriteField::Describe() const {
    return std::string("the name of a sprite of ") + GameAssets::c_SpritesFolder + "/ (without \".svg\")" +
           (m_MayBeNone ? ", or \"\" for none" : "");
}

std::vector<Sprite> SpriteListField::Read(const AssetReader& _Reader, std::string_view _Field,
                                          const std::vector<Sprite>& _Fallback) const {
    const std::size_t before = _Reader.Errors().size();
    const std::vector<std::string> names = _Reader.StringList(_Field);
    if (_Reader.Errors().size() != before || !_Reader.Has(_Field)) return _Fallback;
    // The count is checked before any name, so a list that is too short gives one problem and its
    // names are not looked up.
    if (names.size() < m_MinCount) {
        _Reader.Fail(_Field, "needs at least " +
                                 std::string(m_MinCount == 2 ? "two" : std::to_string(m_MinCount)) +
                                 " sprites, " + m_Why);
        return _Fallback;
    }
    std::vector<Sprite> sprites;
    bool ok = true;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // CheckSprite stands left of && so that it runs for every entry, even after a bad one.
        // Swapped, the loop would stop checking at the first failure. The index in the field name,
        // as in "[2]", tells which entry is wrong.
        ok = GameAssets::CheckSprite(_Reader, std::string(_Field) + "[" + std::to_string(i) + "]", names[i],
                                     true) &&
             ok;
        sprites.emplace_back(names[i]);
    }
    // One bad name discards the whole list; a shortened list could fall below the minimum count.
    return ok ? sprites : _Fallback;
}

std::string SpriteListField::Describe() const {
    return "a list of at least " + std::to_string(m_MinCount) + " sprite names, " + m_Why;
}

nlohmann::json SpriteListField::Json(const std::vector<Sprite>& _Value) const {
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    nlohmann::json names = nlohmann::json::array();
    for (const Sprite& sprite : _Value)
        names.push_back(sprite.name);
    return names;
}

std::string CardKeyField::Read(const AssetReader& _Reader, std::string_view _Field,
                               const std::string& _Fallback) const {
    const std::size_t before = _Reader.Errors().size();
    std::string key = TextField::NotEmpty().Read(_Reader, _Field, _Fallback);
    if (_Reader.Errors().size() != before || !_Reader.Has(_Field)) return _Fallback;
    // Only a key without a file, in a folder that does have card files, is refused. A returned key
    // is therefore no proof that FindCard finds its card.
    if (GameAssets::FindCard(key) || !GameAssets::HasCardFiles() || GameAssets::HasCardFile(key)) return key;
    _Reader.Fail(_Field, "no card has the key \"" + key + "\"");
    return _Fallback;
}

std::string CardKeyField::Describe() const {
    return std::string("the key of a card of ") + GameAssets::c_CardsFolder + "/";
}

std::string PoolField::Read(const AssetReader& _Reader, std::string_view _Field,
                            const std::string& _Fallback) const {
    const std::size_t before = _Reader.Errors().size();
    std::string pool = _Reader.String(_Field, _Fallback);
    if (_Reader.Errors().size() != before || !_Reader.Has(_Field)) return _Fallback;
    // Unlike a card key, a pool name gets no pass when the folder is empty: it needs a loaded pool
    // or a file.
    if (GameAssets::FindPseudoPool(pool) || GameAssets::HasPseudoPoolFile(pool)) return pool;
    _Reader.Fail(_Field, "no pool \"" + pool + "\" in " + GameAssets::c_PseudosFolder);
    return _Fallback;
}

std::string PoolField::Describe() const {
    return std::string("the name of a pseudonym pool of ") + GameAssets::c_PseudosFolder +
           "/ (without \".json\")";
}

const AssetFields<ViewTuning>& ViewFields() {
    // A fade is waited on in real time; a minute is far past any.
    constexpr float c_MaxFadeSeconds = 60.f;
    using T = ViewTuning;
    // Built on the first call and shared by all later ones. The quoted names are the keys looked
    // for in the file, so renaming one breaks existing settings files.
    static const AssetFields<T> s_Fields{
        Field("m_FadeInDuration", &T::m_FadeInDuration, NumberField::Positive(c_MaxFadeSeconds)),
        Field("m_FadeOutDuration", &T::m_FadeOutDuration, NumberField::Positive(c_MaxFadeSeconds)),
    };
    return s_Fields;
}
