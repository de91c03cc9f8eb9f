#pragma once
// CardPopup: a card in detail over a dimmed screen: name, description, cost, level, the stats at
// its level (with the next level's gain), the shard bar, and Equip and Upgrade.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "game/core/View.h"

class Button;
class CardData;
class CardStatUI;
class GameObject;
class Image;
class RectTransform;
class Text;

class CardPopup final : public View<CardPopup> {
public:
    Ref<Image> m_EnergyIcon;
    Ref<Text> m_EnergyText;
    Ref<Text> m_NameText;
    Ref<Text> m_DescText;
    Ref<Image> m_Icon;
    Ref<Text> m_LevelText;
    Template<CardStatUI> m_StatUITemplate;
    Ref<RectTransform> m_StatContainer;
    Ref<GameObject> m_ShardContainer;
    Ref<Image> m_ShardFill;
    Ref<Text> m_ShardText;
    Color m_ShardFillColor = Color::white();
    Color m_ShardCompleteColor = Color::white();
    Ref<Button> m_EquipButton;
    Ref<Button> m_UpgradeButton;
    Ref<Button> m_CloseButton;
    // Where Equip and Upgrade stand when neither is offered: what the card is waiting for.
    Ref<Text> m_StatusText;

    CardPopup() { m_NeedsUpdate = false; }

    void Init(CardData* _CardData);
    void Refresh();
    // The line shown instead of the actions: "Reach level 3", "Max level", "5 more shards to
    // upgrade", in the language of the moment.
    static std::string StatusLine(const CardData& _Card);

private:
    // What the card waits for, kept by value so that the line is said again in a new language.
    struct Wait {
        bool unlocked = false;
        int unlockLevel = 0; // as shown, from 1
        bool max = false;
        int missingShards = 0;
        std::string Line() const;
    };
    static Wait Waiting(const CardData& _Card);

public:
    void OnEquipButton();
    void OnUpgradeButton();
    void OnCloseButton();

    CardData* GetCardData() const { return m_CardData; }
    const std::vector<Ref<CardStatUI>>& GetStatUIs() const { return m_StatUIs; }

protected:
    // Opens on the card the collection asks for, closes when it says so, and refreshes with it.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCardPopupRequested(CardData* _CardData);
    void OnCardPopupClosed();

    CardData* m_CardData = nullptr;
    std::vector<Ref<CardStatUI>> m_StatUIs;
    // The index in the card's stats of each line shown.
    std::vector<int> m_StatIndices;
};
