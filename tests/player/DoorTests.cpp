/*
 * Checks doors from the events that open them down to the turning of their leaves. In the door
 * tests a model takes the player's and companion's enter and leave events, the door counts its
 * openers, and a spy animation, a settable lock and recorders show what follows. These tests build
 * the door first, then the model, then spawn the player, so the entry reaches a model that is
 * already there. The swing animation is tested without a model, by direct steps or by host frames,
 * and the two real locks are tested alone.
 */
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/physics/BoxCollider.h"
#include "player/ICompanionInteractionEvents.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/Health.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/world/Door.h"
#include "player/world/DoorAnimationUpdateSwing.h"
#include "player/world/DoorModel.h"
#include "player/world/IPropSounds.h"
#include "player/world/InteractableLockDestructible.h"
#include "player/world/InteractableLockTask.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/player/player_fixture.h"

namespace PlayerTests {
namespace DoorTestsLocal {

using namespace Tundralis::Gameplay;

// Counts what the door asks of its leaves.
class SpyAnimation : public DoorAnimation {
public:
    // Keeps the direction of each opening, so the size of the list is also the number of openings.
    void Open(bool forward) override { opens.push_back(forward); }
    void Close() override { ++closes; }
    std::vector<bool> opens;
    int closes = 0;
};

// Owns the events that the model listens to, so a test can play the dog's arrival and departure by
// raising them.
class FakeCompanion : public ICompanionInteractionEvents {
public:
    Engine::Event<IInteractable&, Engine::Transform&>& InteractionStarted() override { return started; }
    Engine::Event<IInteractable&>& InteractionEnded() override { return ended; }
    Engine::Event<IInteractable&, Engine::Transform&> started;
    Engine::Event<IInteractable&> ended;
};

// A test lock whose status the test sets.
class SwitchLock : public InteractableLock {
public:
    bool IsLocked() const override { return locked; }
    // The value is stored before the change is announced, so a listener that asks the lock sees
    // the new state. It announces even when the value stays the same.
    void Set(bool value) {
        locked = value;
        EmitLockStatusChanged();
    }
    bool locked = true;
};

// The props' sounds as the audio host would play them: address and where.
class RecordingPropSounds : public KorvaneAudio::IPropSounds {
public:
    RecordingPropSounds() { SetCurrent(this); }
    // The fixture's door outlives a recorder declared inside a test, so the pointer is cleared
    // here. The check leaves alone a player that was installed later.
    ~RecordingPropSounds() override {
        if (Current() == this) SetCurrent(nullptr);
    }
    void PlayAt(Engine::Transform& at, std::string_view address) override {
        played.emplace_back(address);
        where.push_back(&at);
    }
    std::vector<std::string> played;
    std::vector<const Engine::Transform*> where;
};

// Brings angles above 180 into the negative range, so a left leaf at 270 reads as -90, while 180
// stays 180.
float Yaw(const Engine::Transform& leaf) {
    float yaw = Engine::Math::ToEuler(leaf.GetLocalRotation()).y;
    return yaw > 180.0f ? yaw - 360.0f : yaw;
}

// A door facing +z at (0, 0, 5) with a trigger, blocks and a spy animation;
// the avatar spawns at the origin, in front of the door's back side.
class DoorFixture : public ::testing::Test, public PlayerFixture {
protected:
    // The player fixture is a base class and is built before the members, so the character already
    // exists when the interaction model takes it.
    DoorFixture() : interaction(*character) { Tundralis::SceneObjectsRegistry::Clear(); }
    ~DoorFixture() override { Tundralis::SceneObjectsRegistry::Clear(); }

