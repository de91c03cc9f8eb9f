#include "game/content/AITemplates.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/platform/AssetReader.h"
#include "game/ai/AIBehaviour_PlaySpecificCard.h"
#include "game/ai/AIBehaviour_Wait.h"
#include "game/ai/AIProfileData.h"
#include "game/cards/CardData.h"
#include "game/content/CardFields.h"
#include "game/content/ContentFields.h"
#include "game/content/GameAssets.h"
#include "game/core/Constants.h"

namespace {

std::string CardTypeList() {
    std::string names;
    const auto all = CardTypeNames();
    for (std::size_t i = 0; i < all.size(); ++i)
        names += (i == 0 ? "" : i + 1 == all.size() ? " or " : ", ") + all[i].first;
    return names;
}

// A list of card types by name, from _Min to _Max of them; _Why says what the maximum is for.
class CardTypeListField final {
public:
    static CardTypeListField AtLeast(std::size_t _Min) { return {_Min, std::nullopt, ""}; }
    static CardTypeListField AtMost(std::size_t _Max, std::string _Why) { return {0, _Max, std::move(_Why)}; }

    std::vector<CardType> Read(const AssetReader& _Reader, std::string_view _Field,
                               const std::vector<CardType>& _Fallback) const {
        const std::size_t before = _Reader.Errors().size();
        const std::vector<std::string> names = _Reader.StringList(_Field);
        if (_Reader.Errors().size() != before) return _Fallback;
        std::vector<CardType> types;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (std::optional<CardType> type = CardTypeFromName(names[i]))
                types.push_back(*type);
            else
                _Reader.Fail(std::string(_Field) + "[" + std::to_string(i) + "]",
                             "\"" + names[i] + "\" is no card type (" + CardTypeList() + ")");
        }
        if (types.size() < m_Min)
            _Reader.Fail(_Field, "must list at least " + Count(m_Min));
        else if (m_Max && types.size() > *m_Max)
            _Reader.Fail(_Field, "lists " + Count(types.size()) + ", more than " + std::to_string(*m_Max) +
                                     ": " + m_Why);
        return _Reader.Errors().size() == before ? types : _Fallback;
    }
    std::string Describe() const {
        std::string text = "a list of card types (" + CardTypeList() + ")";
        if (m_Min > 0) text += ", at least " + std::to_string(m_Min);
        if (m_Max) text += ", at most " + std::to_string(*m_Max) + " (" + m_Why + ")";
        return text;
    }
    nlohmann::json Json(const std::vector<CardType>& _Value) const {
        nlohmann::json list = nlohmann::json::array();
        for (CardType type : _Value)
            list.push_back(CardTypeName(type));
        return list;
    }
    std::optional<nlohmann::json> Outside() const {
        if (m_Max)
            return nlohmann::json(std::vector<std::string>(*m_Max + 1, CardTypeName(CardType::ATTACK)));
        if (m_Min > 0) return nlohmann::json::array();
        return std::nullopt;
    }

private:
    CardTypeListField(std::size_t _Min, std::optional<std::size_t> _Max, std::string _Why)
        : m_Min(_Min), m_Max(_Max), m_Why(std::move(_Why)) {}
    static std::string Count(std::size_t _Count) {
        return std::to_string(_Count) + (_Count == 1 ? " card type" : " card types");
    }
    std::size_t m_Min;
    std::optional<std::size_t> m_Max;
    std::string m_Why;
};

// The name of one of the profile's behaviours (whether it names one is a rule of the profile).
class BehaviourNameField final {
public:
    std::string Read(const AssetReader& _Reader, std::string_view _Field,
                     const std::string& _Fallback) const {
        return TextField::NotEmpty().Read(_Reader, _Field, _Fallback);
    }
    std::string Describe() const { return "the name of a behaviour of `m_Behaviours`"; }
    nlohmann::json Json(const std::string& _Value) const { return _Value; }
    std::optional<nlohmann::json> Outside() const { return nlohmann::json(""); }
};

// Names of the profile's behaviours, at least _Min of them; _Why says what fewer would do.
class BehaviourListField final {
public:
    static BehaviourListField Any() { return BehaviourListField(0, ""); }
    static BehaviourListField AtLeastOne(std::string _Why) { return BehaviourListField(1, std::move(_Why)); }

