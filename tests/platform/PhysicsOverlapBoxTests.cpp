/*
 * Tests box overlap queries against sphere colliders, and the play state of particle systems. The
 * overlap test places spheres just inside and just outside the box and compares the names that are
 * found. The particle tests check how play and stop pass from a parent to its child, and step
 * frames by a fixed time to see when a pass that does not loop ends.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "tests/support/TestHost.h"

namespace PhysicsOverlapBoxTestsLocal {

// Makes an object with a sphere of radius 1, so a sphere at x reaches from x - 1 to x + 1.
Engine::Collider* Sphere(const std::string& name, glm::vec3 position, bool trigger, int layer = 0) {
    auto* object = Engine::GameObject::Create(name);
    object->SetLayer(layer);
    object->GetTransform().SetPosition(position);
    auto* sphere = object->AddComponent<Engine::SphereCollider>();
    sphere->SetRadius(1.0f);
    sphere->SetIsTrigger(trigger);
    return sphere;
}

// Sorted, so the tests do not depend on the order in which the query finds colliders. Every
// pointer must be valid, since each one is followed to its object.
std::vector<std::string> Names(const std::vector<Engine::Collider*>& found) {
    std::vector<std::string> names;
    for (const Engine::Collider* collider : found) names.push_back(collider->GetGameObject()->GetName());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PhysicsOverlapBox, FindsSolidsAndTriggersTouchingTheBoxInTheMaskedLayers) {
    Tests::TestHost host;
    Sphere("Zone", {0, 0, 0}, true);
    // The box ends at x = 2. This sphere begins at 1.9 and touches it, while the one at 3.1 begins
    // at 2.1 and misses.
    Sphere("Rock", {2.9f, 0, 0}, false);
    Sphere("Far", {3.1f, 0, 0}, false);
    Sphere("Hidden", {0, 0, 1}, false, 5);
    // Starts with a null entry: if the query only appended, Names would follow that pointer.
    std::vector<Engine::Collider*> found{nullptr};
    EXPECT_EQ(Engine::Physics::OverlapBox({0, 0, 0}, {2, 0.5f, 0.5f}, found), 3);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Hidden", "Rock", "Zone"})) << "the list is cleared first";
    // The mask has one bit per layer. A value of 1 lets in layer 0 only, so Hidden on layer 5
    // drops out although it touches the box.
    Engine::Physics::OverlapBox({0, 0, 0}, {2, 0.5f, 0.5f}, found, 1);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Rock", "Zone"})) << "layer 5 is outside the mask";
    Engine::Physics::OverlapBox({0, 0, 0}, {-2, -0.5f, -0.5f}, found, 1);
    EXPECT_EQ(found.size(), 2u) << "negative half extents mean the same box";
}

TEST(ParticleSystem, PlaysOnAwakeAndPlaysAndStopsItsChildren) {
    Tests::TestHost host;
    auto* root = Engine::GameObject::Create("Snow");
    auto* main = root->AddComponent<Engine::ParticleSystem>();
    auto* childObject = Engine::GameObject::Create("Flakes");
    childObject->GetTransform().SetParent(&root->GetTransform());
    auto* child = childObject->AddComponent<Engine::ParticleSystem>();
    // No frame has been stepped yet, so adding the component is enough to start it.
    EXPECT_TRUE(main->IsPlaying());
    main->Stop();
    EXPECT_FALSE(child->IsPlaying());
    main->Play();
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_EQ(child->PlayCount(), 1);
    // Emission is switched off for this system alone; unlike play and stop, it does not pass to
    // the child.
    main->Emission().enabled = false;
    EXPECT_FALSE(main->IsEmitting());
    EXPECT_TRUE(child->IsEmitting());
    main->Play(false);
    EXPECT_EQ(child->PlayCount(), 1) << "without children only the system itself";
}

// A stopped system asks for no update; one played again runs its pass out,
// whether it was stopped, ran out before or never played.
TEST(ParticleSystem, APlayedSystemRunsItsPassOutAfterItWasStopped) {
    Tests::TestHost host;
    auto* object = Engine::GameObject::Create("Burst");
    auto* burst = object->AddComponent<Engine::ParticleSystem>();
    burst->Main().loop = false;
    burst->Main().duration = 0.5f;
    // 40 frames of 0.02 s make 0.8 s, more than the pass of 0.5 s.
    host.StepFrames(40, 0.02f);
    EXPECT_FALSE(burst->IsPlaying()) << "played on awake, it ran out";
    // The first round starts from a system that ran out by itself, the second from one that was
    // stopped by hand.
    for (const char* how : {"ran out", "stopped"}) {
        SCOPED_TRACE(how);
        if (std::string(how) == "stopped") {
            burst->Play();
            burst->Stop();
            // The stopped system sits through more time than a whole pass, and none of it may
            // count against the next one.
            host.StepFrames(40, 0.02f);
        }
        burst->Play();
        // 0.4 s into the pass it still plays; the 10 frames after that bring it to 0.6 s, past its
        // end at 0.5 s.
        host.StepFrames(20, 0.02f);
        EXPECT_TRUE(burst->IsPlaying());
        host.StepFrames(10, 0.02f);
        EXPECT_FALSE(burst->IsPlaying());
    }
}

}  // namespace PhysicsOverlapBoxTestsLocal
