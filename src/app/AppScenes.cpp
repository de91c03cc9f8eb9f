#include "app/AppScenes.h"

#include "app/Gallery.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TimedTask.h"
#include "engine/core/Time.h"

namespace {
// A small scene for headless runs while the game scenes are not registered: drifting markers
// that each run a task, so the frame loop, Update and tasks all get exercised.
class Drifter final : public Component {
public:
    void Start() override { StartTask(Bounce()); }
    void Update() override {
        Vec3 p = GetTransform()->GetLocalPosition();
        p.x += m_Speed * Time::deltaTime();
        GetTransform()->SetLocalPosition(p);
    }

private:
    TimedTask Bounce() {
        while (true) {
            co_await WaitForSeconds(1.f);
            m_Speed = -m_Speed;
        }
    }
    float m_Speed = 1.f;
};
} // namespace

void RegisterAppScenes() {
    RegisterGalleryScene();
    SceneManager::RegisterScene("Sandbox", [] {
        for (int i = 0; i < 16; ++i) {
            GameObject* go = GameObject::Create("Drifter " + std::to_string(i));
            go->GetTransform()->SetLocalPosition({0.f, static_cast<float>(i), 0.f});
            go->AddComponent<Drifter>();
        }
    });
}

// The game starts in its start-up scene, which opens "Game" once the publisher SDK is ready.
std::string DefaultSceneName() { return "Preload"; }
