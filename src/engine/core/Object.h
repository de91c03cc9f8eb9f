#pragma once
// Object: the base of everything that lives in a scene and can be destroyed while others still
// point at it (game objects and their components). Each live object owns a slot in a global
// table; a Ref holds the slot and the slot's generation, so once the object is destroyed (or its
// slot reused) every Ref to it reads as none. Destruction is deferred: Destroy marks the object
// at once and the scene frees it at the end of the frame.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

class Object;

// Slot table behind Ref. Generations start at 1; generation 0 is never live, so a default
// handle is none.
class ObjectTable final {
public:
    struct Entry {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::uint32_t Acquire(Object* _Object);
    // The object is destroyed: handles to it stop resolving at once. The slot stays taken until
    // Release so that it is not reused while the memory still exists.
    static void Invalidate(std::uint32_t _Slot);
    static void Release(std::uint32_t _Slot);
    // A destroyed object whose memory was kept is handed out again: the slot, still taken, points
    // at it once more under the generation Invalidate gave it, which no earlier handle carries.
    static std::uint32_t Revive(std::uint32_t _Slot, Object* _Object) {
        s_Entries[_Slot].object = _Object;
        return s_Entries[_Slot].generation;
    }
    static Object* Resolve(std::uint32_t _Slot, std::uint32_t _Generation) {
        if (_Slot >= s_Entries.size()) return nullptr;
        const Entry& e = s_Entries[_Slot];
        return e.generation == _Generation ? e.object : nullptr;
    }
    static std::uint32_t GenerationOf(std::uint32_t _Slot) { return s_Entries[_Slot].generation; }
    static std::size_t LiveCount() { return s_Live; }

private:
    static inline std::vector<Entry> s_Entries;
    static inline std::vector<std::uint32_t> s_Free;
    static inline std::size_t s_Live = 0;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& GetName() const { return m_Name; }
    void SetName(std::string _Name) { m_Name = std::move(_Name); }
    // Unique among live objects; never reused during a run.
    std::int32_t GetInstanceID() const { return m_InstanceID; }
    bool IsDestroyed() const { return m_Destroyed; }

    // Destroys a game object (with its children and components) or a single component. From the
    // call on it counts as destroyed; its OnDestroy runs and its memory is freed at the end of the
    // frame. Destroying twice, or destroying none, does nothing.
    static void Destroy(Object* _Object);
    // The same after _Delay seconds of game time: on the first frame that reaches it.
    static void Destroy(Object* _Object, float _Delay);
    // The same on the first frame whose game time is later than _GameTime (strictly: a frame
    // that lands on it exactly keeps the object), at once if that time is already past.
    static void DestroyOncePast(Object* _Object, double _GameTime);

    std::uint32_t HandleSlot() const { return m_Slot; }
    std::uint32_t HandleGeneration() const { return m_Generation; }

protected:
    // Marks this object destroyed (Refs go none). Subclasses extend it to their parts.
    virtual void MarkDestroyed();
    // A destroyed object kept for reuse starts a new life: not destroyed, reached by new handles
    // only (those of its last life stay none), under a new instance id.
    void Revive() {
        m_Destroyed = false;
        m_Generation = ObjectTable::Revive(m_Slot, this);
        m_InstanceID = s_NextInstanceID++;
    }
    friend class Scene;
    friend class GameObject;

    std::string m_Name;

private:
    std::uint32_t m_Slot;
    std::uint32_t m_Generation;
    std::int32_t m_InstanceID;
    bool m_Destroyed = false;
    static inline std::int32_t s_NextInstanceID = 1;
};

class DeadRefError final : public std::logic_error {
public:
    DeadRefError() : std::logic_error("used a Ref to an object that was destroyed or never set") {}
};

// A generation-checked weak reference: reads as none once its target is destroyed, and can never
// reach another object that later reuses the slot. `if (ref)` is "the object exists".
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* _Object) {
        if (_Object && !static_cast<const Object*>(_Object)->IsDestroyed()) {
            m_Slot = _Object->HandleSlot();
            m_Generation = _Object->HandleGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& _Other) : Ref(static_cast<T*>(_Other.Get())) {}

    T* Get() const {
        Object* o = ObjectTable::Resolve(m_Slot, m_Generation);
        return static_cast<T*>(o);
    }
    // Using a none Ref is a bug in the caller: it throws DeadRefError, which the engine turns into
    // one error line for the hook or task that did it, and the game goes on.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Same target (two nones are equal).
    bool operator==(const Ref& _Other) const { return Get() == _Other.Get(); }
    bool operator==(const T* _Other) const { return Get() == _Other; }
    void Reset() { m_Generation = 0; }

private:
    T* Checked() const {
        if (T* p = Get()) return p;
        throw DeadRefError();
    }
    std::uint32_t m_Slot = 0;
    std::uint32_t m_Generation = 0;
};

// "Exists": set and not destroyed. Works on raw pointers too.
inline bool IsAlive(const Object* _Object) {
    return _Object && !_Object->IsDestroyed();
}
