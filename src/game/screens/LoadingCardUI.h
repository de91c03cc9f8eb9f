#pragma once
// LoadingCardUI: one card row of a match-making panel: the card's icon, its level and its name.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class Image;
class Text;

class LoadingCardUI final : public Component {
public:
    Ref<Image> m_Icon;
    Ref<Text> m_LevelText;
    Ref<Text> m_NameText;

    LoadingCardUI() { m_NeedsUpdate = false; }

    void Init(const Sprite& _Icon, const std::string& _LevelStr, const std::string& _Name);
};
