// Reusable templates: a destroyed copy is handed out again by the next build, and to everyone
// else that is a destroy and a new copy.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "tests/engine/core/CoreFixture.h"

namespace {
// What one life of a copy saw, and what it changed.
class Shot final : public Component {
public:
    // These counts run on across lives: a kept copy comes back as the same object and OnReuse
    // resets only hits. A second life therefore starts with awakes at 2, not 1.
    int awakes = 0;
    int reuses = 0;
    int starts = 0;
    int updates = 0;
    int hits = 0; // changed during a life; OnReuse puts it back
    // Called when a kept copy is handed out again, not after a fresh build, so reuses reads 0 on a
    // copy that was just built and 1 on its second life.
    void OnReuse() override {
        ++reuses;
        hits = 0;
    }
    void Awake() override { ++awakes; }
    void Start() override { ++starts; }
    void Update() override { ++updates; }
};

// Registers the template once the base fixture stands and clears the library before the base is
// torn down. The builder holds this fixture's address to count its runs, so it must not stay
// registered after the fixture is gone.
class ReusableTemplateTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // A root with a shot and a journal, and a child 0.5 to its right.
        TemplateLibrary::Register(
            "Shot",
            [this] {
                // Only a real build passes here. Handing out a kept copy leaves the count alone,
                // which is how the tests tell the two apart.
                ++m_Builds;
                GameObject* root = GameObject::Create("Shot");
                Shot* shot = root->AddComponent<Shot>();
                AddJournal(root, "Shot");
                GameObject* art = GameObject::Create("Art", root->GetTransform());
                art->GetTransform()->SetLocalPosition({0.5f, 0.f, 0.f});
                AddJournal(art, "Art");
                return shot;
            },
            TemplateLibrary::Reuse::YES);
    }
    void TearDown() override {
        TemplateLibrary::Clear();
        CoreTest::TearDown();
    }
    Shot* Fire(Vec3 _At = {}) { return Instantiate(Template<Shot>{"Shot"}, _At); }
    // Needs a copy that still has its child: the builder makes just one, at index 0.
    static GameObject* Art(const Shot* _Shot) { return _Shot->GetTransform()->GetChild(0)->GetGameObject(); }

    int m_Builds = 0;
};
} // namespace

TEST_F(ReusableTemplateTest, ADestroyedCopyLivesAgainAsANewOneWouldWithTheBuildersValues) {
    Shot* first = Fire({1.f, 0.f, 0.f});
    ASSERT_NE(first, nullptr);
    Frames(1);
    // The raw pointer is kept to compare addresses, the Refs to follow the life. After the destroy
    // the Refs must read none, even though the same object is handed out later.
    Ref<Shot> firstRef = first;
    Ref<GameObject> firstArt = Art(first);
    // Copied as a number now, because the same object must carry a different id in its next life.
    const std::int32_t firstId = first->GetInstanceID();
    // What a life changes: its place, its child's place, flags.
    first->hits = 3;
    first->GetTransform()->SetLocalRotation(45.f);
    Art(first)->GetTransform()->SetLocalPosition({9.f, 9.f, 0.f});
    Art(first)->SetActive(false);
    first->SetEnabled(false);
    first->PauseUpdate();
    first->GetGameObject()->SetName("Renamed");
    Shot* other = Fire(); // built, not reused: the first is still alive
    EXPECT_NE(other, first);
    EXPECT_EQ(m_Builds, 2);
    // The frame that follows completes the destroy. Only then is the copy expected among the kept
    // ones.
    Object::Destroy(first->GetGameObject());
    Frames(1);
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(firstArt);
    EXPECT_EQ(FindObjectsOfType<Shot>().size(), 1u) << "a kept copy is not found";

    // Drops the hooks of the first life and of the other copy, so that the comparison below sees
    // the new life alone.
    m_Journal.clear();
    Shot* again = Fire({2.f, 3.f, 0.f});
    ASSERT_EQ(again, first) << "the kept copy, not a new build";
    EXPECT_EQ(m_Builds, 2);
    EXPECT_FALSE(firstRef) << "the old life's handles stay none";
    EXPECT_TRUE(Ref<Shot>(again));
    EXPECT_NE(again->GetInstanceID(), firstId);
    EXPECT_EQ(again->reuses, 1);
    EXPECT_EQ(again->hits, 0);
    EXPECT_EQ(again->awakes, 2);
    EXPECT_TRUE(again->IsEnabled());
    EXPECT_FALSE(again->IsUpdatePaused()) << "a new life updates";
    EXPECT_EQ(again->GetGameObject()->GetName(), "Shot");
    EXPECT_EQ(again->GetTransform()->GetPosition(), (Vec3{2.f, 3.f, 0.f}));
    EXPECT_EQ(again->GetTransform()->GetLocalRotation(), 0.f);
    ASSERT_EQ(again->GetTransform()->GetChildCount(), 1);
    EXPECT_TRUE(Art(again)->activeInHierarchy());
    // The child is back at the builder's 0.5 and not at the 9 set in the first life: 2 + 0.5 =
    // 2.5.
    EXPECT_EQ(Art(again)->GetTransform()->GetPosition(), (Vec3{2.5f, 3.f, 0.f}));
    // The hooks of a new copy: awake and enabled at once, started on the next frame.
    EXPECT_EQ(m_Journal,
              (std::vector<std::string>{"Shot.Awake", "Shot.OnEnable", "Art.Awake", "Art.OnEnable"}));
    EXPECT_EQ(again->starts, 1) << "from its first life";
    // Taken as a baseline because the count still holds the first life's updates.
    const int updates = again->updates;
    Frames(1);
    EXPECT_EQ(again->starts, 2);
    EXPECT_EQ(again->updates, updates + 1);
    // Last in the scene's order, as a new copy would be.
    EXPECT_EQ(FindObjectsOfType<Shot>(), (std::vector<Shot*>{other, again}));
}

