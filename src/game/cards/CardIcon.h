#pragma once
// How a card's icon is put on an image, in colour or in greys. A card without grey art of its own
// names its coloured icon as grey icon (see CardData); that one is drawn desaturated.
class CardData;
class Image;

void ShowCardIcon(Image& _Image, const CardData& _CardData, bool _Grey);
