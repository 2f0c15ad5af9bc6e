/*
 * Checks a drivable snowmobile through its public calls: speed and driving state steer the
 * particle effects, a character's position picks the mounting side, clip events finish getting on
 * and off, and a drive-through test breaks crates. A shared fixture builds the vehicle at the
 * origin with all particles stopped, and each group of tests works on that setup. Dust and
 * mounting sides run as tables of named cases. The drive-through tests extend the fixture with
 * crates and also clear the static scene registry before and after.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "expeditions/driving/DriveVehicle.h"
#include "expeditions/driving/DriveVehicleAnimations.h"
#include "expeditions/driving/DriveVehicleEffects.h"
#include "expeditions/driving/DrivingDestructible.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/ParticleSystem.h"
#include "player/character/Character.h"
#include "player/character/Health.h"
#include "player/destructibles/DestructibleDrop.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/destructibles/DestructibleObjectSettings.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/support/TestHost.h"

namespace ExpeditionsTests {
namespace DriveVehicleTestsLocal {

using namespace Tundralis::Gameplay;

// A snowmobile with its animations and effects, mounting points a unit to
// each side, and an avatar.
class VehicleFixture : public ::testing::Test {
protected:
    VehicleFixture() {
        // The drive-through mask is taken from the layer names on creation.
        Engine::LayerMask::Set({{"Default", 0}, {"Destructible", 9}});
        Engine::GameObject* object = Engine::GameObject::Create("Snowmobile");
        animations = object->AddComponent<DriveVehicleAnimations>();
        effects = object->AddComponent<DriveVehicleEffects>();
        Engine::GameObject* general = Engine::GameObject::Create("General", &object->GetTransform());
        exhaust = general->AddComponent<Engine::ParticleSystem>();
        dust = Engine::GameObject::Create("Dust", &object->GetTransform())->AddComponent<Engine::ParticleSystem>();
        pileUp = Engine::GameObject::Create("PileUp", &object->GetTransform())->AddComponent<Engine::ParticleSystem>();
        // The three systems are stopped by hand, so a later IsPlaying check reflects what the
        // vehicle did and not a system that was already running.
        dust->Stop();
        pileUp->Stop();
        exhaust->Stop();
        effects->SetParts(general, dust, pileUp);
        vehicle = object->AddComponent<DriveVehicle>();
        // With the vehicle at the origin, the left mounting point is x = -1 and the right one x =
        // 1, the values the mounting test compares with.
        vehicle->SetEnterOffsets(glm::vec3(-1.0f, 0.0f, 0.0f), glm::vec3(1.0f, 0.0f, 0.0f));

        Engine::GameObject* avatar = Engine::GameObject::Create("Avatar");
        avatar->AddComponent<Engine::CharacterController>();
        avatar->AddComponent<Health>();
        character = avatar->AddComponent<Character>();
    }
    // Layer names are static, so they are emptied again for the tests that follow.
    ~VehicleFixture() override { Engine::LayerMask::Set({}); }

    Tests::TestHost host;
    DriveVehicleAnimations* animations = nullptr;
    DriveVehicleEffects* effects = nullptr;
    Engine::ParticleSystem* exhaust = nullptr;
    Engine::ParticleSystem* dust = nullptr;
    Engine::ParticleSystem* pileUp = nullptr;
    DriveVehicle* vehicle = nullptr;
    Character* character = nullptr;
};

// One step between two speed ratios. The dust is put into playingBefore between the two calls, and
// playingAfter is the state expected after the second.
struct DustCase {
    const char* name;
    float from;
    float to;
    bool playingBefore;
    bool playingAfter;
};
// GoogleTest finds this overload through the namespace of DustCase and prints the case name on a
// failure instead of the raw bytes of the struct.
void PrintTo(const DustCase& value, std::ostream* out) { *out << value.name; }
class VehicleSnowDust : public VehicleFixture, public ::testing::WithParamInterface<DustCase> {};

// The first call only sets the previous ratio. What it does to the dust is overwritten before the
// second call, whose effect is the one under test.
TEST_P(VehicleSnowDust, StartsAbove09AndStopsBelow075Strictly) {
    vehicle->UpdateSpeed(GetParam().from);
    if (GetParam().playingBefore) dust->Play();
    else dust->Stop();
    vehicle->UpdateSpeed(GetParam().to);
    EXPECT_EQ(dust->IsPlaying(), GetParam().playingAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Driving, VehicleSnowDust,
    ::testing::Values(DustCase{"JumpFromHalfToPastFull", 0.5f, 1.2f, false, true},
                      DustCase{"UpToExactly09", 0.5f, 0.9f, false, false},
                      DustCase{"DownToExactly075", 0.9f, 0.75f, true, true},
                      DustCase{"DownPast075", 0.9f, 0.74f, true, false},
                      DustCase{"TheSameRatioTwice", 1.0f, 1.0f, false, false},
                      DustCase{"StayingBelowHalf", 0.3f, 0.2f, true, true}),
    [](const ::testing::TestParamInfo<DustCase>& info) { return std::string(info.param.name); });

// The expected spin is given in degrees and compared in radians: -375 degrees at half speed is
// about -6.545.
TEST_F(VehicleFixture, ThePileUpSpinsWithTheSpeedInRadians) {
    vehicle->UpdateSpeed(0.5f);
    EXPECT_NEAR(pileUp->RotationOverLifetime().z, glm::radians(-375.0f), 1e-5f);
}

TEST_F(VehicleFixture, BeingDrivenPlaysTheGeneralSetAndParkingStopsTheDustToo) {
    vehicle->SetBeingDriven(true);
    EXPECT_TRUE(exhaust->IsPlaying());
    EXPECT_TRUE(pileUp->IsPlaying());
    // Started by hand, since the fixture leaves the dust stopped and the last check would
    // otherwise prove nothing about parking.
    dust->Play();
    vehicle->SetBeingDriven(false);
    EXPECT_FALSE(exhaust->IsPlaying());
    EXPECT_FALSE(pileUp->IsPlaying());
    EXPECT_FALSE(dust->IsPlaying());
}

struct MountCase {
    const char* name;
    glm::vec3 character;
    bool fromLeft;
};
void PrintTo(const MountCase& value, std::ostream* out) { *out << value.name; }
class VehicleMount : public VehicleFixture, public ::testing::WithParamInterface<MountCase> {};

// The flag starts as false, so a true result must have been written by the call. The x coordinate
// then confirms that the returned point belongs to the same side.
TEST_P(VehicleMount, UsesTheNearerSideAndTheLeftOnATie) {
    bool fromLeft = false;
    const glm::vec3 enter = vehicle->GetEnterPosition(GetParam().character, fromLeft);
    EXPECT_EQ(fromLeft, GetParam().fromLeft);
    EXPECT_FLOAT_EQ(enter.x, GetParam().fromLeft ? -1.0f : 1.0f);
}

// Squared distances to the left and right points decide these cases: 26 against 26 is a tie and
// goes left, 26.21 against 25.81 goes right, and 4 against 16 goes left.
INSTANTIATE_TEST_SUITE_P(
    Driving, VehicleMount,
    ::testing::Values(MountCase{"ExactlyBetween", glm::vec3(0.0f, 0.0f, 5.0f), true},
                      MountCase{"NearerTheRight", glm::vec3(0.1f, 0.0f, 5.0f), false},
                      MountCase{"NearerTheLeft", glm::vec3(-3.0f, 0.0f, 0.0f), true}),
    [](const ::testing::TestParamInfo<MountCase>& info) { return std::string(info.param.name); });

// Getting on ends when two things have happened, the clip event and the companion's flag. Each is
// first given without the other, and the callback must wait both times.
TEST_F(VehicleFixture, AGetOnFinishesOnlyAfterTheClipEventAndTheCompanion) {
    int first = 0;
    int second = 0;
    vehicle->PlayGetOnAnimation(*character, [&first] { ++first; });
    vehicle->PlayGetOnAnimation(*character, [&second] { ++second; });
    vehicle->IsCompanionFinishedGetOn = true;
    host.StepFrames(5);
    EXPECT_EQ(second, 0) << "no clip event yet";

    // Taken back so that the clip event now arrives alone. That event is remembered, as setting
    // the flag later is enough to finish without a second one.
    vehicle->IsCompanionFinishedGetOn = false;
    animations->GetOnFinished();
    host.StepFrames(5);
    EXPECT_EQ(second, 0) << "the companion is not seated";

    vehicle->IsCompanionFinishedGetOn = true;
    host.StepFrames(2);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0) << "the second call replaced the first callback";
    // Finishing clears the flag, so the next ride has to wait for the companion again.
    EXPECT_FALSE(vehicle->IsCompanionFinishedGetOn);
    animations->GetOnFinished();
    vehicle->IsCompanionFinishedGetOn = true;
    host.StepFrames(3);
    EXPECT_EQ(second, 1) << "a callback runs once";
}

// Getting off doesn't wait for the companion. The callback runs inside the clip event itself, with
// no frame stepped, and the repeated event finds nothing left to run.
TEST_F(VehicleFixture, AGetOffRunsItsCallbackOnceOnTheClipEvent) {
    int done = 0;
    vehicle->PlayGetOffAnimation(*character, [&done] { ++done; });
    EXPECT_EQ(done, 0);
    animations->GetOffFinished();
    animations->GetOffFinished();
    EXPECT_EQ(done, 1);
}

class VehicleDriveThrough : public VehicleFixture {
protected:
    VehicleDriveThrough() {
        Tundralis::SceneObjectsRegistry::Clear();
        // Three health states, matched by the three drop lists given to each crate.
        thresholds.SetStatesHealth({0.0f, 0.33f, 0.66f});
    }
    ~VehicleDriveThrough() override { Tundralis::SceneObjectsRegistry::Clear(); }

    // The crate is inactive while it is assembled and switched on last, so anything that runs on
    // activation finds the health, drops, guid and settings in place.
    DestructibleObject* Crate(glm::vec3 position, float health) {
        auto* object = Engine::GameObject::Create("Crate");
        object->SetActive(false);
        object->GetTransform().SetPosition(position);
        object->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
        object->AddComponent<Health>()->Init(health);
        const ItemsDropConfig wood(std::vector<ItemDropConfig>{{Tundralis::ItemId::Wood, 3}});
        object->AddComponent<DestructibleDrop>()->Override({wood, wood, wood});
        object->AddComponent<DrivingDestructible>()->ExclusiveToDrive = true;
        auto* destructible = object->AddComponent<DestructibleObject>();
        // Counts up before use, giving "crate-1", "crate-2" and so on, so no two crates of a test
        // share a guid.
        destructible->SetGuid("crate-" + std::to_string(++_made));
        destructible->SetSettings(&thresholds);
        object->SetActive(true);
        return destructible;
    }

    // Crates hold a pointer to this object, so it is a fixture member and not a local of Crate.
    DestructibleObjectSettings thresholds;

private:
    int _made = 0;
};

// Only the crate 2 units ahead is within reach of the vehicle at the origin; the one at 9 must
// survive both passes.
TEST_F(VehicleDriveThrough, BreaksWhatItTouchesOnceAndIgnoresWhatIsBroken) {
    DestructibleObject* near = Crate(glm::vec3(0.0f, 0.0f, 2.0f), 40.0f);
    DestructibleObject* far = Crate(glm::vec3(0.0f, 0.0f, 9.0f), 40.0f);
    EXPECT_FALSE(near->CanBeDestroyedWithTool());
    int drops = 0;
    int wood = 0;
    // The subscription is a local that lasts to the end of the test, so it would also count a drop
    // from the second pass. The transform handed over must be that of the broken crate, not of the
    // vehicle.
    Engine::Subscription looted(vehicle->OnDropLoot, [&](const DriveVehicle::DropList& list, Engine::Transform& at) {
        ++drops;
        for (const auto& drop : list) wood += drop.Amount();
        EXPECT_EQ(&at, near->GetTransform());
    });
    vehicle->TestDriveThrough();
    EXPECT_FALSE(near->IsAlive());
    EXPECT_TRUE(far->IsAlive());
    EXPECT_EQ(drops, 1);
    // Three states with 3 wood each give 9, delivered in a single event, which is why drops stays
    // at 1.
    EXPECT_EQ(wood, 9) << "every state's drops, as the whole health goes at once";
    vehicle->TestDriveThrough();
    EXPECT_EQ(drops, 1);
}

}  // namespace DriveVehicleTestsLocal
}  // namespace ExpeditionsTests
