/*
 * Checks how objects get into a scene and what they read once there, through templates, scene
 * loads, static events and transforms. A template test registers a builder under a name, then
 * either instantiates it into the active scene, where the copy is built, placed and woken, or asks
 * for the prototype, which stays asleep outside that scene. Components note what they saw when
 * they woke, so the order of these steps can be read back afterwards. Registered names and static
 * events are shared by the whole program and outlast a scene, so they have to be cleared between
 * tests. The transform tests compare world values with ones worked out by hand or summed along the
 * parent chain.
 */
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "tests/engine/core/CoreFixture.h"

namespace {
// Notes at Awake what its partner held at that moment. The -1 stays when there was no partner to
// read, and no marker here is given that value, so a missing link cannot pass for a real one.
class Marker final : public Component {
public:
    int value = 0;
    bool awoke = false;
    Ref<Marker> partner;
    int partnerValueAtAwake = -1;
    void Awake() override {
        awoke = true;
        if (partner) partnerValueAtAwake = partner->value;
    }
};

// A two-object template whose root knows its child before anyone wakes.
Component* BuildPair() {
    GameObject* root = GameObject::Create("Pair");
    auto* m = root->AddComponent<Marker>();
    GameObject* child = GameObject::Create("Child", root->GetTransform());
    auto* c = child->AddComponent<Marker>();
    c->value = 7;
    // The link has to be made inside the builder: Awake reads it, and a link made after waking
    // would leave partnerValueAtAwake at -1.
    m->partner = c;
    // Differs from the child's 7, so a test can tell which of the two markers it has read.
    m->value = 1;
    return m;
}

// Offers the "Pair" template to each test and empties the library afterwards, so that no name
// registered by one test is found by the next.
class TemplateTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        TemplateLibrary::Register("Pair", BuildPair);
    }
    void TearDown() override {
        TemplateLibrary::Clear();
        CoreTest::TearDown();
    }
};
} // namespace

TEST_F(TemplateTest, InstanceIsWiredBeforeAwakeAndPlacedAsAsked) {
    Template<Marker> t{"Pair"};
    Marker* m = Instantiate(t, Vec3{3.f, 4.f, 0.f});
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->awoke);
    EXPECT_EQ(m->partnerValueAtAwake, 7) << "the child was built (and wired) before the root's Awake";
    EXPECT_EQ(m->GetTransform()->GetPosition(), (Vec3{3.f, 4.f, 0.f}));
    GameObject* holder = GameObject::Create("Holder");
    holder->GetTransform()->SetPosition({10.f, 0.f, 0.f});
    // With a parent and no position given, the copy sits at the parent's place: the holder is at x
    // = 10, and so is the copy.
    Marker* under = Instantiate(t, holder->GetTransform());
    EXPECT_EQ(under->GetTransform()->GetParent(), holder->GetTransform());
    EXPECT_EQ(under->GetTransform()->GetPosition(), (Vec3{10.f, 0.f, 0.f}));
}

// What a builder hands a copy through the prepare step is there when the copy wakes.
TEST_F(TemplateTest, APreparedCopyIsHandedItsPartsBeforeItWakes) {
    Marker* given = GameObject::Create("Given")->AddComponent<Marker>();
    given->value = 42;
    // Starts as true so that a prepare step that was never called would fail the check as well.
    bool awakeAtPrepare = true;
    // Build takes the position by address, and null is what it gets for the parent here, so the
    // value needs a name that lives through the call.
    const Vec3 at{1.f, 2.f, 0.f};
    // The prepare step runs between the builder and Awake. It replaces the partner the builder had
    // set, so Awake reads 42 from the given marker and not 7 from the child.
    Marker* m = Template<Marker>{"Pair"}.Build(nullptr, &at, [&](Marker& _Copy) {
        awakeAtPrepare = _Copy.awoke;
        _Copy.partner = given;
    });
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(awakeAtPrepare);
    EXPECT_EQ(m->partnerValueAtAwake, 42);
    EXPECT_EQ(m->GetTransform()->GetPosition(), at);
}

TEST_F(TemplateTest, PrototypeAnswersWithoutWakingAndIsNotInTheScene) {
    Template<Marker> t{"Pair"};
    Marker* p = t.Prototype();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->awoke);
    // The builder has run in full, links included; only the waking is left out. A prototype can
    // thus be asked for its values without any hook having run.
    EXPECT_EQ(p->value, 1);
    EXPECT_EQ(p->partner->value, 7);
    EXPECT_EQ(t.Prototype(), p) << "built once";
    // The search includes inactive objects, so an empty result means the prototype is outside the
    // scene and not merely switched off in it.
    EXPECT_TRUE(FindObjectsOfType<Marker>(true).empty());
    Frames(2);
    EXPECT_FALSE(p->awoke) << "never updated or woken";
}

