#pragma once
// NewCardUI: the content of a "New Card" popup: the card's icon and name.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class Image;
class Text;

class NewCardUI final : public Component {
public:
    Ref<Text> m_NameText;
    Ref<Image> m_Icon;

    NewCardUI() { m_NeedsUpdate = false; }

    // _Name is plain text (a card's display name).
    void Init(const std::string& _Name, const Sprite& _Icon);
};
