/*
 * Decides for the enemy side whether a card has somewhere to go and which slot it takes. Grid
 * objects draw their candidates from the enemy grid, attack spells from the player grid, but both
 * paths run alike: list the slots the constraints allow, give each a small random weight, let the
 * rules add to it, then let FindSlot sort and pick. The playable test runs the same listing step
 * and only asks whether it found a slot, so its yes holds for the choice as long as grids, card
 * and constraints stay unchanged in between.
 */
#include "game/ai/AISystem.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "game/cards/CardData.h"
#include "game/combat/Life.h"
#include "game/combat/Spell.h"
#include "game/grid/GridEntity.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridMatrix.h"
#include "game/grid/GridSlot.h"

namespace {
// Null while there is no GridManager; callers then list no slots or add no weights.
GridMatrix* EnemyGrid() {
    GridManager* grids = GridManager::Instance();
    return grids ? grids->GetEnemyGrid() : nullptr;
}

GridMatrix* PlayerGrid() {
    GridManager* grids = GridManager::Instance();
    return grids ? grids->GetPlayerGrid() : nullptr;
}

// The slot list runs column by column, each column from row 0 down.
GridSlot* SlotAt(const GridMatrix& _Grid, int _X, int _Y) {
    const Vec2i size = _Grid.GetSize();
    // With 3 rows, (2, 1) gives 2 * 3 + 1 = 7. Callers must keep _Y inside the column: (1, 3)
    // would give 6, the slot at (2, 0), and the size test below would let it through.
    const std::size_t index = static_cast<std::size_t>(_X * size.y + _Y);
    const std::vector<GridSlot*>& slots = _Grid.GetAllSlots();
    return index < slots.size() ? slots[index] : nullptr;
}

bool IsListed(std::initializer_list<CardType> _Types, CardType _Type) {
    return std::find(_Types.begin(), _Types.end(), _Type) != _Types.end();
}

const GridEntity* EntityPrototype(const CardData* _CardData) {
    const Template<GridEntity>* entity = _CardData ? _CardData->GetEntityTemplate(false) : nullptr;
    return entity ? entity->Prototype() : nullptr;
}

// Row tables of the placement rules (rows 0, 1, 2 from the back of the enemy grid); the column
// tables are all zeros.
constexpr float c_NoColumnWeights[4] = {0.f, 0.f, 0.f, 0.f};
// Attackers gain most in the middle row, defenders in the front row, generators in the back row.
// The steps of 0.5 and 1 stay above the largest jitter of 0.1, so the row decides between
// otherwise equal slots.
constexpr float c_AttackRows[3] = {0.f, 1.f, 0.f};
constexpr float c_DefenseRows[3] = {0.f, 0.5f, 1.f};
constexpr float c_EnergyGeneratorRows[3] = {1.f, 0.5f, 0.f};
// An entity ahead counts as cover only above this life share, not at exactly this value.
constexpr float c_ColumnLifeThreshold = 0.5f;
} // namespace

// Grid objects and attack spells need at least one candidate slot; a plain spell has no target, so
// it is playable whatever the constraints say.
bool AISystem::IsCardPlayable(const CardData* _CardData, const AIConstraints& _Constraints) {
    if (!_CardData) return false;
    switch (_CardData->m_Type) {
    case CardType::ATTACK:
    case CardType::DEFENSE:
    case CardType::UTIL:
        return IsGridObjectPlayable(_CardData, _Constraints);
    case CardType::SPELL_ATTACK:
        return IsSpellAttackPlayable(_CardData, _Constraints);
    case CardType::SPELL:
        return true;
    }
    return false;
}

bool AISystem::IsGridObjectPlayable(const CardData* _CardData, const AIConstraints& _Constraints) {
    std::vector<GridSlot*> slots;
    GenerateSlots_GridObject(_CardData, _Constraints, slots);
    return !slots.empty();
}

bool AISystem::IsSpellAttackPlayable(const CardData* _CardData, const AIConstraints& _Constraints) {
    const SpellArea area = GetSpellArea(_CardData);
    if (!area) return false;
    std::vector<GridSlot*> slots;
    GenerateSlots_SpellEffectOnGrid(area, _Constraints, slots);
    return !slots.empty();
}

