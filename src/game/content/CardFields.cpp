/*
 * Describes the fields of card and league assets as tables that read a JSON file into its data
 * class, check the values and also serve to write and document them. CardFields holds what both
 * kinds of card share, and the grid object and spell tables take it in through Base and add their
 * own. Rules sit among the fields and check values that depend on one another. Three optional
 * turret fields make a grid object card describe its own turret; DescribesTurret decides this and
 * thereby changes how the entity template names are read. Problems gather in the AssetReader, and
 * a card or league is returned all the same, so callers look at the reader's errors. ReadCardAsset
 * picks the card's class from its type before it reads the fields.
 */
#include "game/content/CardFields.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/AssetReader.h"
#include "game/cards/TurretDesign.h"
#include "game/combat/GameSystem.h"
#include "game/content/ContentFields.h"
#include "game/content/GameAssets.h"
#include "game/core/Constants.h"
#include "game/core/GameFields.h"

// Each name comes from CardTypeName, so the text accepted in a file cannot drift from the enum's
// own names. A type left out of this list cannot be chosen in a card file.
std::vector<std::pair<std::string, CardType>> CardTypeNames() {
    std::vector<std::pair<std::string, CardType>> names;
    for (CardType type :
         {CardType::ATTACK, CardType::DEFENSE, CardType::UTIL, CardType::SPELL_ATTACK, CardType::SPELL})
        names.emplace_back(CardTypeName(type), type);
    return names;
}

