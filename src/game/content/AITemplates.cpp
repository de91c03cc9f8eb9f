#include "game/content/AITemplates.h"

#include <map>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/platform/AssetFields.h"
#include "engine/platform/AssetReader.h"
#include "game/ai/AIBehaviour_Eco.h"
#include "game/ai/AIBehaviour_PlayOneCard.h"
#include "game/ai/AIBehaviour_PlaySpecificCard.h"
#include "game/ai/AIBehaviour_Wait.h"
#include "game/ai/AIOpener.h"
#include "game/ai/AIProfileData.h"
#include "game/ai/AIReaction.h"
#include "game/cards/CardData.h"
#include "game/content/GameAssets.h"
#include "game/core/Constants.h"

namespace {
template <class E>
std::optional<E> EnumFromName(const std::string& _Name, const std::map<std::string, E>& _Names) {
    auto it = _Names.find(_Name);
    if (it == _Names.end()) return std::nullopt;
    return it->second;
}

template <class E>
E ReadEnum(const AssetReader& _R, const char* _Field, const std::map<std::string, E>& _Names, E _Default) {
    const std::string name = _R.String(_Field, "");
    if (name.empty()) return _Default;
    if (std::optional<E> value = EnumFromName(name, _Names)) return *value;
    std::string known;
    for (const auto& [n, v] : _Names)
        known += (known.empty() ? "" : ", ") + n;
    _R.Fail(_Field, "\"" + name + "\" is none of " + known);
    return _Default;
}

CardType ReadCardType(const AssetReader& _R, const char* _Field, const std::string& _Name) {
    if (std::optional<CardType> type = CardTypeFromName(_Name)) return *type;
    _R.Fail(_Field, "\"" + _Name + "\" is no card type");
    return CardType::ATTACK;
}

CardData* ReadCard(const AssetReader& _R, const char* _Field) {
    const std::string key = _R.String(_Field, "");
    if (key.empty()) return nullptr;
    CardData* card = GameAssets::FindCard(key);
    // A card left out for a problem of its own has been named already, and so has a folder
    // without any card.
    if (!card && GameAssets::HasCardFiles() && !GameAssets::HasCardFile(key))
        _R.Fail(_Field, "no card has the key \"" + key + "\"");
    return card;
}

// Reads one profile: its behaviours first (the other pieces name them).
class ProfileReader {
public:
    ProfileReader(const AssetReader& _R, AIProfileData& _Profile) : m_R(_R), m_Profile(_Profile) {}

    void Read() {
        m_Profile.m_BannedOnGracePeriod = m_R.Bool("m_BannedOnGracePeriod", false);
        for (const std::string& name : m_R.StringList("m_Deck"))
            m_Profile.m_Deck.push_back(ReadCardType(m_R, "m_Deck", name));
        if (m_Profile.m_Deck.size() > static_cast<std::size_t>(Constants::c_DeckCardCount))
            m_R.Fail("m_Deck", "wants " + std::to_string(m_Profile.m_Deck.size()) +
                                   " card types; a deck holds " + std::to_string(Constants::c_DeckCardCount));
        ReadBehaviours(m_R.Object("m_Behaviours"));
        m_Profile.m_BaseBehaviours = BehaviourList(m_R, "m_BaseBehaviours");
        m_Profile.m_FallbackBehaviours = BehaviourList(m_R, "m_FallbackBehaviours");
        if (m_Profile.m_FallbackBehaviours.empty())
            m_R.Fail("m_FallbackBehaviours",
                     "must name at least one behaviour (the opponent would only wait)");
        const std::vector<AssetReader> openers = m_R.Objects("m_Openers");
        for (std::size_t i = 0; i < openers.size(); ++i)
            ReadOpener(openers[i], "Opener" + std::to_string(i));
        const std::vector<AssetReader> reactions = m_R.Objects("m_Reactions");
        for (std::size_t i = 0; i < reactions.size(); ++i)
            ReadReaction(reactions[i], "Reaction" + std::to_string(i));
    }

private:
    std::string TemplateName(const std::string& _Name) const {
        return "AI_" + m_Profile.m_Name + "_" + _Name;
    }

