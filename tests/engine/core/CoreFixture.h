#pragma once
// A fresh playing scene per test, clocks at zero, a journal of hooks, and a helper to step frames.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

// Records every hook it receives into a journal, prefixed with its tag (given at construction,
// so that even its Awake is tagged).
class Journal final : public Component {
public:
    Journal(std::vector<std::string>& _Log, std::string _Tag) : m_Log(_Log), m_Tag(std::move(_Tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* _Hook) { m_Log.push_back(m_Tag + "." + _Hook); }
    std::vector<std::string>& m_Log;
    std::string m_Tag;
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetForTests();
        SceneManager::CreateScene("Test");
    }
    void TearDown() override { Engine::ResetForTests(); }
    static void Frames(int _N = 1, float _Dt = 1.f / 60.f) {
        for (int i = 0; i < _N; ++i)
            Application::Step(_Dt);
    }
    // A journal on _Object writing into this test's m_Journal.
    Journal* AddJournal(GameObject* _Object, std::string _Tag = "J") {
        return _Object->AddComponent<Journal>(m_Journal, std::move(_Tag));
    }

    std::vector<std::string> m_Journal;
};
