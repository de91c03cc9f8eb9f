#pragma once
// GridObjectPreview: marks the object that follows the pointer while a card is dragged (the ghost
// of the turret or spell about to be placed).
#include "engine/core/Component.h"

class GridObjectPreview : public Component {
public:
    GridObjectPreview() { m_NeedsUpdate = false; }
};
