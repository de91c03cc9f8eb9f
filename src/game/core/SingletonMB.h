#pragma once
// SingletonMB<T>: the base of every manager and view. The one live T of the scene is reached
// through T::Instance(), found on first use and cached; a destroyed instance counts as absent and
// the next lookup finds its successor. The cache outlives the scene, as every static does.
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

// The class name as written in the source ("CardManager"), for log lines.
std::string ReadableTypeName(const std::type_info& _Type);

template <class T> class SingletonMB : public Component {
public:
    static T* Instance() {
        if (T* cached = s_Instance.Get()) return cached;
        std::vector<T*> found = FindObjectsOfType<T>(true);
        if (found.empty()) return nullptr;
        s_Instance = found.front();
        if (found.size() > 1)
            Log::Warning("There is more than one manager of this type in this scene : " +
                         ReadableTypeName(typeid(T)));
        // The Ref reads as none if the object was destroyed in the meantime: "exists" is that test.
        return s_Instance.Get();
    }

    static void SetActive(bool _Active) {
        if (T* instance = Instance()) instance->GetGameObject()->SetActive(_Active);
    }

    static bool IsQuitting() { return s_IsQuitting; }

protected:
    // Subclasses that need their own destruction step override OnDestroy and call this base first.
    void OnDestroy() override { OnDestroySpecific(); }
    virtual void OnDestroySpecific() {}
    void OnApplicationQuit() override { s_IsQuitting = true; }

private:
    // Read and written on the main thread only, as everything in the game: no lock.
    static inline Ref<T> s_Instance;
    static inline bool s_IsQuitting = false;
};
