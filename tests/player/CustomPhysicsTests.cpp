/*
 * Checks the ray fans of CustomPhysics against spheres placed on or between known rays. A fan
 * starts at its left edge and casts a ray every ten degrees; the passing cast goes through objects
 * in the mask, stops at others and returns each object once, while the plain cast returns the hits
 * of each ray. The last part repeats a fan after changing something in it and compares the answer
 * with that of a fan not cast before. The helpers share one list of hits, which each cast refills.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "player/gathering/CustomPhysics.h"
#include "tests/support/TestHost.h"

namespace PlayerTests {
namespace CustomPhysicsTestsLocal {

using Tundralis::Gameplay::CustomPhysics;

constexpr int DestructibleLayer = 9;
// Layers are chosen by bit, so layer 9 gives a mask of 512.
constexpr int DestructibleMask = 1 << DestructibleLayer;
constexpr int EmptyLayer = 30;  // nothing is on it
// The one ray of a 5-degree fan.
constexpr float OneRay = -2.5f;

class ConeCastTest : public ::testing::Test {
protected:
    Engine::Collider* Sphere(const std::string& name, glm::vec3 position, float radius, int layer = DestructibleLayer,
                             bool trigger = false) {
        auto* object = Engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(position);
        auto* sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetIsTrigger(trigger);
        return sphere;
    }
    // Sphere at `distance` along the ray at `degrees` (the rays start 0.5 above the origin).
    Engine::Collider* SphereOnRay(const std::string& name, float degrees, float distance, float radius = 0.2f,
                                  int layer = DestructibleLayer) {
        // Zero degrees looks along +z and positive angles turn towards +x. For -15 degrees at
        // distance 5 the centre lies at about x = -1.29, z = 4.83.
        const float r = glm::radians(degrees);
        return Sphere(name, {std::sin(r) * distance, 0.5f, std::cos(r) * distance}, radius, layer);
    }
    // Keeps the order of the hits, so comparing names also checks the order in which they were
    // returned.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& hit : hits) names.push_back(hit.GetCollider()->GetGameObject()->GetName());
        return names;
    }
    // Leaves the fan's edges at their default, where the right edge is not cast.
    bool Passing(float angle, float distance = 20.0f) {
        return CustomPhysics::ConeCastNonAllocPassing(glm::vec3(0.0f), angle, {0, 0, 1}, distance, DestructibleMask,
                                                      hits);
    }

    Tests::TestHost host;
    std::vector<Engine::RaycastHit> hits;
};

struct FanCase {
    const char* name;
    float angle;
    int rays;
};

class ConeCastFanTest : public ::testing::TestWithParam<FanCase> {};

// Rays start at minus half the angle. Five degrees gives only -2.5, since 7.5 is past the edge; 25
// gives -12.5, -2.5 and 7.5; 90 gives -45 to 35, nine rays.
TEST_P(ConeCastFanTest, CastsOneRayEveryTenDegreesBelowTheUpperEdge) {
    EXPECT_EQ(CustomPhysics::RayCount(GetParam().angle), GetParam().rays);
}

// Angles above a full turn are held at 36 rays. The largest one divided by ten would not fit an
// int, so the limit has to apply before any conversion.
INSTANTIATE_TEST_SUITE_P(Angles, ConeCastFanTest,
                         ::testing::Values(FanCase{"Zero", 0.0f, 0}, FanCase{"Negative", -30.0f, 0},
                                           FanCase{"Five", 5.0f, 1}, FanCase{"TwentyFive", 25.0f, 3},
                                           FanCase{"Ninety", 90.0f, 9}, FanCase{"FullCircle", 360.0f, 36},
                                           FanCase{"ManyTurns", 1e7f, 36}, FanCase{"BeyondATurn", 1e30f, 36}),
                         [](const auto& info) { return std::string(info.param.name); });

class SymmetricFanTest : public ::testing::TestWithParam<FanCase> {};

// With the right edge included, 30 degrees gives -15, -5, 5 and 15. The 25 degree fan keeps its
// three rays, because steps of ten from -12.5 never land on 12.5.
TEST_P(SymmetricFanTest, CastsOneRayEveryTenDegreesThroughTheRightEdge) {
    EXPECT_EQ(CustomPhysics::RayCount(GetParam().angle, CustomPhysics::FanEdges::ThroughRightEdge), GetParam().rays);
}

// Not-a-number fails ordinary comparisons, so it needs to end as no rays and not slip past the
// range check. A full turn gives 37, as both -180 and 180 are counted.
INSTANTIATE_TEST_SUITE_P(Angles, SymmetricFanTest,
                         ::testing::Values(FanCase{"Zero", 0.0f, 0}, FanCase{"NotANumber", std::nanf(""), 0},
                                           FanCase{"Thirty", 30.0f, 4}, FanCase{"TwentyFive", 25.0f, 3},
                                           FanCase{"Ninety", 90.0f, 10}, FanCase{"BeyondATurn", 1e30f, 37}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConeCastTest, ASymmetricThirtyDegreeFanReachesBothEdges) {
    // A radius of 0.1 at distance 5 covers little more than one degree to either side, so only a
    // ray cast right at the edge can hit.
    SphereOnRay("LeftEdge", -15.0f, 5.0f, 0.1f);
    SphereOnRay("RightEdge", 15.0f, 5.0f, 0.1f);
    ASSERT_TRUE(CustomPhysics::ConeCastNonAllocPassing(glm::vec3(0.0f), 30.0f, {0, 0, 1}, 20.0f, DestructibleMask, hits,
                                                       CustomPhysics::FanEdges::ThroughRightEdge));
    EXPECT_EQ(Names(), (std::vector<std::string>{"LeftEdge", "RightEdge"}));
}

TEST_F(ConeCastTest, AZeroAngleCastsNothing) {
    SphereOnRay("Ahead", 0.0f, 3.0f);
    // A leftover entry shows that the list is emptied even when no ray is cast.
    hits.push_back({});
    EXPECT_FALSE(Passing(0.0f));
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(CustomPhysics::ConeCastNonAlloc(glm::vec3(0.0f), 0.0f, {0, 0, 1}, hits, 20.0f), 0);
    EXPECT_TRUE(hits.empty());
}

TEST_F(ConeCastTest, TheUpperEdgeOfANinetyDegreeFanIsNeverCast) {
    SphereOnRay("LeftEdge", -45.0f, 5.0f, 0.1f);
    // The last ray of this fan is at 35 degrees, ten short of this sphere.
    SphereOnRay("RightEdge", 45.0f, 5.0f, 0.1f);
    ASSERT_TRUE(Passing(90.0f));
    EXPECT_EQ(Names(), std::vector<std::string>{"LeftEdge"});
}

TEST_F(ConeCastTest, PassesThroughDestructiblesButStopsAtAWall) {
    SphereOnRay("Front", OneRay, 3.0f, 0.3f);
    SphereOnRay("Behind", OneRay, 6.0f, 0.3f);
    // Layer 0 is outside the mask, which makes this sphere a wall: it ends the ray and is not
    // returned itself.
    SphereOnRay("Wall", OneRay, 9.0f, 0.3f, 0);
    SphereOnRay("BehindWall", OneRay, 12.0f, 0.3f);
    ASSERT_TRUE(Passing(5.0f));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Front", "Behind"}));
}

TEST_F(ConeCastTest, AnObjectOnSeveralRaysIsReturnedOnceWithTheLeftmostHit) {
    // Wide enough for the rays at -12.5, -2.5 and 7.5.
    Sphere("Wide", {0.0f, 0.5f, 6.0f}, 2.5f);
    ASSERT_TRUE(Passing(25.0f));
    ASSERT_EQ(hits.size(), 1u);
    // The ray at -12.5 degrees meets the sphere near x = -0.8 and the one at -2.5 near x = -0.15,
    // so this bound tells the leftmost hit from the next.
    EXPECT_LT(hits[0].point.x, -0.5f);
    // The plain cast does not merge hits on the same object, so three rays give three entries.
    EXPECT_EQ(CustomPhysics::ConeCastNonAlloc(glm::vec3(0.0f), 25.0f, {0, 0, 1}, hits, 20.0f), 3);
    EXPECT_EQ(hits.size(), 3u);
}

TEST_F(ConeCastTest, TriggersNeitherBlockNorAreReturned) {
    // The ray at -2.5 degrees passes both triggers, one outside the mask and one inside it, before
    // it reaches the tree. Neither may act as a wall or as a find.
    Sphere("Trigger", {0.0f, 0.5f, 2.0f}, 0.5f, 0, true);
    Sphere("TriggerOnLayer", {0.0f, 0.5f, 4.0f}, 0.5f, DestructibleLayer, true);
    SphereOnRay("Tree", OneRay, 7.0f);
    ASSERT_TRUE(Passing(5.0f));
    EXPECT_EQ(Names(), std::vector<std::string>{"Tree"});
}

TEST_F(ConeCastTest, ARayMeetingOnlyTriggersFindsNothing) {
    Sphere("Trigger", {0.0f, 0.5f, 2.0f}, 0.5f, DestructibleLayer, true);
    EXPECT_FALSE(Passing(5.0f));
    EXPECT_TRUE(hits.empty());
}

TEST_F(ConeCastTest, OnlyTenHitsOfOneRayTakePart) {
    // Twelve spheres stand from 2 to 13 along one ray, all within the range of 20. Only the number
    // of hits is checked, not which ten were kept.
    for (int i = 0; i < 12; ++i) SphereOnRay("Tree" + std::to_string(i), OneRay, 2.0f + static_cast<float>(i));
    ASSERT_TRUE(Passing(5.0f));
    EXPECT_EQ(hits.size(), 10u);
}

TEST_F(ConeCastTest, ThePlainCastSortsByDistanceAndHonoursTheMask) {
    SphereOnRay("Far", OneRay, 8.0f);
    SphereOnRay("Near", OneRay, 3.0f);
    SphereOnRay("OtherLayer", OneRay, 5.0f, 0.2f, 0);
    EXPECT_EQ(CustomPhysics::ConeCastNonAlloc(glm::vec3(0.0f), 5.0f, {0, 0, 1}, hits, 20.0f, DestructibleMask), 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Near", "Far"}));
    // Without a mask the sphere on layer 0 counts as well.
    EXPECT_EQ(CustomPhysics::ConeCastNonAlloc(glm::vec3(0.0f), 5.0f, {0, 0, 1}, hits, 20.0f), 3);
}

TEST_F(ConeCastTest, TheClosestHitSkipsEmptyAndTriggerEntriesAndKeepsTheFirstOfEqualOnes) {
    auto* trigger = Sphere("Trigger", {0, 0, 0}, 1.0f, 0, true);
    auto* first = Sphere("First", {0, 0, 5}, 1.0f);
    auto* second = Sphere("Second", {0, 0, 6}, 1.0f);
    std::vector<Engine::RaycastHit> list(4);
    list[0].point = {0, 0, 0.1f};  // no collider
    list[1].collider = Engine::Ref<Engine::Collider>(trigger);
    list[1].point = {0, 0, 0.5f};
    list[2].collider = Engine::Ref<Engine::Collider>(first);
    // Its full distance from the origin is about 9.5, but without the height it is 3, equal to
    // that of the next entry.
    list[2].point = {3, 9, 0};
    list[3].collider = Engine::Ref<Engine::Collider>(second);
    list[3].point = {0, 0, 3};
    // The last flag leaves the height out, so the two solid entries tie at 3 and the earlier one
    // wins. The flag before it skips triggers.
    EXPECT_EQ(CustomPhysics::GetClosestHit(list, glm::vec3(0.0f), 4, true, true).GetCollider(), first);
    // With the height counted, 3 beats 9.5 and the second sphere is closest.
    EXPECT_EQ(CustomPhysics::GetClosestHit(list, glm::vec3(0.0f), 4, true, false).GetCollider(), second);
    EXPECT_EQ(CustomPhysics::GetClosestHit(list, glm::vec3(0.0f), 4, false, false).GetCollider(), trigger);
    // Only the first entry is looked at, and it has no collider, so the result is an empty hit.
    EXPECT_EQ(CustomPhysics::GetClosestHit(list, glm::vec3(0.0f), 1, false, false).GetCollider(), nullptr);
}

// ---- a fan repeated while nothing it meets changed ------------------------------

class KeptFanTest;
// The change works on the running fixture from outside the class, which is why the members it
// needs are made public there.
struct FanChange {
    const char* name;
    std::function<void(KeptFanTest&)> change;
};

// Three trees along the fan's rays, a rock (a wall's layer) behind them, a
// disabled stump and a wolf's controller off to the side.
class KeptFanTest : public ConeCastTest, public ::testing::WithParamInterface<FanChange> {
public:
    using ConeCastTest::host;
    using ConeCastTest::SphereOnRay;

protected:
    void SetUp() override {
        trees = {SphereOnRay("Left", -12.5f, 3.0f), SphereOnRay("Middle", -2.5f, 4.0f),
                 SphereOnRay("Right", 7.5f, 5.0f)};
        // Stands behind the middle tree and within the range of 8, so moving it to the trees'
        // layer adds it to the answer.
        rock = SphereOnRay("Rock", -2.5f, 6.0f, 0.3f, 0);
        stump = SphereOnRay("Stump", 7.5f, 2.0f);
        // It stands in front of the right tree on the same ray. While disabled it must not appear,
        // and enabling it is one of the changes.
        stump->SetEnabled(false);
        // On the fan's layer already, with no collider yet.
        sapling = Engine::GameObject::Create("Sapling");
        sapling->SetLayer(DestructibleLayer);
        // One unit along the ray at 7.5 degrees, so adding a collider is enough to put it in the
        // fan.
        sapling->GetTransform().SetPosition({std::sin(glm::radians(7.5f)), 0.5f, std::cos(glm::radians(7.5f))});
        auto* wolf = Engine::GameObject::Create("Wolf");
        wolf->SetLayer(DestructibleLayer);
        wolf->GetTransform().SetPosition({-3.0f, 0.0f, 0.0f});
        controller = wolf->AddComponent<Engine::CharacterController>();
        controller->SetCenter({0, 1, 0});
    }
    // Casts the rays at -12.5, -2.5 and 7.5 that the trees stand on. The origin and mask can be
    // varied, the rest of the question stays the same.
    bool Fan(glm::vec3 from = glm::vec3(0.0f), int mask = DestructibleMask) {
        return CustomPhysics::ConeCastNonAllocPassing(from, 25.0f, {0, 0, 1}, 8.0f, mask, hits);
    }
    // Points are compared along with names, because a change can move a hit while the same objects
    // are found.
    struct Seen {
        std::vector<std::string> names;
        std::vector<glm::vec3> points;
        bool operator==(const Seen&) const = default;
    };
    Seen Now() const {
        Seen seen{Names(), {}};
        for (const auto& hit : hits) seen.points.push_back(hit.point);
        return seen;
    }


public:
    std::vector<Engine::Collider*> trees;
    Engine::Collider* rock = nullptr;
    Engine::Collider* stump = nullptr;
    Engine::GameObject* sapling = nullptr;
    Engine::CharacterController* controller = nullptr;
    // Where the casts after the change start. It stays at zero except when the caster moves to z =
    // 3.6, past the left tree at about z = 2.93.
    glm::vec3 origin{0.0f};
};

// After the same fan twice (and another fan in between), a change of what it
// meets gives what a fan never cast before finds: the same fan passing an
// empty layer too.
TEST_P(KeptFanTest, AChangeInTheFanIsSeenAsAFreshCastSeesIt) {
    // The fan is cast, another one follows, and then the first is repeated, so an answer kept from
    // the first cast has had a chance to be used before anything changes.
    Fan();
    Passing(5.0f);
    ASSERT_TRUE(Fan());
    const Seen before = Now();
    ASSERT_EQ(before.names, (std::vector<std::string>{"Left", "Middle", "Right"}));
    GetParam().change(*this);
    Fan(origin);
    const Seen kept = Now();
    // The extra layer holds nothing, so the right answer is the same, but the question differs
    // from the ones asked before and cannot be answered from them.
    Fan(origin, DestructibleMask | (1 << EmptyLayer));
    EXPECT_EQ(kept, Now()) << "a fresh cast";
    // Guards the comparison above: a change that left the answer as it was would let an outdated
    // answer pass.
    EXPECT_FALSE(kept == before) << "the change shows in the answer";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptFanTest,
    ::testing::Values(
        FanChange{"TreeAdded",
                  [](KeptFanTest& t) { t.sapling->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f); }},
        FanChange{"TreeDestroyed",
                  [](KeptFanTest& t) {
                      Engine::Destroy(t.trees[1]->GetGameObject());
                      // Gives the destruction a frame to take effect before the fan is cast again.
                      t.host.StepFrames(1, 1.0f / 90.0f);
                  }},
        FanChange{"TreeMoved",
                  [](KeptFanTest& t) {
                      // Far beyond the range of 8, so the tree drops out of the answer.
                      t.trees[0]->GetTransform()->SetPosition({0, 0.5f, 30.0f});
                  }},
        FanChange{"StumpEnabled", [](KeptFanTest& t) { t.stump->SetEnabled(true); }},
        FanChange{"TreeTurnedTrigger",
                  [](KeptFanTest& t) { t.trees[2]->SetIsTrigger(true); }},
        FanChange{"TreeOnAWallsLayer",
                  [](KeptFanTest& t) { t.trees[1]->GetGameObject()->SetLayer(0); }},
        FanChange{"RockOnTheTreesLayer",
                  [](KeptFanTest& t) {
                      t.rock->GetGameObject()->SetLayer(DestructibleLayer);
                  }},
        FanChange{"WolfWalkedIntoTheFan",
                  [](KeptFanTest& t) {
                      // The controller's centre is one above its object, so at y = -0.5 it stands
                      // at 0.5, the height of the rays. At z = 2.5 the ray at 7.5 degrees passes x
                      // = 0.33, close to it.
                      t.controller->GetTransform()->SetPosition({0.6f, -0.5f, 2.5f});
                  }},
        FanChange{"CasterMoved", [](KeptFanTest& t) { t.origin = {0.0f, 0.0f, 3.6f}; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace CustomPhysicsTestsLocal
}  // namespace PlayerTests