// A builder that registers its own name again while it runs (a card preview whose build loads the
// cards, which register their previews) goes on running with what it captured: before, the
// registry freed it mid-build, a use after free the sanitizers caught.
TEST_F(TemplateTest, ABuilderThatRegistersItsOwnNameWhileBuildingFinishesWithWhatItCaptured) {
    // Declared empty and captured by reference, because the two need each other: the builder calls
    // this function, and the function makes a new builder. It is filled in below, before any build
    // runs.
    std::function<void()> reRegister;
    const auto builder = [&reRegister](std::string _Key) {
        return [&reRegister, key = std::move(_Key)] {
            // From here on the registry holds a different builder under this name. The key read on
            // the next lines belongs to the one still running, so its capture must be kept alive
            // until it returns.
            reRegister();
            auto* m = GameObject::Create(key)->AddComponent<Marker>();
            m->value = static_cast<int>(key.size());
            return m;
        };
    };
    const std::string key(40, 'k'); // beyond the short-string buffer: the capture lives on the heap
    reRegister = [&] { TemplateLibrary::Register("SelfRegistering", builder(key)); };
    // Both requests run the builder, and each has to get through the replacement. The name and the
    // length of 40 show that the key was still whole after it.
    for (const bool prototype : {true, false}) {
        SCOPED_TRACE(prototype ? "prototype" : "instance");
        TemplateLibrary::Register("SelfRegistering", builder(key));
        Template<Marker> t{"SelfRegistering"};
        Marker* m = prototype ? t.Prototype() : Instantiate(t, Vec3{});
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->GetGameObject()->GetName(), key);
        EXPECT_EQ(m->value, 40);
    }
}

// Three requests fail, two for an instance and one for the prototype. Each gives null, but the
// missing name is logged once for all of them.
TEST_F(TemplateTest, UnknownTemplateIsOneErrorAndNone) {
    LogCapture capture;
    Template<Marker> t{"NoSuchTemplate"};
    EXPECT_EQ(Instantiate(t, Vec3{}), nullptr);
    EXPECT_EQ(Instantiate(t, Vec3{}), nullptr);
    EXPECT_EQ(t.Prototype(), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::ERROR, "NoSuchTemplate"), 1);
}

TEST_F(TemplateTest, WrongComponentTypeIsAnErrorAndLeavesNothing) {
    // A component, but not a Marker, so the builder succeeds and only the type asked for is wrong.
    class Other final : public Component {};
    TemplateLibrary::Register("Other", [] { return GameObject::Create("O")->AddComponent<Other>(); });
    LogCapture capture;
    Template<Marker> t{"Other"};
    EXPECT_EQ(Instantiate(t, Vec3{}), nullptr);
    // The object "O" was already created when the mismatch came to light. After this frame it must
    // be gone from the scene.
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene()->ObjectCount(), 0u);
    EXPECT_EQ(capture.Count(LogLevel::ERROR, "does not build the expected component"), 1);
}

// B is switched off, and its child C is inactive along with it. The plain search therefore finds
// only A, and the wider one finds all three.
TEST_F(CoreTest, FindObjectsOfTypeFindsInactiveOnlyWhenAsked) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Marker>();
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Marker>();
    GameObject* child = GameObject::Create("C", b->GetTransform());
    child->AddComponent<Marker>();
    b->SetActive(false);
    EXPECT_EQ(FindObjectsOfType<Marker>(false).size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 3u);
    // No frame is run before the next search: a destroyed object stops being found at once, not at
    // the end of the frame.
    Object::Destroy(a);
    EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 2u) << "destroyed objects are not found";
}

