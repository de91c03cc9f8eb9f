#include <algorithm>
#include <functional>
#include <limits>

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
    GameObject* go = GameObject::Create("A");
    AddJournal(go);
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"J.Awake", "J.OnEnable"}));
    Frames(2);
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"J.Awake", "J.OnEnable", "J.Start", "J.Update",
                                                   "J.LateUpdate", "J.Update", "J.LateUpdate"}));
    m_Journal.clear();
    Object::Destroy(go);
    EXPECT_TRUE(m_Journal.empty()) << "exit hooks wait for the end of the frame";
    Frames(1);
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"J.OnDisable", "J.OnDestroy"}));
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
    GameObject* go = GameObject::Create("A");
    AddJournal(go);
    Frames(1);
    go->SetActive(false);
    Frames(1);
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(std::count(m_Journal.begin(), m_Journal.end(), "J.Start"), 1);
    EXPECT_EQ(std::count(m_Journal.begin(), m_Journal.end(), "J.Awake"), 1);
    EXPECT_EQ(std::count(m_Journal.begin(), m_Journal.end(), "J.OnEnable"), 2);
    EXPECT_EQ(std::count(m_Journal.begin(), m_Journal.end(), "J.OnDisable"), 1);
    EXPECT_EQ(std::count(m_Journal.begin(), m_Journal.end(), "J.Update"), 2) << "no Update while inactive";
}

TEST_F(CoreTest, ComponentOnInactiveObjectWakesOnActivation) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    AddJournal(go);
    Frames(1);
    EXPECT_TRUE(m_Journal.empty());
    go->SetActive(true);
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"J.Awake", "J.OnEnable"}));
}

TEST_F(CoreTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    int frame = 0;
    auto* spawner = GameObject::Create("Spawner")->AddComponent<Spawner>();
    spawner->onUpdate = [&] {
        if (++frame == 1) {
            AddJournal(GameObject::Create("Child"), "C");
        }
    };
    Frames(1);
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"C.Awake", "C.OnEnable"}))
        << "created mid-frame: no Update nor LateUpdate before its Start";
    Frames(1);
    EXPECT_EQ(m_Journal,
              (std::vector<std::string>{"C.Awake", "C.OnEnable", "C.Start", "C.Update", "C.LateUpdate"}));
}

TEST_F(CoreTest, DestroyDuringUpdateIsSafeForEveryone) {
    // The killer updates first (it woke first) and destroys the others mid-iteration.
    auto* killer = GameObject::Create("Killer")->AddComponent<Spawner>();
    std::vector<GameObject*> victims;
    for (int i = 0; i < 3; ++i) {
        GameObject* v = GameObject::Create("V" + std::to_string(i));
        AddJournal(v, "V" + std::to_string(i));
        victims.push_back(v);
    }
    Frames(1);
    m_Journal.clear();
    killer->onUpdate = [&] {
        for (GameObject* v : victims)
            Object::Destroy(v);
        Object::Destroy(killer->GetGameObject());
    };
    Frames(1);
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"V0.OnDisable", "V0.OnDestroy", "V1.OnDisable",
                                                   "V1.OnDestroy", "V2.OnDisable", "V2.OnDestroy"}))
        << "no victim updates after the call; each leaves once";
    EXPECT_EQ(SceneManager::GetActiveScene()->ObjectCount(), 0u);
}

TEST_F(CoreTest, DestroyTwiceAndDestroyNoneAreHarmless) {
    GameObject* go = GameObject::Create("A");
    Object::Destroy(go);
    Object::Destroy(go);
    Object::Destroy(nullptr);
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene()->ObjectCount(), 0u);
}

