#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ITriggerListener.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestHost.h"

namespace KeptQueriesTestsLocal {

constexpr float kDelta = 1.0f / 90.0f;
constexpr int kOtherLayer = 5;
// A small step down each frame, as a standing controller makes: the ground
// pushes it back and it stays where it is.
const glm::vec3 kFallStep{0.0f, -0.01f, 0.0f};

class Recorder : public Engine::Component, public Engine::ITriggerListener {
public:
    std::vector<std::string>* calls = nullptr;
    void OnTriggerEnter(Engine::Collider& other) override { Note("Enter", other); }
    void OnTriggerExit(Engine::Collider& other) override { Note("Exit", other); }

private:
    void Note(const char* kind, Engine::Collider& other) {
        calls->push_back(GetGameObject()->GetName() + "." + kind + ":" + other.GetGameObject()->GetName());
    }
};

// A controller standing on the ground beside a wall it does not touch, with
// a pebble (disabled) by its side and a zone (a solid box for now) in front.
class KeptQueriesWorld {
public:
    KeptQueriesWorld() {
        ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
        wall = Box("Wall", {2.5f, 1, 0}, {1, 4, 4});
        pebble = Box("Pebble", {0.6f, 1, 0}, {0.4f, 0.4f, 0.4f});
        pebble->SetEnabled(false);
        zone = Box("Zone", {0, 1, 3}, {1, 1, 1});
        controller = Controller("Avatar", {0, 0, 0});
    }
    ~KeptQueriesWorld() { Engine::Physics::ResetLayerCollisions(); }

    Engine::BoxCollider* Box(const std::string& name, glm::vec3 position, glm::vec3 size, bool trigger = false) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    Engine::CharacterController* Controller(const std::string& name, glm::vec3 position) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* made = object->AddComponent<Engine::CharacterController>();
        made->SetCenter({0, 1, 0});
        return made;
    }
    // Frames in which the controller makes the same move, as a standing one does.
    void Stand(int frames) {
        for (int i = 0; i < frames; ++i) {
            host.StepFrames(1, kDelta);
            controller->Move(kFallStep);
        }
    }

    Tests::TestHost host;
    Engine::BoxCollider* ground = nullptr;
    Engine::BoxCollider* wall = nullptr;
    Engine::BoxCollider* pebble = nullptr;
    Engine::BoxCollider* zone = nullptr;
    Engine::CharacterController* controller = nullptr;
};

