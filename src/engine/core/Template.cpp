#include "engine/core/Template.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_set>

#include "engine/core/Scene.h"

namespace {
struct Entry {
    TemplateLibrary::Builder builder;
    Ref<Component> prototype;
    bool reusable = false;
    // Names the registration among every one of the run: kept copies of a template registered
    // again are never handed out as copies of the new one.
    std::uint32_t id = 0;
};
std::uint32_t s_LastId = 0;
std::unordered_map<std::string, Entry>& Registry() {
    static std::unordered_map<std::string, Entry> s_Registry;
    return s_Registry;
}
// Prototypes live here: a scene that never plays, so nothing in it wakes, updates or is found.
std::unique_ptr<Scene>& PrototypeScene() {
    static std::unique_ptr<Scene> s_Scene;
    return s_Scene;
}
// One error line per unknown name, however often it is asked for (until the library is cleared).
std::unordered_set<std::string>& Reported() {
    static std::unordered_set<std::string> s_Reported;
    return s_Reported;
}
void ReportUnknown(const std::string& _Name) {
    if (Reported().insert(_Name).second) Log::Error("Template not registered: \"" + _Name + "\"");
}
} // namespace

void TemplateLibrary::Register(const std::string& _Name, Builder _Builder, Reuse _Reuse) {
    Registry()[_Name] = Entry{std::move(_Builder), {}, _Reuse == Reuse::YES, ++s_LastId};
}

bool TemplateLibrary::Has(const std::string& _Name) {
    return Registry().count(_Name) != 0;
}

Component* TemplateLibrary::Build(const std::string& _Name, Transform* _Parent, const Vec3* _Position,
                                  const std::function<void(Component&)>& _Prepare) {
    auto it = Registry().find(_Name);
    if (it == Registry().end()) {
        ReportUnknown(_Name);
        return nullptr;
    }
    Scene* scene = Scene::BuildTarget();
    if (!scene) {
        Log::Error("Template \"" + _Name + "\" not built: no scene is loaded");
        return nullptr;
    }
    scene->BeginBuild();
    const bool reusable = it->second.reusable && scene->Plays();
    const std::uint32_t id = it->second.id;
    Component* root = reusable ? scene->ReviveCopy(id) : nullptr;
    if (!root) {
        const std::size_t objectsBefore = scene->m_Objects.size();
        const std::size_t pendingBefore = scene->m_PendingActivation.size();
        // A copy runs: a builder may register its own name again (a card preview that loads the
        // cards it reads), which replaces the registry's builder while this one still runs.
        const Builder builder = it->second.builder;
        root = builder();
        if (root && reusable) scene->MakeReusable(id, root, objectsBefore, pendingBefore);
    }
    if (root) {
        if (_Parent) root->GetTransform()->SetParent(_Parent, false);
        if (_Position) root->GetTransform()->SetPosition(*_Position);
        if (_Prepare) _Prepare(*root);
    } else {
        Log::Error("Template \"" + _Name + "\" built nothing");
    }
    scene->EndBuild();
    return root;
}

Component* TemplateLibrary::Prototype(const std::string& _Name) {
    auto it = Registry().find(_Name);
    if (it == Registry().end()) {
        ReportUnknown(_Name);
        return nullptr;
    }
    if (Component* p = it->second.prototype.Get()) return p;
    auto& scene = PrototypeScene();
    if (!scene) scene = std::make_unique<Scene>("Prototypes", false);
    scene->PushBuildTarget();
    const Builder builder = it->second.builder; // as in Build: the entry may be replaced meanwhile
    Component* root = builder();
    scene->PopBuildTarget();
    if (!root) {
        Log::Error("Template \"" + _Name + "\" built nothing");
        return nullptr;
    }
    root->GetGameObject()->SetActive(false);
    // The builder may have grown the registry (templates that name templates): find again.
    Registry()[_Name].prototype = root;
    return root;
}

std::vector<std::string> TemplateLibrary::Names() {
    std::vector<std::string> out;
    for (const auto& [name, e] : Registry())
        out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

void TemplateLibrary::ClearPrototypes() {
    for (auto& [name, e] : Registry())
        e.prototype.Reset();
    PrototypeScene().reset();
}

void TemplateLibrary::Clear() {
    ClearPrototypes();
    Registry().clear();
    Reported().clear();
}
