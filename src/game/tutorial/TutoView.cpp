/*
 * Builds the lesson overlay: masks around the places to look at, pointing hands, a text box with a
 * character, and a dim layer with holes where the masks are. A lesson clears the old masks and
 * hands, registers new ones and sets the text; taps go back to it as events, and the view itself
 * never decides what comes next. m_Masks feeds the dim layer, while masks on world points are also
 * kept in m_WorldSizedMasks with their unscaled size. LateUpdate resizes those first and then cuts
 * the dim, so the holes match the frames.
 */
#include "game/tutorial/TutoView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MainCamera.h"

namespace {
void SetShown(const Ref<GameObject>& _Object, bool _Shown) {
    if (GameObject* go = _Object.Get()) go->SetActive(_Shown);
}
// Reads the object's own switch, not its parents', so a part can count as enabled while the whole
// view is hidden.
bool IsShown(const Ref<GameObject>& _Object) {
    const GameObject* go = _Object.Get();
    return go && go->activeSelf();
}

// Canvas units to screen pixels for the canvas the object is drawn on.
float CanvasScale(const Transform* _Object) {
    const Canvas* canvas = Canvas::FindRootCanvas(_Object);
    return canvas ? canvas->GetScaleFactor() : 1.f;
}

// How much larger the board is drawn than on the reference screen, where a world unit spans
// 1920 / (2 x the camera's half-height) canvas units.
float BoardScale(const Transform* _Object) {
    const MainCamera* main = MainCamera::Instance();
    const Camera* camera = main ? main->GetCamera() : nullptr;
    const float canvasScale = CanvasScale(_Object);
    // A factor of 1 leaves mask sizes as given and keeps a zero canvas scale out of the division
    // below.
    if (!camera || canvasScale <= 0.f) return 1.f;
    const float referencePixelsPerUnit = Canvas::c_ReferenceHeight / (2.f * camera->GetOrthographicSize());
    // With a reference of 96 canvas units per world unit, a camera drawing 144 pixels per unit on
    // a canvas scaled by 1.25 gives 144 / 1.25 / 96 = 1.2, so a mask 250 wide becomes 300.
    return camera->PixelsPerUnit() / canvasScale / referencePixelsPerUnit;
}
} // namespace

void TutoView::Awake() {
    View::Awake();
}

void TutoView::Init() {
    View::Init();
    EnableMaskContainer(false);
    EnableValidationButton(false);
}

void TutoView::EnableInputFilter(bool _Enable) {
    SetShown(m_InputFilter, _Enable);
}
// Frames and dim sit in separate containers but are switched together, which is why
// IsMaskContainerEnabled reads just one of them.
void TutoView::EnableMaskContainer(bool _Enable) {
    if (RectTransform* masks = m_MaskContainer.Get()) masks->GetGameObject()->SetActive(_Enable);
    if (RectTransform* dim = m_DimContainer.Get()) dim->GetGameObject()->SetActive(_Enable);
}
void TutoView::EnableValidationButton(bool _Enable) {
    SetShown(m_ValidationButton, _Enable);
}
bool TutoView::IsInputFilterEnabled() const {
    return IsShown(m_InputFilter);
}
bool TutoView::IsMaskContainerEnabled() const {
    const RectTransform* masks = m_MaskContainer.Get();
    return masks && masks->GetGameObject()->activeSelf();
}
bool TutoView::IsValidationButtonEnabled() const {
    return IsShown(m_ValidationButton);
}

void TutoView::SetTutoText(const std::string& _TutoText, float _Y, float _YSize,
                           TutoCharacterStance _Stance) {
    if (Text* text = m_TutoText.Get()) text->SetText(_TutoText);
    m_Stance = _Stance;
    const auto index = static_cast<std::size_t>(_Stance);
    // The stance is the index into the sprites; one without a sprite leaves the current picture in
    // place.
    if (Image* character = m_CharacterImage.Get(); character && index < m_CharacterSprites.size())
        character->SetSprite(m_CharacterSprites[index]);
    if (RectTransform* box = m_TutoTextContainer.Get()) {
        // Only the height on screen and the box's own height change; x and width stay as laid out.
        box->SetAnchoredPosition({box->GetAnchoredPosition().x, _Y});
        box->SetSizeDelta({box->GetSizeDelta().x, _YSize});
    }
}

