/*
 * Forwards stat and feature calls to the component's StatBlock, asking the block first whether it
 * takes the key before anything is written. A component without a block reads as 0 and drops
 * writes, so callers need no test of their own.
 */
#include "game/combat/IStatModifier.h"

float IStatModifier::GetStat(const std::string& _Key) const {
    const StatBlock* block = GetStatBlock();
    return block ? block->GetStat(_Key) : 0.f;
}

void IStatModifier::ApplyStatModifier(const std::string& _Key, float _Value, ModifierType _Modifier) {
    StatBlock* block = MutableStatBlock();
    if (block && block->AcceptsStat(_Key)) block->ApplyStatModifier(_Key, _Value, _Modifier);
}

void IStatModifier::RegisterFeature(const std::string& _Key, int _Identifier,
                                    std::shared_ptr<std::vector<float>> _Params) {
    StatBlock* block = MutableStatBlock();
    if (block && block->HonoursFeature(_Key)) block->RegisterFeature(_Key, _Identifier, std::move(_Params));
}

void IStatModifier::UnregisterFeature(const std::string& _Key, int _Identifier) {
    StatBlock* block = MutableStatBlock();
    if (block && block->HonoursFeature(_Key)) block->UnregisterFeature(_Key, _Identifier);
}