    std::vector<std::string> Read(const AssetReader& _Reader, std::string_view _Field,
                                  const std::vector<std::string>& _Fallback) const {
        const std::size_t before = _Reader.Errors().size();
        std::vector<std::string> names = _Reader.StringList(_Field);
        if (_Reader.Errors().size() != before) return _Fallback;
        if (names.size() < m_Min) {
            _Reader.Fail(_Field, "must name at least one behaviour (" + m_Why + ")");
            return _Fallback;
        }
        return names;
    }
    std::string Describe() const {
        return std::string("a list of names of behaviours of `m_Behaviours`") +
               (m_Min > 0 ? ", at least one (" + m_Why + ")" : "");
    }
    nlohmann::json Json(const std::vector<std::string>& _Value) const { return _Value; }
    std::optional<nlohmann::json> Outside() const {
        return m_Min > 0 ? std::optional<nlohmann::json>(nlohmann::json::array()) : std::nullopt;
    }

private:
    BehaviourListField(std::size_t _Min, std::string _Why) : m_Min(_Min), m_Why(std::move(_Why)) {}
    std::size_t m_Min;
    std::string m_Why;
};

// A card of assets/Cards, by its key. A card left out for a problem of its own has been named
// already (and reads as none), and so has a folder without any card.
class CardField final {
public:
    CardData* Read(const AssetReader& _Reader, std::string_view _Field, CardData* _Fallback) const {
        const std::size_t before = _Reader.Errors().size();
        const std::string key = CardKeyField().Read(_Reader, _Field, "");
        if (_Reader.Errors().size() != before || key.empty()) return _Fallback;
        return GameAssets::FindCard(key);
    }
    std::string Describe() const { return CardKeyField().Describe(); }
    nlohmann::json Json(const CardData* _Value) const { return _Value ? _Value->m_Key : std::string(); }
    std::optional<nlohmann::json> Outside() const { return CardKeyField().Outside(); }
};

// ---- entries ----

// The fields one value of a kind field brings; none for a kind without fields of its own.
template <class T, class K> struct KindFields {
    std::string name;
    K value;
    const AssetFields<T>* fields = nullptr;
};

// A kind field: its value chooses which further fields the object has. The fields of another
// kind are unknown in it; an object of no known kind has only that slip named.
template <class T, class K>
FieldEntry<T> OneOf(std::string _Name, K T::*_Member, std::string _What,
                    std::vector<KindFields<T, K>> _Kinds) {
    std::vector<std::pair<std::string, K>> names;
    for (const KindFields<T, K>& kind : _Kinds)
        names.emplace_back(kind.name, kind.value);
    const ChoiceField<K> choice(std::move(_What), std::move(names));
    FieldEntry<T> e;
    e.read = [=](const AssetReader& _R, T& _V) {
        const std::size_t before = _R.Errors().size();
        const K kind = choice.Read(_R, _Name, _V.*_Member);
        if (_R.Errors().size() != before) {
            if (_R.Json().is_object())
                for (const auto& [field, value] : _R.Json().items())
                    _R.Has(field);
            return;
        }
        _V.*_Member = kind;
        for (const KindFields<T, K>& k : _Kinds)
            if (k.value == kind && k.fields) k.fields->Read(_R, _V);
    };
    e.toJson = [=](const T& _V, nlohmann::json& _J) {
        _J[_Name] = choice.Json(_V.*_Member);
        for (const KindFields<T, K>& k : _Kinds)
            if (k.value == _V.*_Member && k.fields) _J.update(k.fields->ToJson(_V));
    };
    e.describe = [=](const T& _V, const std::string& _Prefix, FieldReference& _Out) {
        _Out.rows.push_back({_Prefix + _Name, choice.Describe() + "; chooses the fields that follow",
                             FieldText(choice.Json(_V.*_Member))});
        for (const KindFields<T, K>& k : _Kinds) {
            if (!k.fields) continue;
            const std::size_t first = _Out.rows.size();
            k.fields->Describe(_V, _Prefix, _Out);
            for (std::size_t i = first; i < _Out.rows.size(); ++i)
                _Out.rows[i].value += "; with `" + _Name + "` " + k.name;
        }
    };
    e.probes = [=](const std::string& _Prefix, std::vector<FieldProbe>& _Out) {
        _Out.push_back({_Prefix + _Name, *choice.Outside()});
        for (const KindFields<T, K>& k : _Kinds)
            if (k.fields)
                for (FieldProbe& probe : k.fields->Probes(_Prefix))
                    _Out.push_back(std::move(probe));
    };
    e.copy = [=](const T& _From, T& _To) {
        _To.*_Member = _From.*_Member;
        for (const KindFields<T, K>& k : _Kinds)
            if (k.fields) k.fields->Copy(_From, _To);
    };
    return e;
}

