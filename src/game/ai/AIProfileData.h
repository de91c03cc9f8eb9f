#pragma once
// AIProfileData: one opponent style (assets/AIProfiles): the card types its deck is made of, how
// it opens a match, what it does when idle and how it answers the player's moves.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Template.h"
#include "game/ai/AIBehaviour.h"
#include "game/ai/AIOpener.h"
#include "game/ai/AIReaction.h"
#include "game/cards/CardType.h"

class AIManager;

class AIProfileData {
public:
    std::string m_Name; // the file name without ".json"
    // Not offered while the player is in the grace period of the first wins.
    bool m_BannedOnGracePeriod = false;
    // Card types wanted in the enemy deck, in order.
    std::vector<CardType> m_Deck;
    // Used in a cycle when no base behaviour can play.
    std::vector<Template<AIBehaviour>> m_FallbackBehaviours;
    // Tried in order when the opponent is idle.
    std::vector<Template<AIBehaviour>> m_BaseBehaviours;
    std::vector<Template<AIOpener>> m_Openers;
    std::vector<Template<AIReaction>> m_Reactions;

    // The templates the profile defines (its behaviours, openers and reactions), by name, so
    // they can be registered again after the template library is cleared.
    std::vector<std::pair<std::string, std::function<Component*()>>> m_TemplateBuilders;
    void RegisterTemplates() const;

    // One of the openers that can play now in _Director's match, at random; none when none can.
    const AIOpener* FindOpener(const AIManager& _Director) const;
};
