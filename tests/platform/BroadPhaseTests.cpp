/*
 * Checks a closed-form segment-to-box distance against brute-force sampling, and the physics
 * world's collider lookup against scenes with known answers. The fixture scenes put a few
 * colliders near the origin, usually beside a scattered crowd, change them, and query again, often
 * with no frame stepped in between, so a change has to show at once. The two ray suites fill a
 * repeatable field, gather colliders once along the ray and once from the ray's bounding box, and
 * compare the two lists with each other and with a slab test. Each fixture holds a TestHost, and
 * the scenes work on the current physics world, where the order in which colliders join is part of
 * the expected result.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "platform/camera/Ray.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ITriggerListener.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsQueries.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeMath.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestHost.h"

namespace BroadPhaseTestsLocal {

// One frame at 90 frames a second; the trigger tests step the host by this amount.
constexpr float kDelta = 1.0f / 90.0f;

// ---- closed-form segment to box --------------------------------------------

struct SegmentCase {
    // Becomes the test's name suffix, so it must be unique within the suite and hold only letters,
    // digits and underscores, as GoogleTest requires.
    std::string name;
    glm::vec3 a;
    glm::vec3 b;
    glm::vec3 boxCenter;
    // Half sizes, not full ones: the floor with {25, 0.5, 25} centred at y = -0.5 has its top at y
    // = 0, so a segment starting at y = 0.6 is 0.6 away from it.
    glm::vec3 halfExtents;
    glm::vec3 eulerDegrees;
};

class SegmentToBoxTest : public ::testing::TestWithParam<SegmentCase> {};

// The answer matches a dense walk along the segment, its points lie on the
// segment and the box, and where the distance is zero over a stretch the
// first point of it is taken.
TEST_P(SegmentToBoxTest, MatchesADenseWalk) {
    const SegmentCase& c = GetParam();
    Engine::ColliderVolume box;
    box.shape = Engine::ColliderShape::Box;
    box.center = c.boxCenter;
    box.halfExtents = c.halfExtents;
    box.rotation = glm::mat3_cast(Engine::Math::Euler(c.eulerDegrees));

    // The walk takes 20,001 samples, both ends included. A new best must win by more than 1e-6, so
    // rounding noise along a stretch of equal distance does not push firstBest past the start of
    // that stretch. In CrossingThrough the segment enters the face x = -1 at t = 2/6, and the
    // first sample inside is i = 6667, t = 0.33335.
    float best = std::numeric_limits<float>::infinity();
    float firstBest = 0.0f;
    constexpr int Steps = 20000;
    for (int i = 0; i <= Steps; ++i) {
        const float t = float(i) / float(Steps);
        const glm::vec3 point = c.a + (c.b - c.a) * t;
        const float distance = glm::length(point - Engine::ShapeMath::ClosestOnBox(box, point));
        if (distance < best - 1e-6f) {
            best = distance;
            firstBest = t;
        }
    }
    const Engine::ShapeMath::Closest closest = Engine::ShapeMath::SegmentToBox(c.a, c.b, box);
    // The walk can only overestimate the true minimum, because it may step over the closest point.
    // That is why the two-sided tolerance is loose, while the check that the formula is not larger
    // than the walk is tight.
    EXPECT_NEAR(closest.distance, best, 1e-3f);
    EXPECT_LE(closest.distance, best + 1e-5f) << "never worse than the walk";
    // The two returned points must belong together: onSecond has to be the box point closest to
    // onFirst, and the reported distance has to be the length between them.
    EXPECT_NEAR(glm::length(closest.onSecond - Engine::ShapeMath::ClosestOnBox(box, closest.onFirst)), 0.0f, 1e-5f);
    EXPECT_NEAR(closest.distance, glm::length(closest.onFirst - closest.onSecond), 1e-5f);
    const glm::vec3 along = c.b - c.a;
    const float length = glm::length(along);
    // APoint has equal ends, so its squared length is zero and the projection below would divide
    // by it.
    if (length > 0.0f) {
        // Projects onFirst back to its parameter along the segment. Rebuilding the point from t
        // then shows any sideways offset from the segment's line.
        const float t = glm::dot(closest.onFirst - c.a, along) / (length * length);
        EXPECT_NEAR(glm::length(c.a + along * t - closest.onFirst), 0.0f, 1e-4f) << "on the segment";
        // Only a touching segment has its position along the stretch checked.
        // ParallelToAFaceAbove, for instance, keeps distance 1 from t = 0.4 to 0.6, and no
        // particular point of that stretch is demanded.
        if (best == 0.0f) {
            EXPECT_NEAR(t, firstBest, 2e-3f) << "the first touching point";
        }
    }
}

// The cases cover segments beside a face, an edge and a corner, crossing the box, partly or wholly
// inside it, and shrunk to a point. The last field turns the box, so the formula is also tried off
// the world axes.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentToBoxTest,
    ::testing::Values(
        SegmentCase{"UprightAboveTheTop", {0, 0.6f, 0}, {0, 1.6f, 0}, {0, -0.5f, 0}, {25, 0.5f, 25}, {0, 0, 0}},
        SegmentCase{"UprightBesideAWall", {1.4f, 0.5f, 0}, {1.4f, 1.5f, 0}, {2.5f, 1, 0}, {0.5f, 2, 25}, {0, 0, 0}},
        SegmentCase{"CrossingThrough", {-3, 0.2f, 0.1f}, {3, 0.4f, -0.2f}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}},
        SegmentCase{"NearAnEdge", {2, 2, -1}, {2, 2, 1}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}},
        SegmentCase{"TowardsACorner", {3, 4, 5}, {1.5f, 1.2f, 1.1f}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}},
        SegmentCase{"RotatedBox", {-2, 0, 2}, {2, 1, 2}, {0, 0, 0}, {2, 0.5f, 1}, {10, 45, 5}},
        SegmentCase{"InsideWholly", {0.1f, -0.2f, 0}, {-0.1f, 0.3f, 0.2f}, {0, 0, 0}, {1, 1, 1}, {0, 30, 0}},
        SegmentCase{"EndInside", {0.5f, 0.5f, 0.5f}, {4, 3, 2}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}},
        SegmentCase{"ParallelToAFaceAbove", {-5, 2, 0}, {5, 2, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}},
        SegmentCase{"FarAway", {40, 1, 40}, {40, 2, 40}, {0, 0, 0}, {1, 1, 1}, {0, 20, 0}},
        SegmentCase{"APoint", {3, 0.5f, 0}, {3, 0.5f, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}}),
    [](const ::testing::TestParamInfo<SegmentCase>& info) { return info.param.name; });

// ---- the broad phase ---------------------------------------------------------

class Recorder : public Engine::Component, public Engine::ITriggerListener {
public:
    // Borrowed from the test, which must set it before the first contact, since both callbacks use
    // it without a null check. Several recorders may share one list, which then shows the order of
    // events across objects.
    std::vector<std::string>* calls = nullptr;
    std::function<void()> onEnter;
    void OnTriggerEnter(Engine::Collider& other) override {
        calls->push_back(GetGameObject()->GetName() + ".Enter:" + other.GetGameObject()->GetName());
        // Runs after the entry is written, so whatever the hook sets off is recorded behind it.
        if (onEnter) onEnter();
    }
    void OnTriggerExit(Engine::Collider& other) override {
        calls->push_back(GetGameObject()->GetName() + ".Exit:" + other.GetGameObject()->GetName());
    }
};

// GoogleTest builds a new fixture object for each test, so every test starts with its own host.
class BroadPhaseTest : public ::testing::Test {
protected:
    Engine::BoxCollider* Box(const std::string& name, glm::vec3 position, glm::vec3 size, bool trigger = false,
                             Engine::Transform* parent = nullptr) {
        auto* object = Engine::GameObject::Create(name, parent);
        // The object is placed before the collider is added, whereas size and trigger flag are set
        // on a collider that is already there. The helper therefore also exercises changes made
        // after joining.
        object->GetTransform().SetPosition(position);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    Engine::CharacterController* Controller(glm::vec3 position) {
        auto* object = Engine::GameObject::Create("Avatar");
        object->GetTransform().SetPosition(position);
        auto* controller = object->AddComponent<Engine::CharacterController>();
        // Raises the capsule's centre by one unit so that the object's position is at its feet.
        // The tests rely on this: a controller resting on a floor at y = 0 is expected at y = 0,
        // and queries aim at y = 1 to meet its middle.
        controller->SetCenter({0, 1, 0});
        return controller;
    }
    std::vector<Engine::Collider*> Near(glm::vec3 at, float radius) {
        std::vector<Engine::Collider*> found;
        Engine::Physics::OverlapSphere(at, radius, found);
        return found;
    }
    // Many far colliders, so that the grid is really in use.
    void Scatter(int count) {
        // Rows of 20 boxes, 7 apart and 2 wide; i / 20 is an integer division that picks the row.
        // Box 45 lands at x = 60 + 7 * 5 = 95, z = 60 + 7 * 2 = 74. No box comes nearer than 59 on
        // x or z, so the crowd stays clear of scenes around the origin. Every third one is a
        // trigger.
        for (int i = 0; i < count; ++i)
            Box("Far", {60.0f + 7.0f * float(i % 20), 1, 60.0f + 7.0f * float(i / 20)}, {2, 2, 2}, i % 3 == 0);
    }

    Tests::TestHost host;
};

// No frame is stepped here: each move, parent move or resize must be visible to the very next
// query or controller move.
TEST_F(BroadPhaseTest, MovedCollidersAreFoundAtTheirNewPlace) {
    Scatter(200);
    auto* wall = Box("Wall", {100, 1, 100}, {1, 4, 4});
    auto* holder = Engine::GameObject::Create("Holder");
    auto* rock = Box("Rock", {0, 0, 0}, {1, 1, 1}, false, &holder->GetTransform());
    auto* controller = Controller({0, 0, 30});
    ASSERT_EQ(Near({0, 0, 0}, 0.5f), std::vector<Engine::Collider*>{rock});

    // Moved by its own transform: the controller now meets it.
    wall->GetTransform()->SetPosition({1.5f, 1, 30});
    // The wall is 1 thick and centred at x = 1.5, so its near face is at x = 1. With a capsule
    // radius of 0.5 the controller may reach x = 0.5: the first move just gets there, the second
    // has no room left.
    controller->Move({0.5f, 0, 0});
    EXPECT_NEAR(controller->GetTransform()->GetPosition().x, 0.5f - 0.0f, 1e-4f) << "not yet touching";
    controller->Move({0.5f, 0, 0});
    EXPECT_NEAR(controller->GetTransform()->GetPosition().x, 0.5f, 1e-3f) << "held by the moved wall";

    // Moved by its parent.
    holder->GetTransform().SetPosition({-20, 0, 0});
    EXPECT_TRUE(Near({0, 0, 0}, 0.5f).empty());
    EXPECT_EQ(Near({-20, 0, 0}, 0.5f), std::vector<Engine::Collider*>{rock});

    // Grown in place.
    rock->SetSize({20, 1, 1});
    // The box is still centred at x = -20, and 20 units wide it now spans -30 to -10. A query at
    // -11 meets it only if the resize also updated the cells it is filed under.
    EXPECT_EQ(Near({-11, 0, 0}, 0.5f), std::vector<Engine::Collider*>{rock});

    // Moved away, it no longer blocks.
    wall->GetTransform()->SetPosition({100, 1, 100});
    controller->Move({1, 0, 0});
    EXPECT_NEAR(controller->GetTransform()->GetPosition().x, 1.5f, 1e-3f);
}

// Callers see results in the order the colliders joined the world, not by distance or by cell.
// Disabling and enabling counts as leaving and joining again, while a move keeps the place in
// line.
TEST_F(BroadPhaseTest, QueriesAnswerInJoiningOrder) {
    Scatter(50);
    auto* first = Box("First", {0, 0, 0}, {1, 1, 1});
    auto* second = Box("Second", {0.5f, 0, 0}, {1, 1, 1}, true);
    auto* third = Engine::GameObject::Create("Third")->AddComponent<Engine::SphereCollider>();
    EXPECT_EQ(Near({0, 0, 0}, 1.0f), (std::vector<Engine::Collider*>{first, second, third}));
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_EQ(Near({0, 0, 0}, 1.0f), (std::vector<Engine::Collider*>{second, third, first}))
        << "enabled again, it joins last";
    first->GetTransform()->SetPosition({0, 50, 0});
    EXPECT_EQ(Near({0, 0, 0}, 1.0f), (std::vector<Engine::Collider*>{second, third}));
}

// Covers colliders that do not fit ordinary cells: one 100,000 units wide and one whose position
// is not a number. Neither may disturb lookups, and the second must be found once it gets a real
// position.
TEST_F(BroadPhaseTest, HugeAndUnplaceableCollidersAreStillMet) {
    Scatter(50);
    Box("Plain", {0, -0.5f, 0}, {100000, 1, 100000});
    auto* lost = Box("Lost", {std::numeric_limits<float>::quiet_NaN(), 0, 0}, {1, 1, 1});
    auto* controller = Controller({3000, 0.05f, -4000});
    // The plain's top is at y = 0. Unhindered, the move would end at 0.05 - 0.1 = -0.05, so a
    // final height of 0 shows that the plain was met thousands of units from its centre.
    controller->Move({0, -0.1f, 0});
    EXPECT_TRUE(controller->IsGrounded()) << "the plain reaches everywhere";
    EXPECT_NEAR(controller->GetTransform()->GetPosition().y, 0.0f, 1e-3f);
    // The box's near face is now at z = -4000.7 and the capsule's front at -4000.5. The gap of 0.2
    // is shorter than the step of 0.5, so the move must report a side hit.
    lost->GetTransform()->SetPosition({3000, 1, -4001.2f});
    controller->Move({0, 0, -0.5f});
    EXPECT_TRUE(Engine::HasFlag(controller->GetCollisionFlags(), Engine::CollisionFlags::Sides))
        << "placed again once it has a place";
    std::vector<Engine::Collider*> found;
    // 50 scattered boxes, the plain and the formerly lost box make 52. The controller can be met
    // as well, hence "at least".
    EXPECT_GE(Engine::Physics::OverlapSphere({0, 0, 0}, 1e9f, found), 52) << "a query over everything";
}

TEST_F(BroadPhaseTest, CastsMeetMovedCollidersAmongMany) {
    Scatter(200);
    auto* target = Box("Target", {0, 1, 10}, {2, 2, 2});
    const Engine::Ray ahead(glm::vec3(0, 1, 0), glm::vec3(0, 0, 1));
    Engine::RaycastHit hit;
    ASSERT_TRUE(Engine::Physics::Raycast(ahead, hit, 50.0f));
    EXPECT_EQ(hit.GetCollider(), target);
    // The target is 2 deep, so its near face lies one unit before its centre: 9 for z = 10, and 29
    // after the move to z = 30. That second distance is also why the cast limited to 20 must miss.
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    target->GetTransform()->SetPosition({0, 1, 30});
    ASSERT_TRUE(Engine::Physics::Raycast(ahead, hit)) << "an endless ray";
    EXPECT_NEAR(hit.distance, 29.0f, 1e-3f);
    EXPECT_FALSE(Engine::Physics::Raycast(ahead, hit, 20.0f));
    ASSERT_TRUE(Engine::Physics::SphereCast(ahead, 0.5f, hit, 40.0f));
    EXPECT_EQ(hit.GetCollider(), target);
}

// Controllers sit in the grid: queries meet them where they stand after a
// move, a teleport and a change of size, near ones and endless ones alike.
TEST_F(BroadPhaseTest, ControllersAreMetWhereTheyStandAmongMany) {
    Scatter(200);
    auto* controller = Controller({0, 0, 30});
    EXPECT_EQ(Near({0, 1, 30}, 0.2f), std::vector<Engine::Collider*>{controller});
    const Engine::Ray along(glm::vec3(-10, 1, 30), glm::vec3(1, 0, 0));
    Engine::RaycastHit hit;
    ASSERT_TRUE(Engine::Physics::Raycast(along, hit, 20.0f));
    EXPECT_EQ(hit.GetCollider(), controller);
    // From x = -10 to the capsule's surface at x = -0.5 is 9.5; after the walk to x = 4 the same
    // ray needs 13.5.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);

    controller->Move({4, 0, 0});
    EXPECT_TRUE(Near({0, 1, 30}, 0.2f).empty()) << "walked away";
    EXPECT_EQ(Near({4, 1, 30}, 0.2f), std::vector<Engine::Collider*>{controller});
    ASSERT_TRUE(Engine::Physics::Raycast(along, hit)) << "an endless ray";
    EXPECT_NEAR(hit.distance, 13.5f, 1e-3f);

    controller->GetTransform()->SetPosition({-300, 0, 500});
    EXPECT_TRUE(Near({4, 1, 30}, 0.2f).empty()) << "teleported";
    EXPECT_FALSE(Engine::Physics::Raycast(along, hit, 40.0f));
    EXPECT_EQ(Near({-300, 1, 500}, 0.2f), std::vector<Engine::Collider*>{controller});

    // The query's edge reaches x = -301.3, while the capsule of radius 0.5 ends at -300.5. With
    // radius 2 it ends at -302, so the same query finds it without any move.
    EXPECT_TRUE(Near({-301.5f, 1, 500}, 0.2f).empty());
    controller->SetRadius(2.0f);
    EXPECT_EQ(Near({-301.5f, 1, 500}, 0.2f), std::vector<Engine::Collider*>{controller}) << "grown";
    controller->SetEnabled(false);
    EXPECT_TRUE(Near({-300, 1, 500}, 0.2f).empty()) << "disabled";
}

// Only the trigger moves and the controller stands still, so contacts must be noticed from the
// trigger's side too. The zone stays on the controller for two steps, yet Enter is expected once.
TEST_F(BroadPhaseTest, TriggersMovedOntoAndOffTheControllerEnterAndExit) {
    std::vector<std::string> calls;
    Scatter(100);
    auto* zone = Box("Zone", {50, 1, 0}, {2, 2, 2}, true);
    zone->GetGameObject()->AddComponent<Recorder>()->calls = &calls;
    Controller({0, 0, 0});
    host.StepFrames(2, kDelta);
    EXPECT_TRUE(calls.empty());
    zone->GetTransform()->SetPosition({0, 1, 0});
    host.StepFrames(2, kDelta);
    zone->GetTransform()->SetPosition({-50, 1, 0});
    host.StepFrames(1, kDelta);
    EXPECT_EQ(calls, (std::vector<std::string>{"Zone.Enter:Avatar", "Zone.Exit:Avatar"}));
}

TEST_F(BroadPhaseTest, CallbacksThatChangeTriggersDuringAStepAreSafe) {
    std::vector<std::string> calls;
    Scatter(100);
    auto* first = Box("First", {0, 1, 0}, {2, 2, 2}, true);
    auto* doomed = Box("Doomed", {0, 1, 0.5f}, {2, 2, 2}, true);
    doomed->GetGameObject()->AddComponent<Recorder>()->calls = &calls;
    auto* recorder = first->GetGameObject()->AddComponent<Recorder>();
    recorder->calls = &calls;
    Engine::BoxCollider* late = nullptr;
    // Runs in the middle of the step's trigger handling. Doomed already overlaps the avatar but
    // has not had its turn, and creating Late adds a collider to the world while that handling is
    // under way.
    recorder->onEnter = [&] {
        doomed->SetEnabled(false);
        late = Box("Late", {0, 1, -0.5f}, {2, 2, 2}, true);
        late->GetGameObject()->AddComponent<Recorder>()->calls = &calls;
    };
    Controller({0, 0, 0});
    host.StepFrames(1, kDelta);
    EXPECT_EQ(calls, (std::vector<std::string>{"First.Enter:Avatar", "Late.Enter:Avatar"}))
        << "the disabled one is skipped; the one added joins the same step, after the others";
    // Clears the hook so that later Enter events could not create another box. The second step
    // must add no calls, and the two contacts left are First and Late with the avatar.
    recorder->onEnter = nullptr;
    host.StepFrames(1, kDelta);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(Engine::PhysicsWorld::Current()->ContactCount(), 2u);
}

// ---- rays walked along the grid ----------------------------------------------

// The same field in every run: numbers from a small linear congruential
// generator, spread over [low, high).
struct FieldNumbers {
    std::uint32_t state;
    float operator()(float low, float high) {
        // The unsigned state wraps modulo 2^32 by definition, so every platform yields the same
        // sequence. Each call advances it, so adding, removing or reordering a draw changes all
        // colliders created afterwards.
        state = state * 1664525u + 1013904223u;
        // Drops the low 8 bits, the weakest in such a generator, and keeps 24, which a float holds
        // exactly. Dividing by 2^24 gives a fraction below 1: a state of 0x80000000 becomes
        // 8388608 / 16777216 = 0.5, the middle of the range.
        return low + (high - low) * static_cast<float>(state >> 8) / 16777216.0f;
    }
};

struct LongRayCase {
    std::string name;
    glm::vec3 origin;
    glm::vec3 direction;
    float distance;  // infinite: an endless ray
    float radius;
    // Set only where the ray's box covers far more ground than the ray. For a ray along an axis
    // the box is already a thin strip, so there is little to skip.
    bool skipsMostOfItsBox = false;  // crossing the field aslant
};

class LongRayTest : public ::testing::TestWithParam<LongRayCase> {
protected:
    // A field of 4,000 boxes and spheres over 1,200 by 1,200 units, a few of
    // them rotated, large or far out.
    void Field() {
        FieldNumbers next{12345u};
        for (int i = 0; i < 4000; ++i) {
            auto* object = Engine::GameObject::Create("C" + std::to_string(i));
            // The three draws stand in a braced list, which C++ evaluates from left to right. As
            // plain function arguments their order would be unspecified and the field could differ
            // between compilers.
            object->GetTransform().SetPosition({next(-600, 600), next(-5, 5), next(-600, 600)});
            if (i % 5 == 0) {
                auto* sphere = object->AddComponent<Engine::SphereCollider>();
                sphere->SetRadius(next(0.2f, 3.0f));
            } else {
                if (i % 7 == 0) object->GetTransform().SetRotation(glm::quat(glm::vec3(0, next(0, 3), 0)));
                auto* box = object->AddComponent<Engine::BoxCollider>();
                // A few boxes are 300 long on their local z axis and so span many cells. Number 97
                // is one: it is no multiple of 5, so it is a box, and no multiple of 7, so it
                // stays unrotated.
                box->SetSize({next(0.5f, 6), next(0.5f, 6), i % 97 == 0 ? 300.0f : next(0.5f, 6)});
                box->SetIsTrigger(i % 11 == 0);
            }
        }
        // On the ways of the steep and the vertical ray, and far out.
        const auto mark = [](const char* name, glm::vec3 position, float size) {
            auto* object = Engine::GameObject::Create(name);
            object->GetTransform().SetPosition(position);
            object->AddComponent<Engine::BoxCollider>()->SetSize({size, size, size});
        };
        // Gives sparse rays something certain to hit. The steep ray starts at {100, 300, -100}
        // along {0.3, -1, 0.2}, and 300 of those steps lead to {190, 0, -40}, the centre of this
        // box.
        mark("Steep", {190, 0, -40}, 4);
        mark("Below", {12, 0, -40}, 2);
        mark("FarBox", {9000, 0, 9000}, 4);
    }
    Tests::TestHost host;
};

// Any collider the ray's sphere can touch lies in a cell the walk crosses:
// it must be among the walked ones, which are a part of what the ray's whole
// box gathers, in the same order.
TEST_P(LongRayTest, TheWalkTakesEveryColliderTheRayCanTouchAndKeepsTheBoxOrder) {
    const LongRayCase& c = GetParam();
    Field();
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::Current();
    ASSERT_NE(world, nullptr);
    const glm::vec3 direction = glm::normalize(c.direction);
    const std::vector<Engine::Collider*> walked = world->GatherAlong(c.origin, direction, c.distance, c.radius, true);
    // With an infinite distance, a zero direction component gives 0 * infinity, which is NaN. The
    // origin is passed first to min and max below because glm's comparison then keeps the first
    // argument, leaving the box flat on that axis instead of spoiling it.
    const glm::vec3 end = c.origin + direction * c.distance;
    const Engine::ColliderBounds box{glm::min(c.origin, end) - glm::vec3(c.radius),
                                     glm::max(c.origin, end) + glm::vec3(c.radius)};
    const std::vector<Engine::Collider*> boxed = world->Gather(box, true);

    // One cursor runs forward through the box's list and never returns, so the walked list must be
    // a subsequence. With boxed A, B, C, D, a walk of B, D passes; D, B fails, as the cursor is
    // past B when B is looked for.
    std::size_t at = 0;
    for (Engine::Collider* collider : walked) {
        while (at < boxed.size() && boxed[at] != collider) ++at;
        ASSERT_LT(at, boxed.size()) << collider->GetGameObject()->GetName() << " is not gathered by the box, or out of order";
    }
    std::size_t touchable = 0;
    // Goes through all colliders of the world, not just the gathered ones, so a collider missed by
    // both gathers would still be noticed.
    for (Engine::Collider* collider : world->Colliders()) {
        // The slab test of the ray against the collider's bounds grown by the radius.
        const Engine::ColliderBounds bounds =
            Engine::ColliderBounds::Of(Engine::PhysicsWorld::ColliderVolumeOf(*collider)).Expanded(c.radius);
        float from = 0.0f, to = c.distance;
        bool meets = true;
        for (int axis = 0; axis < 3 && meets; ++axis) {
            // A ray parallel to this pair of planes never crosses them. It has to start between
            // them, and dividing by the zero component is avoided.
            if (direction[axis] == 0.0f) {
                meets = c.origin[axis] >= bounds.min[axis] && c.origin[axis] <= bounds.max[axis];
                continue;
            }
            // Distances at which the ray reaches the two planes. Going backwards they come out
            // reversed: from z = 650 along -z, bounds of 0 to 4 give a = 650 and b = 646, which
            // the swap turns into the span 646 to 650.
            float a = (bounds.min[axis] - c.origin[axis]) / direction[axis];
            float b = (bounds.max[axis] - c.origin[axis]) / direction[axis];
            if (a > b) std::swap(a, b);
            // Narrows the span shared by the axes so far. Once it is empty the ray misses the
            // bounds, and the loop ends.
            from = std::max(from, a);
            to = std::min(to, b);
            meets = from <= to;
        }
        if (!meets) continue;
        ++touchable;
        EXPECT_NE(std::find(walked.begin(), walked.end(), collider), walked.end())
            << collider->GetGameObject()->GetName() << " can be touched but was not walked";
    }
    // Guards against an empty pass: without a collider on the way, the checks above would prove
    // nothing.
    EXPECT_GT(touchable, 0u) << "the ray should cross some colliders";
    if (c.skipsMostOfItsBox) {
        EXPECT_LT(walked.size() * 2, boxed.size()) << "a long ray should skip most of its box";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rays, LongRayTest,
    ::testing::Values(LongRayCase{"Diagonal", {-600, 0, -600}, {1, 0, 1}, 1700.0f, 0.0f, true},
                      LongRayCase{"DiagonalSphere", {-600, 1, -590}, {1, 0.01f, 1}, 1700.0f, 2.5f, true},
                      LongRayCase{"AlongX", {-700, 0, 3}, {1, 0, 0}, 1400.0f, 0.0f},
                      LongRayCase{"AlongACellBorder", {-700, 0, 8}, {1, 0, 0}, 1400.0f, 0.0f},
                      LongRayCase{"AlongZBackwards", {-2, 0.5f, 650}, {0, 0, -1}, 1300.0f, 1.0f},
                      LongRayCase{"Steep", {100, 300, -100}, {0.3f, -1, 0.2f}, 400.0f, 0.0f},
                      LongRayCase{"Shallow", {-600, 2, 0}, {1, 0, 0.003f}, 1250.0f, 0.5f},
                      LongRayCase{"StraightDownEndless", {12, 100, -40}, {0, -1, 0}, Engine::Physics::Infinity, 0.0f},
                      LongRayCase{"EndlessFromOutside", {-5000, 0, -4990}, {1, 0, 1}, Engine::Physics::Infinity, 0.0f},
                      LongRayCase{"EndlessSphereToTheFarBox", {0, 0, 0}, {1, 0, 1}, Engine::Physics::Infinity, 1.5f},
                      LongRayCase{"FromFarOutsideIntoTheField", {-3000, 0, 100}, {1, 0, 0}, 3200.0f, 0.0f}),
    [](const ::testing::TestParamInfo<LongRayCase>& info) { return info.param.name; });

// Rays among crowded cells walk only the cells along them: the hits are
// those of the ray's whole box, in the same order, and a sphere's walk keeps
// every collider it can touch, through cell corners and along cell edges.
struct CrowdedRayCase {
    std::string name;
    glm::vec3 origin;
    glm::vec3 direction;  // zero: a ray of no length
    float distance;
    float radius;
    bool skipsPartOfItsBox = false;
};

class CrowdedRayTest : public ::testing::TestWithParam<CrowdedRayCase> {
protected:
    // 3,000 boxes, spheres and a few controllers over 120 by 120 units (some
    // ten to a cell), a few long or lying exactly on cell edges.
    void Field() {
        FieldNumbers next{777u};
        for (int i = 0; i < 3000; ++i) {
            auto* object = Engine::GameObject::Create("C" + std::to_string(i));
            // Spreads the colliders over three layers, so the field is not uniform in that
            // respect.
            object->SetLayer(i % 3);
            if (i % 50 == 0) {
                // On the edges: a 4-unit box over exactly one cell.
                object->GetTransform().SetPosition(
                    {4.0f * std::floor(next(-15, 15)) + 2.0f, next(-2, 2), 4.0f * std::floor(next(-15, 15)) + 2.0f});
                object->AddComponent<Engine::BoxCollider>()->SetSize({4, 4, 4});
                continue;
            }
            object->GetTransform().SetPosition({next(-60, 60), next(-3, 3), next(-60, 60)});
            // Tested before the multiples of 5, so number 1055, which is both, becomes a
            // controller and not a sphere.
            if (i % 211 == 0) {
                auto* controller = object->AddComponent<Engine::CharacterController>();
                controller->SetRadius(0.5f);
            } else if (i % 5 == 0) {
                object->AddComponent<Engine::SphereCollider>()->SetRadius(next(0.1f, 1.5f));
            } else {
                if (i % 7 == 0) object->GetTransform().SetRotation(glm::quat(glm::vec3(0, next(0, 3), 0)));
                auto* box = object->AddComponent<Engine::BoxCollider>();
                box->SetSize({i % 97 == 0 ? 30.0f : next(0.2f, 3), next(0.5f, 4), next(0.2f, 3)});
                box->SetIsTrigger(i % 11 == 0);
            }
        }
    }
    Tests::TestHost host;
};

TEST_P(CrowdedRayTest, TheHitsAreThoseOfTheWholeBoxInTheSameOrder) {
    const CrowdedRayCase& c = GetParam();
    Field();
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::Current();
    ASSERT_NE(world, nullptr);
    // Normalizing a zero vector would yield NaN. The no-length case takes an arbitrary unit
    // direction instead, and its distance is forced to 0 whatever the case says, so the box
    // shrinks to a point.
    const glm::vec3 direction = c.direction == glm::vec3(0.0f) ? glm::vec3(0, 0, 1) : glm::normalize(c.direction);
    const float distance = c.direction == glm::vec3(0.0f) ? 0.0f : c.distance;
    const glm::vec3 end = c.origin + direction * distance;
    const Engine::ColliderBounds box{glm::min(c.origin, end) - glm::vec3(c.radius),
                                     glm::max(c.origin, end) + glm::vec3(c.radius)};
    const std::vector<Engine::Collider*> boxed = world->Gather(box, true);
    const std::vector<Engine::Collider*> walked = world->GatherAlong(c.origin, direction, distance, c.radius, true);

    std::size_t at = 0;
    for (Engine::Collider* collider : walked) {
        while (at < boxed.size() && boxed[at] != collider) ++at;
        ASSERT_LT(at, boxed.size()) << collider->GetGameObject()->GetName() << " is not gathered by the box, or out of order";
    }
    // Every collider whose grown bounds the ray's segment meets is walked.
    for (Engine::Collider* collider : boxed) {
        const Engine::ColliderBounds bounds = Engine::PhysicsWorld::ColliderBoundsOf(*collider).Expanded(c.radius);
        float from = 0.0f, to = distance;
        bool meets = true;
        for (int axis = 0; axis < 3 && meets; ++axis) {
            if (direction[axis] == 0.0f) {
                meets = c.origin[axis] >= bounds.min[axis] && c.origin[axis] <= bounds.max[axis];
                continue;
            }
            float a = (bounds.min[axis] - c.origin[axis]) / direction[axis];
            float b = (bounds.max[axis] - c.origin[axis]) / direction[axis];
            if (a > b) std::swap(a, b);
            from = std::max(from, a);
            to = std::min(to, b);
            meets = from <= to;
        }
        if (meets) {
            EXPECT_NE(std::find(walked.begin(), walked.end(), collider), walked.end())
                << collider->GetGameObject()->GetName() << " can be touched but was not walked";
        }
    }
    if (c.skipsPartOfItsBox) {
        EXPECT_LT(walked.size(), boxed.size()) << "an aslant ray should skip part of its box";
    }

    // A plain raycast has no width, so only cases with radius 0 can be compared hit by hit.
    if (c.radius == 0.0f) {
        const Engine::Ray ray(c.origin, direction);
        std::vector<Engine::RaycastHit> cast(512), among(512);
        const int castCount = Engine::Physics::RaycastNonAlloc(ray, cast, distance);
        // The reference result: the same ray tested against the box's whole list. Distances and
        // points are compared exactly, not within a tolerance, since narrowing the candidates must
        // not alter the arithmetic for a collider that is hit.
        const int amongCount = Engine::Physics::RaycastNonAllocAmong(boxed, ray, among, distance);
        ASSERT_EQ(castCount, amongCount);
        for (int i = 0; i < castCount; ++i) {
            EXPECT_EQ(cast[i].GetCollider(), among[i].GetCollider()) << "hit " << i;
            EXPECT_EQ(cast[i].distance, among[i].distance) << "hit " << i;
            EXPECT_EQ(cast[i].point, among[i].point) << "hit " << i;
        }
    }
}

// Several rays run exactly through cell corners or along cell edges, such as x = 8, where rounding
// could settle on either neighbouring cell. One drifts just 0.01 sideways per unit forward, and
// others go both ways across the corners.
INSTANTIATE_TEST_SUITE_P(
    Rays, CrowdedRayTest,
    ::testing::Values(CrowdedRayCase{"Aslant", {-29, 0.5f, -27}, {1, 0, 1}, 80.0f, 0.0f, true},
                      CrowdedRayCase{"AslantUp", {30, -2, -29}, {-0.6f, 0.03f, 1}, 80.0f, 0.0f, true},
                      CrowdedRayCase{"AslantSphere", {-29, 0.5f, -27}, {1, 0, 1}, 80.0f, 0.4f, true},
                      CrowdedRayCase{"ThroughCellCorners", {-28, 0, -28}, {1, 0, 1}, 80.0f, 0.0f, true},
                      CrowdedRayCase{"ThroughCornersBackwards", {32, 1, 32}, {-1, 0, -1}, 80.0f, 0.0f, true},
                      CrowdedRayCase{"CornersAcrossTheOtherWay", {-32, 1, 32}, {1, 0, -1}, 80.0f, 0.0f, true},
                      CrowdedRayCase{"AlongACellEdge", {8, 0, -30}, {0, 0, 1}, 60.0f, 0.0f},
                      CrowdedRayCase{"NearlyAlongACellEdge", {8, 0, -30}, {0.01f, 0, 1}, 60.0f, 0.0f},
                      CrowdedRayCase{"AlongX", {-30, 0, 2}, {1, 0, 0}, 60.0f, 0.0f},
                      CrowdedRayCase{"Vertical", {2, 5, 2}, {0, -1, 0}, 10.0f, 0.0f},
                      CrowdedRayCase{"NoLength", {2, 0, 2}, {0, 0, 0}, 10.0f, 0.0f},
                      CrowdedRayCase{"DownOverManyCells", {-30, 20, -27}, {1, -0.3f, 0.9f}, 80.0f, 0.0f, true},
                      CrowdedRayCase{"WideSphere", {-30, 0, -27}, {1, 0, 0.9f}, 80.0f, 1.5f, true}),
    [](const ::testing::TestParamInfo<CrowdedRayCase>& info) { return info.param.name; });

// The scattered boxes start at x = 59, well off the ray at x = 0, so just the two boxes set on its
// way may be hit, however far the cast reaches.
TEST_F(BroadPhaseTest, LongAndEndlessCastsHitWhatIsOnTheirWay) {
    Scatter(300);
    auto* near = Box("Near", {0, 1, 40}, {2, 2, 2});
    auto* far = Box("Far", {0, 1, 5000}, {2, 2, 2});
    const Engine::Ray ahead(glm::vec3(0, 1, 0), glm::vec3(0, 0, 1));
    Engine::RaycastHit hit;
    ASSERT_TRUE(Engine::Physics::Raycast(ahead, hit, 6000.0f));
    EXPECT_EQ(hit.GetCollider(), near);
    const std::vector<Engine::RaycastHit> all = Engine::Physics::RaycastAll(ahead);
    ASSERT_EQ(all.size(), 2u) << "the endless ray meets both, and nothing of the scattered field";
    EXPECT_EQ(all[0].GetCollider(), near);
    EXPECT_EQ(all[1].GetCollider(), far);
    EXPECT_NEAR(all[1].distance, 4999.0f, 1e-2f);
    // With the near box disabled, the sphere must travel on to the one almost 5,000 units away.
    near->SetEnabled(false);
    ASSERT_TRUE(Engine::Physics::SphereCast(ahead, 0.5f, hit, 6000.0f));
    EXPECT_EQ(hit.GetCollider(), far);
    // Behind the origin there is nothing, so an endless cast that way has to end and report a
    // miss.
    EXPECT_FALSE(Engine::Physics::Raycast(Engine::Ray(glm::vec3(0, 1, 0), glm::vec3(0, 0, -1)), hit));
}

}  // namespace BroadPhaseTestsLocal
