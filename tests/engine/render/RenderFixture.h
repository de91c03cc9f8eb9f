/*
 * Sets up the engine state that the render tests share and turns a drawn frame into plain vectors
 * they can compare. SetUp resets the engine before it creates the scene and the camera, so a test
 * body starts with m_Camera as the only camera. Tests then place objects, optionally advance time
 * with Frames, and read the picture through Build, followed by Sprites or Texts.
 */
#pragma once
// A fresh playing scene with a camera (half-height 10 at the origin, z -10) on a 540 x 960
// screen, and helpers to build a frame's draw list from it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SpriteRenderer.h"

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetForTests();
        SceneManager::CreateScene("Test");
        Screen::SetSize(540, 960);
        m_Camera = MakeCamera({0.f, 0.f, -10.f});
    }
    // The reset runs again after the test, and the screen size goes back to 540 x 960 in case the
    // test changed it.
    void TearDown() override {
        Engine::ResetForTests();
        Screen::SetSize(540, 960);
    }

    static Camera* MakeCamera(Vec3 _Position, float _Size = 10.f) {
        GameObject* go = GameObject::Create("Camera");
        go->GetTransform()->SetLocalPosition(_Position);
        Camera* c = go->AddComponent<Camera>();
        c->SetOrthographicSize(_Size);
        return c;
    }
    static SpriteRenderer* MakeShape(Vec3 _Position, Vec2 _Size, const Color& _Color, int _Order = 0) {
        GameObject* go = GameObject::Create("Shape");
        go->GetTransform()->SetLocalPosition(_Position);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetShape(ShapeKind::RECTANGLE);
        r->SetSize(_Size);
        r->SetColor(_Color);
        r->SetSortingOrder(_Order);
        return r;
    }
    // Steps the whole application, by default 1/60 s at a time, so Frames(18) advances 0.3 s.
    static void Frames(int _N = 1, float _Dt = 1.f / 60.f) {
        for (int i = 0; i < _N; ++i)
            Application::Step(_Dt);
    }
    static DrawList Build() {
        DrawList list;
        FrameRenderer::Build(list);
        return list;
    }
    // Keeps the list's order and copies each command, so the result stays valid after a temporary
    // list such as Build() is gone.
    static std::vector<SpriteCommand> Sprites(const DrawList& _List) {
        std::vector<SpriteCommand> out;
        for (const DrawCommand& c : _List.Commands())
            if (const auto* s = std::get_if<SpriteCommand>(&c)) out.push_back(*s);
        return out;
    }
    static std::vector<TextCommand> Texts(const DrawList& _List) {
        std::vector<TextCommand> out;
        for (const DrawCommand& c : _List.Commands())
            if (const auto* t = std::get_if<TextCommand>(&c)) out.push_back(*t);
        return out;
    }

    Camera* m_Camera = nullptr;
};