namespace {
// Shared by TurretFields, which takes the names by index, and DescribesTurret, which looks for
// them in the file. The order must therefore match the members they are paired with below.
constexpr const char* c_TurretFields[]{"m_Footprint", "m_TurretBehaviour", "m_TurretArt"};

// The stem of a turret's art: "turret_cannon" for turret_cannon_player and turret_cannon_enemy.
class TurretArtField final {
public:
    std::string Read(const AssetReader& _Reader, std::string_view _Field,
                     const std::string& _Fallback) const {
        // The reader collects errors and carries on, so a grown count is how this method learns
        // that its own read failed. Errors from earlier fields are part of the starting count and
        // do not matter here.
        const std::size_t before = _Reader.Errors().size();
        std::string stem = _Reader.String(_Field, _Fallback);
        if (_Reader.Errors().size() != before || !_Reader.Has(_Field)) return _Fallback;
        if (stem.empty()) {
            _Reader.Fail(_Field, "empty sprite name");
            return _Fallback;
        }
        // The first missing side is enough to name a wrong art.
        const bool drawn = GameAssets::CheckSprite(_Reader, _Field, stem + "_player", true) &&
                           GameAssets::CheckSprite(_Reader, _Field, stem + "_enemy", true);
        return drawn ? stem : _Fallback;
    }
    std::string Describe() const {
        return std::string("the stem of two sprites of ") + GameAssets::c_SpritesFolder +
               "/: <stem>_player and <stem>_enemy";
    }
    nlohmann::json Json(const std::string& _Value) const { return _Value; }
    std::optional<nlohmann::json> Outside() const { return nlohmann::json(""); }
};

const AssetFields<TurretDesign>& TurretFields() {
    using T = TurretDesign;
    using F = T::Footprint;
    using B = T::Behaviour;
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const AssetFields<T> s_Fields{
        Field(c_TurretFields[0], &T::m_Footprint,
              ChoiceField<F>("footprint", {{"SINGLE", F::SINGLE}, {"WIDE", F::WIDE}, {"TALL", F::TALL}})),
        Field(c_TurretFields[1], &T::m_Behaviour,
              ChoiceField<B>("turret behaviour", {{"NONE", B::NONE},
                                                  {"BULLETS", B::BULLETS},
                                                  {"TRIPLE_SHOT", B::TRIPLE_SHOT},
                                                  {"UNITS", B::UNITS},
                                                  {"LASER", B::LASER},
                                                  {"ENERGY", B::ENERGY},
                                                  {"BOOST", B::BOOST},
                                                  {"HEAL", B::HEAL},
                                                  {"MIRROR", B::MIRROR}})),
        Field(c_TurretFields[2], &T::m_Art, TurretArtField()),
    };
    return s_Fields;
}

// The turret a card describes: its three fields together, or none of them for a card that names
// templates the game builds. The design is kept only when all three read well.
FieldEntry<CardData_GridObject> Turret() {
    using T = CardData_GridObject;
    // The entry is filled by hand because one entry stands for three fields of the file, which sit
    // beside the card's other fields and not in an object of their own.
    FieldEntry<T> e;
    e.read = [](const AssetReader& _R, T& _Card) {
        // With none of the three fields in the file, the card's m_Turret stays as it was.
        if (!DescribesTurret(_R)) return;
        const std::size_t before = _R.Errors().size();
        // Read into a separate design, so that a half-read one never reaches the card. If, say,
        // the art is wrong but the footprint is right, neither is taken over.
        TurretDesign design;
        TurretFields().Read(_R, design);
        if (_R.Errors().size() == before) _Card.m_Turret = std::move(design);
    };
    e.toJson = [](const T& _Card, nlohmann::json& _J) {
        // The three keys are merged into the card's own JSON object; a card without a design
        // writes none of them.
        if (_Card.m_Turret) _J.update(TurretFields().ToJson(*_Card.m_Turret));
    };
    e.describe = [](const T&, const std::string& _Prefix, FieldReference& _Out) {
        // Rows already in _Out belong to other fields. Only those from this index on are the
        // turret's and get the added text.
        const std::size_t first = _Out.rows.size();
        TurretFields().Describe(TurretDesign{}, _Prefix, _Out);
        for (std::size_t i = first; i < _Out.rows.size(); ++i) {
            _Out.rows[i].value += "; with the two other turret fields, or none of them";
            // The defaults shown would be those of a blank TurretDesign, while a card that leaves
            // the fields out has no design at all.
            _Out.rows[i].byDefault.clear();
        }
    };
    e.probes = [](const std::string& _Prefix, std::vector<FieldProbe>& _Out) {
        for (FieldProbe& probe : TurretFields().Probes(_Prefix))
            _Out.push_back(std::move(probe));
    };
    // Copies the absence of a design too: a source without a turret clears the target's.
    e.copy = [](const T& _From, T& _To) { _To.m_Turret = _From.m_Turret; };
    return e;
}

// A side's entity template: one the game builds, or for a card that describes its turret, a name
// of its own for the template the content makes from the design.
FieldEntry<CardData_GridObject> EntityTemplate(std::string _Name,
                                               Template<GridEntity> CardData_GridObject::*_Member) {
    using T = CardData_GridObject;
    const TemplateField built("GridEntity");
    // Starts as an ordinary template field. Only read and describe are replaced below; the entry's
    // other functions keep working on the same member.
    FieldEntry<T> e = Field(_Name, _Member, built);
    // Captures by value, because the entry is used long after this function's parameters are gone.
    e.read = [=](const AssetReader& _R, T& _Card) {
        // Without turret fields the name goes through the usual template field, with the member's
        // present value as its fallback.
        if (!DescribesTurret(_R)) {
            _Card.*_Member = built.Read(_R, _Name, _Card.*_Member);
            return;
        }
        // With turret fields the name is a new one, for a template still to be made from the
        // design, so it is not looked up among the built ones. It only has to be a text that is
        // not empty; otherwise the member keeps its value.
        const std::size_t before = _R.Errors().size();
        const std::string name = _R.String(_Name);
        if (_R.Errors().size() != before) return;
        if (name.empty())
            _R.Fail(_Name, "empty template name");
        else
            _Card.*_Member = Template<GridEntity>(name);
    };
    // The ordinary describe is kept aside before it is replaced: the new one calls it first, then
    // adds to the row it has just written, which is the last.
    const auto describe = e.describe;
    e.describe = [=](const T& _Card, const std::string& _Prefix, FieldReference& _Out) {
        describe(_Card, _Prefix, _Out);
        _Out.rows.back().value += "; for a card that describes its turret, a name of its own for it";
    };
    return e;
}

const AssetFields<CardStat>& StatFields() {
    using T = CardStat;
    static const AssetFields<T> s_Fields{
        Field("m_Key", &T::m_Key, TextField::Any()),
        Field("m_IsDisplayed", &T::m_IsDisplayed, BoolField()),
        Field("m_SendToUnit", &T::m_SendToUnit, BoolField()),
        Rule<T>("`m_Key` is not empty, and names a stat the unit takes when `m_SendToUnit` is true",
                [](const AssetReader& _R, T& _V, const T&) {
                    // Three cases: a key written as empty is refused, a key that is not sent to
                    // the unit may be any other text, and one that is sent must be a stat key. A
                    // feature's key gets its own message, since the name exists but is no stat. A
                    // key missing from the file is not named here.
                    if (_V.m_Key.empty() && _R.Has("m_Key"))
                        _R.Fail("m_Key", "empty stat key");
                    else if (_V.m_SendToUnit && !_V.m_Key.empty() && !GameSystem::IsStatKey(_V.m_Key))
                        // A key no component takes is dropped on the way to the unit without a word.
                        _R.Fail("m_Key", (GameSystem::IsFeatureKey(_V.m_Key)
                                              ? "\"" + _V.m_Key + "\" is a feature, not a stat"
                                              : "unknown stat \"" + _V.m_Key + "\"") +
                                             " (the unit takes " + GameSystem::StatKeyList() + ")");
                }),
        // The stat's name in the language tables ("stat.life"), which the asset check looks up.
        Field("m_NameKey", &T::m_NameKey, TextField::NotEmpty()),
        Optional("m_DisplaySuffix", &T::m_DisplaySuffix, TextField::Any()),
        Optional("m_Icon", &T::m_Icon, SpriteField::OrNone()),
        // Every stat is an amount of life, wear or damage: a negative one would turn a hit into a heal.
        Field("m_BaseValue", &T::m_BaseValue, NumberField::AtLeast(0.f)),
        // A stat may shrink with the levels (wear), never flip its sign or vanish.
        Field("m_LevelPercent", &T::m_LevelPercent, NumberField::Positive(CardStat::c_MaxLevelPercent)),
    };
    return s_Fields;
}

// A member of the card's shard rules, as a member of the card.
template <class M> M CardData::*Own(M ShardableData::*_Member) {
    // A pointer to a base class's member converts to one of the derived class, but template
    // deduction does not do it unasked: &CardData::m_Key has the type of a ShardableData member.
    // The return type makes the conversion, so that these fields fit in a table of CardData.
    return _Member;
}

const AssetFields<CardData>& CardFields() {
    using T = CardData;
    // A rule uses values the fields have put in the card, so it stands below the fields it depends
    // on. Keep that order when adding or moving entries.
    static const AssetFields<T> s_Fields{
        Field("m_Type", &T::m_Type, ChoiceField<CardType>("card type", CardTypeNames())),
        Field("m_Key", Own(&ShardableData::m_Key), TextField::NotEmpty()),
        Field("m_Icon", Own(&ShardableData::m_Icon), SpriteField()),
        // A goal of no shard hands out levels for nothing, and a negative one pays shards for a
        // level: every goal, written or computed, is at least one shard.
        Field("m_BaseShardGoal", Own(&ShardableData::m_BaseShardGoal), IntField::AtLeast(1)),
        Field("m_ShardGoalIncrement", Own(&ShardableData::m_ShardGoalIncrement), IntField::AtLeast(0)),
        Field("m_MaxShardGoal", Own(&ShardableData::m_MaxShardGoal), IntField::Any()),
        Rule<CardData>("`m_MaxShardGoal` is -1 (no cap) or at least `m_BaseShardGoal`",
                       [](const AssetReader& _R, CardData& _V, const CardData& _Before) {
                           // With a base goal of 10, a cap of -1 or 10 passes and a cap of 5 is
                           // refused.
                           if (_V.m_MaxShardGoal == -1 || _V.m_MaxShardGoal >= _V.m_BaseShardGoal) return;
                           _R.Fail("m_MaxShardGoal", "must be -1 (no cap) or at least m_BaseShardGoal (" +
                                                         std::to_string(_V.m_BaseShardGoal) + ")");
                           // Puts back the cap held before the read, so the refused one is not
                           // left in the card.
                           _V.m_MaxShardGoal = _Before.m_MaxShardGoal;
                       }),
        Optional("m_HasScriptedGoals", Own(&ShardableData::m_HasScriptedGoals), BoolField()),
        Optional("m_ScriptedGoals", Own(&ShardableData::m_ScriptedGoals), IntListField::AtLeast(1)),
        Rule<CardData>("`m_ScriptedGoals` holds at least one goal when `m_HasScriptedGoals` is true",
                       [](const AssetReader& _R, CardData& _V, const CardData&) {
                           // A list with entries that were refused has been named already.
                           const auto written = _R.Json().find("m_ScriptedGoals");
                           // Looks at the file's JSON and not at the list that was read, which may
                           // be empty only because its entries were refused. True when the field
                           // is absent or is an empty array; a value that is no array leaves it
                           // false and is not reported by this rule.
                           const bool none =
                               written == _R.Json().end() || (written->is_array() && written->empty());
                           if (_V.m_HasScriptedGoals && none)
                               _R.Fail("m_ScriptedGoals",
                                       "needs at least one goal when m_HasScriptedGoals is true");
                       }),
        Field("m_UnlockAtStart", &T::m_UnlockAtStart, BoolField()),
        Field("m_Order", &T::m_Order, IntField::Any()),
        Field("m_UnlockLevel", &T::m_UnlockLevel, IntField::AtLeast(0)),
        Optional("m_GreyIcon", &T::m_GreyIcon, SpriteField()),
        Rule<T>("`m_GreyIcon` left out: `m_Icon` drawn in greys",
                [](const AssetReader& _R, T& _V, const T&) {
                    // Needs m_Icon to be read already. A grey icon that is written but refused is
                    // not replaced by m_Icon, because the field is present.
                    if (!_R.Has("m_GreyIcon")) _V.m_GreyIcon = _V.m_Icon;
                }),
        // The shard capacity walks every level still to go.
        Field("m_MaxLevel", &T::m_MaxLevel,
              IntField::Within(1, CardData::c_MaxLevelCount).Or(-1, "for no maximum")),
        // A card dearer than a full gauge could never be played.
        Field("m_Cost", &T::m_Cost, IntField::Within(0, Constants::c_EnergyMaxAmount)),
        List("m_Stats", &T::m_Stats, StatFields()),
        Rule<T>(
            "every stat grown by its `m_LevelPercent` to the card's last level stays within the float range",
            [](const AssetReader& _R, T& _V, const T&) {
                // A card with no maximum (-1) has no last level to check. Levels count from 0 in
                // GetValue, so a card with 5 levels is checked at 4, and one with a single level
                // at 0.
                if (_V.m_MaxLevel < 1) return;
                // The message carries the stat's index, counted from 0: for the third stat it
                // names m_Stats[2].m_BaseValue.
                for (std::size_t i = 0; i < _V.m_Stats.size(); ++i)
                    if (!std::isfinite(_V.m_Stats[i].GetValue(_V.m_MaxLevel - 1)))
                        _R.Fail("m_Stats[" + std::to_string(i) + "].m_BaseValue",
                                "grown by m_LevelPercent to the last level, passes the float range");
            }),
    };
    return s_Fields;
}
} // namespace

