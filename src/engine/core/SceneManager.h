#pragma once
// Scenes are built by code: a builder per scene name. LoadScene takes effect at the end of the
// frame: every object of the playing scene is destroyed, then the builder creates the new one.
// Static state (singleton caches, static events) outlives the scene.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Scene;

class SceneManager final {
public:
    using Builder = std::function<void()>;
    static void RegisterScene(const std::string& _Name, Builder _Builder);
    static bool HasScene(const std::string& _Name);
    // Every registered name, sorted (for messages that list them).
    static std::vector<std::string> SceneNames();
    // Asks for the scene to replace the playing one at the end of this frame. An unknown name is
    // an error line and changes nothing.
    static void LoadScene(const std::string& _Name);
    // Replaces the playing scene right now (start-up, tests). Not from inside a frame.
    static bool LoadSceneImmediate(const std::string& _Name);
    // Replaces the playing scene right now by an empty one of that name, registered or not
    // (tests, tools, benchmarks). Not from inside a frame.
    static Scene* CreateScene(const std::string& _Name);
    // The playing scene: where the frame runs, objects are created and ray casts, cameras and
    // canvases are looked up. Null when none is loaded.
    static Scene* GetActiveScene();
    static bool HasPendingLoad();
    // Engine side: applies a pending load (the end of the frame).
    static void ApplyPendingLoad();
    // Destroys the playing scene (quit, tests). Nothing plays afterwards until a load.
    static void UnloadAll();
    static void ClearRegistry();
};