// An object of named objects, each described by _Fields. The probes name the element "*".
template <class T, class U>
FieldEntry<T> Named(std::string _Name, std::map<std::string, U> T::*_Member, std::string _What,
                    const AssetFields<U>& _Fields) {
    const AssetFields<U>* fields = &_Fields;
    FieldEntry<T> e;
    e.read = [=](const AssetReader& _R, T& _V) {
        std::map<std::string, U> named;
        const AssetReader object = _R.Object(_Name);
        if (object.Json().is_object())
            for (const auto& [name, value] : object.Json().items())
                fields->Read(object.Object(name), named[name]);
        _V.*_Member = std::move(named);
    };
    e.toJson = [=](const T& _V, nlohmann::json& _J) {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [name, value] : _V.*_Member)
            object[name] = fields->ToJson(value);
        _J[_Name] = std::move(object);
    };
    e.describe = [=](const T&, const std::string& _Prefix, FieldReference& _Out) {
        _Out.rows.push_back(
            {_Prefix + _Name,
             "an object of " + _What + ", each under a name of its own, with the fields below", "{}"});
        fields->Describe(U{}, _Prefix + _Name + ".<name>.", _Out);
    };
    e.probes = [=](const std::string& _Prefix, std::vector<FieldProbe>& _Out) {
        for (FieldProbe& probe : fields->Probes(_Prefix + _Name + ".*."))
            _Out.push_back(std::move(probe));
    };
    e.copy = [=](const T& _From, T& _To) { _To.*_Member = _From.*_Member; };
    return e;
}

// A list of objects that must hold at least one, named when it is written empty (a missing or
// mistyped list has been named by its read).
template <class T, class U>
FieldEntry<T> NotEmpty(const char* _Name, std::vector<U> T::*_Member, std::string _Why) {
    return Rule<T>("`" + std::string(_Name) + "` holds at least one entry (" + _Why + ")",
                   [=](const AssetReader& _R, T& _V, const T&) {
                       const auto written = _R.Json().find(_Name);
                       if ((_V.*_Member).empty() && written != _R.Json().end() && written->is_array() &&
                           written->empty())
                           _R.Fail(_Name, "must hold at least one entry (" + _Why + ")");
                   });
}

// ---- the profile's pieces ----

const AssetFields<AIBehaviourDesign>& EcoFields() {
    using T = AIBehaviourDesign;
    // A target past a full gauge is never reached: the opponent would save for ever.
    static const AssetFields<T> s_Fields{
        Field("m_EnergyTarget", &T::m_EnergyTarget, IntField::Within(1, Constants::c_EnergyMaxAmount)),
    };
    return s_Fields;
}

const AssetFields<AIBehaviourDesign>& PlayOneCardFields() {
    using T = AIBehaviourDesign;
    using F = AIBehaviour_PlayOneCard::CostFilter;
    static const AssetFields<T> s_Fields{
        Field("m_CostFilter", &T::m_CostFilter,
              ChoiceField<F>("cost filter", {{"ANY_COST", F::ANY_COST},
                                             {"LOWEST_COST", F::LOWEST_COST},
                                             {"HIGHEST_COST", F::HIGHEST_COST}})),
        Field("m_AllowedTypes", &T::m_AllowedTypes, CardTypeListField::AtLeast(1)),
    };
    return s_Fields;
}