    // Parts are added while the door is inactive, and it is switched on only when they are
    // connected. The lock is added before the door component.
    Door* MakeDoor(bool withLock = false, bool withBlocks = true) {
        doorObject = Engine::GameObject::Create("Door");
        doorObject->SetActive(false);
        doorObject->GetTransform().SetPosition({0, 0, 5});
        auto* trigger = doorObject->AddComponent<Engine::BoxCollider>();
        // Centred on the door, the trigger reaches 1.5 to each side, from z 3.5 to 6.5. A player
        // at z 4 is therefore inside it but behind the door, and one at x 20 is outside.
        trigger->SetSize({3, 2, 3});
        trigger->SetCenter({0, 1, 0});
        trigger->SetIsTrigger(true);
        if (withLock) lock = doorObject->AddComponent<SwitchLock>();
        animation = doorObject->AddComponent<SpyAnimation>();
        Engine::Collider* movement = nullptr;
        Engine::Collider* vision = nullptr;
        if (withBlocks) {
            // The movement block must be created before the vision block, because the helpers
            // below find them as child 0 and child 1.
            auto* movementObject = Engine::GameObject::Create("MovementBlock", &doorObject->GetTransform());
            auto* box = movementObject->AddComponent<Engine::BoxCollider>();
            box->SetSize({2, 2, 0.5f});
            movement = box;
            auto* visionObject = Engine::GameObject::Create("VisionBlock", &doorObject->GetTransform());
            auto* visionBox = visionObject->AddComponent<Engine::BoxCollider>();
            visionBox->SetSize({2, 2, 0.2f});
            visionBox->SetIsTrigger(true);
            vision = visionBox;
        }
        door = doorObject->AddComponent<Door>();
        door->SetParts(animation, movement, vision);
        // Subscribed before activation and the first frame, so the report of the initially blocked
        // doorway is recorded too.
        navmesh = Engine::Subscription(door->OnUpdateNavmesh(),
                                       [this](const Engine::Bounds& b, Engine::Object*) { reports.push_back(b); });
        doorObject->SetActive(true);
        host.StepFrames(1);  // the door's first frame
        return door;
    }

    void Model() {
        DoorModel::Collaborators collaborators;
        collaborators.character = &interaction;
        collaborators.companion = &companion;
        model = std::make_unique<DoorModel>(collaborators);
    }

    // The position is set before the avatar is switched on, so it does not first appear at the
    // origin.
    void SpawnAt(glm::vec3 position) {
        character->GetTransform()->SetPosition(position);
        character->Init(100.0f);
        avatar->SetActive(true);
        character->TestTriggerEnterManual();
        interaction.OnGameLoaded();
        host.StepFrames(1);
    }

    // Valid only for a door made with blocks. Without them there are no children to index.
    bool MovementBlockActive() const { return doorObject->Children()[0]->IsActiveSelf(); }
    bool VisionBlockActive() const { return doorObject->Children()[1]->IsActiveSelf(); }