// Each case alters which components or objects belong to the copy, destroys it, and expects the
// next Fire to run the builder: one more build, no reuse, and the single child back.
TEST_F(ReusableTemplateTest, ACopyWhoseShapeChangedInItsLifeIsFreedAndANewOneBuilt) {
    struct Case {
        const char* name;
        std::function<void(Shot*)> change;
    };
    const std::vector<Case> cases{
        {"a component added", [](Shot* _S) { _S->GetGameObject()->AddComponent<Shot>(); }},
        {"a component destroyed", [](Shot* _S) { Object::Destroy(Art(_S)->GetComponent<Journal>()); }},
        {"a child destroyed alone", [](Shot* _S) { Object::Destroy(Art(_S)); }},
        {"a child moved out", [](Shot* _S) { Art(_S)->GetTransform()->SetParent(nullptr); }},
        {"an object moved in",
         [](Shot* _S) { GameObject::Create("Stray")->GetTransform()->SetParent(_S->GetTransform()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shot* shot = Fire();
        Frames(1);
        c.change(shot);
        // Lets the change settle before the copy dies: a component or child destroyed by the case
        // is gone only once this frame has run.
        Frames(1);
        // Read after Fire, not before: from the second case on, that Fire may hand out the intact
        // copy destroyed at the end of the previous round, and so may or may not build.
        const int builds = m_Builds;
        Object::Destroy(shot->GetGameObject());
        Frames(1);
        Shot* next = Fire();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(m_Builds, builds + 1) << "built anew";
        EXPECT_EQ(next->reuses, 0);
        ASSERT_EQ(next->GetTransform()->GetChildCount(), 1);
        Object::Destroy(next->GetGameObject());
        // A child moved out is a root of its own and survives the destroy of its former parent, so
        // what is left in the scene is cleared root by root.
        for (GameObject* root : SceneManager::GetActiveScene()->RootObjects())
            Object::Destroy(root);
        Frames(1);
        // What the change left on its own was an ordinary object, gone with the rest.
        EXPECT_TRUE(SceneManager::GetActiveScene()->RootObjects().empty());
    }
}

TEST_F(ReusableTemplateTest, KeptCopiesGoWithTheirSceneAndAreNotHandedToAnother) {
    // Baseline before the first copy exists. A kept copy that outlived its scene would show as a
    // surplus at the end.
    const std::size_t before = ObjectTable::LiveCount();
    std::vector<Shot*> shots;
    for (int i = 0; i < 3; ++i)
        shots.push_back(Fire());
    for (Shot* s : shots)
        Object::Destroy(s->GetGameObject());
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene()->ObjectCount(), 0u) << "kept copies are not the scene's objects";
    SceneManager::CreateScene("Next");
    // The three kept copies bear the same template name, so a build here shows that the scene
    // counts as well as the name.
    const int builds = m_Builds;
    ASSERT_NE(Fire(), nullptr);
    EXPECT_EQ(m_Builds, builds + 1) << "the other scene's copies are not handed out here";
    SceneManager::UnloadAll();
    EXPECT_EQ(ObjectTable::LiveCount(), before) << "every kept copy freed with its scene";
}

// The kept copy was made by the old builder, with the name "Shot" and one child. The name "Plain"
// and no children prove that the new builder made this one.
TEST_F(ReusableTemplateTest, ATemplateRegisteredAgainNeverHandsOutTheOldOnesCopies) {
    Object::Destroy(Fire()->GetGameObject());
    Frames(1);
    TemplateLibrary::Register("Shot", [] { return GameObject::Create("Plain")->AddComponent<Shot>(); });
    Shot* plain = Fire();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetGameObject()->GetName(), "Plain");
    EXPECT_EQ(plain->GetTransform()->GetChildCount(), 0);
}
