#pragma once
// AIOpener: how the opponent opens a match, a component on a template object. The director asks
// the template (its prototype) and calls it directly, handing itself in; only the behaviours it
// hands over are copies. Openers keep no state.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/ai/AIBehaviour.h"
#include "game/ai/AIBehaviour_Eco.h"

class AIManager;

class AIOpener : public Component {
public:
    AIOpener() { m_NeedsUpdate = false; }
    virtual bool IsElligible(const AIManager& _Director) const = 0;
    // Hands its behaviours to _Director. _Level is the behaviour level; the behaviours get it
    // from the director as they start.
    virtual void Play(AIManager& _Director, float _Level) const = 0;

protected:
    // A copy of _Template with _Constraints, handed to _Director.
    static void HandOver(AIManager& _Director, const Template<AIBehaviour>& _Template,
                         AIConstraints _Constraints);
};

// Saves energy first: its eco behaviour runs, and what it spends queues behind.
class AIOpener_EcoAndSpend : public AIOpener {
public:
    Template<AIBehaviour> m_EcoBehaviour;

    void Play(AIManager& _Director, float _Level) const override;
};

// The spend behaviours go to one random column (SAME) or each to the next of the shuffled
// columns (DIFFERENT, starting over after the last).
class AIOpener_EcoAndSpend_Column final : public AIOpener_EcoAndSpend {
public:
    enum class ColumnType : int { SAME = 0, DIFFERENT = 1 };

    ColumnType m_ColumnType = ColumnType::SAME;
    std::vector<Template<AIBehaviour>> m_SpendBehaviours;

    // The first spend behaviour can play now.
    bool IsElligible(const AIManager& _Director) const override;
    void Play(AIManager& _Director, float _Level) const override;
    // The columns of the spend behaviours, in order, for the shuffled enemy columns _Shuffled.
    std::vector<int> SpendColumns(const std::vector<int>& _Shuffled) const;
};

// Its behaviours, in order, without constraint.
class AIOpener_PlayBehaviours final : public AIOpener {
public:
    std::vector<Template<AIBehaviour>> m_Behaviours;

    bool IsElligible(const AIManager& _Director) const override;
    void Play(AIManager& _Director, float _Level) const override;
};
