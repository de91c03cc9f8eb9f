#include "engine/ui/TableText.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/platform/Texts.h"
#include "engine/ui/Text.h"

void TableText::Bind(Text* _Text, Source _Source) {
    if (!_Text) return;
    GameObject* object = _Text->GetGameObject();
    TableText* table = object->GetComponent<TableText>();
    if (!table) table = object->AddComponent<TableText>();
    table->m_Source = std::move(_Source);
    // Subscribed from the first bind, awake or not: a label built hidden follows as well. A
    // reused copy was unsubscribed at its end and is bound again as it is filled anew.
    if (!table->m_Subscription)
        table->m_Subscription = Texts::onLanguageChanged.Subscribe(table, &TableText::Rewrite);
    table->Rewrite();
}

void TableText::Rewrite() {
    if (!m_Source) return;
    if (Text* text = GetGameObject()->GetComponent<Text>()) text->SetText(m_Source());
}

void TableText::OnDestroy() {
    Texts::onLanguageChanged.Unsubscribe(m_Subscription);
    m_Subscription = {};
}