    CharacterInteractionModel interaction;
    FakeCompanion companion;
    // Declared after the interaction model and the companion, so it is destroyed before the two
    // objects it points to.
    std::unique_ptr<DoorModel> model;
    Engine::GameObject* doorObject = nullptr;
    Door* door = nullptr;
    SpyAnimation* animation = nullptr;
    SwitchLock* lock = nullptr;
    std::vector<Engine::Bounds> reports;
    // Must stay below the report list: members are destroyed in reverse order, so the subscription
    // goes before the list it writes to.
    Engine::Subscription navmesh;
};

// The player brings the count to 1 and opens the door, and the dog brings it to 2 without a second
// opening. The door closes when the count falls back from 1 to 0, whoever leaves last.
TEST_F(DoorFixture, PlayerAndDogOpenTheDoorOnceAndItClosesAfterTheLastLeaves) {
    MakeDoor();
    Model();
    SpawnAt({0, 0, 5});
    ASSERT_EQ(animation->opens.size(), 1u);
    // The vision block is off while the door is open and comes back when it closes.
    EXPECT_FALSE(VisionBlockActive());

    auto* dog = Engine::GameObject::Create("Dog");
    dog->GetTransform().SetPosition({0, 0, 8});
    companion.started.Raise(*door, dog->GetTransform());
    EXPECT_EQ(animation->opens.size(), 1u) << "the second opener finds the door open";
    EXPECT_EQ(door->OpenCount(), 2);

    character->Teleport({20, 0, 0});
    EXPECT_EQ(animation->closes, 0) << "the dog still stands in the door";
    companion.ended.Raise(*door);
    EXPECT_EQ(animation->closes, 1);
    EXPECT_TRUE(VisionBlockActive());
}

TEST_F(DoorFixture, TheDoorSoundsOncePerOpeningAndClosingAtItselfAndNotForAStrayLeave) {
    RecordingPropSounds sounds;
    MakeDoor();
    door->SetSounds("Audio/Sounds/DoorOpen", "Audio/Sounds/DoorClose");
    Model();
    SpawnAt({20, 0, 0});
    // The stray leave reaches a door with no openers, so it must not play the closing sound.
    companion.ended.Raise(*door);  // a leave without its enter: the door is shut already
    EXPECT_TRUE(sounds.played.empty());

    character->Teleport({0, 0, 5});
    auto* dog = Engine::GameObject::Create("Dog");
    companion.started.Raise(*door, dog->GetTransform());
    ASSERT_EQ(sounds.played, (std::vector<std::string>{"Audio/Sounds/DoorOpen"})) << "one opening for two openers";
    EXPECT_EQ(sounds.where[0], door->GetTransform());
    character->Teleport({20, 0, 0});
    EXPECT_EQ(sounds.played.size(), 1u) << "the dog still stands in the door";
    companion.ended.Raise(*door);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"Audio/Sounds/DoorOpen", "Audio/Sounds/DoorClose"}));
}

// The first half enters and leaves a locked door that has sounds, the second an unlocked door
// without them. The opening and closing counts show that the second silence does not come from a
// door that never moved.
TEST_F(DoorFixture, ALockedDoorOrOneWithoutSoundsStaysSilent) {
    RecordingPropSounds sounds;
    MakeDoor(true);
    door->SetSounds("Audio/Sounds/DoorOpen", "Audio/Sounds/DoorClose");
    Model();
    SpawnAt({0, 0, 5});
    character->Teleport({20, 0, 0});
    EXPECT_TRUE(sounds.played.empty()) << "locked: neither opened nor closed";

    lock->Set(false);
    door->SetSounds("", "");
    character->Teleport({0, 0, 5});
    character->Teleport({20, 0, 0});
    ASSERT_EQ(animation->opens.size(), 1u);
    EXPECT_EQ(animation->closes, 1);
    EXPECT_TRUE(sounds.played.empty()) << "no authored sound: nothing asked of the audio";
}

// If the stray leave took the count to -1, the dog and the player would only bring it to 1 and the
// check for 2 would fail. The count stays at 0, then goes to 1, 2 and back to 1.
TEST_F(DoorFixture, AStrayLeaveNeverTakesTheCountBelowZero) {
    MakeDoor();
    Model();
    SpawnAt({20, 0, 0});
    companion.ended.Raise(*door);  // a leave without its enter
    EXPECT_EQ(door->OpenCount(), 0);

    auto* dog = Engine::GameObject::Create("Dog");
    companion.started.Raise(*door, dog->GetTransform());
    character->Teleport({0, 0, 5});
    ASSERT_EQ(door->OpenCount(), 2);
    companion.ended.Raise(*door);
    // The single close comes from the stray leave, which still reaches the animation. The dog's
    // own leave adds none because the player is inside.
    EXPECT_EQ(animation->closes, 1) << "the stray leave closed an already shut door";
    EXPECT_EQ(door->OpenCount(), 1) << "the player still stands in the door";
    EXPECT_EQ(animation->opens.size(), 1u);
}

// The movement block stands while the door is locked and goes when it is unlocked. With nobody
// left inside, unlocking clears the way but does not swing the leaves.
TEST_F(DoorFixture, ALockedDoorIgnoresItsOpenersAndStaysShutWhenUnlockedAfterTheyLeft) {
    MakeDoor(true);
    Model();
    host.StepFrames(1);
    EXPECT_TRUE(MovementBlockActive());
    SpawnAt({0, 0, 5});
    character->Teleport({20, 0, 0});
    EXPECT_TRUE(animation->opens.empty());
    EXPECT_EQ(animation->closes, 0);

    lock->Set(false);
    EXPECT_TRUE(animation->opens.empty());
    EXPECT_FALSE(MovementBlockActive());
    EXPECT_EQ(door->OpenCount(), 0);
}