TEST_F(CoreTest, LoadSceneReplacesEverythingAtTheEndOfTheFrame) {
    int builds = 0;
    // The builder runs once per load, so builds counts the loads that were carried out.
    SceneManager::RegisterScene("Level", [&] {
        ++builds;
        GameObject::Create("LevelObject")->AddComponent<Marker>();
    });
    ASSERT_TRUE(SceneManager::LoadSceneImmediate("Level"));
    // Held as a Ref because the second load destroys this marker, and a Ref can be asked whether
    // its target still lives.
    Ref<Marker> first = FindObjectOfType<Marker>();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->awoke);
    // Only asks for the load. The old scene goes and the new one is built when the frame ends, so
    // code running in between keeps its objects.
    SceneManager::LoadScene("Level");
    EXPECT_TRUE(first) << "still there until the frame ends";
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(SceneManager::GetActiveScene()->GetName(), "Level");
    LogCapture capture;
    // An unknown name must not cost the current scene: it is logged once and "Level" stays active.
    SceneManager::LoadScene("Nowhere");
    Frames(1);
    EXPECT_EQ(capture.Count(LogLevel::ERROR, "Nowhere"), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->GetName(), "Level");
    // The registered builder refers to the local count, so it is dropped before that variable goes
    // out of scope.
    SceneManager::ClearRegistry();
}

// Unlike an unknown template name, which is logged once, a missing scene is logged on each
// attempt.
TEST_F(TemplateTest, WithNoSceneLoadedNothingIsCreatedAndEachAttemptIsOneErrorLine) {
    SceneManager::UnloadAll();
    ASSERT_EQ(SceneManager::GetActiveScene(), nullptr);
    LogCapture capture;
    EXPECT_EQ(GameObject::Create("Stray"), nullptr);
    EXPECT_EQ(Instantiate(Template<Marker>{"Pair"}, Vec3{}), nullptr);
    // The total of 2 also shows that the template's builder was not run: its own calls to Create
    // would have failed in the same way and added lines.
    EXPECT_EQ(capture.Count(LogLevel::ERROR), 2);
    EXPECT_EQ(capture.Count(LogLevel::ERROR, "\"Stray\" not created: no scene is loaded"), 1);
    EXPECT_EQ(capture.Count(LogLevel::ERROR, "\"Pair\" not built: no scene is loaded"), 1);
    EXPECT_EQ(SceneManager::GetActiveScene(), nullptr) << "no scene is made up on the way";
    Frames(1); // a frame with nothing loaded is harmless
    // Prototypes have a scene of their own and need none loaded.
    EXPECT_NE(Template<Marker>{"Pair"}.Prototype(), nullptr);
}

namespace {
// The event is a static member, one for the whole program, so its subscribers outlive the scene
// and the test unless something clears them.
struct Broadcaster {
    static inline StaticEvent<int> onSignal;
};
} // namespace

TEST_F(CoreTest, ResetForTestsClearsStaticEventsAndWhatOutlivesScenes) {
    int heard = 0;
    Broadcaster::onSignal.Subscribe(this, [&heard](int _V) { heard += _V; });
    Broadcaster::onSignal.Raise(2);
    EXPECT_EQ(heard, 2);
    SceneManager::RegisterScene("Level", [] {});
    TemplateLibrary::Register("Pair", BuildPair);
    // The time scale and the frame count are moved off their starting values, so that finding 1
    // and 0 after the reset means something.
    Time::SetTimeScale(0.f);
    Frames(3);

    Engine::ResetForTests();
    EXPECT_FALSE(Broadcaster::onSignal.HasSubscribers());
    Broadcaster::onSignal.Raise(5);
    // Still 2: a subscriber that had survived the reset would have made it 7.
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(SceneManager::GetActiveScene(), nullptr);
    EXPECT_FALSE(SceneManager::HasScene("Level"));
    EXPECT_FALSE(TemplateLibrary::Has("Pair"));
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.f);
    // A static event still works after the reset.
    Broadcaster::onSignal.Subscribe(this, [&heard](int _V) { heard += _V; });
    Broadcaster::onSignal.Raise(1);
    // 2 from before the reset plus 1 from the new subscription. The old one coming back would have
    // added another 1.
    EXPECT_EQ(heard, 3);
}