const AssetFields<AIBehaviourDesign>& PlaySpecificCardFields() {
    using T = AIBehaviourDesign;
    static const AssetFields<T> s_Fields{
        Field("m_CardData", &T::m_CardData, CardField()),
    };
    return s_Fields;
}

const AssetFields<AIBehaviourDesign>& BehaviourFields() {
    using T = AIBehaviourDesign;
    using K = T::Kind;
    static const AssetFields<T> s_Fields{
        OneOf<T, K>("m_Kind", &T::m_Kind, "kind of behaviour",
                    {{"Eco", K::ECO, &EcoFields()},
                     {"PlayOneCard", K::PLAY_ONE_CARD, &PlayOneCardFields()},
                     {"PlaySpecificCard", K::PLAY_SPECIFIC_CARD, &PlaySpecificCardFields()},
                     {"Wait", K::WAIT, nullptr}}),
    };
    return s_Fields;
}

const AssetFields<AIOpenerDesign>& EcoAndSpendFields() {
    using T = AIOpenerDesign;
    using C = AIOpener_EcoAndSpend_Column::ColumnType;
    static const AssetFields<T> s_Fields{
        Field("m_EcoBehaviour", &T::m_EcoBehaviour, BehaviourNameField()),
        Field("m_ColumnType", &T::m_ColumnType,
              ChoiceField<C>("column type", {{"SAME", C::SAME}, {"DIFFERENT", C::DIFFERENT}})),
        Field("m_SpendBehaviours", &T::m_SpendBehaviours,
              BehaviourListField::AtLeastOne("the opener would only save")),
    };
    return s_Fields;
}

const AssetFields<AIOpenerDesign>& PlayBehavioursFields() {
    using T = AIOpenerDesign;
    static const AssetFields<T> s_Fields{
        Field("m_Behaviours", &T::m_Behaviours,
              BehaviourListField::AtLeastOne("the opener would do nothing")),
    };
    return s_Fields;
}

const AssetFields<AIOpenerDesign>& OpenerFields() {
    using T = AIOpenerDesign;
    using K = T::Kind;
    static const AssetFields<T> s_Fields{
        OneOf<T, K>("m_Kind", &T::m_Kind, "kind of opener",
                    {{"EcoAndSpend_Column", K::ECO_AND_SPEND_COLUMN, &EcoAndSpendFields()},
                     {"PlayBehaviours", K::PLAY_BEHAVIOURS, &PlayBehavioursFields()}}),
    };
    return s_Fields;
}

const AssetFields<AIReactionFilter>& FilterFields() {
    using T = AIReactionFilter;
    static const AssetFields<T> s_Fields{
        Optional("m_HasCardType", &T::m_HasCardType, BoolField()),
        Optional("m_CardType", &T::m_CardType, ChoiceField<CardType>("card type", CardTypeNames())),
        Optional("m_HasSpecificCard", &T::m_HasSpecificCard, BoolField()),
        Optional("m_CardData", &T::m_CardData, CardField()),
        Optional("m_IsLifeThreshold", &T::m_IsLifeThreshold, BoolField()),
        // A type or a card the filter does not look at would be taken for one it matches.
        Rule<T>("`m_CardType` is written exactly when `m_HasCardType` is true, and `m_CardData` exactly "
                "when `m_HasSpecificCard` is true; a filter matches on at least one of the three",
                [](const AssetReader& _R, T& _V, const T&) {
                    const auto pair = [&_R](bool _Has, const char* _Flag, const char* _Field) {
                        if (_Has && !_R.Has(_Field))
                            _R.Fail(_Field, std::string("missing: ") + _Flag + " is true");
                        else if (!_Has && _R.Has(_Field))
                            _R.Fail(_Field, std::string("is read only when ") + _Flag + " is true");
                    };
                    pair(_V.m_HasCardType, "m_HasCardType", "m_CardType");
                    pair(_V.m_HasSpecificCard, "m_HasSpecificCard", "m_CardData");
                    if (!_V.m_HasCardType && !_V.m_HasSpecificCard && !_V.m_IsLifeThreshold && _R.Ok())
                        _R.Fail("m_IsLifeThreshold",
                                "the filter matches nothing: set m_HasCardType, m_HasSpecificCard or this");
                }),
    };
    return s_Fields;
}

