/*
 * Checks that references stop reaching an object from the moment it is destroyed, even once its
 * slot is taken again, and that events keep their order while subscriptions come and go.
 * Destruction has two steps the tests lean on: Object::Destroy makes references read none at once,
 * while memory and slots are released by the frame that follows. Events draw a similar line, as
 * changes made inside a raise count from the next one. The last tests join the two, with
 * components as subscribers, handlers that create and destroy objects, and an Update that uses a
 * dead reference.
 */
#include <algorithm>
#include <set>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "tests/engine/core/CoreFixture.h"

namespace {
// Keeps the number of calls apart from the sum of their values, so a test can check either one.
class Counter final : public Component {
public:
    int hits = 0;
    int sum = 0;
    void OnHit(int _V) {
        ++hits;
        sum += _V;
    }
};
} // namespace

TEST_F(CoreTest, RefReadsNoneFromTheDestroyCallOn) {
    GameObject* go = GameObject::Create("A");
    auto* c = go->AddComponent<Counter>();
    Ref<GameObject> goRef = go;
    Ref<Counter> cRef = c;
    Ref<Component> baseRef = cRef;
    ASSERT_TRUE(goRef && cRef && baseRef);
    EXPECT_EQ(baseRef.Get(), c);
    Object::Destroy(go);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(cRef) << "a game object's components go with it";
    EXPECT_FALSE(baseRef);
    // No frame has run since the destroy call, so c still points at memory that can be read.
    EXPECT_EQ(Ref<Counter>(c).Get(), nullptr) << "a Ref made from a destroyed object is none";
}

TEST_F(CoreTest, StaleRefNeverReachesTheObjectReusingItsSlot) {
    std::vector<Ref<Object>> stale;
    // No slot is released before the frame below, so 50 objects and their transforms put 100
    // different slots in here.
    std::set<std::uint32_t> slots;
    for (int i = 0; i < 50; ++i) {
        GameObject* go = GameObject::Create("Old");
        for (Object* o : {static_cast<Object*>(go), static_cast<Object*>(go->GetTransform())}) {
            stale.push_back(o);
            slots.insert(o->HandleSlot());
        }
        Object::Destroy(go);
    }
    Frames(1); // memory and slots released
    int reused = 0;
    // The new objects stay alive, so no slot can be counted twice: 50 objects and 50 transforms
    // make 100.
    for (int i = 0; i < 50; ++i) {
        GameObject* fresh = GameObject::Create("New");
        reused += static_cast<int>(slots.count(fresh->HandleSlot()) +
                                   slots.count(fresh->GetTransform()->HandleSlot()));
    }
    EXPECT_EQ(reused, 100) << "every freed slot is taken again";
    // These slots hold live objects again, so a reference that knew its slot alone would now reach
    // a stranger.
    for (const auto& r : stale)
        EXPECT_EQ(r.Get(), nullptr);
}

TEST_F(CoreTest, InstanceIdsAreUniqueAmongLiveObjects) {
    std::set<std::int32_t> ids;
    for (int i = 0; i < 20; ++i) {
        GameObject* go = GameObject::Create("A");
        ids.insert(go->GetInstanceID());
        ids.insert(go->AddComponent<Counter>()->GetInstanceID());
        ids.insert(go->GetTransform()->GetInstanceID());
        // Odd rounds give their objects back before the next round creates more. The 60 ids
        // expected, 3 in each of 20 rounds, therefore also rule out an id coming back after its
        // object went.
        if (i % 2) Object::Destroy(go);
        Frames(1);
    }
    EXPECT_EQ(ids.size(), 60u);
}

TEST(EventTest, SubscribersRunInOrderAndUnsubscribeSymmetrically) {
    Event<int> e;
    std::vector<int> order;
    // The addresses serve as owners to subscribe and unsubscribe by; the values are not read.
    int a = 0, b = 0;
    e.Subscribe(&a, [&](int v) { order.push_back(1 * v); });
    e.Subscribe(&b, [&](int v) { order.push_back(2 * v); });
    EXPECT_TRUE(e.HasSubscribers());
    e.Raise(10);
    e.Unsubscribe(&a);
    e.Raise(1);
    e.Unsubscribe(&b);
    EXPECT_FALSE(e.HasSubscribers());
    e.Raise(5);
    // 10 and 20 come from the first raise, 2 from b alone in the second, and the raise of 5 finds
    // nobody.
    EXPECT_EQ(order, (std::vector<int>{10, 20, 2}));
}

