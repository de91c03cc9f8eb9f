#pragma once
// InfoPopup: the one information popup the popup queue shows its announcements in, centred over
// a dimmed screen: an optional header, the content of the announcement, and an OK button that
// closes it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/math/Vec2.h"
#include "engine/ui/RectTransform.h"
#include "game/core/View.h"

class Text;

class InfoPopup final : public View<InfoPopup> {
public:
    Ref<GameObject> m_HeaderContainer;
    Ref<Text> m_HeaderText;
    // Receives the content.
    Ref<RectTransform> m_Container;

    // Replaces the content with a new copy of _Template, _Offset from the container's centre.
    // At most one content exists at a time.
    template <class T> T* SetContent(const Template<T>& _Template, Vec2 _Offset) {
        ClearContent();
        RectTransform* container = m_Container.Get();
        if (!container) return nullptr;
        T* content = Instantiate(_Template, static_cast<Transform*>(container));
        if (!content) return nullptr;
        if (auto* rect = dynamic_cast<RectTransform*>(content->GetGameObject()->GetTransform())) {
            rect->SetAnchoredPosition(_Offset);
            m_ContentTr = rect;
        } else {
            content->GetGameObject()->GetTransform()->SetLocalPosition({_Offset.x, _Offset.y, 0.f});
        }
        m_ContentObject = content->GetGameObject();
        return content;
    }
    void ClearContent();
    RectTransform* GetContent() const { return m_ContentTr.Get(); }

    void EnableHeader(bool _Enable);
    // _Header is plain text.
    void SetHeaderText(const std::string& _Header);
    void OnOkButton();

private:
    Ref<RectTransform> m_ContentTr;
    Ref<GameObject> m_ContentObject;
};
