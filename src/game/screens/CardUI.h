#pragma once
// CardUI: a card of the collection or a deck slot: its icon, name (where the view has room for
// one), cost and level with the shard bar once unlocked; its greyed icon and the level that
// unlocks it while locked. A tap opens the card.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

class CardData;
class GameObject;
class Image;
class Text;

class CardUI final : public Component {
public:
    Ref<GameObject> m_LevelContainer;
    Ref<Text> m_LevelText;
    // A deck slot's card says its level shortly ("Lvl 3"), a collection card in full ("Level 3").
    bool m_ShortLevel = false;
    // The card's name; none on a view too small for it.
    Ref<Text> m_NameText;
    Ref<GameObject> m_EnergyContainer;
    Ref<Image> m_EnergyIcon;
    Ref<Text> m_EnergyText;
    Ref<Image> m_Icon;
    Ref<GameObject> m_UnlockedContainer;
    Ref<GameObject> m_LockedContainer;
    Ref<Image> m_ShardFill;
    Ref<Text> m_ShardText;
    Color m_ShardFillColor = Color::white();
    Color m_ShardCompleteColor = Color::white();
    Ref<Text> m_UnlockText;
    // The frame, tinted by the card's type (indexed by CardType).
    Ref<Image> m_Frame;
    std::array<Color, 5> m_FrameColors{Color::white(), Color::white(), Color::white(), Color::white(),
                                       Color::white()};
    // The frame of a card still locked, whatever its type.
    Color m_LockedFrameColor = Color::grey();

    CardUI() { m_NeedsUpdate = false; }

    void Init(CardData* _CardData);
    void Refresh();
    void OnButtonTap();
    CardData* GetCardData() const { return m_CardData; }

private:
    CardData* m_CardData = nullptr;
};