// One of the three fields is enough, so a card with only some of them is treated as describing a
// turret and goes through TurretFields. In the loop Has stands before the || on purpose: the other
// way round, the first field found would stop the later ones from being asked for.
bool DescribesTurret(const AssetReader& _Reader) {
    bool described = false;
    // Each asked, so that none of them is reported unknown.
    for (const char* field : c_TurretFields)
        described = _Reader.Has(field) || described;
    return described;
}

const AssetFields<CardData_GridObject>& GridObjectCardFields() {
    using T = CardData_GridObject;
    // The turret entry, the two template entries and the rule each ask DescribesTurret about the
    // same file, so they agree on which kind of card it is.
    static const AssetFields<T> s_Fields{
        Base<T>(CardFields()),
        Optional("m_HasAroundZone", &T::m_HasAroundZone, BoolField()),
        Turret(),
        EntityTemplate("m_PlayerEntityTemplate", &T::m_PlayerEntityTemplate),
        EntityTemplate("m_EnemyEntityTemplate", &T::m_EnemyEntityTemplate),
        Rule<T>("a card that describes its turret names a template of its own for each side",
                [](const AssetReader& _R, T& _V, const T&) {
                    // The IsSet test keeps two unset templates, whose names would also be equal,
                    // from being reported as a shared one.
                    if (DescribesTurret(_R) && _V.m_PlayerEntityTemplate.IsSet() &&
                        _V.m_PlayerEntityTemplate.GetName() == _V.m_EnemyEntityTemplate.GetName())
                        _R.Fail("m_EnemyEntityTemplate",
                                "names the player's template too: each side's turret is its own");
                }),
        Field("m_PreviewTemplate", &T::m_PreviewTemplate, TemplateField("GridObjectPreview")),
    };
    return s_Fields;
}

