#pragma once
// AIReaction: how the opponent answers an event, a component on a template object: when one of
// its filters matches the event, it hands behaviours to the director with constraints drawn from
// the event. Called directly by the director, which hands itself in; reactions keep no state.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/ai/AIBehaviour.h"
#include "game/ai/AIEvent.h"
#include "game/cards/CardType.h"

class AIManager;
class CardData;
class GridManager;

// What an event must be for a reaction: a low-life event, a card of a type, or one given card.
struct AIReactionFilter {
    bool m_HasCardType = false;
    CardType m_CardType = CardType::ATTACK;
    bool m_HasSpecificCard = false;
    CardData* m_CardData = nullptr;
    bool m_IsLifeThreshold = false;

    bool Matches(const AIEvent& _Event) const;
};

class AIReaction : public Component {
public:
    std::vector<AIReactionFilter> m_Filters;

    AIReaction() { m_NeedsUpdate = false; }
    // At least one filter matches (never with no filters).
    bool MatchesAnyFilter(const AIEvent& _AIEvent) const;
    // Whether it answers _AIEvent in _Director's match: by default, when a filter matches.
    virtual bool IsElligible(const AIManager& _Director, const AIEvent& _AIEvent) const;
    virtual void Play(AIManager& _Director, const AIEvent& _AIEvent) const = 0;

protected:
    static void HandOver(AIManager& _Director, const Template<AIBehaviour>& _Template,
                         AIConstraints _Constraints);
};

// Answers a card played in a lane with behaviours in the same lane, the other lanes, or the
// lanes where the player has nothing.
class AIReaction_OnColumn final : public AIReaction {
public:
    enum class IntentionType : int { SAME = 0, OTHER = 1, EMPTY = 2 };
    struct Intention {
        IntentionType m_IntentionType = IntentionType::SAME;
        Template<AIBehaviour> m_Behaviour;
    };

    std::vector<Intention> m_Intentions;

    // A card-played event, and the first intention's behaviour can play in its columns.
    bool IsElligible(const AIManager& _Director, const AIEvent& _AIEvent) const override;
    void Play(AIManager& _Director, const AIEvent& _AIEvent) const override;

    // The columns of _Intention for a card played at _PlayedCoords on _Grids. Column x of both
    // grids is one lane.
    static std::vector<int> GetElligibleColumns(const GridManager& _Grids, const Intention& _Intention,
                                                Vec2i _PlayedCoords);
};

// Answers a card played with an attack spell aimed at it.
class AIReaction_SpellAttackOnTarget final : public AIReaction {
public:
    Template<AIBehaviour> m_Behaviour;

    bool IsElligible(const AIManager& _Director, const AIEvent& _AIEvent) const override;
    void Play(AIManager& _Director, const AIEvent& _AIEvent) const override;
};
