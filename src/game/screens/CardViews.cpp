#include "game/screens/CardViews.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardData.h"

void CardViews::ShowShards(const CardData& _Card, Image* _Fill, Text* _Text, const Color& _FillColor,
                           const Color& _CompleteColor) {
    const int shards = _Card.GetShardCount();
    const int goal = _Card.GetShardGoal();
    if (_Fill) {
        // A goal of 0 is already reached.
        _Fill->SetFillAmount(goal > 0 ? static_cast<float>(shards) / static_cast<float>(goal) : 1.f);
        _Fill->SetColor(shards < goal ? _FillColor : _CompleteColor);
    }
    if (_Text) _Text->SetText(std::to_string(shards) + "/" + std::to_string(goal));
}

// The card manager's collection side takes these: OnCardButton, OnCardEquipButton,
// OnCardUpgradeButton, OnCardSlotEquipButton and IsCardEquiped. Until it is in the game a press
// on a card view does nothing.
void CardViews::OpenCard(CardData*) {}
void CardViews::EquipCard(CardData*) {}
void CardViews::UpgradeCard(CardData*) {}
void CardViews::EquipIntoSlot(int) {}
bool CardViews::IsCardEquiped(const CardData*) {
    return false;
}