const AssetFields<AIIntentionDesign>& IntentionFields() {
    using T = AIIntentionDesign;
    using I = AIReaction_OnColumn::IntentionType;
    static const AssetFields<T> s_Fields{
        Field("m_IntentionType", &T::m_IntentionType,
              ChoiceField<I>("column intention",
                             {{"SAME", I::SAME}, {"OTHER", I::OTHER}, {"EMPTY", I::EMPTY}})),
        Field("m_Behaviour", &T::m_Behaviour, BehaviourNameField()),
    };
    return s_Fields;
}

const AssetFields<AIReactionDesign>& OnColumnFields() {
    using T = AIReactionDesign;
    static const AssetFields<T> s_Fields{
        List("m_Intentions", &T::m_Intentions, IntentionFields()),
        NotEmpty("m_Intentions", &T::m_Intentions, "the reaction would hand over nothing"),
    };
    return s_Fields;
}

const AssetFields<AIReactionDesign>& SpellAttackFields() {
    using T = AIReactionDesign;
    static const AssetFields<T> s_Fields{
        Field("m_Behaviour", &T::m_Behaviour, BehaviourNameField()),
    };
    return s_Fields;
}

const AssetFields<AIReactionDesign>& ReactionFields() {
    using T = AIReactionDesign;
    using K = T::Kind;
    static const AssetFields<T> s_Fields{
        OneOf<T, K>("m_Kind", &T::m_Kind, "kind of reaction",
                    {{"OnColumn", K::ON_COLUMN, &OnColumnFields()},
                     {"SpellAttackOnTarget", K::SPELL_ATTACK_ON_TARGET, &SpellAttackFields()}}),
        List("m_Filters", &T::m_Filters, FilterFields()),
        NotEmpty("m_Filters", &T::m_Filters, "a reaction without a filter never answers"),
    };
    return s_Fields;
}

// Every name a profile's pieces give a behaviour, with the field that gives it.
void ForEachBehaviourName(
    const AIProfileDesign& _P,
    const std::function<void(const std::string& _Field, const std::string& _Name)>& _Do) {
    for (const auto& [field, names] : {std::pair{"m_BaseBehaviours", &_P.m_BaseBehaviours},
                                       std::pair{"m_FallbackBehaviours", &_P.m_FallbackBehaviours}})
        for (const std::string& name : *names)
            _Do(field, name);
    for (std::size_t i = 0; i < _P.m_Openers.size(); ++i) {
        const AIOpenerDesign& o = _P.m_Openers[i];
        const std::string at = "m_Openers[" + std::to_string(i) + "].";
        if (o.m_Kind == AIOpenerDesign::Kind::ECO_AND_SPEND_COLUMN) {
            _Do(at + "m_EcoBehaviour", o.m_EcoBehaviour);
            for (const std::string& name : o.m_SpendBehaviours)
                _Do(at + "m_SpendBehaviours", name);
        } else {
            for (const std::string& name : o.m_Behaviours)
                _Do(at + "m_Behaviours", name);
        }
    }
    for (std::size_t i = 0; i < _P.m_Reactions.size(); ++i) {
        const AIReactionDesign& r = _P.m_Reactions[i];
        const std::string at = "m_Reactions[" + std::to_string(i) + "].";
        if (r.m_Kind == AIReactionDesign::Kind::ON_COLUMN) {
            for (std::size_t j = 0; j < r.m_Intentions.size(); ++j)
                _Do(at + "m_Intentions[" + std::to_string(j) + "].m_Behaviour",
                    r.m_Intentions[j].m_Behaviour);
        } else {
            _Do(at + "m_Behaviour", r.m_Behaviour);
        }
    }
}

