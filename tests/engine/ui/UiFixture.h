#pragma once
// A playing scene with one canvas and an event system on a 540 x 960 screen (half the reference
// resolution, so one canvas unit is half a pixel), and helpers that drive the UI the way a player
// does: pointer events injected at screen points computed from the widgets' own world corners.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class UiFixture : public testing::Test {
protected:
    void SetUp() override {
        Engine::ResetForTests();
        Screen::SetSize(540, 960);
        SceneManager::CreateScene("Test");
        m_Events = EventSystem::Ensure();
        m_Canvas = MakeCanvas("Canvas");
    }
    void TearDown() override {
        Engine::ResetForTests();
        Screen::SetSize(540, 960);
    }

    static Canvas* MakeCanvas(const std::string& _Name, int _SortOrder = 0) {
        auto* canvas = GameObject::Create<RectTransform>(_Name)->AddComponent<Canvas>();
        canvas->SetSortOrder(_SortOrder);
        canvas->Refresh();
        return canvas;
    }
    // A fixed-size rect anchored at its parent's centre, _Pos from it, in canvas units.
    static RectTransform* MakeRect(const std::string& _Name, Transform* _Parent, Vec2 _Pos, Vec2 _Size) {
        auto* rt =
            static_cast<RectTransform*>(GameObject::Create<RectTransform>(_Name, _Parent)->GetTransform());
        rt->SetSizeDelta(_Size);
        rt->SetAnchoredPosition(_Pos);
        return rt;
    }
    // A rect with an Image (a raycast target) and a component T on it.
    template <class T> T* MakeWidget(const std::string& _Name, Transform* _Parent, Vec2 _Pos, Vec2 _Size) {
        RectTransform* rt = MakeRect(_Name, _Parent, _Pos, _Size);
        rt->GetGameObject()->AddComponent<Image>();
        return rt->GetGameObject()->AddComponent<T>();
    }
    Transform* Root() const { return m_Canvas->GetTransform(); }

    static void Step() { Application::Step(1.f / 60.f); }
    static Vec2 CenterOf(const Component* _Widget) {
        return static_cast<const RectTransform*>(_Widget->GetTransform())->GetWorldCenter();
    }
    static void Click(Vec2 _Screen) {
        Input::InjectClick(_Screen);
        Step();
    }
    static void Press(Vec2 _Screen) {
        Input::InjectPointerDown(_Screen);
        Step();
    }
    static void MoveTo(Vec2 _Screen) {
        Input::InjectPointerMove(_Screen);
        Step();
    }
    static void Release(Vec2 _Screen) {
        Input::InjectPointerUp(_Screen);
        Step();
    }

    EventSystem* m_Events = nullptr;
    Canvas* m_Canvas = nullptr;
};
