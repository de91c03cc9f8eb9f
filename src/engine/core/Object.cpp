/*
 * Gives each object a slot in a shared table and raises the slot's generation on destruction,
 * which cuts off older handles. A slot passes through Acquire, Invalidate and Release, and only
 * the last lets another object take it. Requests to destroy are filtered here, then handed to the
 * scene.
 */
#include "engine/core/Object.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

std::uint32_t ObjectTable::Acquire(Object* _Object) {
    std::uint32_t slot;
    if (!s_Free.empty()) {
        // A reused slot keeps its raised generation: if its first owner had 1, the next gets 2,
        // and a handle holding 1 no longer matches.
        slot = s_Free.back();
        s_Free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(s_Entries.size());
        s_Entries.push_back({});
    }
    s_Entries[slot].object = _Object;
    ++s_Live;
    return slot;
}

void ObjectTable::Invalidate(std::uint32_t _Slot) {
    Entry& e = s_Entries[_Slot];
    e.object = nullptr;
    // Skip generation 0 on wrap-around so a default handle never resolves.
    if (++e.generation == 0) e.generation = 1;
}

void ObjectTable::Release(std::uint32_t _Slot) {
    // After MarkDestroyed the object is already null, so the generation is not raised twice.
    if (s_Entries[_Slot].object) Invalidate(_Slot);
    s_Free.push_back(_Slot);
    --s_Live;
}

Object::Object() : m_Slot(ObjectTable::Acquire(this)), m_InstanceID(s_NextInstanceID++) {
    m_Generation = ObjectTable::GenerationOf(m_Slot);
}

Object::~Object() {
    if (!m_Destroyed) ObjectTable::Invalidate(m_Slot);
    ObjectTable::Release(m_Slot);
}

void Object::MarkDestroyed() {
    if (m_Destroyed) return;
    m_Destroyed = true;
    ObjectTable::Invalidate(m_Slot);
}

void Object::Destroy(Object* _Object) {
    if (!_Object || _Object->m_Destroyed) return;
    Scene::DestroyObject(_Object);
}

void Object::Destroy(Object* _Object, float _Delay) {
    if (!_Object || _Object->m_Destroyed) return;
    // No delay, or none that makes sense (NaN): at once.
    if (!(_Delay > 0.f)) {
        Destroy(_Object);
        return;
    }
    Scene::DestroyObjectLater(_Object, Time::timeAsDouble() + _Delay, false);
}

void Object::DestroyOncePast(Object* _Object, double _GameTime) {
    if (!_Object || _Object->m_Destroyed) return;
    // NaN is no time: at once, as with a delay that makes no sense.
    if (!(_GameTime >= Time::timeAsDouble())) {
        Destroy(_Object);
        return;
    }
    // A time equal to the present also arrives here, since only a later frame may destroy the
    // object.
    Scene::DestroyObjectLater(_Object, _GameTime, true);
}