// The index and card are handed back as given; only the slot is decided here. A null card or a
// plain spell leaves it at its default.
AICardChoice AISystem::GenerateChoice(float _Level, int _CardIndex, CardData* _CardData,
                                      const AIConstraints& _Constraints) {
    AICardChoice choice;
    choice.m_CardIndex = _CardIndex;
    choice.m_CardData = _CardData;
    if (!_CardData) return choice;
    switch (_CardData->m_Type) {
    case CardType::ATTACK:
    case CardType::DEFENSE:
    case CardType::UTIL:
        GenerateChoice_GridObject(_Level, choice, _Constraints);
        break;
    case CardType::SPELL_ATTACK:
        GenerateChoice_SpellAttackCard(_Level, choice, _Constraints);
        break;
    case CardType::SPELL:
        break; // cast without a target
    }
    return choice;
}

// Lists the free enemy slots the card's entity can attach to, asking the template's prototype so
// that nothing has to be spawned. The list is cleared first, so a missing grid or entity gives an
// empty list and not an older result.
void AISystem::GenerateSlots_GridObject(const CardData* _CardData, const AIConstraints& _Constraints,
                                        std::vector<GridSlot*>& _Slots) {
    _Slots.clear();
    const GridMatrix* grid = EnemyGrid();
    const GridEntity* entity = EntityPrototype(_CardData);
    if (!grid || !entity) return;
    const Vec2i size = grid->GetSize();
    // At most every slot qualifies: one allocation for the list, one for the attach test's.
    _Slots.reserve(grid->GetAllSlots().size());
    std::vector<GridSlot*> validated;
    validated.reserve(4);
    auto test = [&](GridSlot* _Slot) {
        if (!_Slot || _Slot->IsBusy()) return;
        // CanAttachTo receives this list, so it starts empty for each slot and carries nothing
        // over from the one before.
        validated.clear();
        if (entity->CanAttachTo(_Slot, validated)) _Slots.push_back(_Slot);
    };
    auto testColumn = [&](int _X) {
        if (_X < 0 || _X >= size.x) return;
        for (int y = 0; y < size.y; ++y)
            test(SlotAt(*grid, _X, y));
    };
    switch (_Constraints.m_Type) {
    case AIConstraintsType::NOTHING:
        for (GridSlot* slot : grid->GetAllSlots())
            test(slot);
        break;
    case AIConstraintsType::COLUMNS:
        for (int x : _Constraints.m_Indexes)
            testColumn(x);
        break;
    case AIConstraintsType::TARGET:
        // Only the target's column matters here, its row is ignored. Spells read the same
        // constraint more strictly: their area must cover the exact coordinate.
        testColumn(_Constraints.m_RefCoord.x);
        break;
    }
}

// The scratch list belongs to the caller, which reuses it from slot to slot to save allocations;
// its former content is lost.
bool AISystem::IsSpellEffectOnGridHit(const SpellArea& _Area, GridSlot* _Slot,
                                      std::vector<GridSlot*>& _Scratch) {
    _Scratch.clear();
    _Area(_Slot, _Scratch);
    return std::any_of(_Scratch.begin(), _Scratch.end(),
                       [](const GridSlot* _S) { return _S && _S->IsBusy(); });
}

// Keeps a player slot when it passes the constraint and a spell centred there would hit something.
// Inside the switch, break sends the slot on to the hit test, while continue drops it and moves to
// the next slot.
void AISystem::GenerateSlots_SpellEffectOnGrid(const SpellArea& _Area, const AIConstraints& _Constraints,
                                               std::vector<GridSlot*>& _Slots) {
    _Slots.clear();
    const GridMatrix* grid = PlayerGrid();
    if (!grid || !_Area) return;
    _Slots.reserve(grid->GetAllSlots().size());
    std::vector<GridSlot*> area;
    area.reserve(grid->GetAllSlots().size());
    for (GridSlot* slot : grid->GetAllSlots()) {
        switch (_Constraints.m_Type) {
        case AIConstraintsType::NOTHING:
            break;
        case AIConstraintsType::COLUMNS: {
            const std::vector<int>& columns = _Constraints.m_Indexes;
            if (std::find(columns.begin(), columns.end(), slot->GetCoords().x) == columns.end()) continue;
            break;
        }
        // The slot need not be the target itself. If the area reaches one slot to each side, x = 2
        // is accepted for a target at x = 3 in the same row.
        case AIConstraintsType::TARGET: {
            area.clear();
            _Area(slot, area);
            const Vec2i target = _Constraints.m_RefCoord;
            if (std::none_of(area.begin(), area.end(),
                             [target](const GridSlot* _S) { return _S && _S->GetCoords() == target; }))
                continue;
            break;
        }
        }
        if (IsSpellEffectOnGridHit(_Area, slot, area)) _Slots.push_back(slot);
    }
}

