/*
 * Keeps one playing scene and a table of builder functions by name. A load either runs at once or
 * is parked as a pending name, which ApplyPendingLoad later turns into the same immediate load.
 * Both LoadSceneImmediate and CreateScene go through UnloadAll first, so the old scene is gone
 * before the new one is made.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {
// A function-local static is built on first use, so scenes can be registered even from another
// file's static initialisers.
std::unordered_map<std::string, SceneManager::Builder>& Builders() {
    static std::unordered_map<std::string, SceneManager::Builder> s_Builders;
    return s_Builders;
}
std::unique_ptr<Scene> s_Playing;
std::string s_Pending;
bool s_HasPending = false;
} // namespace

void SceneManager::RegisterScene(const std::string& _Name, Builder _Builder) {
    Builders()[_Name] = std::move(_Builder);
}

bool SceneManager::HasScene(const std::string& _Name) {
    return Builders().count(_Name) != 0;
}

std::vector<std::string> SceneManager::SceneNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Builders())
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

void SceneManager::LoadScene(const std::string& _Name) {
    if (!HasScene(_Name)) {
        Log::Error("Scene \"" + _Name + "\" is not registered");
        return;
    }
    // Only the name is kept, so a second request before the load replaces the first.
    s_Pending = _Name;
    s_HasPending = true;
}

bool SceneManager::LoadSceneImmediate(const std::string& _Name) {
    auto it = Builders().find(_Name);
    if (it == Builders().end()) {
        Log::Error("Scene \"" + _Name + "\" is not registered");
        return false;
    }
    // This also drops a request still pending from before, so an immediate load wins over an
    // earlier LoadScene.
    UnloadAll();
    s_Playing = std::make_unique<Scene>(_Name);
    // The whole scene is wired before any of it wakes, as a template instance is.
    s_Playing->BeginBuild();
    it->second();
    s_Playing->EndBuild();
    return true;
}

Scene* SceneManager::GetActiveScene() {
    return s_Playing.get();
}
bool SceneManager::HasPendingLoad() {
    return s_HasPending;
}

void SceneManager::ApplyPendingLoad() {
    if (!s_HasPending) return;
    // Cleared before loading, so a LoadScene made by the new scene's builder stays pending for the
    // next call.
    s_HasPending = false;
    LoadSceneImmediate(s_Pending);
}

Scene* SceneManager::CreateScene(const std::string& _Name) {
    UnloadAll();
    s_Playing = std::make_unique<Scene>(_Name);
    return s_Playing.get();
}

void SceneManager::UnloadAll() {
    s_HasPending = false;
    if (!s_Playing) return;
    // Destroy in place first so OnDestroy handlers still see a playing scene, then drop it.
    s_Playing->Clear();
    s_Playing.reset();
}

void SceneManager::ClearRegistry() {
    Builders().clear();
}
