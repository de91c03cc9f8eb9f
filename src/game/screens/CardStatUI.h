#pragma once
// CardStatUI: one line of the card popup's stats: icon, name and the value at the card's level.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class Image;
class Text;

class CardStatUI final : public Component {
public:
    Ref<Text> m_NameText;
    Ref<Image> m_Icon;
    Ref<Text> m_ValueText;

    CardStatUI() { m_NeedsUpdate = false; }

    void Init(const std::string& _NameStr, const Sprite& _Icon);
    // The card's display text of the stat, which may colour the next level's gain.
    void Refresh(const std::string& _ValueStr);
};
