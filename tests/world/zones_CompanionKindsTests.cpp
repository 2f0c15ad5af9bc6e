/*
 * Walks the avatar into and out of two companion zones and checks the calls that the fake dog
 * records in companions.dog.calls. That list keeps growing across visits, so a test compares it
 * whole, reads its last entry or clears it between visits. In the cold zone, entering starts a
 * wait, a later frame enters the cold area once the dog reports idle, and leaving cancels the wait
 * or ends the cold area.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "tests/world/zones_fixture.h"
#include "world/temperature/ColdAreaZone.h"
#include "world/zones/ModifyingZoneModifierCompanionColdZone.h"
#include "world/zones/ModifyingZoneModifierCompanionRestPoint.h"

namespace CompanionKindsTestsLocal {

using namespace ZonesTests;
using Calls = std::vector<std::string>;
using Tundralis::Gameplay::ModifyingZoneModifierCompanionColdZone;
using Tundralis::Gameplay::ModifyingZoneModifierCompanionRestPoint;

constexpr glm::vec3 ZoneAt{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 Inside{0.0f, 0.0f, 0.0f};

class CompanionKindsTest : public ::testing::Test, public ZonesFixture {};

TEST_F(CompanionKindsTest, TheRestPointZoneSendsTheSpawnedDogToItsBedAndLetsItGo) {
    Engine::GameObject* object = MakeZoneObject("Kennel", ZoneAt);
    object->AddComponent<ModifyingZoneModifierCompanionRestPoint>();
    Finish(object);
    companions.bed = &Engine::GameObject::Create("Bed")->GetTransform();
    WalkTo(Inside);
    WalkTo(WorldTests::Outside);
    EXPECT_EQ(companions.dog.calls, (Calls{"rest point", "reset rest point"}));
    // The recorded calls are kept from the first visit, so the same two entries after a second
    // visit prove that nothing was added.
    companions.spawned = false;
    WalkTo(Inside);
    WalkTo(WorldTests::Outside);
    EXPECT_EQ(companions.dog.calls, (Calls{"rest point", "reset rest point"})) << "no dog, nothing to steer";
}

// A cold zone the dog waits outside of, with the cold area the model tracks.
class CompanionColdZoneTest : public CompanionKindsTest {
protected:
    // The cold area is built first because the modifier needs a pointer to it, and the modifier is
    // set up before Finish, ahead of any walking.
    CompanionColdZoneTest() {
        auto* areaObject = Engine::GameObject::Create("ColdArea");
        areaObject->AddComponent<Engine::BoxCollider>()->SetSize({4, 2, 4});
        area = areaObject->AddComponent<Tundralis::Gameplay::ColdAreaZone>();
        Engine::GameObject* object = MakeZoneObject("Blizzard", ZoneAt);
        kind = object->AddComponent<ModifyingZoneModifierCompanionColdZone>();
        kind->SetColdAreaZone(area);
        Finish(object);
    }
    Tundralis::Gameplay::ColdAreaZone* area = nullptr;
    ModifyingZoneModifierCompanionColdZone* kind = nullptr;
};

TEST_F(CompanionColdZoneTest, TheColdAreaCountsOnlyOnceTheDogWaitsIdleAndEndsWhenThePlayerLeaves) {
    WalkTo(Inside);
    EXPECT_EQ(companions.dog.calls, (Calls{"quit state", "wait idle forced"}));
    EXPECT_TRUE(kind->IsWaitingForIdle());
    // Three frames pass with waitingIdle still false, which shows that time alone does not enter
    // the cold area.
    host.StepFrames(3);
    EXPECT_FALSE(coldZones->IsInColdZone()) << "the dog is still on its way to waiting";
    companions.dog.waitingIdle = true;
    host.StepFrames(1);
    EXPECT_TRUE(coldZones->IsInColdZone());
    EXPECT_EQ(coldZones->CurrentZone(), area);
    EXPECT_FALSE(kind->IsWaitingForIdle());
    WalkTo(WorldTests::Outside);
    EXPECT_FALSE(coldZones->IsInColdZone());
    EXPECT_EQ(companions.dog.calls.back(), "quit state") << "no camera: no off-screen check";
}

TEST_F(CompanionColdZoneTest, LeavingBeforeTheDogWaitsCancelsTheWaitAndAnOffScreenDogIsUnstuck) {
    auto* eye = Engine::GameObject::Create("MainCamera");
    eye->SetTag("MainCamera");
    eye->GetTransform().SetPosition({0, 2, -10});
    eye->AddComponent<Engine::Camera>();
    companions.dog.position = {0, 0, -40};  // behind the camera
    WalkTo(Inside);
    WalkTo(WorldTests::Outside);
    EXPECT_FALSE(kind->IsWaitingForIdle());
    // The flag is raised after the player has left: a wait that was still pending would enter the
    // cold area within the next two frames.
    companions.dog.waitingIdle = true;
    host.StepFrames(2);
    EXPECT_FALSE(coldZones->IsInColdZone()) << "the cancelled wait never enters the cold area";
    EXPECT_EQ(companions.dog.calls.back(), "unstuck");
    // Clearing limits back() to the second visit. Entering records calls again, so the list is not
    // empty when back() reads it.
    companions.dog.calls.clear();
    companions.dog.position = {0, 0, 5};  // in view
    WalkTo(Inside);
    WalkTo(WorldTests::Outside);
    EXPECT_NE(companions.dog.calls.back(), "unstuck");
}

}  // namespace CompanionKindsTestsLocal
