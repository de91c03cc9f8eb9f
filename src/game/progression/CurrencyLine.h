#pragma once
// CurrencyLine: an icon and a count, for reward lists and the earn animation.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

class Image;
class Text;

class CurrencyLine final : public Component {
public:
    Ref<Image> m_Icon;
    Ref<Text> m_CountText;

    void SetIcon(const Sprite& _Sprite);
    // Shows or hides the count.
    void EnableCount(bool _Enable);
    void SetCount(int _Count);
    // The text as given ("+30", "-15").
    void SetCount(const std::string& _Count);
    void SetColor(const Color& _Color);
};
