#pragma once
// IStatModifier: a combat component that may keep stats and honour features. Each one accepts
// only the stat keys it uses and ignores the others, so a card's stats can be sent to every
// component of a placed object alike.
//
// A component with stats holds a StatBlock naming what it takes and hands it out; the answers
// below forward to it, so the component writes nothing else:
//     StatBlock m_StatBlock{{Constants::c_StatDamage}};
//     const StatBlock* GetStatBlock() const override { return &m_StatBlock; }
// A component with rules of its own (Life) overrides the answer concerned.
#include <memory>
#include <string>
#include <vector>

#include "game/combat/StatBlock.h"

class IStatModifier {
public:
    virtual ~IStatModifier() = default;
    // The component's own value of the stat; 0 when never set, or when it keeps no stats.
    virtual float GetStat(const std::string& _Key) const;
    // Applies the value if the key is one this component accepts; any other key does nothing.
    virtual void ApplyStatModifier(const std::string& _Key, float _Value, ModifierType _Modifier);
    // Features the component does not honour are ignored.
    virtual void RegisterFeature(const std::string& _Key, int _Identifier,
                                 std::shared_ptr<std::vector<float>> _Params);
    virtual void UnregisterFeature(const std::string& _Key, int _Identifier);

    // The component's stats and features; none for a component that keeps none.
    virtual const StatBlock* GetStatBlock() const { return nullptr; }

private:
    // The block is a member of its component, which is never a const object: writing through it
    // is sound.
    StatBlock* MutableStatBlock() { return const_cast<StatBlock*>(GetStatBlock()); }
};
