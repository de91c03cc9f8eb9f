#pragma once
// CardBoardPreviewUI: the small next-card widget beside the board. It shows the card that will
// replace the next one played, always in colour: it is never played from here.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CardData;
class EnergyManager;

class CardBoardPreviewUI final : public Component {
public:
    CardBoardPreviewUI() { m_NeedsUpdate = false; }

    Ref<Image> m_Icon;
    Ref<Image> m_CostIcon;
    Ref<Text> m_Cost;
    // Handed in by the scene's builder: the cost's energy icon (without it, the icon drawn).
    Ref<EnergyManager> m_Energy;

    void Init(const CardData* _CardData);
};