    template <class T> void Define(const std::string& _Name, std::function<void(T&)> _Setup) {
        const std::string name = TemplateName(_Name);
        m_Profile.m_TemplateBuilders.emplace_back(name, [name, _Setup]() -> Component* {
            T* component = GameObject::Create(name)->AddComponent<T>();
            _Setup(*component);
            return component;
        });
    }

    void ReadBehaviours(const AssetReader& _Behaviours) {
        if (!_Behaviours.Json().is_object()) return;
        for (const auto& [name, json] : _Behaviours.Json().items()) {
            const AssetReader r = _Behaviours.Object(name);
            const std::string kind = r.String("m_Kind", "");
            m_Kinds[name] = kind;
            if (kind == "Eco") {
                const int target =
                    IntField::AtLeast(1).Read(r, "m_EnergyTarget", AIBehaviour_Eco::c_DefaultEnergyTarget);
                Define<AIBehaviour_Eco>(name, [target](AIBehaviour_Eco& _B) { _B.m_EnergyTarget = target; });
            } else if (kind == "PlayOneCard") {
                using F = AIBehaviour_PlayOneCard::CostFilter;
                const F filter = ReadEnum<F>(r, "m_CostFilter",
                                             {{"ANY_COST", F::ANY_COST},
                                              {"LOWEST_COST", F::LOWEST_COST},
                                              {"HIGHEST_COST", F::HIGHEST_COST}},
                                             F::ANY_COST);
                std::vector<CardType> types;
                for (const std::string& t : r.StringList("m_AllowedTypes"))
                    types.push_back(ReadCardType(r, "m_AllowedTypes", t));
                if (types.empty()) r.Fail("m_AllowedTypes", "must list at least one card type");
                Define<AIBehaviour_PlayOneCard>(name, [filter, types](AIBehaviour_PlayOneCard& _B) {
                    _B.m_CostFilter = filter;
                    _B.m_AllowedTypes = types;
                });
            } else if (kind == "PlaySpecificCard") {
                CardData* card = ReadCard(r, "m_CardData");
                Define<AIBehaviour_PlaySpecificCard>(
                    name, [card](AIBehaviour_PlaySpecificCard& _B) { _B.m_CardData = card; });
            } else if (kind == "Wait") {
                Define<AIBehaviour_Wait>(name, [](AIBehaviour_Wait&) {});
            } else {
                r.Fail("m_Kind", "\"" + kind + "\" is none of Eco, PlayOneCard, PlaySpecificCard, Wait");
            }
        }
    }

    Template<AIBehaviour> Behaviour(const AssetReader& _R, const std::string& _Field,
                                    const std::string& _Name) {
        if (!m_Kinds.count(_Name)) _R.Fail(_Field, "\"" + _Name + "\" is no behaviour of m_Behaviours");
        return Template<AIBehaviour>(TemplateName(_Name));
    }

    std::vector<Template<AIBehaviour>> BehaviourList(const AssetReader& _R, const char* _Field) {
        std::vector<Template<AIBehaviour>> list;
        for (const std::string& name : _R.StringList(_Field))
            list.push_back(Behaviour(_R, _Field, name));
        return list;
    }

    void NotEmpty(const AssetReader& _R, const char* _Field, std::size_t _Count) {
        if (_Count == 0) _R.Fail(_Field, "must hold at least one entry");
    }

    void ReadOpener(const AssetReader& _R, const std::string& _Name) {
        const std::string kind = _R.String("m_Kind", "");
        if (kind == "EcoAndSpend_Column") {
            using C = AIOpener_EcoAndSpend_Column::ColumnType;
            const std::string ecoName = _R.String("m_EcoBehaviour", "");
            const Template<AIBehaviour> eco = Behaviour(_R, "m_EcoBehaviour", ecoName);
            if (m_Kinds.count(ecoName) && m_Kinds[ecoName] != "Eco")
                _R.Fail("m_EcoBehaviour", "\"" + ecoName + "\" is no Eco behaviour");
            const C column =
                ReadEnum<C>(_R, "m_ColumnType", {{"SAME", C::SAME}, {"DIFFERENT", C::DIFFERENT}}, C::SAME);
            const std::vector<Template<AIBehaviour>> spend = BehaviourList(_R, "m_SpendBehaviours");
            NotEmpty(_R, "m_SpendBehaviours", spend.size());
            Define<AIOpener_EcoAndSpend_Column>(_Name, [eco, column, spend](AIOpener_EcoAndSpend_Column& _O) {
                _O.m_EcoBehaviour = eco;
                _O.m_ColumnType = column;
                _O.m_SpendBehaviours = spend;
            });
        } else if (kind == "PlayBehaviours") {
            const std::vector<Template<AIBehaviour>> behaviours = BehaviourList(_R, "m_Behaviours");
            NotEmpty(_R, "m_Behaviours", behaviours.size());
            Define<AIOpener_PlayBehaviours>(
                _Name, [behaviours](AIOpener_PlayBehaviours& _O) { _O.m_Behaviours = behaviours; });
        } else {
            _R.Fail("m_Kind", "\"" + kind + "\" is none of EcoAndSpend_Column, PlayBehaviours");
            return;
        }
        m_Profile.m_Openers.emplace_back(TemplateName(_Name));
    }

