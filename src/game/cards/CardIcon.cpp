/*
 * Puts a card's icon on an image, setting the desaturation on each call so that a reused image
 * keeps no old greys.
 */
#include "game/cards/CardIcon.h"

#include "engine/ui/Image.h"
#include "game/cards/CardData.h"

void ShowCardIcon(Image& _Image, const CardData& _CardData, bool _Grey) {
    _Image.SetSprite(_Grey ? _CardData.m_GreyIcon : _CardData.m_Icon);
    _Image.SetDesaturate(_Grey && _CardData.m_GreyIcon == _CardData.m_Icon);
}