// The player enters while the door is locked, so nothing opens yet. Unlocking must then open it
// for an opener who is already inside, with no new enter event.
TEST_F(DoorFixture, UnlockingWithThePlayerInsideOpensAwayFromThemAndUpdatesTheNavigation) {
    MakeDoor(true);
    Model();
    SpawnAt({0, 0, 4});  // behind the door: it faces +z
    ASSERT_TRUE(animation->opens.empty());
    const size_t reportsBefore = reports.size();
    ASSERT_GE(reportsBefore, 1u) << "the first frame reports the blocked doorway";

    lock->Set(false);
    ASSERT_EQ(animation->opens.size(), 1u);
    EXPECT_FALSE(animation->opens[0]) << "the player stands behind the door";
    EXPECT_FALSE(MovementBlockActive());
    ASSERT_EQ(reports.size(), reportsBefore + 1);
    // The movement block is 2 wide and already switched off here, so a width near 2 has to come
    // from the remembered bounds.
    EXPECT_GT(reports.back().GetSize().x, 1.9f) << "the bounds cached while the block was on";
    EXPECT_TRUE(door->RequiresNavmeshUpdateAfterGraphLoad());
}

// The door stands at z 5 and faces +z. An opener at z 7 is 2 in front and one at z 3 is 2 behind.
// Beside the door or exactly at it, the offset along the facing direction is 0, which does not
// count as in front.
struct OpenSide {
    const char* name;
    glm::vec3 opener;
    bool forward;
};

class DoorOpenSide : public ::testing::TestWithParam<OpenSide> {
protected:
    Tests::TestHost host;
};

// The side is worked out by a static function from a position and a transform, so neither a model
// nor a player is needed.
TEST_P(DoorOpenSide, OpensForwardOnlyForAnOpenerOnTheSideTheDoorFaces) {
    auto* object = Engine::GameObject::Create("Door");
    object->GetTransform().SetPosition({0, 0, 5});
    EXPECT_EQ(DoorModel::IsOpenForward(GetParam().opener, object->GetTransform()), GetParam().forward);
}

INSTANTIATE_TEST_SUITE_P(Sides, DoorOpenSide,
                         ::testing::Values(OpenSide{"InFront", {0, 0, 7}, true}, OpenSide{"Behind", {0, 0, 3}, false},
                                           OpenSide{"Beside", {2, 0, 5}, false},
                                           OpenSide{"AtTheDoor", {0, 0, 5}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Missing blocks are reported, but they are optional for the opening itself. The vision message
// ends with the name of the object.
TEST_F(DoorFixture, ADoorWithoutBlocksLogsAndStillOpens) {
    MakeDoor(false, false);
    Model();
    host.StepFrames(1);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, Door::MissingMovementBlockMessage));
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, std::string(Door::MissingVisionBlockMessage) + "Door"));
    SpawnAt({0, 0, 5});
    EXPECT_EQ(animation->opens.size(), 1u);
}

// The swing's leaves: a left leaf only, or both.
class SwingFixture : public ::testing::Test {
protected:
    // Each call points the left leaf at the new door, so an earlier door's leaf must be checked
    // before the next call. The right leaf stays null unless it is asked for.
    DoorAnimationUpdateSwing* Make(bool twoWay, bool rightLeaf = false) {
        auto* object = Engine::GameObject::Create("Door");
        left = &Engine::GameObject::Create("Left", &object->GetTransform())->GetTransform();
        if (rightLeaf) right = &Engine::GameObject::Create("Right", &object->GetTransform())->GetTransform();
        auto* swing = object->AddComponent<DoorAnimationUpdateSwing>();
        swing->SetTwoWay(twoWay);
        swing->SetLeaves(left, right);
        return swing;
    }
    void Run(DoorAnimationUpdateSwing& swing, float seconds) {
        // Rounding keeps the number of steps exact: 0.35 / 0.05 may come out slightly under 7 in
        // floating point, and plain truncation would lose a step.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.05f)); ++i) swing.Step(0.05f);
    }
    Tests::TestHost host{{}, false};
    Engine::Transform* left = nullptr;
    Engine::Transform* right = nullptr;
};

