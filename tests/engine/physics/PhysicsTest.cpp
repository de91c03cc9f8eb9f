/*
 * Checks ray casts against box colliders, both through the scene-wide calls and through a
 * collider's own Raycast. A test places boxes in a fresh scene, casts along lines whose distances
 * can be worked out by hand, and compares the hit, its distance or the order of names. Boxes stay
 * in the scene once added, so table rows that add their own box and cast at it are set ten units
 * apart or given a new scene. The last two tests use the collider's own test as the reference for
 * the scene-wide cast.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/TestLayers.h"

namespace {
// Puts a new scene on top of the layer set-up, so that the objects AddBox creates have a scene to
// go to.
class PhysicsTest : public LayersTest {
protected:
    void SetUp() override {
        // GoogleTest calls just the overriding SetUp, so the base one has to be called by hand, or
        // the layer set-up would be skipped.
        LayersTest::SetUp();
        SceneManager::CreateScene("Test");
    }

    // A unit box standing at _Position on _Layer.
    static BoxCollider* AddBox(const std::string& _Name, Vec3 _Position, int _Layer = TestLayers::c_Foes) {
        // The collider is added last, to an object already placed and on its layer. The order of
        // the AddBox calls is thus the order in which colliders are enabled, and the tests on ties
        // count on it.
        GameObject* go = GameObject::Create(_Name);
        go->SetLayer(_Layer);
        go->GetTransform()->SetPosition(_Position);
        return go->AddComponent<BoxCollider>();
    }

    // The names of the objects hit, in the order given.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& _Hits) {
        std::vector<std::string> names;
        for (const RaycastHit& hit : _Hits)
            names.push_back(hit.GetGameObject()->GetName());
        return names;
    }

    // Name of the object the ray hits first, "" for none.
    static std::string FirstHit(Vec3 _Origin, Vec3 _Direction, float _MaxDistance = Mathf::Infinity,
                                LayerMask _Mask = LayerMask::Everything()) {
        RaycastHit hit;
        // The hit is read on success alone, so a miss does not ask for the name of an object that
        // was not found.
        return Physics::Raycast(_Origin, _Direction, hit, _MaxDistance, _Mask)
                   ? hit.GetGameObject()->GetName()
                   : "";
    }
};
} // namespace

TEST_F(PhysicsTest, RaycastReturnsTheNearestHit) {
    // The boxes are added out of order, so the nearest one cannot be found by taking the first or
    // the last created.
    AddBox("far", {0.f, 8.f, 0.f});
    BoxCollider* near = AddBox("near", {0.f, 2.f, 0.f});
    AddBox("middle", {0.f, 5.f, 0.f});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, hit, 100.f, LayerMask::Everything()));
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.GetGameObject(), near->GetGameObject());
    EXPECT_EQ(hit.GetTransform(), near->GetTransform());
    // The box is centred at 2 and reaches 0.5 to either side, so its near face is at 1.5.
    EXPECT_FLOAT_EQ(hit.distance, 1.5f);
    EXPECT_EQ(hit.point, Vec3(0.f, 1.5f, 0.f));

    // The direction's length does not scale distances; the hitless overload agrees.
    ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 3.f, 0.f}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 1.5f);
    EXPECT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, 100.f, LayerMask::Everything()));
    // Shooting down the lane meets them in the other order.
    EXPECT_EQ(FirstHit({0.f, 10.f, 0.f}, {0.f, -1.f, 0.f}), "far");

    const std::vector<RaycastHit> all = Physics::RaycastAll({0.f, 0.f, 0.f}, {0.f, 1.f, 0.f});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].GetGameObject()->GetName(), "near");
    EXPECT_EQ(all[1].GetGameObject()->GetName(), "middle");
    EXPECT_EQ(all[2].GetGameObject()->GetName(), "far");
    EXPECT_FLOAT_EQ(all[1].distance, 4.5f);
    EXPECT_FLOAT_EQ(all[2].distance, 7.5f);
    // A range of 5 takes in the faces at 1.5 and 4.5 and leaves out the one at 7.5.
    EXPECT_EQ(Physics::RaycastAll({0.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, 5.f).size(), 2u);
}

TEST_F(PhysicsTest, EqualDistancesGoToTheColliderEnabledFirst) {
    AddBox("first", {0.f, 3.f, 0.f});
    AddBox("second", {0.f, 3.f, 0.f});
    EXPECT_EQ(FirstHit({0.f, 0.f, 0.f}, {0.f, 1.f, 0.f}), "first");
    const auto all = Physics::RaycastAll({0.f, 0.f, 0.f}, {0.f, 1.f, 0.f});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].GetGameObject()->GetName(), "first");
}

TEST_F(PhysicsTest, LayerMaskFiltersColliders) {
    // Four boxes on one line at 1, 3, 5 and 7, each on a layer of its own: the name hit tells
    // which is the nearest layer the mask lets through.
    AddBox("ignored", {0.f, 1.f, 0.f}, Layers::c_IgnoreRaycast);
    AddBox("player", {0.f, 3.f, 0.f}, TestLayers::c_Allies);
    AddBox("enemy", {0.f, 5.f, 0.f}, TestLayers::c_Foes);
    AddBox("slot", {0.f, 7.f, 0.f}, TestLayers::c_SlotsA);
    struct Case {
        const char* what;
        LayerMask mask;
        const char* expected;
    };
    const Case cases[] = {
        {"enemy only", LayerMask::GetMask({"Foes"}), "enemy"},
        {"both sides", LayerMask::GetMask({"Allies", "Foes"}), "player"},
        {"player slots", LayerMask::GetMask({"Slots_A"}), "slot"},
        {"enemy slots", LayerMask::GetMask({"Slots_B"}), ""},
        {"bits", (1 << TestLayers::c_Foes) | (1 << TestLayers::c_SlotsA), "enemy"},
        {"nothing", LayerMask::Nothing(), ""},
        {"everything", LayerMask::Everything(), "ignored"},
        {"default skips Ignore Raycast", Physics::c_DefaultRaycastLayers, "player"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FirstHit({0.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, 100.f, c.mask), c.expected);
    }
    RaycastHit hit;
    // With no mask given, the default one applies, and the box on the Ignore Raycast layer is
    // passed over although it is the nearest.
    ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, hit));
    EXPECT_EQ(hit.GetGameObject()->GetName(), "player");
}

TEST_F(PhysicsTest, SkipsInactiveObjectsAndDisabledColliders) {
    struct Case {
        const char* what;
        std::function<void(BoxCollider*)> exclude;
        std::function<void(BoxCollider*)> restore; // empty: no way back
    };
    const Case cases[] = {
        {"collider disabled", [](BoxCollider* _C) { _C->SetEnabled(false); },
         [](BoxCollider* _C) { _C->SetEnabled(true); }},
        {"object inactive", [](BoxCollider* _C) { _C->GetGameObject()->SetActive(false); },
         [](BoxCollider* _C) { _C->GetGameObject()->SetActive(true); }},
        {"parent inactive",
         [](BoxCollider* _C) { _C->GetTransform()->GetParent()->GetGameObject()->SetActive(false); },
         [](BoxCollider* _C) { _C->GetTransform()->GetParent()->GetGameObject()->SetActive(true); }},
        {"object destroyed", [](BoxCollider* _C) { Object::Destroy(_C->GetGameObject()); }, {}},
        {"collider destroyed", [](BoxCollider* _C) { Object::Destroy(_C); }, {}},
    };
    // The boxes of earlier rows stay in the scene, some of them restored, so a shared lane would
    // let them be hit in place of this row's.
    float lane = 0.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lane += 10.f; // each case on a lane of its own
        GameObject* parent = GameObject::Create("parent");
        parent->GetTransform()->SetPosition({lane, 0.f, 0.f});
        BoxCollider* near = AddBox("near", {lane, 2.f, 0.f});
        // The box is already at its world place, and the check below needs it to stay there. Were
        // {lane, 2, 0} taken as local to the parent, the box would land at twice the lane.
        near->GetTransform()->SetParent(parent->GetTransform());
        AddBox("far", {lane, 6.f, 0.f});
        const Vec3 origin(lane, 0.f, 0.f);
        // Shows that the near box is hit to begin with; otherwise finding "far" afterwards would
        // prove nothing about the exclusion.
        ASSERT_EQ(FirstHit(origin, Vec3::up()), "near");

        c.exclude(near);
        // No frame runs between the change and this cast, so a destroyed object or collider has to
        // be out of reach at once, not at some later clean-up.
        EXPECT_EQ(FirstHit(origin, Vec3::up()), "far");
        EXPECT_EQ(Physics::RaycastAll(origin, Vec3::up()).size(), 1u);
        // An empty std::function tests as false, and calling it would throw. The two destroy rows
        // have nothing to restore.
        if (c.restore) {
            c.restore(near);
            EXPECT_EQ(FirstHit(origin, Vec3::up()), "near");
        }
    }
}

TEST_F(PhysicsTest, RespectsMaxDistance) {
    AddBox("box", {0.f, 2.f, 0.f}); // its near face is 1.5 away
    struct Case {
        float maxDistance;
        bool hits;
    };
    // The limit is inclusive: 1.5 reaches the face exactly and hits. Ranges of 0 and -1 miss
    // because the ray starts outside the box.
    const Case cases[] = {{1.4f, false}, {1.5f, true},  {20.f, true},
                          {0.f, false},  {-1.f, false}, {Mathf::Infinity, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxDistance);
        EXPECT_EQ(Physics::Raycast({0.f, 0.f, 0.f}, Vec3::up(), c.maxDistance, LayerMask::Everything()),
                  c.hits);
    }
}

TEST_F(PhysicsTest, RotatedAndScaledBoxes) {
    struct Case {
        const char* what;
        float rotation;
        Vec3 scale;
        Vec3 size;
        Vec3 center;
        Vec3 position;
        Vec3 origin;
        Vec3 direction;
        float distance; // < 0: no hit
    };
    // The distance from the centre of a unit square to its corner, about 0.707. Turned by 45
    // degrees, the box shows that corner to the ray. At a height of 0.6 its side is just 0.707 -
    // 0.6 = 0.107 from the centre line, and at 0.75 the ray passes over the tip.
    const float halfDiagonal = std::sqrt(0.5f);
    // The wide box is 4 by 0.5, so its underside is at 5 - 0.25 = 4.75 and x = 1.9 is still under
    // it. Turned upright it reaches down to 5 - 2 = 3 and is 0.25 wide to either side, so x = 0.4
    // misses.
    const Case cases[] = {
        {"wide",
         0.f,
         {4.f, 0.5f, 1.f},
         {1.f, 1.f, 1.f},
         {},
         {0.f, 5.f, 0.f},
         {1.9f, 0.f, 0.f},
         Vec3::up(),
         4.75f},
        {"wide turned upright",
         90.f,
         {4.f, 0.5f, 1.f},
         {1.f, 1.f, 1.f},
         {},
         {0.f, 5.f, 0.f},
         {},
         Vec3::up(),
         3.f},
        {"upright is narrow",
         90.f,
         {4.f, 0.5f, 1.f},
         {1.f, 1.f, 1.f},
         {},
         {0.f, 5.f, 0.f},
         {0.4f, 0.f, 0.f},
         Vec3::up(),
         -1.f},
        {"diamond tip",
         45.f,
         Vec3::one(),
         Vec3::one(),
         {},
         {5.f, 0.f, 0.f},
         {},
         Vec3::right(),
         5.f - halfDiagonal},
        {"diamond side",
         45.f,
         Vec3::one(),
         Vec3::one(),
         {},
         {5.f, 0.f, 0.f},
         {0.f, 0.6f, 0.f},
         Vec3::right(),
         5.f - (halfDiagonal - 0.6f)},
        {"past the diamond",
         45.f,
         Vec3::one(),
         Vec3::one(),
         {},
         {5.f, 0.f, 0.f},
         {0.f, 0.75f, 0.f},
         Vec3::right(),
         -1.f},
        {"scaled size and center",
         0.f,
         {2.f, 2.f, 2.f},
         {1.f, 2.f, 1.f},
         {3.f, 0.f, 0.f},
         {},
         {0.f, 1.9f, 0.f},
         Vec3::right(),
         5.f},
        {"above the scaled box",
         0.f,
         {2.f, 2.f, 2.f},
         {1.f, 2.f, 1.f},
         {3.f, 0.f, 0.f},
         {},
         {0.f, 2.1f, 0.f},
         Vec3::right(),
         -1.f},
        {"center turns with the object",
         90.f,
         Vec3::one(),
         Vec3::one(),
         {2.f, 0.f, 0.f},
         {},
         {},
         Vec3::up(),
         1.5f},
        {"negative scale mirrors",
         0.f,
         {-1.f, 1.f, 1.f},
         Vec3::one(),
         {2.f, 0.f, 0.f},
         {},
         {},
         Vec3::left(),
         1.5f},
    };
    float depth = 0.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case in a z layer of its own, far enough apart for unit-depth boxes.
        depth += 10.f;
        // The same shift goes to the box and to the ray, so the distances in the table hold
        // unchanged. The rays run in x and y and stay in their own layer.
        const Vec3 shift(0.f, 0.f, depth);
        BoxCollider* box = AddBox(c.what, c.position + shift);
        box->GetTransform()->SetRotation(c.rotation);
        box->GetTransform()->SetLocalScale(c.scale);
        box->SetSize(c.size);
        // The centre is local, so scale and rotation act on it too. A centre of 3 at scale 2 lands
        // at 6, and with a half width of 1 the face is at 5. A centre of 2 at scale -1 lands at -2
        // and is met 1.5 to the left.
        box->SetCenter(c.center);
        RaycastHit hit;
        const bool hits = Physics::Raycast(c.origin + shift, c.direction, hit);
        // Stops the test on a mismatch, because the checks below read a hit that has to exist.
        ASSERT_EQ(hits, c.distance >= 0.f);
        if (!hits) continue;
        EXPECT_EQ(hit.collider, box);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    }
}

TEST_F(PhysicsTest, FollowsTheParentChain) {
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform()->SetPosition({10.f, 0.f, 0.f});
    parent->GetTransform()->SetRotation(90.f);
    parent->GetTransform()->SetLocalScale({2.f, 2.f, 2.f});
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    // The parent doubles this offset and turns it onto y, which puts the child at (10, 2). The
    // box's centre of 0.5 adds another 1, giving (10, 3).
    child->GetTransform()->SetLocalPosition({1.f, 0.f, 0.f});
    BoxCollider* box = child->AddComponent<BoxCollider>();
    box->SetCenter({0.5f, 0.f, 0.f});

    const Vec3 center = box->GetWorldCenter();
    const Vec3 expected = child->GetTransform()->TransformPoint(box->GetCenter());
    EXPECT_NEAR(center.x, expected.x, 1e-5f);
    EXPECT_NEAR(center.y, expected.y, 1e-5f);
    // A value worked out by hand beside the comparison above, which would also pass if both ways
    // of computing it shared a mistake.
    EXPECT_NEAR(center.y, 3.f, 1e-5f);
    EXPECT_EQ(box->GetWorldSize(), Vec3(2.f, 2.f, 2.f));

    RaycastHit hit;
    // The box is 2 wide, so its right face is at 11 and 9 away from x = 20. It spans y from 2 to
    // 4, and the second ray at 4.1 passes above.
    ASSERT_TRUE(Physics::Raycast({20.f, 3.f, 0.f}, Vec3::left(), hit));
    EXPECT_NEAR(hit.distance, 9.f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({20.f, 4.1f, 0.f}, Vec3::left()));
}

TEST_F(PhysicsTest, RayStartingInsideHitsAtDistanceZero) {
    BoxCollider* around = AddBox("around", {0.f, 0.f, 0.f});
    around->SetSize({2.f, 2.f, 2.f});
    AddBox("beyond", {5.f, 0.f, 0.f});
    const Vec3 origin(0.3f, 0.2f, -0.4f);
    RaycastHit hit;
    // A range of 0 is enough here because the origin is already in the box. From outside, the same
    // range finds nothing.
    ASSERT_TRUE(Physics::Raycast(origin, Vec3::right(), hit, 0.f, LayerMask::Everything()));
    EXPECT_EQ(hit.collider, around);
    EXPECT_EQ(hit.distance, 0.f);
    EXPECT_EQ(hit.point, origin);
    const auto all = Physics::RaycastAll(origin, Vec3::right());
    ASSERT_EQ(all.size(), 2u);
    // The second box begins at 4.5, and the ray starts at 0.3, not at 0.
    EXPECT_FLOAT_EQ(all[1].distance, 4.5f - 0.3f);
}

TEST_F(PhysicsTest, CameraRaysAlongZHitThinGridSlots) {
    // Slots lie in the board plane z = 0; the camera looks down +z from z = -10.
    struct Case {
        const char* what;
        float depth; // the slot's size along z
        Vec3 origin;
        float maxDistance;
        LayerMask mask;
        float distance; // < 0: no hit
    };
    const LayerMask playerSlots = LayerMask::GetMask({"Slots_A"});
    const LayerMask enemySlots = LayerMask::GetMask({"Slots_B"});
    // The slot reaches 1.1 in x and 0.75 in y from its centre, so (1.09, -0.74) is just inside and
    // 1.2 is beside it. A depth of 0.1 brings the near face 0.05 closer, to 9.95. From z = -30 the
    // slot is 30 away, past the range of 20.
    const Case cases[] = {
        {"flat slot", 0.f, {0.5f, 0.3f, -10.f}, 20.f, playerSlots, 10.f},
        {"slot with depth", 0.1f, {0.5f, 0.3f, -10.f}, 20.f, playerSlots, 9.95f},
        {"corner of the slot", 0.f, {1.09f, -0.74f, -10.f}, 20.f, playerSlots, 10.f},
        {"beside the slot", 0.f, {1.2f, 0.3f, -10.f}, 20.f, playerSlots, -1.f},
        {"camera too far", 0.f, {0.5f, 0.3f, -30.f}, 20.f, playerSlots, -1.f},
        {"other side's layer", 0.f, {0.5f, 0.3f, -10.f}, 20.f, enemySlots, -1.f},
    };
    float lane = 0.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lane += 10.f;
        BoxCollider* slot = AddBox(c.what, {lane, 0.f, 0.f}, TestLayers::c_SlotsA);
        // A depth of 0 leaves a box with no thickness along the ray, where entry and exit fall
        // together. That still has to count as a hit.
        slot->SetSize({2.2f, 1.5f, c.depth});
        RaycastHit hit;
        const Vec3 origin = c.origin + Vec3(lane, 0.f, 0.f);
        const bool hits = Physics::Raycast(origin, Vec3::forward(), hit, c.maxDistance, c.mask);
        ASSERT_EQ(hits, c.distance >= 0.f);
        if (!hits) continue;
        EXPECT_EQ(hit.collider, slot);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // The ray comes from negative z, so it meets the near face, half the depth in front of the
        // plane.
        EXPECT_NEAR(hit.point.z, -c.depth * 0.5f, 1e-4f);
    }
}

TEST_F(PhysicsTest, BulletRaysInTheBoardPlaneHitFlatTargets) {
    // A bullet tests the stretch it covers this frame, along y in the plane z = 0.
    BoxCollider* flat = AddBox("flat", {0.f, 5.f, 0.f});
    // The target spans y from 4.5 to 5.5 and x from -1 to 1. A step of 0.2 from 4.4 gets to 4.6
    // and hits, while from 4.2 it ends at 4.4, short of the face.
    flat->SetSize({2.f, 1.f, 0.f});
    BoxCollider* base = AddBox("base", {20.f, 8.f, 0.f});
    // Ten wide around x = 20, so it covers 15 to 25, and the ray at 23 meets its underside at 7.5.
    base->SetSize({10.f, 1.f, 1.f});
    struct Case {
        Vec3 origin;
        Vec3 direction;
        float step;
        const char* expected;
    };
    const Case cases[] = {
        {{0.3f, 4.4f, 0.f}, Vec3::up(), 0.2f, "flat"}, // reaches the face this frame
        {{0.3f, 4.2f, 0.f}, Vec3::up(), 0.2f, ""},     // not yet
        {{0.3f, 5.2f, 0.f}, Vec3::up(), 0.2f, "flat"}, // already inside
        {{0.3f, 6.f, 0.f}, Vec3::down(), 1.f, "flat"}, // the other side shoots down
        {{1.2f, 4.4f, 0.f}, Vec3::up(), 0.2f, ""},     // next lane
        {{23.f, 0.f, 0.f}, Vec3::up(), 20.f, "base"},  // any lane reaches the base
        {{0.3f, 4.4f, 0.01f}, Vec3::up(), 0.2f, ""},   // off the flat target's plane
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.origin.x << ", " << c.origin.y << ", " << c.origin.z);
        EXPECT_EQ(FirstHit(c.origin, c.direction, c.step, LayerMask::GetMask({"Foes"})), c.expected);
    }
}

TEST_F(PhysicsTest, ZeroDirectionHitsNothing) {
    AddBox("box", {0.f, 0.f, 0.f});
    // The origin is inside the box, which would count as a hit at distance 0 if the missing
    // direction did not rule it out first.
    EXPECT_FALSE(Physics::Raycast({0.f, 0.f, 0.f}, Vec3::zero()));
    EXPECT_FALSE(Physics::Raycast({0.f, -2.f, 0.f}, Vec3::zero(), 100.f, LayerMask::Everything()));
    EXPECT_TRUE(Physics::RaycastAll({0.f, 0.f, 0.f}, Vec3::zero()).empty());
    // Comparisons with NaN are false, so a check written to reject bad values can let it through.
    // It has to end as a miss.
    EXPECT_FALSE(Physics::Raycast({0.f, -2.f, 0.f}, {0.f, NAN, 0.f}));
}

// Boxes with no width, all on one line across the board: the scene's cells for them have no
// extent along that axis, and casts from far away, endless ones included, still find them, each
// once.
TEST_F(PhysicsTest, FlatBoxesOnOneLineAreFoundByFarAndEndlessCasts) {
    // The boxes stand at y = 0, 1.5, 3 and 4.5 and are 1 high, so gaps of 0.5 keep them apart and
    // a ray at one of these heights meets a single box.
    for (int i = 0; i < 4; ++i)
        AddBox("flat " + std::to_string(i), {2.f, 1.5f * static_cast<float>(i), 0.f})
            ->SetSize({0.f, 1.f, 1.f});
    EXPECT_EQ(FirstHit({-1000.f, 3.f, 0.f}, Vec3::right()), "flat 2");
    // From x = 1000 to the box at x = 2 is exactly 998, so this range just reaches it and 997 in
    // the next check falls short.
    EXPECT_EQ(FirstHit({1000.f, 4.5f, 0.f}, Vec3::left(), 998.f), "flat 3");
    EXPECT_EQ(FirstHit({1000.f, 4.5f, 0.f}, Vec3::left(), 997.f), "");
    EXPECT_EQ(FirstHit({2.f, -1000.f, 0.f}, Vec3::up()), "flat 0");
    // This ray runs within the plane of all four boxes, where they have no width, and has to list
    // them from the top down without repeats.
    EXPECT_EQ(Names(Physics::RaycastAll({2.f, 1000.f, 0.f}, Vec3::down())),
              (std::vector<std::string>{"flat 3", "flat 2", "flat 1", "flat 0"}));
}

TEST_F(PhysicsTest, OnlyThePlayingSceneIsTested) {
    Scene other("Other", false);
    // Objects created between push and pop go to this other scene. Its box at 2 is nearer than
    // "here" at 5, so it would be the one hit if that scene were tested as well.
    other.PushBuildTarget();
    AddBox("elsewhere", {0.f, 2.f, 0.f});
    other.PopBuildTarget();
    AddBox("here", {0.f, 5.f, 0.f});
    EXPECT_EQ(FirstHit({0.f, 0.f, 0.f}, Vec3::up()), "here");

    // The other scene still exists with its box at this point, yet it is not playing and must not
    // be hit.
    SceneManager::UnloadAll();
    EXPECT_EQ(FirstHit({0.f, 0.f, 0.f}, Vec3::up()), "") << "no scene loaded, nothing to hit";
}

TEST_F(PhysicsTest, WorldBoundsEncloseTheTurnedBox) {
    struct Case {
        float rotation;
        Vec3 scale;
        Vec3 expectedSize;
    };
    const float diagonal = std::sqrt(2.f);
    // A quarter turn swaps the x and y sizes, and 45 degrees widens a unit square to its diagonal,
    // about 1.414. A scale of -2 still has to give a positive size of 2.
    const Case cases[] = {
        {0.f, {2.f, 1.f, 1.f}, {2.f, 1.f, 1.f}},   {90.f, {2.f, 1.f, 1.f}, {1.f, 2.f, 1.f}},
        {-90.f, {2.f, 1.f, 3.f}, {1.f, 2.f, 3.f}}, {45.f, {1.f, 1.f, 1.f}, {diagonal, diagonal, 1.f}},
        {0.f, {-2.f, 1.f, 1.f}, {2.f, 1.f, 1.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        // The rows pile their boxes on one spot. That does not matter here, since no cast is made
        // and the bounds are asked of the box itself.
        BoxCollider* box = AddBox("box", {10.f, -3.f, 1.f});
        box->GetTransform()->SetRotation(c.rotation);
        box->GetTransform()->SetLocalScale(c.scale);
        const Bounds b = box->GetBounds();
        EXPECT_NEAR(b.center.x, 10.f, 1e-5f);
        EXPECT_NEAR(b.center.y, -3.f, 1e-5f);
        EXPECT_NEAR(b.center.z, 1.f, 1e-5f);
        EXPECT_NEAR(b.size().x, c.expectedSize.x, 1e-5f);
        EXPECT_NEAR(b.size().y, c.expectedSize.y, 1e-5f);
        EXPECT_NEAR(b.size().z, c.expectedSize.z, 1e-5f);
    }
}

// A collider keeps its world box between casts: whatever moves, turns or resizes the box after a
// cast must reach the next one.
TEST_F(PhysicsTest, CastsFollowChangesMadeAfterAnEarlierCast) {
    // Before the change, the box is centred 2 above the foot of its lane, so the first cast finds
    // it at 1.5. The distances below are for the second cast.
    struct Case {
        const char* what;
        std::function<void(BoxCollider*)> change;
        float distance; // along the lane from its foot; < 0: no hit
    };
    const Case cases[] = {
        {"object moved",
         [](BoxCollider* _C) {
             // The local y becomes 6 under a parent at height 0, so the near face moves to 5.5.
             _C->GetTransform()->SetLocalPosition({0.f, 6.f, 0.f});
         },
         5.5f},
        {"parent moved",
         [](BoxCollider* _C) {
             Transform* parent = _C->GetTransform()->GetParent();
             // Here the box's own transform is left alone. The new distance of 1.5 + 2 = 3.5 has
             // to arrive through the parent.
             parent->SetLocalPosition(parent->GetLocalPosition() + Vec3(0.f, 2.f, 0.f));
         },
         3.5f},
        {"parent scaled",
         [](BoxCollider* _C) {
             // The parent's scale stretches both the offset and the box: the centre moves to 4 and
             // the half height grows to 1, which gives 3.
             _C->GetTransform()->GetParent()->SetLocalScale({1.f, 2.f, 1.f});
         },
         3.f},
        {"turned about its foot",
         [](BoxCollider* _C) {
             _C->SetCenter({0.f, 2.f, 0.f});
             // The half turn swings the centre from 2 above the object to 2 below it, down to the
             // foot of the lane. The ray then starts inside the box, hence the distance of 0.
             _C->GetTransform()->SetLocalRotation(180.f);
         },
         0.f},
        {"moved away and back, as a lit slot is put out",
         [](BoxCollider* _C) {
             _C->GetTransform()->SetLocalScale({1.f, 1.15f, 1.f});
             // The transform ends as it began, so the result must be 1.5 again and not the value
             // for the scale of 1.15 in between.
             _C->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
         },
         1.5f},
        {"reparented", [](BoxCollider* _C) { _C->GetTransform()->SetParent(nullptr, false); }, -1.f},
        {"centre moved",
         [](BoxCollider* _C) {
             // The centre moves from 2 to 3, and with it the near face from 1.5 to 2.5.
             _C->SetCenter({0.f, 1.f, 0.f});
         },
         2.5f},
        {"grown",
         [](BoxCollider* _C) {
             // Three high, the box reaches 1.5 down from its centre at 2, to 0.5.
             _C->SetSize({1.f, 3.f, 1.f});
         },
         0.5f},
        {"moved to an unmasked layer",
         [](BoxCollider* _C) { _C->GetGameObject()->SetLayer(TestLayers::c_Allies); }, -1.f},
        {"moved to a layer outside the table", [](BoxCollider* _C) { _C->GetGameObject()->SetLayer(40); },
         -1.f},
    };
    const LayerMask foes = LayerMask::GetMask({"Foes"});
    float lane = 0.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lane += 10.f;
        GameObject* parent = GameObject::Create("parent");
        parent->GetTransform()->SetPosition({lane, 0.f, 0.f});
        GameObject* child = GameObject::Create("box", parent->GetTransform());
        child->SetLayer(TestLayers::c_Foes);
        child->GetTransform()->SetLocalPosition({0.f, 2.f, 0.f});
        BoxCollider* box = child->AddComponent<BoxCollider>();
        const Vec3 foot(lane, 0.f, 0.f);

        RaycastHit hit;
        // This cast matters beyond its own check: it makes the collider work out and keep its
        // world box. Without it, the change would come before there was anything stale to find.
        ASSERT_TRUE(Physics::Raycast(foot, Vec3::up(), hit, 100.f, foes));
        EXPECT_FLOAT_EQ(hit.distance, 1.5f);

        c.change(box);
        const bool hits = Physics::Raycast(foot, Vec3::up(), hit, 100.f, foes);
        EXPECT_EQ(hits, c.distance >= 0.f);
        // EXPECT_EQ lets the test go on after a failure, so this keeps an unwanted hit from being
        // measured against the marker of -1.
        if (hits && c.distance >= 0.f) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
        }
        // RaycastAll must agree with the single cast, and a box that moved or changed layer must
        // be listed once, not in its old place as well.
        EXPECT_EQ(Physics::RaycastAll(foot, Vec3::up(), 100.f, foes).size(), hits ? 1u : 0u);
    }
}

TEST_F(PhysicsTest, ALayerChangeKeepsTheOrderOfTies) {
    BoxCollider* first = AddBox("first", {0.f, 3.f, 0.f});
    AddBox("second", {0.f, 3.f, 0.f}, TestLayers::c_Allies);
    BoxCollider* third = AddBox("third", {0.f, 3.f, 0.f});
    // The third box changes layer before the first. If a change put a box at the end of its new
    // layer's order, the result would be second, third, first.
    third->GetGameObject()->SetLayer(TestLayers::c_Allies);
    first->GetGameObject()->SetLayer(TestLayers::c_Allies);
    // Still the order they were enabled in, not the order their layers were set in.
    const LayerMask allies = LayerMask::GetMask({"Allies"});
    EXPECT_EQ(FirstHit({0.f, 0.f, 0.f}, Vec3::up(), 100.f, allies), "first");
    const auto all = Physics::RaycastAll({0.f, 0.f, 0.f}, Vec3::up(), 100.f, allies);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(PhysicsTest, TiesAcrossLayersGoToTheColliderEnabledFirst) {
    // Casts walk the boxes layer by layer; a tie still goes by the scene's order.
    AddBox("allied first", {0.f, 3.f, 0.f}, TestLayers::c_Allies);
    AddBox("foe", {0.f, 3.f, 0.f});
    AddBox("allied last", {0.f, 3.f, 0.f}, TestLayers::c_Allies);
    const LayerMask both = LayerMask::GetMask({"Foes", "Allies"});
    EXPECT_EQ(FirstHit({0.f, 0.f, 0.f}, Vec3::up(), 100.f, both), "allied first");
    const auto all = Physics::RaycastAll({0.f, 0.f, 0.f}, Vec3::up(), 100.f, both);
    // The enabling order alternates between the two layers, so joining the hits of one layer to
    // those of the other would put "foe" at an end and not in the middle.
    EXPECT_EQ(Names(all), (std::vector<std::string>{"allied first", "foe", "allied last"}));
    // And the nearer one still wins whatever its layer.
    AddBox("near foe", {0.f, 2.f, 0.f});
    // This box was made last, but its distance is 1.5 against 2.5. The order of enabling decides
    // between equal distances and nothing else.
    EXPECT_EQ(FirstHit({0.f, 0.f, 0.f}, Vec3::up(), 100.f, both), "near foe");
}

// The scene cast passes over boxes far from a ray's stretch without the full test: it must agree
// with the box's own exact test on every ray, grazing ones and those ending right on a face
// included, for turned, scaled, flat and far-away boxes.
TEST_F(PhysicsTest, TheSceneCastAgreesWithEachBoxsOwnTest) {
    struct Box {
        Vec3 position;
        float rotation;
        Vec3 size;
    };
    const Box boxes[] = {
        {{0.f, 0.f, 0.f}, 0.f, {1.f, 1.f, 1.f}},   {{3.f, 1.f, 0.f}, 30.f, {2.f, 0.5f, 1.f}},
        {{-2.f, 4.f, 0.f}, 90.f, {1.f, 3.f, 0.f}}, {{1000.f, -750.f, 0.f}, 45.f, {4.f, 4.f, 4.f}},
        {{0.f, -3.f, 0.f}, 0.f, {0.f, 2.f, 1.f}},  {{2.5f, -2.f, 0.25f}, -60.f, {0.3f, 0.3f, 0.5f}},
    };
    // Rays aimed at each box's corners and face centres, from around it, with stretches that
    // stop short of, exactly at and past the distance the exact test finds.
    const Vec3 aims[] = {{0.5f, 0.5f, 0.f}, {-0.5f, 0.5f, 0.f}, {0.5f, 0.f, 0.f},
                         {0.f, -0.5f, 0.f}, {0.5f, 0.5f, 0.5f}, {0.f, 0.f, 0.5f}};
    const Vec3 froms[] = {
        {-3.f, 0.5f, 0.f}, {0.5f, -3.f, 0.f}, {2.f, 2.f, 0.f}, {0.f, 0.f, 3.f}, {-1.f, 2.f, 1.f}};
    int hits = 0, checked = 0;
    for (const Box& b : boxes) {
        SCOPED_TRACE(testing::Message() << b.position.x << ", " << b.position.y << " turned " << b.rotation);
        // One box per scene: with others around, the scene cast could hit a different box, and its
        // answer could not be compared with this box's own.
        SceneManager::UnloadAll();
        SceneManager::CreateScene("Test");
        BoxCollider* box = AddBox("box", b.position);
        box->GetTransform()->SetRotation(b.rotation);
        box->SetSize(b.size);
        for (const Vec3& aim : aims)
            for (const Vec3& from : froms) {
                // Aims are fractions of the size: 0.5 in x and y on a box of size 4 is the local
                // point (2, 2), on its edge. The transform then takes it to the world.
                const Vec3 target = box->GetTransform()->TransformPoint(Vec3::Scale(aim, b.size));
                // The offset is turned along with the box, so each box is approached from the same
                // sides as seen from itself.
                const Vec3 origin = target + Vec3::RotateZ(from, b.rotation);
                const Ray ray(origin, target - origin);
                RaycastHit exact;
                // Cast without a limit to learn the distance, from which the three stretches below
                // are made.
                box->Raycast(ray, exact, Mathf::Infinity);
                // A distance of 3 gives stretches of 1.5, 3 and 5.5. The middle one ends right on
                // the face, where a rounding difference in the quick rejection would show first.
                for (float stretch : {exact.distance * 0.5f, exact.distance, exact.distance * 1.5f + 1.f}) {
                    RaycastHit own, scene;
                    const bool expected = box->Raycast(ray, own, stretch);
                    ASSERT_EQ(Physics::Raycast(ray, scene, stretch, LayerMask::Everything()), expected)
                        << "from " << origin.x << ", " << origin.y << ", " << origin.z << " over " << stretch;
                    if (expected) {
                        // Compared for equality and not within a tolerance: the scene cast has to
                        // report the very float the box's own test gives.
                        EXPECT_EQ(scene.distance, own.distance);
                    }
                    hits += expected ? 1 : 0;
                    ++checked;
                }
            }
    }
    // Six boxes, six aims, five origins and three stretches make 540 checks. If hits were rare,
    // agreement on misses alone would let the test pass, so more than 180 must hit.
    EXPECT_GT(hits, checked / 3) << "the rays hardly met the boxes: the table tests little";
}

// The scene cast reads, of a layer, only the boxes whose span across the board can reach the
// ray's: on a board like the game's (columns of turrets, a base as wide as the board, odd sizes
// and a turned box among them) every ray, short or long, straight or slanting, finds what testing
// every box in turn finds, in the same order.
TEST_F(PhysicsTest, TheSceneCastFindsWhatTestingEveryBoxFinds) {
    // Filled in the order the boxes are created, so walking this list settles ties the same way
    // the scene should.
    std::vector<BoxCollider*> boxes;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 3; ++row) {
            // Columns at x = -3.3, -1.1, 1.1 and 3.3, rows at y = 0, 1.5 and 3.
            BoxCollider* turret = AddBox("turret", {-3.3f + 2.2f * column, 1.5f * row, 0.f});
            turret->SetSize({1.76f, 1.2f, 1.f});
            boxes.push_back(turret);
        }
    BoxCollider* base = AddBox("base", {0.f, 5.f, 0.f});
    // Far wider than a turret, reaching 5.63 to either side of the middle. A search that assumed
    // boxes of similar width would miss it from the outer lanes.
    base->SetSize({11.26f, 2.4f, 1.f});
    boxes.push_back(base);
    BoxCollider* thin = AddBox("thin", {-1.1f, -2.f, 0.f});
    thin->SetSize({0.1f, 3.f, 1.f});
    boxes.push_back(thin);
    BoxCollider* turned = AddBox("turned", {2.f, -2.5f, 0.f});
    turned->GetTransform()->SetRotation(35.f);
    turned->SetSize({3.f, 0.5f, 1.f});
    boxes.push_back(turned);
    boxes.push_back(AddBox("twin", {-3.3f, 0.f, 0.f})); // on the first turret: a tie to the first

    std::uint32_t state = 12345u; // a fixed sequence: the same rays on every run
    auto next = [&state](float _Min, float _Max) {
        // Unsigned arithmetic wraps around by definition, so the sequence is the same on each
        // platform with a 32-bit unsigned int.
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, and dividing by 2^24 gives a fraction from 0 up
        // to but not including 1.
        return _Min + (_Max - _Min) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    int hits = 0;
    const int rays = 3000;
    for (int i = 0; i < rays; ++i) {
        // Braces evaluate their parts from left to right. With parentheses the order of the three
        // draws would be unspecified, and the rays could differ between compilers.
        const Vec3 origin{next(-7.f, 7.f), next(-5.f, 8.f), next(-1.f, 1.f)};
        // Mostly up and down the lanes as shots go, some slanting across the board.
        const Vec3 direction = i % 3 == 0 ? Vec3{next(-1.f, 1.f), next(-1.f, 1.f), 0.f}
                                          : Vec3{next(-0.05f, 0.05f), i % 2 ? 1.f : -1.f, 0.f};
        // Each fifth ray is endless. The rest cover at most 6 units, so many of them end before
        // the next box.
        const float stretch = i % 5 == 0 ? Mathf::Infinity : next(0.05f, 6.f);
        const Ray ray(origin, direction);
        // Every box in turn: the nearest, ties to the first made.
        BoxCollider* expected = nullptr;
        float expectedDistance = 0.f;
        std::size_t expectedAll = 0;
        for (BoxCollider* box : boxes) {
            RaycastHit own;
            if (!box->Raycast(ray, own, stretch)) continue;
            ++expectedAll;
            // Strictly smaller, so at equal distance the earlier box stays. "twin" shares its
            // centre with the first turret, and a ray starting inside both finds each at 0.
            if (!expected || own.distance < expectedDistance) {
                expected = box;
                expectedDistance = own.distance;
            }
        }
        RaycastHit scene;
        const bool found = Physics::Raycast(ray, scene, stretch, LayerMask::Everything());
        ASSERT_EQ(found, expected != nullptr) << "ray " << i << " from " << origin.x << ", " << origin.y;
        if (found) {
            EXPECT_EQ(scene.collider, expected) << "ray " << i;
            EXPECT_EQ(scene.distance, expectedDistance) << "ray " << i;
            ++hits;
        }
        // The single cast shows just the nearest box. The count also reveals one further back that
        // was left out, or one that was listed twice.
        EXPECT_EQ(Physics::RaycastAll(ray, stretch).size(), expectedAll) << "ray " << i;
    }
    // More than 750 of the 3000 rays must hit something, or the comparison would rest mainly on
    // both sides finding nothing.
    EXPECT_GT(hits, rays / 4) << "the rays hardly met the boxes: the test tests little";
}
