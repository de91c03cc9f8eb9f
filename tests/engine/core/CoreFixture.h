#pragma once
// A fresh playing scene per test, clocks at zero, and a helper to step frames.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::Reset();
        SceneManager::EnsureScene();
    }
    void TearDown() override { Application::Reset(); }
    static void Frames(int _N = 1, float _Dt = 1.f / 60.f) {
        for (int i = 0; i < _N; ++i)
            Application::Step(_Dt);
    }
};

// Records every hook it receives into a shared journal, prefixed with its tag.
class Journal final : public Component {
public:
    static inline std::vector<std::string>* s_Log = nullptr;
    // The tag of the next journal made, so that even its Awake is tagged.
    static inline std::string s_NextTag = "J";
    std::string tag = TakeNextTag();
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    static std::string TakeNextTag() {
        std::string t = s_NextTag;
        s_NextTag = "J";
        return t;
    }
    void Note(const char* _Hook) {
        if (s_Log) s_Log->push_back(tag + "." + _Hook);
    }
};