TEST_F(CoreTest, TransformComposesParentsAndKeepsChildOrder) {
    GameObject* p = GameObject::Create("P");
    p->GetTransform()->SetLocalPosition({10.f, 0.f, 0.f});
    p->GetTransform()->SetLocalRotation(90.f);
    p->GetTransform()->SetLocalScale({2.f, 2.f, 1.f});
    GameObject* c = GameObject::Create("C", p->GetTransform());
    c->GetTransform()->SetLocalPosition({1.f, 0.f, 0.f});
    // Scale comes first, then rotation, then the parent's place: (1, 0) doubles to (2, 0), a turn
    // of 90 degrees makes it (0, 2), and adding (10, 0) gives (10, 2).
    const Vec3 w = c->GetTransform()->GetPosition();
    EXPECT_NEAR(w.x, 10.f, 1e-5f);
    EXPECT_NEAR(w.y, 2.f, 1e-5f);
    // A world position has to be taken back through the parent: (0, 0) less (10, 0) is (-10, 0),
    // turned back it is (0, 10), and halved it is a local (0, 5).
    c->GetTransform()->SetPosition({0.f, 0.f, 0.f});
    const Vec3 back = c->GetTransform()->GetPosition();
    EXPECT_NEAR(back.x, 0.f, 1e-5f);
    EXPECT_NEAR(back.y, 0.f, 1e-5f);

    // Reparenting keeps the world position by default.
    GameObject* q = GameObject::Create("Q");
    q->GetTransform()->SetPosition({5.f, 5.f, 0.f});
    c->GetTransform()->SetParent(q->GetTransform());
    EXPECT_NEAR(c->GetTransform()->GetPosition().x, 0.f, 1e-4f);
    // The 2 came from the old parent. The new one has scale 1, so the child has to take the factor
    // into its own local scale to keep its size.
    EXPECT_NEAR(c->GetTransform()->GetLossyScale().x, 2.f, 1e-4f);

    GameObject* d = GameObject::Create("D", q->GetTransform());
    GameObject* e = GameObject::Create("E", q->GetTransform());
    EXPECT_EQ(q->GetTransform()->GetChild(0), c->GetTransform());
    // The children stand as C, D, E in the order they joined. Moving E to the front gives E, C, D,
    // which puts D at index 2.
    e->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(q->GetTransform()->GetChild(0), e->GetTransform());
    EXPECT_EQ(d->GetTransform()->GetSiblingIndex(), 2);
    EXPECT_EQ(q->GetTransform()->Find("D"), d->GetTransform());

    LogCapture capture;
    // E is a child of Q, so this would close a loop and a walk up the parents would not end. The
    // call is refused with one error and Q stays a root.
    q->GetTransform()->SetParent(e->GetTransform());
    EXPECT_EQ(q->GetTransform()->GetParent(), nullptr) << "no cycles";
    EXPECT_EQ(capture.Count(LogLevel::ERROR), 1);
}

TEST_F(CoreTest, ActiveInHierarchyFollowsTheParent) {
    GameObject* p = GameObject::Create("P");
    GameObject* c = GameObject::Create("C", p->GetTransform());
    p->SetActive(false);
    // The child's own flag is untouched by its parent, which is why it is active again as soon as
    // it leaves.
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    c->GetTransform()->SetParent(nullptr);
    EXPECT_TRUE(c->activeInHierarchy()) << "moving out of an inactive parent reactivates";
}