TEST(EventTest, ChangesDuringARaiseTakeEffectFromTheNext) {
    Event<> e;
    std::vector<std::string> calls;
    int tokA = 0, tokB = 0, tokC = 0;
    e.Subscribe(&tokA, [&] {
        calls.push_back("A");
        e.Unsubscribe(&tokB); // B still runs in this raise
        e.Subscribe(&tokC, [&] { calls.push_back("C"); });
        // A ends its own subscription while its code is still running, so the handler has to
        // outlive this call.
        e.Unsubscribe(&tokA);
    });
    e.Subscribe(&tokB, [&] { calls.push_back("B"); });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    calls.clear();
    e.Raise();
    // A added C once before leaving, and B was ended in the first raise, so C is alone here.
    EXPECT_EQ(calls, (std::vector<std::string>{"C"}));
}

TEST(EventTest, NestedRaiseSeesTheSameListAndAppliesChangesOnce) {
    Event<int> e;
    std::vector<int> calls;
    int tok = 0, late = 0;
    e.Subscribe(&tok, [&](int depth) {
        calls.push_back(depth);
        if (depth == 0) {
            // Added at depth 0, before the nested raise. Had that raise seen it, calls would also
            // hold 101.
            e.Subscribe(&late, [&](int d) { calls.push_back(100 + d); });
            e.Raise(1);
        }
    });
    e.Raise(0);
    EXPECT_EQ(calls, (std::vector<int>{0, 1}));
    // The count shows the new subscription did join, and once, although two raises ended after it
    // was made.
    EXPECT_EQ(e.SubscriberCount(), 2u);
}

namespace {
struct Listener {
    std::vector<int>* calls;
    int tag;
    // Packs the listener and the value into one number: tag 2 hearing 1 records 2001.
    void On(int _V) { calls->push_back(tag * 1000 + _V); }
};
} // namespace