bool SameBits(const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// ---- the controller's kept resolve ------------------------------------------

struct ChangeCase {
    std::string name;
    std::function<void(KeptQueriesWorld&)> change;
};

class KeptResolveTest : public ::testing::TestWithParam<ChangeCase> {};

// After frames of the same move, a change of what the move meets gives the
// answer a controller that never moved before gets from the same place.
TEST_P(KeptResolveTest, AChangeNearTheControllerIsMetAsAFreshControllerMeetsIt) {
    KeptQueriesWorld world;
    world.Stand(5);
    const glm::vec3 start = world.controller->GetTransform()->GetPosition();
    world.controller->Move(kFallStep);
    const glm::vec3 before = world.controller->GetTransform()->GetPosition();
    ASSERT_TRUE(SameBits(before, start)) << "the ground holds it where it stands";

    GetParam().change(world);
    const glm::vec3 from = world.controller->GetTransform()->GetPosition();
    Engine::CharacterController* fresh = world.Controller("Fresh", from);
    fresh->GetGameObject()->SetLayer(world.controller->GetGameObject()->GetLayer());
    fresh->SetRadius(world.controller->GetRadius());
    fresh->SetHeight(world.controller->GetHeight());
    world.controller->Move(kFallStep);
    fresh->Move(kFallStep);
    const glm::vec3 kept = world.controller->GetTransform()->GetPosition();
    EXPECT_TRUE(SameBits(kept, fresh->GetTransform()->GetPosition()))
        << kept.x << " " << kept.y << " " << kept.z << " against " << fresh->GetTransform()->GetPosition().x << " "
        << fresh->GetTransform()->GetPosition().y << " " << fresh->GetTransform()->GetPosition().z;
    EXPECT_EQ(world.controller->GetCollisionFlags(), fresh->GetCollisionFlags());
    EXPECT_FALSE(SameBits(kept, from)) << "the change moves the answer, so a kept one would show";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptResolveTest,
    ::testing::Values(
        ChangeCase{"SolidAdded", [](KeptQueriesWorld& w) { w.Box("Rock", {0.7f, 1, 0}, {0.5f, 0.5f, 0.5f}); }},
        // Too big for the grid's cells: kept in the list every query takes.
        ChangeCase{"HugeSolidAdded",
                   [](KeptQueriesWorld&) {
                       // Sized before it joins, so it never stands in the cells.
                       auto* ice = Engine::GameObject::Create("Ice");
                       ice->SetActive(false);
                       ice->GetTransform().SetPosition({0, 0.3f, 0});
                       ice->AddComponent<Engine::BoxCollider>()->SetSize({4000, 0.2f, 4000});
                       ice->SetActive(true);
                   }},
        ChangeCase{"GroundDestroyed",
                   [](KeptQueriesWorld& w) {
                       Engine::Destroy(w.ground->GetGameObject());
                       w.host.StepFrames(1, kDelta);
                   }},
        ChangeCase{"WallMoved", [](KeptQueriesWorld& w) { w.wall->GetTransform()->SetPosition({0.9f, 1, 0}); }},
        ChangeCase{"WallResized", [](KeptQueriesWorld& w) { w.wall->SetSize({4.4f, 4, 4}); }},
        ChangeCase{"PebbleEnabled", [](KeptQueriesWorld& w) { w.pebble->SetEnabled(true); }},
        ChangeCase{"GroundDisabled", [](KeptQueriesWorld& w) { w.ground->SetEnabled(false); }},
        ChangeCase{"GroundBecameATrigger", [](KeptQueriesWorld& w) { w.ground->SetIsTrigger(true); }},
        ChangeCase{"GroundMovedToAnIgnoredLayer",
                   [](KeptQueriesWorld& w) {
                       Engine::Physics::IgnoreLayerCollision(0, kOtherLayer);
                       w.host.StepFrames(1, kDelta);
                       w.controller->Move(kFallStep);  // kept again with the setting in place
                       w.ground->GetGameObject()->SetLayer(kOtherLayer);
                   }},
        ChangeCase{"ControllerMovedToAnIgnoredLayer",
                   [](KeptQueriesWorld& w) {
                       Engine::Physics::IgnoreLayerCollision(kOtherLayer, 0);
                       w.host.StepFrames(1, kDelta);
                       w.controller->Move(kFallStep);
                       w.controller->GetGameObject()->SetLayer(kOtherLayer);
                   }},
        ChangeCase{"LayersIgnoredEachOther", [](KeptQueriesWorld&) { Engine::Physics::IgnoreLayerCollision(0, 0); }},
        ChangeCase{"ControllerMoved",
                   [](KeptQueriesWorld& w) { w.controller->GetTransform()->SetPosition({1.7f, 0, 0}); }},
        ChangeCase{"ControllerGrew", [](KeptQueriesWorld& w) { w.controller->SetRadius(1.2f); }}),
    [](const auto& info) { return info.param.name; });

// ---- the step's triggers from the controller's look-up -----------------------

// The zone made a trigger the controller does not touch, heard by a recorder.
std::vector<std::string>& Heard(KeptQueriesWorld& world) {
    static std::vector<std::string> calls;
    calls.clear();
    world.zone->GetGameObject()->AddComponent<Recorder>()->calls = &calls;
    world.zone->SetIsTrigger(true);
    return calls;
}

class KeptTriggersEnterTest : public ::testing::TestWithParam<ChangeCase> {};

// A standing controller's step takes its triggers from the controller's own
// look-up: a trigger that comes onto it is still entered.
TEST_P(KeptTriggersEnterTest, AStandingControllerEntersATriggerThatCame) {
    KeptQueriesWorld world;
    std::vector<std::string>& calls = Heard(world);
    world.Stand(3);
    ASSERT_TRUE(calls.empty());
    GetParam().change(world);
    world.Stand(3);
    EXPECT_EQ(calls, std::vector<std::string>{"Zone.Enter:Avatar"});
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptTriggersEnterTest,
    ::testing::Values(
        ChangeCase{"MovedOntoIt", [](KeptQueriesWorld& w) { w.zone->GetTransform()->SetPosition({0, 1, 0.5f}); }},
        ChangeCase{"GrewOntoIt", [](KeptQueriesWorld& w) { w.zone->SetSize({1, 1, 5.5f}); }},
        ChangeCase{"EnabledOnIt",
                   [](KeptQueriesWorld& w) {
                       w.zone->SetEnabled(false);
                       w.zone->GetTransform()->SetPosition({0, 1, 0.5f});
                       w.Stand(2);
                       w.zone->SetEnabled(true);
                   }},
        ChangeCase{"AddedOnIt",
                   [](KeptQueriesWorld& w) {
                       Engine::GameObject* zone = w.zone->GetGameObject();
                       w.zone->SetEnabled(false);
                       zone->GetTransform().SetPosition({0, 1, 0.5f});
                       w.Stand(2);
                       auto* added = zone->AddComponent<Engine::BoxCollider>();
                       added->SetIsTrigger(true);
                   }},
        ChangeCase{"ControllerWalkedIn", [](KeptQueriesWorld& w) { w.controller->Move({0, 0, 2.2f}); }}),
    [](const auto& info) { return info.param.name; });

class KeptTriggersExitTest : public ::testing::TestWithParam<ChangeCase> {};

// ... and a trigger it stands in that goes away or turns solid is left.
TEST_P(KeptTriggersExitTest, AStandingControllerLeavesATriggerThatWent) {
    KeptQueriesWorld world;
    std::vector<std::string>& calls = Heard(world);
    world.zone->GetTransform()->SetPosition({0, 1, 0.9f});
    world.Stand(3);
    ASSERT_EQ(calls, std::vector<std::string>{"Zone.Enter:Avatar"});
    GetParam().change(world);
    world.host.StepFrames(1, kDelta);
    EXPECT_EQ(calls, (std::vector<std::string>{"Zone.Enter:Avatar", "Zone.Exit:Avatar"}));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptTriggersExitTest,
    ::testing::Values(
        ChangeCase{"MovedAway", [](KeptQueriesWorld& w) { w.zone->GetTransform()->SetPosition({0, 1, 3}); }},
        ChangeCase{"Shrank", [](KeptQueriesWorld& w) { w.zone->SetSize({0.1f, 0.1f, 0.1f}); }},
        ChangeCase{"TurnedSolid", [](KeptQueriesWorld& w) { w.zone->SetIsTrigger(false); }},
        ChangeCase{"ItsLayerIgnored",
                   [](KeptQueriesWorld&) { Engine::Physics::IgnoreLayerCollision(0, 0); }},
        ChangeCase{"MovedToAnIgnoredLayer",
                   [](KeptQueriesWorld& w) {
                       Engine::Physics::IgnoreLayerCollision(0, kOtherLayer);
                       w.host.StepFrames(1, kDelta);
                       w.zone->GetGameObject()->SetLayer(kOtherLayer);
                   }}),
    [](const auto& info) { return info.param.name; });

// ---- the listeners of a contact that stays -----------------------------------

class StayCounter : public Engine::Component, public Engine::ITriggerListener {
public:
    void OnTriggerStay(Engine::Collider&) override {
        ++stays;
        if (heard != nullptr) ++*heard;
        if (grow) {
            grow = false;
            added = GetGameObject()->AddComponent<StayCounter>();
        }
    }
    int stays = 0;
    int* heard = nullptr;  // outlives it
    bool grow = false;
    StayCounter* added = nullptr;
};

// The listeners of both objects are kept for a contact that stays: one
// added, one destroyed and one added by a stay of its object's listener are
// heard (or not) from the very step a fresh walk of the components would.
TEST(ContactListeners, ListenersThatComeAndGoWhileAContactStaysHearWhatTheyShould) {
    KeptQueriesWorld world;
    world.zone->SetIsTrigger(true);
    world.zone->GetTransform()->SetPosition({0, 1, 0.5f});
    Engine::GameObject* zone = world.zone->GetGameObject();
    auto* first = zone->AddComponent<StayCounter>();
    int firstHeard = 0;
    first->heard = &firstHeard;
    world.Stand(3);
    ASSERT_EQ(first->stays, 2) << "entered, then stayed";

    auto* second = zone->AddComponent<StayCounter>();
    auto* onAvatar = world.controller->GetGameObject()->AddComponent<StayCounter>();
    world.Stand(2);
    EXPECT_EQ(second->stays, 2) << "added while the contact stays";
    EXPECT_EQ(onAvatar->stays, 2) << "added to the controller's object";

    ASSERT_EQ(firstHeard, 4);
    Engine::Destroy(first);
    world.Stand(2);
    EXPECT_EQ(firstHeard, 4) << "destroyed";
    EXPECT_EQ(second->stays, 4);

    second->grow = true;
    world.host.StepFrames(1, kDelta);
    ASSERT_NE(second->added, nullptr);
    EXPECT_EQ(second->added->stays, 1) << "added by a stay, heard in the same walk";
    world.Stand(2);
    EXPECT_EQ(second->added->stays, 3);
    EXPECT_EQ(second->stays, 7);
}

}  // namespace KeptQueriesTestsLocal