// Must run before the rules: it empties the list and sets the starting weights, and the rules only
// add to what is there.
void AISystem::ComputeWeightedSlots(const std::vector<GridSlot*>& _Slots,
                                    std::vector<WeightedSlot>& _Weighted) {
    _Weighted.clear();
    _Weighted.reserve(_Slots.size());
    // A jitter of at most 0.1 breaks ties between otherwise equal slots; it never outweighs a
    // rule.
    for (GridSlot* slot : _Slots)
        _Weighted.push_back({slot, Random::Value() * 0.1f});
}

void AISystem::AddPosWeight(const float (&_XWeights)[4], const float (&_YWeights)[3], WeightedSlot& _Slot) {
    // A grid wider or taller than the tables gets no position term for the extra columns and
    // rows.
    const Vec2i c = _Slot.m_Slot->GetCoords();
    if (c.x >= 0 && c.x < 4) _Slot.m_Weight += _XWeights[c.x];
    if (c.y >= 0 && c.y < 3) _Slot.m_Weight += _YWeights[c.y];
}

// The terms add up over distinct entities, diagonal neighbours included: two different UTIL
// entities at 2 give 4, one entity lying on two of the slots gives 2.
void AISystem::AddAroundWeight(const GridMatrix& _Grid, WeightedSlot& _Slot,
                               std::initializer_list<CardType> _Types, float _Weight,
                               std::initializer_list<std::string_view> _ExcludedKeys) {
    const Vec2i c = _Slot.m_Slot->GetCoords();
    const Vec2i size = _Grid.GetSize();
    // An entity covering several neighbour slots counts once.
    std::array<const GridEntity*, 8> seen{};
    std::size_t seenCount = 0;
    for (int x = c.x - 1; x <= c.x + 1; ++x) {
        for (int y = c.y - 1; y <= c.y + 1; ++y) {
            // A corner has fewer neighbours: (0, 0) looks only at (0, 1), (1, 0) and (1, 1). The
            // bounds must be checked before SlotAt, which would take a row past the end for the
            // next column.
            if ((x == c.x && y == c.y) || x < 0 || y < 0 || x >= size.x || y >= size.y) continue;
            const GridSlot* slot = SlotAt(_Grid, x, y);
            if (!slot || !slot->IsBusy()) continue;
            const GridEntity* entity = slot->GetEntity();
            if (!entity) continue;
            if (std::find(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(seenCount), entity) !=
                seen.begin() + static_cast<std::ptrdiff_t>(seenCount))
                continue;
            seen[seenCount++] = entity;
            if (!IsListed(_Types, entity->GetCardType())) continue;
            const CardData* card = entity->GetCardData();
            const bool excluded = card && std::find(_ExcludedKeys.begin(), _ExcludedKeys.end(),
                                                    card->m_Key) != _ExcludedKeys.end();
            if (!excluded) _Slot.m_Weight += _Weight;
        }
    }
}

// Adds _Weight at most once, at the first listed entity ahead with enough life. Unlisted or
// weakened entities do not stop the walk, so a healthy one further on still counts.
void AISystem::AddColumnWeight(const GridMatrix& _Grid, WeightedSlot& _Slot,
                               std::initializer_list<CardType> _Types, bool _IsForward, float _LifeThreshold,
                               float _Weight) {
    // Only the walk forward (towards the player) is a rule: a friendly entity in front covers
    // the candidate.
    if (!_IsForward) return;
    const Vec2i c = _Slot.m_Slot->GetCoords();
    const Vec2i size = _Grid.GetSize();
    for (int y = c.y + 1; y < size.y; ++y) {
        const GridSlot* slot = SlotAt(_Grid, c.x, y);
        if (!slot || !slot->IsBusy()) continue;
        const GridEntity* entity = slot->GetEntity();
        if (!entity || !IsListed(_Types, entity->GetCardType())) continue;
        const Life* life = entity->GetComponent<Life>();
        if (life && life->GetLifePercent() > _LifeThreshold) {
            _Slot.m_Weight += _Weight;
            return;
        }
    }
}