TEST(EventTest, AHandleEndsExactlyItsOwnSubscription) {
    struct Case {
        const char* name;
        // Given the event, its three handles (a, then the same owner and method again, then b)
        // and another event's handle, ends one or none of them, possibly from inside a raise.
        void (*end)(Event<int>&, const std::vector<EventSubscription>&, EventSubscription);
        // What the raise of 2 must record after end has run. Its length is also the number of
        // subscribers expected to be left.
        std::vector<int> secondRaise;
    };
    // The first two cases expect the same calls, because both subscriptions have the same owner
    // and method: the result shows that exactly one went, not which.
    const std::vector<Case> cases{
        {"the first of two identical ones",
         [](Event<int>& _E, const auto& _H, EventSubscription) { _E.Unsubscribe(_H[0]); },
         {1002, 2002}},
        {"the second of two identical ones",
         [](Event<int>& _E, const auto& _H, EventSubscription) { _E.Unsubscribe(_H[1]); },
         {1002, 2002}},
        {"one already ended",
         [](Event<int>& _E, const auto& _H, EventSubscription) {
             _E.Unsubscribe(_H[2]);
             // Ending b a second time must not take one of a's subscriptions instead.
             _E.Unsubscribe(_H[2]);
         },
         {1002, 1002}},
        {"none",
         [](Event<int>& _E, const auto&, EventSubscription) { _E.Unsubscribe(EventSubscription{}); },
         {1002, 1002, 2002}},
        {"another event's",
         [](Event<int>& _E, const auto&, EventSubscription _Other) { _E.Unsubscribe(_Other); },
         {1002, 1002, 2002}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> calls;
        Listener a{&calls, 1}, b{&calls, 2};
        Event<int> e, other;
        // This is the first subscription of its event, just as handles[0] is of e, so a handle
        // told apart by order alone would end the wrong one.
        const EventSubscription otherHandle = other.Subscribe(&a, &Listener::On);
        const std::vector<EventSubscription> handles{
            e.Subscribe(&a, &Listener::On), e.Subscribe(&a, &Listener::On), e.Subscribe(&b, &Listener::On)};
        c.end(e, handles, otherHandle);
        e.Raise(2);
        EXPECT_EQ(calls, c.secondRaise);
        EXPECT_EQ(e.SubscriberCount(), c.secondRaise.size());
        EXPECT_EQ(other.SubscriberCount(), 1u);
    }
}

TEST(EventTest, AHandleEndedDuringARaiseStillRunsInThatRaise) {
    std::vector<int> calls;
    Listener a{&calls, 1}, b{&calls, 2};
    Event<int> e;
    // Declared ahead of the subscriptions because the handler below captures it by reference.
    EventSubscription first;
    int token = 0;
    first = e.Subscribe(&a, &Listener::On);
    e.Subscribe(&token, [&](int) { e.Unsubscribe(first); });
    e.Subscribe(&b, &Listener::On);
    e.Raise(1);
    e.Raise(2);
    // In the raise of 1, a has its turn before the handler that ends it, and b follows. The raise
    // of 2 reaches b but not a, and ending the same handle again changes nothing.
    EXPECT_EQ(calls, (std::vector<int>{1001, 2001, 2002}));
}

// Shots come and go by the hundred: the order of those left holds however many came and went,
// in whatever pattern, and every one that went is gone.
TEST(EventTest, OrderHoldsThroughManySubscriptionsComingAndGoing) {
    struct Case {
        const char* name;
        bool (*ends)(int _Index); // whether subscription _Index of 300 is ended
    };
    const std::vector<Case> cases{
        {"every other", [](int _I) { return _I % 2 == 0; }},
        {"all but the last", [](int _I) { return _I < 299; }},
        {"the first hundred", [](int _I) { return _I < 100; }},
        {"every tenth", [](int _I) { return _I % 10 == 3; }},
        {"all", [](int) { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> calls;
        std::vector<Listener> listeners;
        // The list is filled before any address is taken from it, since growing the vector could
        // move the listeners.
        for (int i = 0; i < 300; ++i)
            listeners.push_back({&calls, i + 1});
        Event<int> e;
        std::vector<EventSubscription> handles;
        std::vector<int> expected;
        // Subscriptions and ends interleave, as shots fired and landing do.
        for (int i = 0; i < 300; ++i) {
            handles.push_back(e.Subscribe(&listeners[i], &Listener::On));
            // Ends trail the subscriptions by five: subscription 0 may go once number 5 is in.
            if (i >= 5 && c.ends(i - 5)) e.Unsubscribe(handles[i - 5]);
        }
        // The loop above got as far as ending 294, which leaves the last five to settle here.
        for (int i = 295; i < 300; ++i)
            if (c.ends(i)) e.Unsubscribe(handles[i]);
        // Raising 0 leaves the bare tag times 1000. With every tenth ended, 30 go and 270 must
        // answer in their old order.
        for (int i = 0; i < 300; ++i)
            if (!c.ends(i)) expected.push_back((i + 1) * 1000);
        e.Raise(0);
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(e.SubscriberCount(), expected.size());
        EXPECT_EQ(e.HasSubscribers(), !expected.empty());
    }
}

TEST_F(CoreTest, EventSkipsADestroyedOwnerAndMethodsUnsubscribe) {
    Event<int> e;
    auto* c1 = GameObject::Create("A")->AddComponent<Counter>();
    auto* c2 = GameObject::Create("B")->AddComponent<Counter>();
    e.Subscribe(c1, &Counter::OnHit);
    e.Subscribe(c2, &Counter::OnHit);
    e.Raise(3);
    Object::Destroy(c1->GetGameObject());
    e.Raise(4); // c1 still in memory until the frame ends, but never called back
    EXPECT_EQ(c1->hits, 1);
    EXPECT_EQ(c2->hits, 2);
    e.Unsubscribe(c2, &Counter::OnHit);
    e.Raise(5);
    // 3 and 4 arrived before the unsubscribe, 5 came after it.
    EXPECT_EQ(c2->sum, 7);
    // Comes last because c1 is read above, and this frame releases its memory.
    Frames(1);
}

TEST_F(CoreTest, HandlersMayCreateAndDestroyObjects) {
    Event<> e;
    int tok = 0;
    std::vector<Ref<GameObject>> made;
    e.Subscribe(&tok, [&] {
        GameObject* go = GameObject::Create("FromEvent");
        made.push_back(go);
        // The second raise destroys what the first one made, from inside the handler: with two
        // made, that is index 0.
        if (made.size() > 1) Object::Destroy(made[made.size() - 2].Get());
    });
    e.Raise();
    e.Raise();
    Frames(1);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_FALSE(made[0]);
    EXPECT_TRUE(made[1]);
    EXPECT_EQ(SceneManager::GetActiveScene()->ObjectCount(), 1u);
}

namespace {
class DeadRefUser final : public Component {
public:
    Ref<Counter> target;
    int updates = 0;
    void Update() override {
        // Counted before the line that throws, so the count shows that Update was entered.
        ++updates;
        target->OnHit(1); // the target is gone: throws
    }
};
} // namespace

TEST_F(CoreTest, UsingADeadRefIsOneErrorLineAndTheFrameGoesOn) {
    auto* victim = GameObject::Create("Victim")->AddComponent<Counter>();
    auto* user = GameObject::Create("User")->AddComponent<DeadRefUser>();
    user->target = victim;
    // Created after the user, so its Update comes after the one that throws.
    AddJournal(GameObject::Create("Bystander"));
    Object::Destroy(victim->GetGameObject());
    Frames(1);
    // The frame before has already failed once and released the victim's memory. The capture
    // starts here, so the one line expected belongs to the second frame alone.
    LogCapture capture;
    Frames(1);
    EXPECT_EQ(capture.Count(LogLevel::ERROR, "Update of \"User\" stopped"), 1);
    // One for each frame: an Update that threw is called again in the next.
    EXPECT_EQ(user->updates, 2);
    EXPECT_EQ(std::count(m_Journal.begin(), m_Journal.end(), "J.Update"), 2)
        << "components after it still update";
}
