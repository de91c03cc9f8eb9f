#pragma once
// CardTierUI: a group of the collection under its header ("Unlocked Cards", "Locked Cards"),
// its cards in a grid.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/TableText.h"

class CardData;
class CardUI;
class RectTransform;
class Text;

class CardTierUI final : public Component {
public:
    Ref<Text> m_HeaderText;
    Template<CardUI> m_CardUITemplate;
    Ref<RectTransform> m_Container;

    CardTierUI() { m_NeedsUpdate = false; }

    void Init(TableText::Source _HeaderStr);
    CardUI* RegisterCard(CardData* _CardData);
    void Refresh();
    // The view of the card in this tier, or none.
    CardUI* GetCardUI(const CardData* _CardData) const;
    const std::vector<Ref<CardUI>>& GetCardUIs() const { return m_CardUIs; }

private:
    std::vector<Ref<CardUI>> m_CardUIs;
};
