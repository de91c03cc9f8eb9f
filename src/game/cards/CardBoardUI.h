#pragma once
// CardBoardUI: one of the four board cards of the match HUD: the card's icon, its cost and the
// energy icon on a background that says whether the card is affordable. Pressing it starts the
// card's drag; an unaffordable card shows its icon in greys and ignores presses.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressTrigger.h"
#include "engine/ui/Text.h"
#include "game/fx/SettleAnimUI.h"

class CardData;
class EnergyManager;
class InputManager;

class CardBoardUI final : public Component {
public:
    CardBoardUI() { m_NeedsUpdate = false; }

    // Calls OnHold when pressed; disabled while the card is not affordable.
    Ref<PressTrigger> m_EventTrigger;
    // What is seen of the card; hidden while the card is being dragged. It alone moves when the
    // card slides in or flies back: the press area stays on the card's place.
    Ref<GameObject> m_Container;
    // Moves the container back to its place.
    Ref<SettleAnimUI> m_Motion;
    Ref<Image> m_Background;
    Sprite m_ActiveSprite;
    Sprite m_InactiveSprite;
    Ref<Image> m_Icon;
    Ref<Image> m_CostIcon;
    Ref<Text> m_Cost;
    // Handed on by the board as it makes the card: the drag it starts, the cost's energy icon.
    Ref<InputManager> m_Input;
    Ref<EnergyManager> m_Energy;

    // Shows the card at this board index in colour; the affordability refresh that follows every
    // deal and play greys it if needed.
    void Init(int _CardIndex, CardData* _CardData);
    // Shows or hides the content; the widget keeps its place in the board's row.
    void SetEnabled(bool _Enabled);
    // Affordable: pressable, active background, coloured icon; else none of these.
    void SetInteractable(bool _Interactable);
    // Hands the card to the placement input, which holds it under the finger.
    void OnHold();

    int GetCardIndex() const { return m_CardIndex; }
    CardData* GetCardData() const { return m_CardData; }

private:
    int m_CardIndex = 0;
    CardData* m_CardData = nullptr;
};