TutoMask* TutoView::CreateMask(Vec2 _Size, bool _EnableButton) {
    RectTransform* container = m_MaskContainer.Get();
    if (!container) return nullptr;
    TutoMask* mask = Instantiate(m_MaskTemplate, container);
    if (!mask) return nullptr;
    mask->m_View = this;
    mask->EnableButton(_EnableButton);
    if (RectTransform* rect = mask->GetRect()) {
        // With both anchors on one point the size delta is the mask's full size; stretched anchors
        // would add the container's size to it. The centred pivot makes its position the middle of
        // the frame.
        rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta(_Size);
    }
    mask->GetTransform()->SetAsFirstSibling();
    m_Masks.push_back(mask);
    return mask;
}

TutoMask* TutoView::RegisterMask(Vec3 _UIPos, Vec2 _Size, bool _EnableButton) {
    TutoMask* mask = CreateMask(_Size, _EnableButton);
    if (mask) mask->GetTransform()->SetPosition({_UIPos.x, _UIPos.y, 0.f});
    return mask;
}

TutoMask* TutoView::RegisterMask(RectTransform* _Target, Vec2 _Size, bool _EnableButton) {
    TutoMask* mask = CreateMask(_Size, _EnableButton);
    if (mask) mask->SetTarget(_Target);
    return mask;
}

TutoMask* TutoView::RegisterMask(TutoPoint _Target, Vec2 _Size, bool _EnableButton) {
    TutoMask* mask = CreateMask(_Size, _EnableButton);
    if (!mask) return nullptr;
    mask->SetTarget(_Target);
    if (_Target.m_Kind == TutoPoint::Kind::WORLD) {
        // The unscaled size is kept because LateUpdate multiplies it anew each time; scaling the
        // current size would compound. The mask is also sized right away, without waiting for that
        // pass.
        m_WorldSizedMasks.emplace_back(mask, _Size);
        if (RectTransform* rect = mask->GetRect()) rect->SetSizeDelta(_Size * BoardScale(GetTransform()));
    }
    return mask;
}

// Can run inside onMaskButton's Raise, when a lesson changes phase on a tap. Both lists are
// emptied together, as they refer to the same masks.
void TutoView::ClearMasks() {
    for (const Ref<TutoMask>& mask : m_Masks)
        if (TutoMask* m = mask.Get()) Object::Destroy(m->GetGameObject());
    m_Masks.clear();
    m_WorldSizedMasks.clear();
}

void TutoView::OnMaskButton() {
    // The event does not say which mask was tapped; the listener tells from its own phase.
    onMaskButton.Raise();
}

TutoHandUI* TutoView::RegisterHand(Vec3 _Pos) {
    // Hands hang on the view itself, so switching the mask container does not hide them.
    TutoHandUI* hand = Instantiate(m_HandTemplate, GetTransform());
    if (!hand) return nullptr;
    hand->GetTransform()->SetPosition({_Pos.x, _Pos.y, 0.f});
    m_TutoHands.push_back(hand);
    return hand;
}

void TutoView::ClearHands() {
    for (const Ref<TutoHandUI>& hand : m_TutoHands)
        if (TutoHandUI* h = hand.Get()) Object::Destroy(h->GetGameObject());
    m_TutoHands.clear();
}

void TutoView::OnValidationButton() {
    onValidationButton.Raise();
}

void TutoView::LateUpdate() {
    if (!m_WorldSizedMasks.empty()) {
        const float scale = BoardScale(GetTransform());
        for (const auto& [mask, size] : m_WorldSizedMasks)
            if (TutoMask* m = mask.Get())
                if (RectTransform* rect = m->GetRect()) rect->SetSizeDelta(size * scale);
    }
    LayoutDim();
}

