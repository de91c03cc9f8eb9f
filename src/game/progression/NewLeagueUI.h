#pragma once
// NewLeagueUI: the content of a promotion popup: the league's icon and the line that names it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class Image;
class Text;

class NewLeagueUI final : public Component {
public:
    Ref<Text> m_NameText;
    Ref<Image> m_Icon;

    NewLeagueUI() { m_NeedsUpdate = false; }

    // _Name is plain text ("You've Reached the Silver League!").
    void Init(const std::string& _Name, const Sprite& _Icon);
};
