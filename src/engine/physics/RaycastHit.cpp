/*
 * Both lookups go through the collider pointer and return null when it is unset.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/BoxCollider.h"

GameObject* RaycastHit::GetGameObject() const {
    return collider ? collider->GetGameObject() : nullptr;
}

Transform* RaycastHit::GetTransform() const {
    return collider ? collider->GetTransform() : nullptr;
}