// A slot in row 1 with one UTIL neighbour that is no generator, and a healthy defender ahead of it
// in row 2, scores 1 + 2 + 1 = 4 plus its jitter.
void AISystem::AddAttackWeights(const GridMatrix& _Grid, std::vector<WeightedSlot>& _Weighted) {
    using enum CardType;
    for (WeightedSlot& w : _Weighted) {
        AddPosWeight(c_NoColumnWeights, c_AttackRows, w);
        AddAroundWeight(_Grid, w, {UTIL}, 2.f, {c_EnergyGenerator});
        AddColumnWeight(_Grid, w, {ATTACK, DEFENSE, UTIL}, true, c_ColumnLifeThreshold, 1.f);
    }
}

// A neighbour outweighs the row: a slot in row 0 beside a heal turret scores 2, a front slot
// without such a neighbour only 1.
void AISystem::AddDefenseWeights(const GridMatrix& _Grid, std::vector<WeightedSlot>& _Weighted) {
    using enum CardType;
    for (WeightedSlot& w : _Weighted) {
        AddPosWeight(c_NoColumnWeights, c_DefenseRows, w);
        AddAroundWeight(_Grid, w, {UTIL}, 2.f, {c_EnergyGenerator, c_FirerateBoostTurret});
        // Its backward column term (ATTACK and UTIL behind it) adds nothing: only the forward walk
        // is a rule.
        AddColumnWeight(_Grid, w, {ATTACK, UTIL}, false, c_ColumnLifeThreshold, 1.f);
    }
}

// Prefers the back with cover ahead: behind a healthy entity, row 0 scores 2 and row 1 scores 1.5.
// Generators do not attract each other, as their own key is excluded.
void AISystem::AddEnergyGeneratorWeights(const GridMatrix& _Grid, std::vector<WeightedSlot>& _Weighted) {
    using enum CardType;
    for (WeightedSlot& w : _Weighted) {
        AddPosWeight(c_NoColumnWeights, c_EnergyGeneratorRows, w);
        AddAroundWeight(_Grid, w, {UTIL}, 2.f, {c_EnergyGenerator});
        AddColumnWeight(_Grid, w, {ATTACK, DEFENSE, UTIL}, true, c_ColumnLifeThreshold, 1.f);
    }
}

// There is no row term and no excluded key, so generators count as neighbours too. Three attackers
// around a slot give 6, while a defender counts only as cover ahead in the column.
void AISystem::AddFirerateBoostTurretWeights(const GridMatrix& _Grid, std::vector<WeightedSlot>& _Weighted) {
    using enum CardType;
    for (WeightedSlot& w : _Weighted) {
        AddAroundWeight(_Grid, w, {ATTACK, UTIL}, 2.f, {});
        AddColumnWeight(_Grid, w, {ATTACK, DEFENSE, UTIL}, true, c_ColumnLifeThreshold, 1.f);
    }
}

// Unlike the fire-rate rules, defenders also count as neighbours. A healthy one directly ahead
// gives 3: 2 as a neighbour and 1 as cover.
void AISystem::AddHealTurretWeights(const GridMatrix& _Grid, std::vector<WeightedSlot>& _Weighted) {
    using enum CardType;
    for (WeightedSlot& w : _Weighted) {
        AddAroundWeight(_Grid, w, {ATTACK, UTIL, DEFENSE}, 2.f, {});
        AddColumnWeight(_Grid, w, {ATTACK, UTIL, DEFENSE}, true, c_ColumnLifeThreshold, 1.f);
    }
}

