/*
 * Draws a card in its locked or unlocked form. Init stores the card, writes the cost and name and
 * ends in Refresh, which chooses the form and can be called again whenever the card changes.
 */
#include "game/screens/CardUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Texts.h"
#include "engine/ui/Image.h"
#include "engine/ui/TableText.h"
#include "engine/ui/Text.h"
#include "game/cards/CardData.h"
#include "game/cards/EnergyManager.h"
#include "game/screens/CardViews.h"

namespace {
void SetActive(const Ref<GameObject>& _Object, bool _Active) {
    if (GameObject* object = _Object.Get()) object->SetActive(_Active);
}
} // namespace

void CardUI::Init(CardData* _CardData) {
    m_CardData = _CardData;
    if (Image* energy = m_EnergyIcon.Get())
        if (const EnergyManager* manager = EnergyManager::Instance())
            energy->SetSprite(manager->GetEnergyIcon());
    if (Text* cost = m_EnergyText.Get()) cost->SetText(_CardData ? std::to_string(_CardData->m_Cost) : "");
    // The lambda keeps the name's key, not the card, so it does not depend on the card's lifetime.
    // No card gives an empty key, which yields a blank name without a lookup.
    TableText::Bind(m_NameText.Get(), [key = _CardData ? _CardData->NameKey() : std::string()] {
        return key.empty() ? std::string() : Texts::Get(key);
    });
    Refresh();
}

void CardUI::Refresh() {
    const CardData* card = m_CardData;
    if (!card) return;
    const bool unlocked = card->IsUnlocked();
    SetActive(m_UnlockedContainer, unlocked);
    SetActive(m_LockedContainer, !unlocked);
    SetActive(m_EnergyContainer, unlocked);
    if (Image* icon = m_Icon.Get()) {
        icon->SetSprite(unlocked ? card->m_Icon : card->m_GreyIcon);
        // The grey icon is the card's own art drawn in greys, unless the card names one of its own.
        icon->SetDesaturate(!unlocked);
    }
    // The type's number indexes the five frame colours directly, so an unlocked card's type must
    // lie within 0 to 4.
    if (Image* frame = m_Frame.Get())
        frame->SetColor(unlocked ? m_FrameColors[static_cast<std::size_t>(CardViews::TypeIndex(card->m_Type))]
                                 : m_LockedFrameColor);
    // A locked card stops here, leaving the level text and shard bar untouched. Its unlock level
    // counts from 0: a stored 4 reads as 5.
    if (!unlocked) {
        TableText::Bind(m_UnlockText.Get(), [level = card->m_UnlockLevel + 1] {
            return Texts::Format("collection.card.reach", {{"level", level}});
        });
        return;
    }
    // m_ShortLevel is copied when the text is bound, so it must be set before Init or Refresh to
    // take effect.
    TableText::Bind(m_LevelText.Get(), [level = card->GetLevel() + 1, shortly = m_ShortLevel] {
        return shortly ? Texts::Format("collection.slot.level", {{"level", level}})
                       : Texts::Format("collection.card.level", {{"level", level}});
    });
    CardViews::ShowShards(*card, m_ShardFill.Get(), m_ShardText.Get(), m_ShardFillColor,
                          m_ShardCompleteColor);
}

void CardUI::OnButtonTap() {
    CardViews::OpenCard(m_CardData);
}
