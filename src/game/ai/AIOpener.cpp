/*
 * Hands the opponent's opening behaviours to the director as constrained copies. The director
 * first asks IsElligible and then calls Play, which only fills the director's queue and returns.
 * Hand-over order is play order, so the eco behaviour goes in before the spend behaviours. Nothing
 * is stored in the opener between the two calls.
 */
#include "game/ai/AIOpener.h"

#include "game/ai/AIManager.h"
#include "game/core/ExtensionMethodsList.h"
#include "game/grid/GridManager.h"

namespace {
// Only the first template is tested, against the present state of the match; later ones are handed
// over without a check here. An empty list or a first template without a prototype counts as not
// elligible.
bool IsFirstElligible(const AIManager& _Director, const std::vector<Template<AIBehaviour>>& _Templates,
                      const AIConstraints& _Constraints) {
    if (_Templates.empty()) return false;
    const AIBehaviour* first = _Templates.front().Prototype();
    return first && first->IsElligible(_Director, _Constraints);
}
} // namespace

void AIOpener::HandOver(AIManager& _Director, const Template<AIBehaviour>& _Template,
                        AIConstraints _Constraints) {
    _Director.AddBehaviourCopy(_Template, std::move(_Constraints));
}

void AIOpener_EcoAndSpend::Play(AIManager& _Director, float) const {
    HandOver(_Director, m_EcoBehaviour, AIConstraints::Nothing());
}

bool AIOpener_EcoAndSpend_Column::IsElligible(const AIManager& _Director) const {
    return IsFirstElligible(_Director, m_SpendBehaviours, AIConstraints::Nothing());
}

std::vector<int> AIOpener_EcoAndSpend_Column::SpendColumns(const std::vector<int>& _Shuffled) const {
    std::vector<int> columns;
    // Leaves before the index and the modulo below, which both need at least one column.
    if (_Shuffled.empty()) return columns;
    std::size_t p = 0;
    for (std::size_t i = 0; i < m_SpendBehaviours.size(); ++i) {
        columns.push_back(_Shuffled[p]);
        // With shuffled columns 2, 0, 1 and four behaviours, DIFFERENT gives 2, 0, 1, 2, while
        // SAME leaves p at 0 and gives 2, 2, 2, 2.
        if (m_ColumnType == ColumnType::DIFFERENT) p = (p + 1) % _Shuffled.size();
    }
    return columns;
}

void AIOpener_EcoAndSpend_Column::Play(AIManager& _Director, float _Level) const {
    AIOpener_EcoAndSpend::Play(_Director, _Level);
    const GridMatrix* enemy = _Director.m_Grids->GetEnemyGrid();
    if (!enemy) return;
    std::vector<int> shuffled;
    for (int x = 0; x < enemy->GetSize().x; ++x)
        shuffled.push_back(x);
    ExtensionMethodsList::Shuffle(&shuffled);
    const std::vector<int> columns = SpendColumns(shuffled);
    // SpendColumns returns either nothing or one column per spend behaviour, so i is valid in both
    // lists.
    for (std::size_t i = 0; i < columns.size(); ++i)
        HandOver(_Director, m_SpendBehaviours[i], AIConstraints::Columns({columns[i]}));
}

bool AIOpener_PlayBehaviours::IsElligible(const AIManager& _Director) const {
    return IsFirstElligible(_Director, m_Behaviours, AIConstraints::Nothing());
}

void AIOpener_PlayBehaviours::Play(AIManager& _Director, float) const {
    for (const Template<AIBehaviour>& behaviour : m_Behaviours)
        HandOver(_Director, behaviour, AIConstraints::Nothing());
}
