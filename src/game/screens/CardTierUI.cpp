/*
 * Builds the card views of a tier and finds them again by card. RegisterCard adds to m_CardUIs,
 * which Refresh and GetCardUI walk, passing over views that no longer exist.
 */
#include "game/screens/CardTierUI.h"

#include <utility>

#include "engine/ui/RectTransform.h"
#include "engine/ui/TableText.h"
#include "engine/ui/Text.h"
#include "game/screens/CardUI.h"

void CardTierUI::Init(TableText::Source _HeaderStr) {
    TableText::Bind(m_HeaderText.Get(), std::move(_HeaderStr));
}

CardUI* CardTierUI::RegisterCard(CardData* _CardData) {
    CardUI* view = Instantiate(m_CardUITemplate, m_Container.Get());
    if (!view) return nullptr;
    view->Init(_CardData);
    m_CardUIs.emplace_back(view);
    return view;
}

void CardTierUI::Refresh() {
    for (const Ref<CardUI>& ref : m_CardUIs)
        if (CardUI* view = ref.Get()) view->Refresh();
}

// Cards are matched by pointer; for a card registered twice the first view is returned.
CardUI* CardTierUI::GetCardUI(const CardData* _CardData) const {
    for (const Ref<CardUI>& ref : m_CardUIs)
        if (CardUI* view = ref.Get(); view && view->GetCardData() == _CardData) return view;
    return nullptr;
}