// World values may be kept once they are read, so each case reads them first, changes one thing at
// or above the child and then reads again. A change that fails to reach the child shows up as the
// old (11, 5).
TEST_F(CoreTest, WorldValuesFollowEveryChangeAboveThemOnceRead) {
    struct Case {
        const char* what;
        std::function<void(Transform& _G, Transform& _P, Transform& _C)> change;
        Vec3 position;
        float rotation;
        Vec3 scale;
    };
    // Each case starts with G at (10, 0), P at (0, 5) below it and C at (1, 0) below that, so C is
    // at (11, 5). When G turns by 90 degrees, the offset (1, 5) becomes (-5, 1), and C lands at
    // (5, 1).
    const Case cases[] = {
        {"grandparent moves",
         [](Transform& _G, Transform&, Transform&) {
             _G.SetLocalPosition({20.f, 0.f, 0.f});
         },
         {21.f, 5.f, 0.f},
         0.f,
         Vec3::one()},
        {"grandparent turns",
         [](Transform& _G, Transform&, Transform&) { _G.SetLocalRotation(90.f); },
         {5.f, 1.f, 0.f},
         90.f,
         Vec3::one()},
        {"parent grows",
         [](Transform&, Transform& _P, Transform&) {
             // Only what lies below the parent is scaled: C's offset of 1 becomes 2, giving x = 10
             // + 2 = 12, while the parent's own height of 5 stays.
             _P.SetLocalScale({2.f, 2.f, 1.f});
         },
         {12.f, 5.f, 0.f},
         0.f,
         {2.f, 2.f, 1.f}},
        {"parent placed in the world",
         [](Transform&, Transform& _P, Transform&) {
             _P.SetPosition({0.f, 0.f, 0.f});
         },
         {1.f, 0.f, 0.f},
         0.f,
         Vec3::one()},
        {"moved under the grandparent, local values kept",
         [](Transform& _G, Transform&, Transform& _C) { _C.SetParent(&_G, false); },
         {11.f, 0.f, 0.f},
         0.f,
         Vec3::one()},
        {"taken to the root, then the old family moves",
         [](Transform& _G, Transform&, Transform& _C) {
             // The order matters: C leaves with its world place kept, and only then does G move. C
             // staying at (11, 5) shows that the old tie is really cut.
             _C.SetParent(nullptr, true);
             _G.SetLocalPosition({-50.f, 0.f, 0.f});
         },
         {11.f, 5.f, 0.f},
         0.f,
         Vec3::one()},
        {"its own local position",
         [](Transform&, Transform&, Transform& _C) {
             _C.SetLocalPosition({2.f, 0.f, 0.f});
         },
         {12.f, 5.f, 0.f},
         0.f,
         Vec3::one()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transform& g = *GameObject::Create("G")->GetTransform();
        g.SetLocalPosition({10.f, 0.f, 0.f});
        Transform& p = *GameObject::Create("P", &g)->GetTransform();
        p.SetLocalPosition({0.f, 5.f, 0.f});
        Transform& child = *GameObject::Create("C", &p)->GetTransform();
        child.SetLocalPosition({1.f, 0.f, 0.f});
        // Read first, so that whatever is kept from this read must be dropped by the change.
        ASSERT_EQ(child.GetPosition(), Vec3(11.f, 5.f, 0.f));
        ASSERT_EQ(child.GetRotation(), 0.f);
        ASSERT_EQ(child.GetLossyScale(), Vec3::one());
        c.change(g, p, child);
        const Vec3 at = child.GetPosition();
        EXPECT_NEAR(at.x, c.position.x, 1e-4f);
        EXPECT_NEAR(at.y, c.position.y, 1e-4f);
        EXPECT_NEAR(child.GetRotation(), c.rotation, 1e-4f);
        EXPECT_EQ(child.GetLossyScale(), c.scale);
        // A second way to the same answer: the child's own origin, taken through TransformPoint,
        // must agree with the position read above.
        const Vec3 point = child.TransformPoint({0.f, 0.f, 0.f});
        EXPECT_NEAR(point.x, c.position.x, 1e-4f);
        EXPECT_NEAR(point.y, c.position.y, 1e-4f);
        Object::Destroy(g.GetGameObject());
        // Destroyed by itself as well, because one case moves C to the root, where destroying G no
        // longer reaches it.
        Object::Destroy(child.GetGameObject());
        Frames(1);
    }
}

// A transform moved again and again with nothing below it read in between (a unit and its
// sprite) skips its children the second time: whatever moves and reads come in between, and in
// whichever order, every one of a small family reads where its chain of local positions puts it.
TEST_F(CoreTest, WorldPositionsStayRightThroughMovesAndReadsInAnyOrder) {
    // 0 is the root; 1 and 2 are its children, 3 is 1's and 4 is 3's.
    const int parentOf[] = {-1, 0, 0, 1, 3};
    std::vector<Transform*> family;
    // A parent has to stand before its children in parentOf, since each entry looks its parent up
    // among the transforms made so far.
    for (int parent : parentOf)
        family.push_back(
            GameObject::Create("T", parent < 0 ? nullptr : family[static_cast<std::size_t>(parent)])
                ->GetTransform());
    std::vector<Vec3> local(family.size());
    // Works the world position out afresh from the local ones, keeping nothing between calls. No
    // transform here is turned or scaled, so a plain sum up the chain is enough: for 4 it adds 4,
    // 3, 1 and 0.
    auto expected = [&](std::size_t _Index) {
        Vec3 sum;
        for (int i = static_cast<int>(_Index); i >= 0; i = parentOf[i])
            sum = sum + local[static_cast<std::size_t>(i)];
        return sum;
    };
    std::uint32_t state = 7u; // a fixed sequence of moves and reads
    for (int step = 0; step < 2000; ++step) {
        // Unsigned arithmetic wraps round by definition, so each run makes the same moves and a
        // failing step can be repeated.
        state = state * 1664525u + 1013904223u;
        const std::size_t who = (state >> 8) % family.size();
        if ((state >> 20) % 3 == 0) {
            // Small whole numbers, x up to 16 and y up to 22. Even a chain of four sums to at most
            // 64 and 88, which a float holds exactly, so the check can ask for equality.
            local[who] = {static_cast<float>((state >> 4) % 17), static_cast<float>(step % 23), 0.f};
            family[who]->SetLocalPosition(local[who]);
        } else {
            ASSERT_EQ(family[who]->GetPosition(), expected(who)) << "step " << step << ", transform " << who;
        }
    }
}