void TutoView::LayoutDim() {
    RectTransform* container = m_DimContainer.Get();
    // The cells are children of this container and vanish with it, so there is nothing to lay out
    // while it is inactive.
    if (!container || !container->GetGameObject()->activeInHierarchy()) return;
    // The screen is cut along every edge of every framed area; each cell outside them all is
    // dimmed. A handful of masks make a handful of cells.
    const Rect screen = container->GetWorldRect();
    std::vector<Rect> holes;
    std::vector<float> xs{screen.xMin(), screen.xMax()};
    std::vector<float> ys{screen.yMin(), screen.yMax()};
    for (const Ref<TutoMask>& mask : m_Masks) {
        const TutoMask* m = mask.Get();
        const RectTransform* rect = m ? m->GetRect() : nullptr;
        if (!rect || !m->GetGameObject()->activeInHierarchy()) continue;
        const Rect hole = rect->GetWorldRect();
        holes.push_back(hole);
        // Cuts are clamped to the screen but the hole is not: one from -50 to 200 on a screen
        // starting at 0 cuts at 0 and 200.
        for (float x : {hole.xMin(), hole.xMax()})
            xs.push_back(std::clamp(x, screen.xMin(), screen.xMax()));
        for (float y : {hole.yMin(), hole.yMax()})
            ys.push_back(std::clamp(y, screen.yMin(), screen.yMax()));
    }
    std::sort(xs.begin(), xs.end());
    // Shared or clamped edges give equal cuts, which would make cells of no width.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    const float scale = CanvasScale(container);
    std::size_t used = 0;
    // One hole at x 300 to 600, y 800 to 1000 on a 1080 x 1920 screen gives four cuts each way, so
    // nine cells; the middle one, centred on (450, 900), is left out and eight are dimmed. With no
    // masks a single cell covers the screen.
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            // Testing the centre is enough: every hole edge on the screen is also a cut, so a cell
            // lies wholly inside a hole or wholly outside it.
            const Vec2 centre{(xs[i] + xs[i + 1]) * 0.5f, (ys[j] + ys[j + 1]) * 0.5f};
            const bool inHole = std::any_of(holes.begin(), holes.end(), [&](const Rect& _Hole) {
                return centre.x > _Hole.xMin() && centre.x < _Hole.xMax() && centre.y > _Hole.yMin() &&
                       centre.y < _Hole.yMax();
            });
            if (inHole) continue;
            // Cells are reused from frame to frame, and a new one is made only when this layout
            // needs more than any before it.
            if (used == m_DimCells.size()) {
                auto* rect = static_cast<RectTransform*>(
                    GameObject::Create<RectTransform>("Dim", container)->GetTransform());
                rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
                rect->SetPivot({0.f, 0.f});
                Image* image = rect->GetGameObject()->AddComponent<Image>();
                // The dim is only paint and must not catch taps; blocking input is the input
                // filter's job.
                image->SetRaycastTarget(false);
                m_DimCells.push_back(image);
            }
            Image* cell = m_DimCells[used++].Get();
            if (!cell) continue;
            cell->SetColor(m_DimColor);
            cell->GetGameObject()->SetActive(true);
            RectTransform* rect = cell->GetRectTransform();
            // The cuts are in world space, so a size is divided by the canvas scale: 300 across at
            // a scale of 1.25 is 240 canvas units. The position is set in world space and needs no
            // conversion.
            rect->SetSizeDelta({(xs[i + 1] - xs[i]) / scale, (ys[j + 1] - ys[j]) / scale});
            rect->SetPosition({xs[i], ys[j], 0.f});
        }
    }
    // Cells left over from a busier layout are hidden, not destroyed, or they would go on dimming
    // their old places.
    for (std::size_t k = used; k < m_DimCells.size(); ++k)
        if (Image* cell = m_DimCells[k].Get()) cell->GetGameObject()->SetActive(false);
}
