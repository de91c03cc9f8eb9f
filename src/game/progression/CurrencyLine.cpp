/*
 * Forwards an icon, count and colour to the line's widgets; a widget that is not set is skipped,
 * so a line may lack either one.
 */
#include "game/progression/CurrencyLine.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void CurrencyLine::SetIcon(const Sprite& _Sprite) {
    if (Image* icon = m_Icon.Get()) icon->SetSprite(_Sprite);
}

void CurrencyLine::EnableCount(bool _Enable) {
    if (Text* count = m_CountText.Get()) count->GetGameObject()->SetActive(_Enable);
}

void CurrencyLine::SetCount(int _Count) {
    // Gives plain digits: 30 shows as "30", so a caller wanting "+30" passes text.
    SetCount(std::to_string(_Count));
}

void CurrencyLine::SetCount(const std::string& _Count) {
    if (Text* count = m_CountText.Get()) count->SetText(_Count);
}

void CurrencyLine::SetColor(const Color& _Color) {
    if (Text* count = m_CountText.Get()) count->SetColor(_Color);
}