// A quarter second is half of the swing, so the leaves stand at 45 degrees, mirrored. Closing for
// 0.1 takes the timer from 0.25 to 0.15, and opening for 0.35 brings it to the full 0.5.
TEST_F(SwingFixture, ALinearSwingTakesHalfASecondAndReversesFromWhereItWas) {
    auto* swing = Make(false, true);
    swing->Open(true);
    Run(*swing, 0.25f);
    EXPECT_NEAR(Yaw(*left), -45.0f, 0.5f);
    EXPECT_NEAR(Yaw(*right), 45.0f, 0.5f);
    swing->Close();
    Run(*swing, 0.1f);
    EXPECT_NEAR(swing->Timer(), 0.15f, 1e-4f) << "closing goes back from the reached position";
    // 0.15 of 0.5 is a share of 0.3. Turning evenly by angle would give 27 degrees, which the
    // tolerance of 0.5 rejects.
    EXPECT_NEAR(Yaw(*left), -26.2f, 0.5f) << "the normalised interpolation at 0.3";
    swing->Open(true);
    Run(*swing, 0.35f);
    EXPECT_NEAR(Yaw(*left), -90.0f, 0.5f);
    EXPECT_NEAR(swing->Timer(), 0.5f, 1e-4f);
    Run(*swing, 1.0f);
    EXPECT_NEAR(Yaw(*left), -90.0f, 0.5f) << "an open door stays open";
}

