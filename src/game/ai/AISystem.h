#pragma once
// AISystem: the opponent's sense of the board. For one card of the enemy's board it answers
// whether the card can be played now under a placement constraint and, if so, where: it lists
// the candidate slots, weighs each by a few placement rules (rows that suit the card's role,
// friendly neighbours, a healthy friendly entity further forward in the lane, the player's
// entities a spell would hit), and picks at random among the best few. The higher the AI level,
// the fewer: at level 1 the best slot is always taken, at level 0 any candidate may be.
//
// It keeps no state. A decision allocates only its own lists (candidates and weights).
#include <functional>
#include <string_view>
#include <vector>

#include "game/ai/AIConstraints.h"
#include "game/cards/CardType.h"

class CardData;
class GridEntity;
class GridMatrix;
class GridSlot;

class AISystem final {
public:
    AISystem() = delete;

    static constexpr std::string_view c_EnergyGenerator = "EnergyGenerator";
    // The key of the fire-rate booster card, spelled as the card asset spells it.
    static constexpr std::string_view c_FirerateBoostTurret = "FirerateBoostTurrer";
    static constexpr std::string_view c_HealTurret = "HealTurret";

    struct WeightedSlot {
        GridSlot* m_Slot = nullptr;
        float m_Weight = 0.f;
    };

    // The area an attack spell centred on a slot hits: appends those slots to the list, each
    // once. Empty (no function) for a card whose spell hits no area.
    using SpellArea = std::function<void(GridSlot*, std::vector<GridSlot*>&)>;

    // Whether the card can be played now under the constraints.
    static bool IsCardPlayable(const CardData* _CardData, const AIConstraints& _Constraints);
    // Where the card at board index _CardIndex goes. _Level is the AI level (0..1). Call it only
    // right after IsCardPlayable answered yes for the same card and constraints.
    static AICardChoice GenerateChoice(float _Level, int _CardIndex, CardData* _CardData,
                                       const AIConstraints& _Constraints);

    // The spell area of an attack spell card, from its enemy spell template.
    static SpellArea GetSpellArea(const CardData* _CardData);

    // The pieces of a decision, for the tests and the benchmark.
    static void GenerateSlots_GridObject(const CardData* _CardData, const AIConstraints& _Constraints,
                                         std::vector<GridSlot*>& _Slots);
    static void GenerateSlots_SpellEffectOnGrid(const SpellArea& _Area, const AIConstraints& _Constraints,
                                                std::vector<GridSlot*>& _Slots);
    static void ComputeWeightedSlots(const std::vector<GridSlot*>& _Slots,
                                     std::vector<WeightedSlot>& _Weighted);
    // Applies the placement rules of the card to every weighted slot of the enemy grid.
    static void AddGridObjectWeights(const CardData* _CardData, std::vector<WeightedSlot>& _Weighted);
    static void AddSpellEffectOnGridWeights(const SpellArea& _Area, std::vector<WeightedSlot>& _Weighted);
    // Sorts the list (heaviest first) and takes one of the best n = (1 - level) x count,
    // rounded ties to even; the level is kept within 0..1 first. None for an empty list.
    static GridSlot* FindSlot(float _Level, std::vector<WeightedSlot>& _Weighted);

    // The single rules, each adding to the slot's weight.
    // Row and column terms; a coordinate outside the tables adds nothing.
    static void AddPosWeight(const float (&_XWeights)[4], const float (&_YWeights)[3], WeightedSlot& _Slot);
    // Once per distinct entity on the up to eight slots around, when its type is listed and its
    // key is not excluded.
    static void AddColumnWeight(const GridMatrix& _Grid, WeightedSlot& _Slot,
                                std::initializer_list<CardType> _Types, bool _IsForward, float _LifeThreshold,
                                float _Weight);
    static void AddAroundWeight(const GridMatrix& _Grid, WeightedSlot& _Slot,
                                std::initializer_list<CardType> _Types, float _Weight,
                                std::initializer_list<std::string_view> _ExcludedKeys);

private:
    // The rule sets of the grid-object cards, on every weighted slot.
    static void AddAttackWeights(const GridMatrix& _Grid, std::vector<WeightedSlot>& _Weighted);
    static void AddDefenseWeights(const GridMatrix& _Grid, std::vector<WeightedSlot>& _Weighted);
    static void AddEnergyGeneratorWeights(const GridMatrix& _Grid, std::vector<WeightedSlot>& _Weighted);
    static void AddFirerateBoostTurretWeights(const GridMatrix& _Grid, std::vector<WeightedSlot>& _Weighted);
    static void AddHealTurretWeights(const GridMatrix& _Grid, std::vector<WeightedSlot>& _Weighted);

    static bool IsGridObjectPlayable(const CardData* _CardData, const AIConstraints& _Constraints);
    static bool IsSpellAttackPlayable(const CardData* _CardData, const AIConstraints& _Constraints);
    static void GenerateChoice_GridObject(float _Level, AICardChoice& _Choice,
                                          const AIConstraints& _Constraints);
    static void GenerateChoice_SpellAttackCard(float _Level, AICardChoice& _Choice,
                                               const AIConstraints& _Constraints);
    static bool IsSpellEffectOnGridHit(const SpellArea& _Area, GridSlot* _Slot,
                                       std::vector<GridSlot*>& _Scratch);
};
