#include "game/ai/AIOpener.h"

#include "game/ai/AIManager.h"
#include "game/core/ExtensionMethodsList.h"
#include "game/grid/GridManager.h"

namespace {
bool IsFirstElligible(const std::vector<Template<AIBehaviour>>& _Templates,
                      const AIConstraints& _Constraints) {
    if (_Templates.empty()) return false;
    const AIBehaviour* first = _Templates.front().Prototype();
    return first && first->IsElligible(_Constraints);
}
} // namespace

void AIOpener::HandOver(const Template<AIBehaviour>& _Template, AIConstraints _Constraints) {
    if (AIManager* ai = AIManager::Instance()) ai->AddBehaviourCopy(_Template, std::move(_Constraints));
}

void AIOpener_EcoAndSpend::Play(float) const {
    HandOver(m_EcoBehaviour, AIConstraints::Nothing());
}

bool AIOpener_EcoAndSpend_Column::IsElligible() const {
    return IsFirstElligible(m_SpendBehaviours, AIConstraints::Nothing());
}

std::vector<int> AIOpener_EcoAndSpend_Column::SpendColumns(const std::vector<int>& _Shuffled) const {
    std::vector<int> columns;
    if (_Shuffled.empty()) return columns;
    std::size_t p = 0;
    for (std::size_t i = 0; i < m_SpendBehaviours.size(); ++i) {
        columns.push_back(_Shuffled[p]);
        if (m_ColumnType == ColumnType::DIFFERENT) p = (p + 1) % _Shuffled.size();
    }
    return columns;
}

void AIOpener_EcoAndSpend_Column::Play(float _Level) const {
    AIOpener_EcoAndSpend::Play(_Level);
    const GridManager* grids = GridManager::Instance();
    const GridMatrix* enemy = grids ? grids->GetEnemyGrid() : nullptr;
    if (!enemy) return;
    std::vector<int> shuffled;
    for (int x = 0; x < enemy->GetSize().x; ++x)
        shuffled.push_back(x);
    ExtensionMethodsList::Shuffle(&shuffled);
    const std::vector<int> columns = SpendColumns(shuffled);
    for (std::size_t i = 0; i < columns.size(); ++i)
        HandOver(m_SpendBehaviours[i], AIConstraints::Columns({columns[i]}));
}

bool AIOpener_PlayBehaviours::IsElligible() const {
    return IsFirstElligible(m_Behaviours, AIConstraints::Nothing());
}

void AIOpener_PlayBehaviours::Play(float) const {
    for (const Template<AIBehaviour>& behaviour : m_Behaviours)
        HandOver(behaviour, AIConstraints::Nothing());
}
