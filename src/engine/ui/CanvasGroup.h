#pragma once
// CanvasGroup: opacity and input flags for a whole branch of the UI. Alpha multiplies down the
// tree; a branch is interactable (its buttons, toggles, fields and press triggers react) and
// blocks raycasts (its graphics can be hit at all) only if every group above says so. A group
// that ignores parent groups starts the chain afresh. Views fade through one of these.
#include "engine/core/Component.h"

class Transform;

// What the groups from an object up to its canvas say together.
struct GroupState {
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // This state seen through one more group on the same object or below.
    void Apply(const class CanvasGroup& _Group);
};

class CanvasGroup final : public Component {
public:
    CanvasGroup() {
        m_NeedsUpdate = false;
        SetKind(Kind::CANVAS_GROUP);
    }

    float GetAlpha() const { return m_Alpha; }
    // Clamped to 0..1.
    void SetAlpha(float _Alpha);
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool _Interactable) { m_Interactable = _Interactable; }
    bool GetBlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool _Blocks) { m_BlocksRaycasts = _Blocks; }
    bool GetIgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool _Ignore) { m_IgnoreParentGroups = _Ignore; }

    // The combined state of the enabled groups on _From and its ancestors.
    static GroupState Resolve(const Transform* _From);

private:
    float m_Alpha = 1.f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};
