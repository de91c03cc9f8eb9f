/*
 * Carries one card choice from Init to the director. MakeChoice fills m_Choice, Play waits for its
 * cost, OnEnergyReached tests eligibility again, since the board may have changed meanwhile, and
 * PlayTask hands the choice over. Without a choice or after a failed test the step goes straight
 * to End, so the director can move on.
 */
#include "game/ai/AIBehaviour_PlayCard.h"

#include "engine/core/Log.h"
#include "game/ai/AIManager.h"
#include "game/ai/AISystem.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"

CardData* AIBehaviour_PlayCard::BoardCard(const AIManager& _Director, int _Index) {
    if (_Index < 0 || _Index >= Constants::c_BoardCardCount) return nullptr;
    return _Director.m_Cards->GetEnemyBoard()[static_cast<std::size_t>(_Index)];
}

void AIBehaviour_PlayCard::MakeChoice(float _Level, int _Index) {
    CardData* card = BoardCard(*m_Director, _Index);
    // A missing or unplayable card leaves m_Choice as it was, empty on a fresh copy.
    if (card && AISystem::IsCardPlayable(card, m_Constraints))
        m_Choice = AISystem::GenerateChoice(_Level, _Index, card, m_Constraints);
}

void AIBehaviour_PlayCard::Play(Callback _EndCallback) {
    m_EndCallback = std::move(_EndCallback);
    // Init found nothing to play (the board changed since the eligibility test).
    if (!m_Choice.m_CardData) {
        End();
        return;
    }
    WaitForEnergy(m_Choice.m_CardData->m_Cost, [this] { OnEnergyReached(); });
}

void AIBehaviour_PlayCard::OnEnergyReached() {
    if (IsElligible())
        StartTask(PlayTask());
    else
        End();
}

TimedTask AIBehaviour_PlayCard::PlayTask() {
    // With a delay of 3 s, energy after 2 s means the card goes at about 5 s; energy after 4 s
    // means at once.
    if (NeedDelay()) co_await WaitForSeconds(m_Delay);
    // The director outlives its behaviours: it destroys them, and they go with it.
    m_Director->PlayChoice(m_Choice);
    End();
}

void AIBehaviour_PlayCard::End() {
    // Moved out first, as the callback makes the director destroy this object; nothing here
    // touches members afterwards.
    Callback callback = std::move(m_EndCallback);
    m_EndCallback = nullptr;
    if (callback) callback();
}
