#include <algorithm>
#include <functional>

#include "engine/core/TimedTask.h"
#include "tests/engine/core/CoreFixture.h"

namespace {
class TaskJournal final : public Component {
public:
    std::vector<std::string>* log = nullptr;
    void Start() override {
        log->push_back("Start");
        StartTask(Loop());
    }
    void Update() override { log->push_back("Update"); }
    void LateUpdate() override { log->push_back("LateUpdate"); }

private:
    TimedTask Loop() {
        while (true) {
            log->push_back("Task");
            co_await NextFrame();
        }
    }
};

class Spawner final : public Component {
public:
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};
} // namespace

TEST_F(CoreTest, HooksRunInTheFrameOrder) {
    std::vector<std::string> log;
    Journal::s_Log = &log;
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Journal>();
    EXPECT_EQ(log, (std::vector<std::string>{"J.Awake", "J.OnEnable"}));
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"J.Awake", "J.OnEnable", "J.Start", "J.Update", "J.LateUpdate",
                                             "J.Update", "J.LateUpdate"}));
    log.clear();
    Object::Destroy(go);
    EXPECT_TRUE(log.empty()) << "exit hooks wait for the end of the frame";
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"J.OnDisable", "J.OnDestroy"}));
    Journal::s_Log = nullptr;
}

TEST_F(CoreTest, TasksResumeBetweenUpdateAndLateUpdate) {
    std::vector<std::string> log;
    GameObject::Create("A")->AddComponent<TaskJournal>()->log = &log;
    Frames(2);
    // The task runs at once when started (inside Start), then once per frame after Update.
    EXPECT_EQ(log, (std::vector<std::string>{"Start", "Task", "Update", "LateUpdate", "Update", "Task",
                                             "LateUpdate"}));
}

TEST_F(CoreTest, StartRunsOnceEvenAcrossDeactivation) {
    std::vector<std::string> log;
    Journal::s_Log = &log;
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Journal>();
    Frames(1);
    go->SetActive(false);
    Frames(1);
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "J.Start"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "J.Awake"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "J.OnEnable"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "J.OnDisable"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "J.Update"), 2) << "no Update while inactive";
    Journal::s_Log = nullptr;
}

TEST_F(CoreTest, ComponentOnInactiveObjectWakesOnActivation) {
    std::vector<std::string> log;
    Journal::s_Log = &log;
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    go->AddComponent<Journal>();
    Frames(1);
    EXPECT_TRUE(log.empty());
    go->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"J.Awake", "J.OnEnable"}));
    Journal::s_Log = nullptr;
}

TEST_F(CoreTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    std::vector<std::string> log;
    Journal::s_Log = &log;
    int frame = 0;
    auto* spawner = GameObject::Create("Spawner")->AddComponent<Spawner>();
    spawner->onUpdate = [&] {
        if (++frame == 1) {
            Journal::s_NextTag = "C";
            GameObject::Create("Child")->AddComponent<Journal>();
        }
    };
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"C.Awake", "C.OnEnable"}))
        << "created mid-frame: no Update nor LateUpdate before its Start";
    Frames(1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"C.Awake", "C.OnEnable", "C.Start", "C.Update", "C.LateUpdate"}));
    Journal::s_Log = nullptr;
}

TEST_F(CoreTest, DestroyDuringUpdateIsSafeForEveryone) {
    std::vector<std::string> log;
    Journal::s_Log = &log;
    // The killer updates first (it woke first) and destroys the others mid-iteration.
    auto* killer = GameObject::Create("Killer")->AddComponent<Spawner>();
    std::vector<GameObject*> victims;
    for (int i = 0; i < 3; ++i) {
        GameObject* v = GameObject::Create("V" + std::to_string(i));
        Journal::s_NextTag = "V" + std::to_string(i);
        v->AddComponent<Journal>();
        victims.push_back(v);
    }
    Frames(1);
    log.clear();
    killer->onUpdate = [&] {
        for (GameObject* v : victims)
            Object::Destroy(v);
        Object::Destroy(killer->GetGameObject());
    };
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"V0.OnDisable", "V0.OnDestroy", "V1.OnDisable", "V1.OnDestroy",
                                             "V2.OnDisable", "V2.OnDestroy"}))
        << "no victim updates after the call; each leaves once";
    EXPECT_EQ(Scene::Active()->ObjectCount(), 0u);
    Journal::s_Log = nullptr;
}

TEST_F(CoreTest, DestroyTwiceAndDestroyNoneAreHarmless) {
    GameObject* go = GameObject::Create("A");
    Object::Destroy(go);
    Object::Destroy(go);
    Object::Destroy(nullptr);
    Frames(1);
    EXPECT_EQ(Scene::Active()->ObjectCount(), 0u);
}

TEST_F(CoreTest, DestroyingAParentTakesItsChildrenChildrenFirst) {
    std::vector<std::string> log;
    Journal::s_Log = &log;
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<Journal>()->tag = "P";
    GameObject* child = GameObject::Create("C", parent->GetTransform());
    child->AddComponent<Journal>()->tag = "C";
    Ref<GameObject> childRef = child;
    log.clear();
    Object::Destroy(parent);
    EXPECT_FALSE(childRef) << "children count as destroyed from the call on";
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"C.OnDisable", "C.OnDestroy", "P.OnDisable", "P.OnDestroy"}));
    Journal::s_Log = nullptr;
}

TEST_F(CoreTest, DelayedDestroyWaitsGameTime) {
    GameObject* go = GameObject::Create("A");
    Ref<GameObject> ref = go;
    Object::Destroy(go, 0.5f);
    Frames(29);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(0.f);
    Frames(60);
    EXPECT_TRUE(ref) << "a paused game does not run the delay";
    Time::SetTimeScale(1.f);
    Frames(2);
    EXPECT_FALSE(ref);
}

TEST_F(CoreTest, DisabledComponentGetsNoUpdateButItsObjectStays) {
    std::vector<std::string> log;
    Journal::s_Log = &log;
    GameObject* go = GameObject::Create("A");
    auto* j = go->AddComponent<Journal>();
    Frames(1);
    log.clear();
    j->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"J.OnDisable"}));
    j->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"J.OnDisable", "J.OnEnable", "J.Update", "J.LateUpdate"}));
    Journal::s_Log = nullptr;
}

TEST_F(CoreTest, DestroyingOneComponentKeepsItsObjectAndTheOthers) {
    std::vector<std::string> log;
    Journal::s_Log = &log;
    GameObject* go = GameObject::Create("A");
    Journal::s_NextTag = "First";
    auto* first = go->AddComponent<Journal>();
    Journal::s_NextTag = "Second";
    go->AddComponent<Journal>();
    Frames(1);
    log.clear();
    Ref<Journal> firstRef = first;
    Object::Destroy(first);
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(go->GetComponents<Journal>().size(), 1u) << "a destroyed component is not found any more";
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Second.Update", "Second.LateUpdate", "First.OnDisable",
                                             "First.OnDestroy"}));
    EXPECT_EQ(go->Components().size(), 2u) << "the transform and the second journal remain";
    EXPECT_TRUE(Ref<GameObject>(go));
    Journal::s_Log = nullptr;
}
