#include "game/combat/Spell_DirectEffect.h"

#include "engine/core/GameObject.h"

void Spell_DirectEffect::Play(GridSlot* _Slot) {
    Apply(_Slot);
    Object::Destroy(GetGameObject());
}
