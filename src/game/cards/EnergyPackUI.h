#pragma once
// EnergyPackUI: one cell of the energy gauge under the board cards, filled as far as its unit of
// energy has come.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class EnergyPackUI final : public Component {
public:
    EnergyPackUI() { m_NeedsUpdate = false; }

    // A filled image: full, empty, or part-way for the unit on its way.
    Ref<Image> m_FillImage;

    // 0..1.
    void SetFill(float _Fill);
};
