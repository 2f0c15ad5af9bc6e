/*
 * Checks that a running delivery for the huntress switches off two workshops and two interaction
 * points, and that its end gives each one back the state it had before. The fixture loads a scene
 * with mixed states and then the settings, and the tests compare those states as a four-digit
 * string. The lock is driven either through the generator, by starting a delivery and moving the
 * clock, or directly through the locker's start and finish calls.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "scavenges/huntress/HuntressScavengeLocker.h"
#include "scavenges/npc/NpcInteraction.h"
#include "tests/scavenges/HuntressFixture.h"

namespace HuntressTests {
namespace HuntressLockerTestsLocal {

using Tundralis::Gameplay::HuntressScavengeLocker;
using Tundralis::Gameplay::NpcInteraction;

// Her locker over two workshops and two interaction points; the generator is
// made after the scene, so it finds the lock.
class HuntressLockerTest : public HuntressFixture {
protected:
    void SetUp() override {
        // A fixed time makes the delivery's end depend only on the test's own advances; TearDown
        // gives the device clock back.
        Engine::Clock::Set(1'000'000);
        WriteContent();
        // The fragment opens with a comma because it continues a list of scene objects. The locker
        // names its huntress, workshops and points by path, so those names must match the objects
        // declared here.
        LoadHuntress(R"(, {"name": "Workshop1", "components": [{"$type": "Tests.Huntress.Workshop"}]},
            {"name": "Workshop2", "components": [{"$type": "Tests.Huntress.Workshop"}]},
            {"name": "PointA", "components": [{"$type": "Tundralis.Gameplay.NpcInteraction", "fields": {"_id": "a0a0a0a0-1111-4111-8111-000000000001",
              "_interactionMarker": "PointA/Marker", "_lockedMarker": "PointA/Locked", "_behaviourTypes": {"assemblyQualifiedNames": []}}}],
             "children": [{"name": "Marker"}, {"name": "Locked", "active": false}]},
            {"name": "PointB", "components": [{"$type": "Tundralis.Gameplay.NpcInteraction", "fields": {"_id": "b0b0b0b0-2222-4222-8222-000000000002",
              "_interactionMarker": "PointB/Marker", "_lockedMarker": "PointB/Locked", "_behaviourTypes": {"assemblyQualifiedNames": []}}}],
             "children": [{"name": "Marker"}, {"name": "Locked", "active": false}]},
            {"name": "Locker", "components": [{"$type": "Tundralis.Gameplay.HuntressScavengeLocker", "fields": {"_huntress": "Huntress",
              "_huntressWorkshopItems": ["Workshop1", "Workshop2"], "_huntressInteractions": ["PointA", "PointB"]}}]})");
        // One of each pair starts off, giving "1010". A restore that simply switched everything on
        // would end at "1111" and be caught.
        Workshop(2)->SetInteractionState(false);
        Point("PointB")->SetInteractability(false);
        LoadSettings();
    }
    void TearDown() override { Engine::Clock::UseDeviceClock(); }

    TestWorkshop* Workshop(int number) const {
        return scene->FindByPath("Workshop" + std::to_string(number))->GetComponent<TestWorkshop>();
    }
    NpcInteraction* Point(const std::string& name) const { return scene->FindByPath(name)->GetComponent<NpcInteraction>(); }
    HuntressScavengeLocker* Locker() const { return scene->FindByPath("Locker")->GetComponent<HuntressScavengeLocker>(); }
    // Workshop 1, workshop 2, point A, point B: 1 on, 0 off.
    std::string States() const {
        std::string states;
        for (bool on : {Workshop(1)->IsInteractable(), Workshop(2)->IsInteractable(), Point("PointA")->IsInteractable(),
                        Point("PointB")->IsInteractable()})
            states += on ? '1' : '0';
        return states;
    }
    void FinishByTheClock() {
        // One second past the 60-second deliveries used here. The tick is called by hand so that
        // the generator looks at the new time.
        Engine::Clock::Advance(61);
        generator->OnSecondsTick();
    }
};

TEST_F(HuntressLockerTest, HerDeliveryLocksEverythingAndItsEndRestoresTheStatesBefore) {
    ASSERT_EQ(States(), "1010");
    ASSERT_TRUE(generator->StartGenerating(SerializableGuid(HuntressId), 60, {{ItemId::Wood, 6}}));
    EXPECT_EQ(States(), "0000");
    EXPECT_TRUE(Locker()->HasSavedState());
    EXPECT_TRUE(scene->FindByPath("PointA/Locked")->IsActiveSelf());
    // Switched on by something else meanwhile: back to its recorded state at the end.
    Point("PointB")->SetInteractability(true);
    // Both changes go against the record: the string is "0001" just before the finish, and must
    // still come back as "1010".
    Workshop(1)->SetInteractionState(false);
    FinishByTheClock();
    EXPECT_TRUE(generator->IsGenerationDone(SerializableGuid(HuntressId)));
    EXPECT_EQ(States(), "1010");
    EXPECT_FALSE(Locker()->HasSavedState());
}

TEST_F(HuntressLockerTest, ASecondLockKeepsTheStatesFromBeforeTheFirst) {
    Locker()->OnStartGeneration();
    Point("PointB")->SetInteractability(true);
    // The states are "0001" at this point. Had the second lock recorded them again, the finish
    // below would restore "0001" instead of "1010".
    Locker()->OnStartGeneration();
    EXPECT_EQ(States(), "0000");
    Locker()->OnFinishGeneration();
    EXPECT_EQ(States(), "1010");
    // Unlocked: a finish changes nothing.
    Workshop(2)->SetInteractionState(true);
    // No states are saved any more, so the workshop switched on by hand stays on: "1010" became
    // "1110" and remains so.
    Locker()->OnFinishGeneration();
    EXPECT_EQ(States(), "1110");
}

TEST_F(HuntressLockerTest, ADeliveryRunningAtLoadLocksAtLoadAndOtherDeliveriesDoNot) {
    // This delivery belongs to another guid, so the locker must leave the states alone.
    ASSERT_TRUE(generator->StartGenerating(SerializableGuid("0f0f0f0f-0000-4000-8000-000000000000"), 60, {{ItemId::Wood, 1}}));
    EXPECT_EQ(States(), "1010");
    ASSERT_TRUE(generator->StartGenerating(SerializableGuid(HuntressId), 60, {{ItemId::Wood, 6}}));
    ASSERT_TRUE(generator->SaveableData().Save());
    // Unlocks by hand after the save, while the saved delivery is still running. The "0000"
    // expected later can then come only from loading.
    Locker()->OnFinishGeneration();
    ASSERT_EQ(States(), "1010");
    // A later game with the same scene: the generator finds her delivery running.
    generator->Dispose();
    generator = std::make_unique<Tundralis::LootDeliveryGeneratorModel>(*inventory, Tundralis::LootDeliveryGeneratorModel::Collaborators{});
    generator->LoadSync();
    generator->OnGameLoaded();
    EXPECT_EQ(States(), "0000");
    FinishByTheClock();
    EXPECT_EQ(States(), "1010");
}

TEST_F(HuntressLockerTest, ADestroyedWorkshopIsSkippedOnRestore) {
    Locker()->OnStartGeneration();
    Engine::Destroy(scene->FindByPath("Workshop1"));
    // Destruction is given a frame to take effect before the restore runs over the recorded
    // workshops.
    host.StepFrames(1);
    Locker()->OnFinishGeneration();
    // Workshop 2 was recorded off and point A on, so the missing entry neither shifts nor stops
    // the rest. States() cannot be used here, since it looks up Workshop1.
    EXPECT_FALSE(Workshop(2)->IsInteractable());
    EXPECT_TRUE(Point("PointA")->IsInteractable());
}

}  // namespace HuntressLockerTestsLocal
}  // namespace HuntressTests