const AssetFields<CardData_Spell>& SpellCardFields() {
    using T = CardData_Spell;
    static const AssetFields<T> s_Fields{
        Base<T>(CardFields()),
        Field("m_PlayerSpell", &T::m_PlayerSpell, TemplateField("Spell")),
        Field("m_EnemySpell", &T::m_EnemySpell, TemplateField("Spell")),
        Field("m_PreviewTemplate", &T::m_PreviewTemplate, TemplateField("GridObjectPreview")),
    };
    return s_Fields;
}

const AssetFields<LeagueData>& LeagueFields() {
    using T = LeagueData;
    static const AssetFields<T> s_Fields{
        Field("m_LeagueKey", &T::m_LeagueKey, TextField::Any()),
        Field("m_Order", &T::m_Order, IntField::Any()),
        Field("m_LeagueIcon", &T::m_LeagueIcon, SpriteField()),
        Field("m_LeagueColor", &T::m_LeagueColor, ColourField()),
        Field("m_LeagueRankingColor", &T::m_LeagueRankingColor, ColourField()),
        // The leaderboard divides by the score and counts ranks from 1.
        Field("m_PlayerCount", &T::m_PlayerCount, IntField::AtLeast(1)),
        Field("m_MaxScore", &T::m_MaxScore, IntField::AtLeast(1)),
        Field("m_WinXPPointAmount", &T::m_WinXPPointAmount, IntField::AtLeast(0)),
        Field("m_WinLeaguePoint", &T::m_WinLeaguePoint, IntField::AtLeast(0)),
        Field("m_FailLeaguePoint", &T::m_FailLeaguePoint, IntField::AtLeast(0)),
        Field("m_ShardCount", &T::m_ShardCount, IntField::AtLeast(0)),
        Field("m_MinShardCountByCard", &T::m_MinShardCountByCard, IntField::AtLeast(0)),
        Field("m_CardCount", &T::m_CardCount, IntField::AtLeast(0)),
    };
    return s_Fields;
}