TEST_F(CoreTest, DestroyingAParentTakesItsChildrenChildrenFirst) {
    GameObject* parent = GameObject::Create("P");
    AddJournal(parent, "P");
    GameObject* child = GameObject::Create("C", parent->GetTransform());
    AddJournal(child, "C");
    Ref<GameObject> childRef = child;
    m_Journal.clear();
    Object::Destroy(parent);
    EXPECT_FALSE(childRef) << "children count as destroyed from the call on";
    Frames(1);
    EXPECT_EQ(m_Journal,
              (std::vector<std::string>{"C.OnDisable", "C.OnDestroy", "P.OnDisable", "P.OnDestroy"}));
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

// Several bookings, made out of order and at different times, one of them for an object that
// went another way first: each goes on the first frame at or after its own time.
TEST_F(CoreTest, DelayedDestroysGoEachAtItsOwnTime) {
    GameObject* late = GameObject::Create("Late");
    GameObject* early = GameObject::Create("Early");
    GameObject* gone = GameObject::Create("Gone");
    // Times between frames, so that rounding cannot move one to the frame before or after.
    Object::Destroy(late, 0.51f);
    Object::Destroy(early, 0.21f);
    Object::Destroy(gone, 0.11f);
    Object::Destroy(gone);
    const Ref<GameObject> lateRef = late, earlyRef = early;
    // A delay that is no time at all goes at once, as none does.
    GameObject* odd = GameObject::Create("Odd");
    const Ref<GameObject> oddRef = odd;
    Object::Destroy(odd, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(oddRef);
    Ref<GameObject> bookedLater;
    // Frame by frame, 1/60 s each: which are still there.
    for (int frame = 1; frame <= 40; ++frame) {
        Frames(1);
        if (frame == 18) { // 0.3 s: booked now for 0.405 s, after the earliest went
            GameObject* another = GameObject::Create("Another");
            bookedLater = another;
            Object::Destroy(another, 0.105f);
        }
        const float t = static_cast<float>(frame) / 60.f;
        EXPECT_EQ(static_cast<bool>(earlyRef), t < 0.21f) << "frame " << frame;
        EXPECT_EQ(static_cast<bool>(lateRef), t < 0.51f) << "frame " << frame;
        if (frame >= 18) {
            EXPECT_EQ(static_cast<bool>(bookedLater), t < 0.405f) << "frame " << frame;
        }
    }
}

// On a frame that lands exactly on the booked time, a delay is reached (the object goes) but not
// passed (one booked to go once past that time stays a frame more). A time already past, or one
// that is no time, goes at once.
TEST_F(CoreTest, DestroyOncePastWaitsForAFrameLaterThanItsTime) {
    Frames(2, 0.25f); // game time 0.5
    GameObject* reached = GameObject::Create("Reached");
    GameObject* passed = GameObject::Create("Passed");
    GameObject* late = GameObject::Create("Late");
    GameObject* odd = GameObject::Create("Odd");
    const Ref<GameObject> reachedRef = reached, passedRef = passed, lateRef = late, oddRef = odd;
    Object::Destroy(reached, 0.5f);
    Object::DestroyOncePast(passed, 1.0);
    Object::DestroyOncePast(late, 0.25);
    Object::DestroyOncePast(odd, std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(lateRef);
    EXPECT_FALSE(oddRef);
    Frames(1, 0.25f);
    EXPECT_TRUE(reachedRef);
    EXPECT_TRUE(passedRef);
    Frames(1, 0.25f); // exactly 1.0
    EXPECT_FALSE(reachedRef);
    EXPECT_TRUE(passedRef);
    Frames(1, 0.25f);
    EXPECT_FALSE(passedRef);
}

TEST_F(CoreTest, DisabledComponentGetsNoUpdateButItsObjectStays) {
    GameObject* go = GameObject::Create("A");
    auto* j = AddJournal(go);
    Frames(1);
    m_Journal.clear();
    j->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"J.OnDisable"}));
    j->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"J.OnDisable", "J.OnEnable", "J.Update", "J.LateUpdate"}));
}

TEST_F(CoreTest, DestroyingOneComponentKeepsItsObjectAndTheOthers) {
    GameObject* go = GameObject::Create("A");
    auto* first = AddJournal(go, "First");
    AddJournal(go, "Second");
    Frames(1);
    m_Journal.clear();
    Ref<Journal> firstRef = first;
    Object::Destroy(first);
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(go->GetComponents<Journal>().size(), 1u) << "a destroyed component is not found any more";
    Frames(1);
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"Second.Update", "Second.LateUpdate", "First.OnDisable",
                                                   "First.OnDestroy"}));
    EXPECT_EQ(go->Components().size(), 2u) << "the transform and the second journal remain";
    EXPECT_TRUE(Ref<GameObject>(go));
}