// Without a grid or a card the weights stay as they are, and the jitter alone decides.
void AISystem::AddGridObjectWeights(const CardData* _CardData, std::vector<WeightedSlot>& _Weighted) {
    const GridMatrix* grid = EnemyGrid();
    if (!grid || !_CardData) return;
    switch (_CardData->m_Type) {
    case CardType::ATTACK:
        AddAttackWeights(*grid, _Weighted);
        break;
    case CardType::DEFENSE:
        AddDefenseWeights(*grid, _Weighted);
        break;
    case CardType::UTIL:
        if (_CardData->m_Key == c_EnergyGenerator)
            AddEnergyGeneratorWeights(*grid, _Weighted);
        else if (_CardData->m_Key == c_FirerateBoostTurret)
            AddFirerateBoostTurretWeights(*grid, _Weighted);
        else if (_CardData->m_Key == c_HealTurret)
            AddHealTurretWeights(*grid, _Weighted);
        // Any other support card is placed by the jitter alone.
        break;
    case CardType::SPELL_ATTACK:
    case CardType::SPELL:
        break;
    }
}

// Each occupied slot in the area adds 1, so a candidate that hits three beats one that hits two,
// whatever their jitter.
void AISystem::AddSpellEffectOnGridWeights(const SpellArea& _Area, std::vector<WeightedSlot>& _Weighted) {
    if (!_Area) return;
    std::vector<GridSlot*> area;
    if (const GridMatrix* grid = PlayerGrid()) area.reserve(grid->GetAllSlots().size());
    for (WeightedSlot& w : _Weighted) {
        area.clear();
        _Area(w.m_Slot, area);
        // An entity covering two slots of the area counts twice.
        for (const GridSlot* slot : area)
            if (slot && slot->IsBusy()) w.m_Weight += 1.f;
    }
}

GridSlot* AISystem::FindSlot(float _Level, std::vector<WeightedSlot>& _Weighted) {
    if (_Weighted.empty()) return nullptr;
    std::sort(_Weighted.begin(), _Weighted.end(),
              [](const WeightedSlot& _A, const WeightedSlot& _B) { return _A.m_Weight > _B.m_Weight; });
    // A level outside 0..1 would make n negative or larger than the list.
    const float level = std::clamp(_Level, 0.f, 1.f);
    // At level 0.75 with 12 candidates n is 3, so one of the three heaviest is drawn. At level 0.9
    // with 4 candidates 0.4 rounds to 0, and a count of 0 or 1 takes the heaviest without a draw.
    const int n = RoundToInt((1.f - level) * static_cast<float>(_Weighted.size()));
    const int i = n <= 1 ? 0 : Random::Range(0, n);
    return _Weighted[static_cast<std::size_t>(i)].m_Slot;
}

void AISystem::GenerateChoice_GridObject(float _Level, AICardChoice& _Choice,
                                         const AIConstraints& _Constraints) {
    std::vector<GridSlot*> slots;
    GenerateSlots_GridObject(_Choice.m_CardData, _Constraints, slots);
    std::vector<WeightedSlot> weighted;
    ComputeWeightedSlots(slots, weighted);
    AddGridObjectWeights(_Choice.m_CardData, weighted);
    _Choice.m_Slot = FindSlot(_Level, weighted);
}

// The area is fetched once and serves both listing and rating, so a slot is rated by the same area
// that let it in.
void AISystem::GenerateChoice_SpellAttackCard(float _Level, AICardChoice& _Choice,
                                              const AIConstraints& _Constraints) {
    const SpellArea area = GetSpellArea(_Choice.m_CardData);
    std::vector<GridSlot*> slots;
    GenerateSlots_SpellEffectOnGrid(area, _Constraints, slots);
    std::vector<WeightedSlot> weighted;
    ComputeWeightedSlots(slots, weighted);
    AddSpellEffectOnGridWeights(area, weighted);
    _Choice.m_Slot = FindSlot(_Level, weighted);
}

AISystem::SpellArea AISystem::GetSpellArea(const CardData* _CardData) {
    // Attack spells rate their targets by the area of their enemy spell template.
    const Template<Spell>* spell = _CardData ? _CardData->GetSpellTemplate(false) : nullptr;
    const Spell* effect = spell ? spell->Prototype() : nullptr;
    if (!effect || effect->GetAim() == CardAim::NO_TARGET) return {};
    // The function holds only a pointer to the prototype, so it must not be kept longer than the
    // prototype lives. Callers test for the empty function returned above before using it, since
    // calling an empty std::function throws.
    return [effect](GridSlot* _Slot, std::vector<GridSlot*>& _Slots) { effect->AppendSlots(_Slot, _Slots); };
}
