#pragma once
// IStatModifier: a combat component that keeps stats and may honour features. Each one accepts
// only the stat keys it uses and ignores the others, so a card's stats can be sent to every
// component of a placed object alike.
#include <memory>
#include <string>
#include <vector>

#include "game/combat/GameSystem.h"

class IStatModifier {
public:
    virtual ~IStatModifier() = default;
    // The component's own value of the stat; 0 when never set.
    virtual float GetStat(const std::string& _Key) const = 0;
    // Applies the value if the key is one this component accepts; any other key does nothing.
    virtual void ApplyStatModifier(const std::string& _Key, float _Value, ModifierType _Modifier) = 0;
    // Features the component does not honour are ignored.
    virtual void RegisterFeature(const std::string& _Key, int _Identifier,
                                 std::shared_ptr<std::vector<float>> _Params) = 0;
    virtual void UnregisterFeature(const std::string& _Key, int _Identifier) = 0;
};
