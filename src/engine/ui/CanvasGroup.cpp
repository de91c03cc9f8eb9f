#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

void GroupState::Apply(const CanvasGroup& _Group) {
    if (_Group.GetIgnoreParentGroups()) *this = GroupState{};
    alpha *= _Group.GetAlpha();
    interactable = interactable && _Group.IsInteractable();
    blocksRaycasts = blocksRaycasts && _Group.GetBlocksRaycasts();
}

void CanvasGroup::SetAlpha(float _Alpha) {
    m_Alpha = std::clamp(_Alpha, 0.f, 1.f);
}

GroupState CanvasGroup::Resolve(const Transform* _From) {
    // Applied from the top down, so that a group ignoring its parents resets what is above it:
    // the parents' state first, then this node's groups. Every widget asks this each frame, so
    // nothing is allocated and the groups are told by their flag.
    if (!_From) return GroupState{};
    GroupState state = Resolve(_From->GetParent());
    _From->GetGameObject()->ForEachEnabledOfKind<const CanvasGroup>(
        Kind::CANVAS_GROUP, [&state](const CanvasGroup& _Group) { state.Apply(_Group); });
    return state;
}
