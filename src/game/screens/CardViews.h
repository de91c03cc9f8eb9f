#pragma once
// CardViews: what the collection's card views share: the shard bar of a card, the index of its
// type (for the frame tint), and the collection actions a press on a view asks for.
#include "engine/math/Color.h"
#include "game/cards/CardType.h"

class CardData;
class Image;
class Text;

class CardViews final {
public:
    CardViews() = delete;

    static int TypeIndex(CardType _Type) { return static_cast<int>(_Type); }
    // Fill = shards / goal, "shards/goal", the fill coloured complete once the goal is reached.
    static void ShowShards(const CardData& _Card, Image* _Fill, Text* _Text, const Color& _FillColor,
                           const Color& _CompleteColor);
    // The same for _Shards of _Goal (a count on its way to the card's).
    static void ShowShards(int _Shards, int _Goal, Image* _Fill, Text* _Text, const Color& _FillColor,
                           const Color& _CompleteColor);

    // The collection's actions, taken by the card manager (nothing happens without one).
    static void OpenCard(CardData* _CardData);
    static void EquipCard(CardData* _CardData);
    static void UpgradeCard(CardData* _CardData);
    static void EquipIntoSlot(int _Index);
    // Ends the slot choice, if one is going on, with the deck as it was.
    static void CancelEquip();
    static bool IsCardEquiped(const CardData* _CardData);
};
