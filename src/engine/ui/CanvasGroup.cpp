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
    // Applied from the top down, so that a group ignoring its parents resets what is above it.
    std::vector<const Transform*> chain;
    for (const Transform* t = _From; t; t = t->GetParent())
        chain.push_back(t);
    GroupState state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (CanvasGroup* g : (*it)->GetGameObject()->GetComponents<CanvasGroup>())
            if (g->IsEnabled()) state.Apply(*g);
    return state;
}
