#pragma once
// What a scene keeps of one copy of a reusable template (see TemplateLibrary::Register) to hand
// it out again: the copy's objects as its builder left them, and, while it waits, their memory.
// The scene's and the template library's own business; the game never sees it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vec3.h"

class Component;
class GameObject;

struct ReusableCopy {
    struct Member {
        GameObject* object = nullptr; // none once freed while the rest of the copy lived on
        std::string name;
        Vec3 position;
        float rotation = 0.f;
        Vec3 scale;
        bool active = true;
        int layer = 0;
        std::size_t componentCount = 0;
        std::vector<std::size_t> children; // members, in child order
    };
    std::uint32_t templateId = 0;
    Component* root = nullptr; // what the builder returned
    GameObject* rootObject = nullptr;
    std::vector<Member> members; // in creation order
    // Every member's components with their enabled flags as built, and the order of their first
    // wake.
    std::vector<std::pair<Component*, bool>> components;
    std::vector<Component*> activation;
    // While the copy waits: its objects, in creation order.
    std::vector<std::unique_ptr<GameObject>> parked;
    // Its shape changed in its life: freed as usual when it goes.
    bool broken = false;
    bool parking = false;
};
