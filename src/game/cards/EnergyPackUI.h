#pragma once
// EnergyPackUI: one cell of the energy gauge under the board cards, filled as far as its unit of
// energy has come. Energy spent does not vanish: a paler fill behind the cell's own holds what
// was there a moment and drains down to what is left. The drain runs in Update, not in a timed
// task, so that the game's own tasks resume in the same order whatever the gauge shows.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Curve.h"
#include "engine/ui/Image.h"

struct EnergyDrainTuning {
    // Seconds of game time the spent energy stays whole before it drains.
    float m_Delay = 0.12f;
    // Seconds of game time it takes to drain (above 0).
    float m_Duration = 0.35f;
    // The share drained over 0..1.
    Curve m_Curve = Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);
};

class EnergyPackUI final : public Component {
public:
    // A filled image: full, empty, or part-way for the unit on its way.
    Ref<Image> m_FillImage;
    // The paler fill under it, showing what was spent while it drains; none for a gauge without.
    Ref<Image> m_DrainImage;
    EnergyDrainTuning m_Drain;

    // 0..1. A fill below what the cell showed drains down to it; a fill above shows at once.
    void SetFill(float _Fill);
    float GetFill() const { return m_Fill; }
    // What the drain shows: the fill once the drain is over.
    float GetDrainFill() const { return m_Drained; }

protected:
    void OnDisable() override;
    void Update() override;

private:
    void ShowDrain(float _Fill);

    float m_Fill = 0.f;
    float m_Drained = 0.f;
    float m_DrainFrom = 0.f;
    // Seconds since the drain began, its delay included.
    float m_DrainTime = 0.f;
    bool m_IsDraining = false;
};
