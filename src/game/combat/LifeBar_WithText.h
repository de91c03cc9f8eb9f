#pragma once
// LifeBar_WithText: a life bar that also writes the life left as a whole number (the bases').
#include "game/combat/LifeBar.h"

class LifeBar_WithText final : public LifeBar {
public:
    Ref<TextMesh> m_Text;

    // The fill, then the life within 0..total, rounded half to even.
    void SetLife(float _Life, float _TotalLife) override;

    std::string GetLifeText() const { return m_Text ? m_Text->GetText() : std::string(); }
};