// Whether the behaviour _Name has the kind its file gives it (a kind the reader refused has been
// named, and what stands in for it says nothing of the behaviour).
bool KindAsWritten(const AssetReader& _Profile, const std::string& _Name, const AIBehaviourDesign& _Read) {
    const nlohmann::json& behaviours = _Profile.Json().value("m_Behaviours", nlohmann::json::object());
    const nlohmann::json& behaviour =
        behaviours.is_object() ? behaviours.value(_Name, nlohmann::json()) : nullptr;
    return behaviour.is_object() &&
           behaviour.value("m_Kind", nlohmann::json()) == BehaviourFields().ToJson(_Read)["m_Kind"];
}

// Makes templates of a profile's design: its behaviours first (the other pieces name them).
class ProfileBuilder {
public:
    explicit ProfileBuilder(AIProfileData& _Profile) : m_Profile(_Profile) {}

    void Build(const AIProfileDesign& _Design) {
        m_Profile.m_BannedOnGracePeriod = _Design.m_BannedOnGracePeriod;
        m_Profile.m_Deck = _Design.m_Deck;
        for (const auto& [name, behaviour] : _Design.m_Behaviours)
            DefineBehaviour(name, behaviour);
        m_Profile.m_BaseBehaviours = Behaviours(_Design.m_BaseBehaviours);
        m_Profile.m_FallbackBehaviours = Behaviours(_Design.m_FallbackBehaviours);
        for (std::size_t i = 0; i < _Design.m_Openers.size(); ++i)
            DefineOpener("Opener" + std::to_string(i), _Design.m_Openers[i]);
        for (std::size_t i = 0; i < _Design.m_Reactions.size(); ++i)
            DefineReaction("Reaction" + std::to_string(i), _Design.m_Reactions[i]);
    }

private:
    std::string TemplateName(const std::string& _Name) const {
        return "AI_" + m_Profile.m_Name + "_" + _Name;
    }
    Template<AIBehaviour> Behaviour(const std::string& _Name) const {
        return Template<AIBehaviour>(TemplateName(_Name));
    }
    std::vector<Template<AIBehaviour>> Behaviours(const std::vector<std::string>& _Names) const {
        std::vector<Template<AIBehaviour>> list;
        for (const std::string& name : _Names)
            list.push_back(Behaviour(name));
        return list;
    }

    template <class T> void Define(const std::string& _Name, std::function<void(T&)> _Setup) {
        const std::string name = TemplateName(_Name);
        m_Profile.m_TemplateBuilders.emplace_back(name, [name, _Setup]() -> Component* {
            T* component = GameObject::Create(name)->AddComponent<T>();
            _Setup(*component);
            return component;
        });
    }

    void DefineBehaviour(const std::string& _Name, const AIBehaviourDesign& _B) {
        switch (_B.m_Kind) {
        case AIBehaviourDesign::Kind::ECO:
            Define<AIBehaviour_Eco>(
                _Name, [target = _B.m_EnergyTarget](AIBehaviour_Eco& _C) { _C.m_EnergyTarget = target; });
            break;
        case AIBehaviourDesign::Kind::PLAY_ONE_CARD:
            Define<AIBehaviour_PlayOneCard>(
                _Name, [filter = _B.m_CostFilter, types = _B.m_AllowedTypes](AIBehaviour_PlayOneCard& _C) {
                    _C.m_CostFilter = filter;
                    _C.m_AllowedTypes = types;
                });
            break;
        case AIBehaviourDesign::Kind::PLAY_SPECIFIC_CARD:
            Define<AIBehaviour_PlaySpecificCard>(
                _Name, [card = _B.m_CardData](AIBehaviour_PlaySpecificCard& _C) { _C.m_CardData = card; });
            break;
        case AIBehaviourDesign::Kind::WAIT:
            Define<AIBehaviour_Wait>(_Name, [](AIBehaviour_Wait&) {});
            break;
        }
    }

    void DefineOpener(const std::string& _Name, const AIOpenerDesign& _O) {
        if (_O.m_Kind == AIOpenerDesign::Kind::ECO_AND_SPEND_COLUMN) {
            Define<AIOpener_EcoAndSpend_Column>(
                _Name, [eco = Behaviour(_O.m_EcoBehaviour), column = _O.m_ColumnType,
                        spend = Behaviours(_O.m_SpendBehaviours)](AIOpener_EcoAndSpend_Column& _C) {
                    _C.m_EcoBehaviour = eco;
                    _C.m_ColumnType = column;
                    _C.m_SpendBehaviours = spend;
                });
        } else {
            Define<AIOpener_PlayBehaviours>(
                _Name, [behaviours = Behaviours(_O.m_Behaviours)](AIOpener_PlayBehaviours& _C) {
                    _C.m_Behaviours = behaviours;
                });
        }
        m_Profile.m_Openers.emplace_back(TemplateName(_Name));
    }

