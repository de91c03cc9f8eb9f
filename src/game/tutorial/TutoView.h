#pragma once
// TutoView: the tutorial overlay. The tutor with a text box, a full-screen input filter, framed
// areas (masks) that let taps through or catch them, pointing hands and a validation button.
// It knows nothing of the lessons: they drive it and listen to its two tap events. Outside the
// framed areas the screen is dimmed while the masks are shown.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/Sprite.h"
#include "game/core/View.h"
#include "game/tutorial/TutoCharacterStance.h"
#include "game/tutorial/TutoHandUI.h"
#include "game/tutorial/TutoMask.h"
#include "game/tutorial/TutoPoint.h"

class GameObject;
class Image;
class RectTransform;
class Text;

class TutoView final : public View<TutoView> {
public:
    Event<> onMaskButton;
    Event<> onValidationButton;

    Ref<GameObject> m_InputFilter;
    Ref<RectTransform> m_TutoTextContainer;
    Ref<Text> m_TutoText;
    Ref<RectTransform> m_MaskContainer;
    Template<TutoMask> m_MaskTemplate;
    Ref<GameObject> m_ValidationButton;
    Template<TutoHandUI> m_HandTemplate;
    Ref<Image> m_CharacterImage;
    // One per stance, indexed by its value.
    std::vector<Sprite> m_CharacterSprites;
    // The screen outside the framed areas is darkened by these, laid out every frame.
    Ref<RectTransform> m_DimContainer;
    Color m_DimColor{0.f, 0.f, 0.f, 0.55f};

    void EnableInputFilter(bool _Enable);
    void EnableMaskContainer(bool _Enable);
    void EnableValidationButton(bool _Enable);
    bool IsInputFilterEnabled() const;
    bool IsMaskContainerEnabled() const;
    bool IsValidationButtonEnabled() const;

    void SetTutoText(const std::string& _TutoText, float _Y, float _YSize, TutoCharacterStance _Stance);
    TutoCharacterStance GetStance() const { return m_Stance; }

    // A mask centred on a fixed screen point, _Size canvas units.
    TutoMask* RegisterMask(Vec3 _UIPos, Vec2 _Size, bool _EnableButton);
    // A mask that follows the centre of a UI element.
    TutoMask* RegisterMask(RectTransform* _Target, Vec2 _Size, bool _EnableButton);
    // A mask that follows any point (a world position or object through the camera). Over the
    // world its size is that of the reference screen and grows and shrinks with the board.
    TutoMask* RegisterMask(TutoPoint _Target, Vec2 _Size, bool _EnableButton);
    void ClearMasks();
    const std::vector<Ref<TutoMask>>& GetMasks() const { return m_Masks; }
    void OnMaskButton();

    TutoHandUI* RegisterHand(Vec3 _Pos);
    void ClearHands();
    const std::vector<Ref<TutoHandUI>>& GetHands() const { return m_TutoHands; }
    void OnValidationButton();

    void Init() override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    TutoMask* CreateMask(Vec2 _Size, bool _EnableButton);
    // Dims the whole screen but the framed areas.
    void LayoutDim();

    std::vector<Ref<TutoHandUI>> m_TutoHands;
    std::vector<Ref<TutoMask>> m_Masks;
    // Masks whose size follows the board's scale: (mask, size at the reference screen).
    std::vector<std::pair<Ref<TutoMask>, Vec2>> m_WorldSizedMasks;
    std::vector<Ref<Image>> m_DimCells;
    TutoCharacterStance m_Stance = TutoCharacterStance::EXPLAIN;
};
