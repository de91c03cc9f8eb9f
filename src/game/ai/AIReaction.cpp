/*
 * Decides whether an event deserves an answer and turns it into behaviours limited to certain
 * columns or to one target cell. Filters are tested first; the column and spell reactions then
 * also need a played card, because their constraints come from its coordinates. IsElligible tests
 * a prototype under the same kind of constraint that Play later builds afresh from the event and
 * the grids. Play hands copies to the director, which decides when they run.
 */
#include "game/ai/AIReaction.h"

#include <algorithm>

#include "game/ai/AIManager.h"
#include "game/cards/CardData.h"
#include "game/grid/GridManager.h"

// The enabled criteria are alternatives: one match is enough, and a filter with none enabled
// matches nothing. A filter with both a card type and a specific card accepts either.
bool AIReactionFilter::Matches(const AIEvent& _Event) const {
    if (m_IsLifeThreshold && dynamic_cast<const AIEvent_LifeThreshold*>(&_Event)) return true;
    const auto* played = dynamic_cast<const AIEvent_CardPlayed*>(&_Event);
    // An event without a card stops here; otherwise its null card would equal an unset m_CardData
    // in the last test.
    if (!played || !played->GetCard()) return false;
    if (m_HasCardType && played->GetCard()->m_Type == m_CardType) return true;
    return m_HasSpecificCard && played->GetCard() == m_CardData;
}

bool AIReaction::MatchesAnyFilter(const AIEvent& _AIEvent) const {
    return std::any_of(m_Filters.begin(), m_Filters.end(),
                       [&_AIEvent](const AIReactionFilter& _F) { return _F.Matches(_AIEvent); });
}

bool AIReaction::IsElligible(const AIManager&, const AIEvent& _AIEvent) const {
    return MatchesAnyFilter(_AIEvent);
}

void AIReaction::HandOver(AIManager& _Director, const Template<AIBehaviour>& _Template,
                          AIConstraints _Constraints) {
    _Director.AddBehaviourCopy(_Template, std::move(_Constraints));
}

// Lists columns in ascending order. SAME needs no grid, OTHER takes its width from the enemy grid
// and EMPTY looks at the player's; when the grid needed is absent the list stays empty.
std::vector<int> AIReaction_OnColumn::GetElligibleColumns(const GridManager& _Grids,
                                                          const Intention& _Intention, Vec2i _PlayedCoords) {
    std::vector<int> columns;
    switch (_Intention.m_IntentionType) {
    case IntentionType::SAME:
        columns.push_back(_PlayedCoords.x);
        break;
    // On a grid three columns wide, a card played in column 1 gives 0 and 2.
    case IntentionType::OTHER:
        if (const GridMatrix* enemy = _Grids.GetEnemyGrid())
            for (int x = 0; x < enemy->GetSize().x; ++x)
                if (x != _PlayedCoords.x) columns.push_back(x);
        break;
    case IntentionType::EMPTY:
        if (const GridMatrix* player = _Grids.GetPlayerGrid()) {
            const Vec2i size = player->GetSize();
            const std::vector<GridSlot*>& slots = player->GetAllSlots();
            for (int x = 0; x < size.x; ++x) {
                bool busy = false;
                // Slots are laid out column after column, so the index is x * height + y: with a
                // height of 4, cell (2, 1) is slot 9. One busy slot rules out the whole column.
                for (int y = 0; y < size.y; ++y)
                    busy = busy || slots[static_cast<std::size_t>(x * size.y + y)]->IsBusy();
                if (!busy) columns.push_back(x);
            }
        }
        break;
    }
    return columns;
}

// Only the first intention decides; the others are handed over by Play even if they could not play
// at this moment. The check for an empty list must come before front().
bool AIReaction_OnColumn::IsElligible(const AIManager& _Director, const AIEvent& _AIEvent) const {
    if (!MatchesAnyFilter(_AIEvent) || m_Intentions.empty()) return false;
    const auto* played = dynamic_cast<const AIEvent_CardPlayed*>(&_AIEvent);
    // A low-life event can pass the filters but has no coordinates to derive columns from, so it
    // is refused.
    if (!played) return false;
    const Intention& first = m_Intentions.front();
    const AIBehaviour* behaviour = first.m_Behaviour.Prototype();
    return behaviour &&
           behaviour->IsElligible(_Director, AIConstraints::Columns(GetElligibleColumns(
                                                 *_Director.m_Grids, first, played->GetCoords())));
}

// Each intention gets its own column list, worked out at hand-over; a behaviour that waits in the
// queue keeps those columns even if the grids change meanwhile.
void AIReaction_OnColumn::Play(AIManager& _Director, const AIEvent& _AIEvent) const {
    const auto* played = dynamic_cast<const AIEvent_CardPlayed*>(&_AIEvent);
    if (!played) return;
    for (const Intention& intention : m_Intentions)
        HandOver(
            _Director, intention.m_Behaviour,
            AIConstraints::Columns(GetElligibleColumns(*_Director.m_Grids, intention, played->GetCoords())));
}

bool AIReaction_SpellAttackOnTarget::IsElligible(const AIManager& _Director, const AIEvent& _AIEvent) const {
    if (!MatchesAnyFilter(_AIEvent)) return false;
    const auto* played = dynamic_cast<const AIEvent_CardPlayed*>(&_AIEvent);
    if (!played) return false;
    const AIBehaviour* behaviour = m_Behaviour.Prototype();
    // The constraint holds the coordinates of the played card, not the entity placed there.
    return behaviour && behaviour->IsElligible(_Director, AIConstraints::Target(played->GetCoords()));
}

void AIReaction_SpellAttackOnTarget::Play(AIManager& _Director, const AIEvent& _AIEvent) const {
    if (const auto* played = dynamic_cast<const AIEvent_CardPlayed*>(&_AIEvent))
        HandOver(_Director, m_Behaviour, AIConstraints::Target(played->GetCoords()));
}
