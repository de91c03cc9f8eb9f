#pragma once
// TextMesh: one colour of text standing in the world (life bars, damage numbers). The anchor
// says which point of the text block sits on the object's position; characterSize is the em
// height in world units, scaled by the transform.
#include <string>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

class TextMesh final : public Renderer {
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string _Utf8) { m_Text = std::move(_Utf8); }
    float GetCharacterSize() const { return m_CharacterSize; }
    void SetCharacterSize(float _WorldUnits) { m_CharacterSize = _WorldUnits; }
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& _Color) { m_Color = _Color; }
    // UPPER_LEFT puts the text's top-left corner on the position, MIDDLE_CENTER its centre...
    TextAlign GetAnchor() const { return m_Anchor; }
    void SetAnchor(TextAlign _Anchor) { m_Anchor = _Anchor; }
    bool GetBold() const { return m_Bold; }
    void SetBold(bool _Bold) { m_Bold = _Bold; }
    // Outline width as a fraction of the character size (0 for none).
    float GetOutlineWidth() const { return m_OutlineWidth; }
    const Color& GetOutlineColor() const { return m_OutlineColor; }
    void SetOutline(float _FractionOfSize, const Color& _Color) {
        m_OutlineWidth = _FractionOfSize;
        m_OutlineColor = _Color;
    }

    void Emit(WorldDraw& _Draw) const override;

private:
    std::string m_Text;
    float m_CharacterSize = 0.5f;
    Color m_Color = Color::white();
    TextAlign m_Anchor = TextAlign::MIDDLE_CENTER;
    bool m_Bold = true;
    float m_OutlineWidth = 0.f;
    Color m_OutlineColor = Color::black();
};
