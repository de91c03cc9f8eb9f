// What lives and dies with a scene: its colliders, cameras, canvases, event system and render
// passes are the scene's own, so the next scene starts without any of them.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/RenderFixture.h"

// Level is filled with one of each kind of thing and checked to be live first; without that, the
// checks on the empty scene could pass for want of anything to remove.
TEST_F(RenderTest, EverySceneStartsWithoutTheCollidersCamerasCanvasesAndPassesOfTheLastOne) {
    SceneManager::RegisterScene("Level", [] {
        GameObject* cam = GameObject::Create("Camera");
        cam->AddComponent<Camera>();
        GameObject::Create("Wall")->AddComponent<BoxCollider>();
        GameObject::Create<RectTransform>("Canvas")->AddComponent<Canvas>();
        EventSystem::Ensure();
    });
    SceneManager::RegisterScene("Empty", [] {});
    ASSERT_TRUE(SceneManager::LoadSceneImmediate("Level"));
    Scene& level = *SceneManager::GetActiveScene();
    // This pass is tied to the scene it is given, not to the renderer as a whole, which is what
    // lets it go when Level is replaced.
    FrameRenderer::AddPass(level, 50, [](DrawList&) {});
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_TRUE(Physics::Raycast({0.f, -5.f, 0.f}, Vec3::up()));
    EXPECT_EQ(Canvas::GetActiveCanvases().size(), 1u);
    EXPECT_NE(EventSystem::GetCurrent(), nullptr);
    EXPECT_EQ(FrameRenderer::PassCount(level), 2) << "the canvas's and ours";

    ASSERT_TRUE(SceneManager::LoadSceneImmediate("Empty"));
    // The active scene is fetched again because the reference taken above belongs to Level, which
    // has been replaced by now.
    Scene& empty = *SceneManager::GetActiveScene();
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_FALSE(Physics::Raycast({0.f, -5.f, 0.f}, Vec3::up()));
    EXPECT_TRUE(Canvas::GetActiveCanvases().empty());
    EXPECT_EQ(EventSystem::GetCurrent(), nullptr);
    EXPECT_EQ(FrameRenderer::PassCount(empty), 0) << "a pass added by hand went with its scene";
    EXPECT_TRUE(Build().Empty());
}

// The second camera is made while the first is main and must not take over until the first is
// destroyed.
TEST_F(RenderTest, ADestroyedCameraStopsBeingMainAtOnce) {
    Camera* second = MakeCamera({5.f, 0.f, -10.f});
    EXPECT_EQ(Camera::main(), m_Camera);
    Object::Destroy(m_Camera->GetGameObject());
    // Checked once before any frame runs and once after, so the handover neither waits for a frame
    // nor is undone by one.
    EXPECT_EQ(Camera::main(), second);
    Frames(1);
    EXPECT_EQ(Camera::main(), second);
}
