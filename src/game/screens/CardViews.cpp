/*
 * Draws the shard bar and passes the views' requests to the card manager. The manager is looked up
 * on each call and no state is kept here, so the order of calls does not matter to this class.
 */
#include "game/screens/CardViews.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"

void CardViews::ShowShards(const CardData& _Card, Image* _Fill, Text* _Text, const Color& _FillColor,
                           const Color& _CompleteColor) {
    // Both overloads end in the same drawing code, so a bar that is counting up looks like one at
    // rest.
    ShowShards(_Card.GetShardCount(), _Card.GetShardGoal(), _Fill, _Text, _FillColor, _CompleteColor);
}

void CardViews::ShowShards(int _Shards, int _Goal, Image* _Fill, Text* _Text, const Color& _FillColor,
                           const Color& _CompleteColor) {
    const int shards = _Shards;
    const int goal = _Goal;
    // The share is not capped here: 15 of 20 gives 0.75 in the fill colour, 25 of 20 gives 1.25 in
    // the complete colour and the text "25/20".
    if (_Fill) {
        // A goal of 0 is already reached.
        _Fill->SetFillAmount(goal > 0 ? static_cast<float>(shards) / static_cast<float>(goal) : 1.f);
        _Fill->SetColor(shards < goal ? _FillColor : _CompleteColor);
    }
    if (_Text) _Text->SetText(std::to_string(shards) + "/" + std::to_string(goal));
}

void CardViews::OpenCard(CardData* _CardData) {
    if (CardManager* cards = CardManager::Instance()) cards->OnCardButton(_CardData);
}

void CardViews::EquipCard(CardData* _CardData) {
    if (CardManager* cards = CardManager::Instance()) cards->OnCardEquipButton(_CardData);
}

void CardViews::UpgradeCard(CardData* _CardData) {
    if (CardManager* cards = CardManager::Instance()) cards->OnCardUpgradeButton(_CardData);
}

void CardViews::EquipIntoSlot(int _Index) {
    if (CardManager* cards = CardManager::Instance()) cards->OnCardSlotEquipButton(_Index);
}

void CardViews::CancelEquip() {
    if (CardManager* cards = CardManager::Instance()) cards->CancelEquipCard();
}

bool CardViews::IsCardEquiped(const CardData* _CardData) {
    const CardManager* cards = CardManager::Instance();
    // Without a manager no card counts as equipped.
    return cards && cards->IsCardEquiped(_CardData);
}