    std::vector<AIReactionFilter> ReadFilters(const AssetReader& _R) {
        std::vector<AIReactionFilter> filters;
        for (const AssetReader& f : _R.Objects("m_Filters")) {
            AIReactionFilter filter;
            filter.m_HasCardType = f.OptionalBool("m_HasCardType").value_or(false);
            if (filter.m_HasCardType)
                filter.m_CardType = ReadCardType(f, "m_CardType", f.String("m_CardType", ""));
            filter.m_HasSpecificCard = f.OptionalBool("m_HasSpecificCard").value_or(false);
            if (filter.m_HasSpecificCard) filter.m_CardData = ReadCard(f, "m_CardData");
            filter.m_IsLifeThreshold = f.OptionalBool("m_IsLifeThreshold").value_or(false);
            filters.push_back(filter);
        }
        return filters;
    }

    void ReadReaction(const AssetReader& _R, const std::string& _Name) {
        const std::string kind = _R.String("m_Kind", "");
        const std::vector<AIReactionFilter> filters = ReadFilters(_R);
        if (kind == "OnColumn") {
            using I = AIReaction_OnColumn::IntentionType;
            std::vector<AIReaction_OnColumn::Intention> intentions;
            for (const AssetReader& i : _R.Objects("m_Intentions")) {
                AIReaction_OnColumn::Intention intention;
                intention.m_IntentionType =
                    ReadEnum<I>(i, "m_IntentionType",
                                {{"SAME", I::SAME}, {"OTHER", I::OTHER}, {"EMPTY", I::EMPTY}}, I::SAME);
                intention.m_Behaviour = Behaviour(i, "m_Behaviour", i.String("m_Behaviour", ""));
                intentions.push_back(intention);
            }
            NotEmpty(_R, "m_Intentions", intentions.size());
            Define<AIReaction_OnColumn>(_Name, [filters, intentions](AIReaction_OnColumn& _Re) {
                _Re.m_Filters = filters;
                _Re.m_Intentions = intentions;
            });
        } else if (kind == "SpellAttackOnTarget") {
            const Template<AIBehaviour> behaviour =
                Behaviour(_R, "m_Behaviour", _R.String("m_Behaviour", ""));
            Define<AIReaction_SpellAttackOnTarget>(_Name,
                                                   [filters, behaviour](AIReaction_SpellAttackOnTarget& _Re) {
                                                       _Re.m_Filters = filters;
                                                       _Re.m_Behaviour = behaviour;
                                                   });
        } else {
            _R.Fail("m_Kind", "\"" + kind + "\" is none of OnColumn, SpellAttackOnTarget");
            return;
        }
        m_Profile.m_Reactions.emplace_back(TemplateName(_Name));
    }

    const AssetReader& m_R;
    AIProfileData& m_Profile;
    std::map<std::string, std::string> m_Kinds; // behaviour name -> kind
};
} // namespace

std::unique_ptr<AIProfileData> LoadAIProfile(const AssetReader& _Reader, const std::string& _Name) {
    if (!_Reader.Json().is_object()) return nullptr;
    auto profile = std::make_unique<AIProfileData>();
    profile->m_Name = _Name;
    ProfileReader(_Reader, *profile).Read();
    profile->RegisterTemplates();
    return profile;
}

void RegisterAITemplates() {
    for (const AIProfileData* profile : GameAssets::LoadedAIProfiles())
        profile->RegisterTemplates();
}