    void DefineReaction(const std::string& _Name, const AIReactionDesign& _R) {
        if (_R.m_Kind == AIReactionDesign::Kind::ON_COLUMN) {
            std::vector<AIReaction_OnColumn::Intention> intentions;
            for (const AIIntentionDesign& i : _R.m_Intentions)
                intentions.push_back({i.m_IntentionType, Behaviour(i.m_Behaviour)});
            Define<AIReaction_OnColumn>(_Name, [filters = _R.m_Filters, intentions](AIReaction_OnColumn& _C) {
                _C.m_Filters = filters;
                _C.m_Intentions = intentions;
            });
        } else {
            Define<AIReaction_SpellAttackOnTarget>(
                _Name, [filters = _R.m_Filters,
                        behaviour = Behaviour(_R.m_Behaviour)](AIReaction_SpellAttackOnTarget& _C) {
                    _C.m_Filters = filters;
                    _C.m_Behaviour = behaviour;
                });
        }
        m_Profile.m_Reactions.emplace_back(TemplateName(_Name));
    }

    AIProfileData& m_Profile;
};
} // namespace

const AssetFields<AIProfileDesign>& AIProfileFields() {
    using T = AIProfileDesign;
    static const AssetFields<T> s_Fields{
        Field("m_BannedOnGracePeriod", &T::m_BannedOnGracePeriod, BoolField()),
        Field("m_Deck", &T::m_Deck,
              CardTypeListField::AtMost(static_cast<std::size_t>(Constants::c_DeckCardCount),
                                        "a deck holds " + std::to_string(Constants::c_DeckCardCount) +
                                            " cards")),
        Named("m_Behaviours", &T::m_Behaviours, "behaviours", BehaviourFields()),
        Field("m_BaseBehaviours", &T::m_BaseBehaviours, BehaviourListField::Any()),
        Field("m_FallbackBehaviours", &T::m_FallbackBehaviours,
              BehaviourListField::AtLeastOne("the opponent would only wait")),
        List("m_Openers", &T::m_Openers, OpenerFields()),
        List("m_Reactions", &T::m_Reactions, ReactionFields()),
        Rule<T>("every behaviour name is one of `m_Behaviours`, and an opener's `m_EcoBehaviour` is an Eco "
                "behaviour",
                [](const AssetReader& _R, T& _V, const T&) {
                    ForEachBehaviourName(_V, [&](const std::string& _Field, const std::string& _Name) {
                        // An empty name has been named by its read.
                        if (_Name.empty()) return;
                        const auto it = _V.m_Behaviours.find(_Name);
                        if (it == _V.m_Behaviours.end())
                            _R.Fail(_Field, "\"" + _Name + "\" is no behaviour of m_Behaviours");
                        else if (_Field.ends_with("m_EcoBehaviour") &&
                                 it->second.m_Kind != AIBehaviourDesign::Kind::ECO &&
                                 KindAsWritten(_R, _Name, it->second))
                            _R.Fail(_Field, "\"" + _Name + "\" is no Eco behaviour");
                    });
                }),
    };
    return s_Fields;
}

std::unique_ptr<AIProfileData> LoadAIProfile(const AssetReader& _Reader, const std::string& _Name) {
    if (!_Reader.Json().is_object()) return nullptr;
    AIProfileDesign design;
    AIProfileFields().Read(_Reader, design);
    auto profile = std::make_unique<AIProfileData>();
    profile->m_Name = _Name;
    ProfileBuilder(*profile).Build(design);
    profile->RegisterTemplates();
    return profile;
}

void RegisterAITemplates() {
    for (const AIProfileData* profile : GameAssets::LoadedAIProfiles())
        profile->RegisterTemplates();
}