namespace {
// Each overrides one per-frame hook only, or inherits it.
class OnlyUpdate : public Component {
public:
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Update() override { log->push_back(name + ".Update"); }
};
class InheritsUpdate final : public OnlyUpdate {};
class OnlyLateUpdate final : public Component {
public:
    std::vector<std::string>* log = nullptr;
    void LateUpdate() override { log->push_back("Late.LateUpdate"); }
};

// A component of one of the kinds above, writing to _Log under _Name.
template <class T> T* AddLogged(GameObject* _Object, std::vector<std::string>& _Log, const char* _Name) {
    T* c = _Object->AddComponent<T>();
    c->log = &_Log;
    c->name = _Name;
    return c;
}
} // namespace

TEST_F(CoreTest, AComponentGetsTheHooksItHasEveryFrameAndKeepsItsTurn) {
    std::vector<std::string> log;
    GameObject* go = GameObject::Create("A");
    auto* first = AddLogged<OnlyUpdate>(go, log, "First");
    go->AddComponent<OnlyLateUpdate>()->log = &log;
    AddLogged<InheritsUpdate>(go, log, "Inherits");
    const std::vector<std::string> frame{"First.Update", "Inherits.Update", "Late.LateUpdate"};
    // The first frame finds out which hooks are the empty defaults; later ones must not differ.
    for (int i = 0; i < 3; ++i) {
        log.clear();
        Frames(1);
        EXPECT_EQ(log, frame) << "frame " << i;
    }
    // Disabled and enabled again, a component is back in its turn, not at the end.
    first->SetEnabled(false);
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Inherits.Update", "Late.LateUpdate"}));
    first->SetEnabled(true);
    log.clear();
    Frames(1);
    EXPECT_EQ(log, frame);
}

namespace {
// Updates a number of times, then pauses its own Update.
class Sleeper final : public OnlyUpdate {
public:
    int awakeFrames = 1;
    void Update() override {
        OnlyUpdate::Update();
        if (--awakeFrames == 0) PauseUpdate();
    }
};
} // namespace

// A component that pauses its Update (from inside it, or from outside) gets none until it
// resumes, keeps its LateUpdate, comes back after those that stayed, once however often it is
// resumed, and a reused or destroyed one does not carry the pause over.
TEST_F(CoreTest, APausedUpdateStaysOutOfTheWalkUntilResumed) {
    std::vector<std::string> log;
    GameObject* go = GameObject::Create("A");
    auto* sleeper = AddLogged<Sleeper>(go, log, "Sleeper");
    go->AddComponent<OnlyLateUpdate>()->log = &log;
    auto* other = AddLogged<OnlyUpdate>(go, log, "Other");
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Sleeper.Update", "Other.Update", "Late.LateUpdate"}));
    EXPECT_TRUE(sleeper->IsUpdatePaused());
    log.clear();
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Other.Update", "Late.LateUpdate", "Other.Update",
                                             "Late.LateUpdate"}));

    sleeper->awakeFrames = 2;
    sleeper->ResumeUpdate();
    sleeper->ResumeUpdate();
    log.clear();
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"Other.Update", "Sleeper.Update", "Late.LateUpdate",
                                             "Other.Update", "Sleeper.Update", "Late.LateUpdate",
                                             "Other.Update", "Late.LateUpdate"}));

    // Paused from outside, and resumed before its object wakes: it updates from its first frame.
    other->PauseUpdate();
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Late.LateUpdate"}));
    GameObject* later = GameObject::Create("B");
    later->SetActive(false);
    auto* waiting = AddLogged<OnlyUpdate>(later, log, "Waiting");
    waiting->PauseUpdate();
    waiting->ResumeUpdate();
    later->SetActive(true);
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Waiting.Update", "Late.LateUpdate"}));
    // A destroyed one is not brought back.
    Object::Destroy(other);
    other->ResumeUpdate();
    log.clear();
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Waiting.Update", "Late.LateUpdate", "Waiting.Update",
                                             "Late.LateUpdate"}));
}