// Returns null only when the file is not an object. Otherwise there is a card even if fields were
// refused, so a result that is not null does not mean a file without errors.
std::unique_ptr<CardData> ReadCardAsset(const AssetReader& _Reader) {
    if (!_Reader.Json().is_object()) return nullptr;
    // The type, read (and named when wrong) with the card's other fields, chooses its class.
    const auto type = _Reader.Json().find("m_Type");
    // Looks at the raw JSON without reporting anything, so a wrong type is named once, by the
    // m_Type field. The is_string test comes first because get<std::string> throws on any other
    // kind of value.
    const std::optional<CardType> known = type != _Reader.Json().end() && type->is_string()
                                              ? CardTypeFromName(type->get<std::string>())
                                              : std::nullopt;
    if (known && IsSpellType(*known)) {
        auto spell = std::make_unique<CardData_Spell>();
        SpellCardFields().Read(_Reader, *spell);
        return spell;
    }
    // Also taken for a type that is missing, misspelt or not a text: the rest of the file is then
    // still read and checked as a grid object's, along with the error about the type.
    auto gridObject = std::make_unique<CardData_GridObject>();
    GridObjectCardFields().Read(_Reader, *gridObject);
    return gridObject;
}

// Starts from LeagueData's own defaults and returns the league whether or not fields were refused;
// the reader's errors tell.
LeagueData ReadLeagueAsset(const AssetReader& _Reader) {
    LeagueData league;
    LeagueFields().Read(_Reader, league);
    return league;
}