// Going from one open side to the other takes two half-second swings, with the leaf shut in the
// middle. A one-way door ends at -90 even when asked to open backward.
TEST_F(SwingFixture, AOneWayDoorSwingsTheSameWayFromBothSidesAndATwoWayOneAwayFromTheOpener) {
    auto* oneWay = Make(false);
    oneWay->Open(false);
    Run(*oneWay, 0.5f);
    EXPECT_NEAR(Yaw(*left), -90.0f, 0.5f);

    auto* twoWay = Make(true);
    twoWay->Open(false);
    Run(*twoWay, 0.5f);
    EXPECT_NEAR(Yaw(*left), 90.0f, 0.5f);
    twoWay->Open(true);
    Run(*twoWay, 0.5f);
    EXPECT_NEAR(Yaw(*left), 0.0f, 0.5f) << "through shut toward the other side";
    Run(*twoWay, 0.5f);
    EXPECT_NEAR(Yaw(*left), -90.0f, 0.5f);
    twoWay->Close();
    // Twice the time needed to close, so a timer that ran on past shut would show up as a value
    // other than 0.
    Run(*twoWay, 1.0f);
    EXPECT_NEAR(Yaw(*left), 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(twoWay->Timer(), 0.0f) << "closing stops at shut";
}

// Runs on host frames instead of direct steps, with idle frames between the swings, so a swing
// that stops updating at rest must start again by itself. 46 frames cover one half-second swing.
TEST_F(SwingFixture, ADoorAtRestSwingsAgainOnTheFramesAfterItIsOpenedOrClosed) {
    auto* swing = Make(true);
    host.StepFrames(10);  // shut and still
    swing->Open(true);
    host.StepFrames(46);
    EXPECT_NEAR(Yaw(*left), -90.0f, 0.5f);
    host.StepFrames(10);  // open and still
    swing->Close();
    host.StepFrames(46);
    EXPECT_NEAR(Yaw(*left), 0.0f, 0.5f);
    swing->Open(false);
    host.StepFrames(46);
    EXPECT_NEAR(Yaw(*left), 90.0f, 0.5f);
    host.StepFrames(10);
    // Changing the setting alone sends the leaf from +90 to -90 without another call to open. That
    // is a swing through shut, hence about twice the frames.
    swing->SetTwoWay(false);  // a one-way door opens forward only
    host.StepFrames(91);
    EXPECT_NEAR(Yaw(*left), -90.0f, 0.5f);
    host.StepFrames(10);
    // The time already swung is now a smaller share of the whole, so the leaf falls back from
    // fully open. It is short of -80 after 9 frames and open again after 45 more.
    swing->SetOpenDuration(1.0f);  // the swing goes on from its share of the longer time
    host.StepFrames(9);
    EXPECT_GT(Yaw(*left), -80.0f);
    host.StepFrames(45);
    EXPECT_NEAR(Yaw(*left), -90.0f, 0.5f);
}

// Locks: the destructible one follows its object, the task one announces changes only.
class LockFixture : public ::testing::Test {
protected:
    LockFixture() { Tundralis::SceneObjectsRegistry::Clear(); }
    ~LockFixture() override { Tundralis::SceneObjectsRegistry::Clear(); }
    Tests::TestHost host;
};

// The object has 10 health, so one instant blow of 10 destroys it. The lock then reads unlocked
// and announces that once.
TEST_F(LockFixture, ADestructibleLockOpensWhenItsObjectIsDestroyed) {
    auto* treeObject = Engine::GameObject::Create("Tree");
    treeObject->SetActive(false);
    treeObject->AddComponent<Engine::BoxCollider>()->SetSize({1, 2, 1});
    treeObject->AddComponent<Health>()->Init(10.0f);
    auto* tree = treeObject->AddComponent<DestructibleObject>();
    tree->SetGuid("tree");
    treeObject->SetActive(true);

    auto* lockObject = Engine::GameObject::Create("Lock");
    auto* lock = lockObject->AddComponent<InteractableLockDestructible>();
    // Set before the lock's first frame. A lock that has no object by then logs an error, as the
    // next test shows.
    lock->SetLockingObject(tree);
    std::vector<bool> announced;
    Engine::Subscription status(lock->OnLockStatusChange, [&](bool locked) { announced.push_back(locked); });
    host.StepFrames(1);
    EXPECT_TRUE(lock->IsLocked());
    tree->ApplyDamage(10.0f, true, true);
    EXPECT_FALSE(lock->IsLocked());
    EXPECT_EQ(announced, std::vector<bool>{false});
}

// A missing object leaves the way open: the lock reports the error and does not block for good.
TEST_F(LockFixture, ADestructibleLockWithoutItsObjectLogsAndReadsUnlocked) {
    auto* lock = Engine::GameObject::Create("Lock")->AddComponent<InteractableLockDestructible>();
    host.StepFrames(1);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, InteractableLockDestructible::MissingObjectMessage));
    EXPECT_FALSE(lock->IsLocked());
}

// Interactable is the opposite of locked. The first call, false, matches the locked start and
// announces nothing; the first true unlocks and announces false; the repeated true changes
// nothing.
TEST_F(LockFixture, ATaskLockStartsLockedAndAnnouncesOnlyChanges) {
    auto* lock = Engine::GameObject::Create("Lock")->AddComponent<InteractableLockTask>();
    std::vector<bool> announced;
    Engine::Subscription status(lock->OnLockStatusChange, [&](bool locked) { announced.push_back(locked); });
    EXPECT_TRUE(lock->IsLocked());
    lock->SetInteractability(false);
    lock->SetInteractability(true);
    lock->SetInteractability(true);
    EXPECT_EQ(announced, std::vector<bool>{false});
    // The lock has entered itself in the registry without an id. The fixture cleared the registry
    // beforehand, so exactly one is expected.
    EXPECT_EQ(Tundralis::SceneObjectsRegistry::GetAllIdLess<InteractableLockTask>().size(), 1u);
}

}  // namespace DoorTestsLocal
}  // namespace PlayerTests
