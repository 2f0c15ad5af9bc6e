/*
 * Plays ladder climbs frame by frame against a real LadderModel and the shipped avatar, with
 * recording fakes for camera, vision panel, dog and cold zones. The fixture's constructor makes
 * the ground and the avatar, and Build then adds the ladder, wires the model to the fakes and
 * parks the avatar away from both points. A test teleports the avatar into a point, lets Seconds
 * pass so that the hold and the transition can run, and reads the avatar's position and what the
 * fakes recorded. Build has to come before the first teleport to the ladder, since no model exists
 * until then.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/animation/CustomAnimationPlayer.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "player/character/Character.h"
#include "player/character/CharacterAnimation.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/IColdAreaZones.h"
#include "player/ILadderCamera.h"
#include "player/ILadderCompanion.h"
#include "player/IPlayerFollowCamera.h"
#include "player/IVisionBlockPanel.h"
#include "player/world/InteractableLock.h"
#include "player/world/Ladder.h"
#include "player/world/LadderModel.h"
#include "player/world/LadderPoint.h"
#include "player/world/LadderTransitionCharacterAnimation.h"
#include "player/world/LadderTransitionScreenFade.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/player/CharacterTemplateTypes.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"

namespace PlayerTests {
namespace LadderTestsLocal {

using namespace Tundralis::Gameplay;

// Time is checked in whole frames of this length, so the checks below keep a few frames' distance
// from the moment they test.
constexpr float kFrame = 1.0f / 30.0f;

// One object plays both camera roles: Build passes it as the ladder camera and as the follow
// camera. That lets a test tell a smooth handover (transitions) from a snap along with the avatar
// (warps).
class FakeCamera : public ILadderCamera, public IPlayerFollowCamera {
public:
    void SetFocusBlocked(bool blocked) override { focusBlocked = blocked; }
    void StartTransition(const glm::vec3& goal, float) override {
        // The moment is stored rather than a mere count, so that a test can measure when in the
        // climb the handover came.
        transitions.push_back(Engine::Time::ScaledTime());
        this->goal = goal;
    }
    void StopTransition() override {}
    void FollowTarget(Engine::Transform&) override {}
    glm::vec3 MainCameraForward() const override { return {0, 0, 1}; }
    void OnTargetObjectWarped(const glm::vec3& delta) override { warps.push_back(delta); }
    bool focusBlocked = false;
    std::vector<float> transitions;
    std::vector<glm::vec3> warps;
    glm::vec3 goal{0.0f};
};

// Keeps just the latest state, so a test has to look at the right moment; a Show followed by a
// Hide leaves no trace.
class FakePanel : public Tundralis::IVisionBlockPanel {
public:
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    void SetOpacity(float value) override { opacity = value; }
    bool shown = false;
    float opacity = 0.0f;
};

// HasDog is constant, so what differs between the dog cases comes from the ladder's block flag and
// the cold zone alone.
class FakeDog : public ILadderCompanion {
public:
    bool HasDog() const override { return true; }
    void SetWaitingAtLadder(bool value) override { waiting.push_back(value); }
    void MoveAlongLadder(const glm::vec3& position) override { moves.push_back(position); }
    void RevalidateScavenge() override { ++revalidations; }
    // The values are kept in call order, so an empty list means the model said nothing about
    // waiting, which is not the same as having said false.
    std::vector<bool> waiting;
    std::vector<glm::vec3> moves;
    int revalidations = 0;
};

class FakeColdZones : public IColdAreaZones {
public:
    bool IsInColdZone() const override { return cold; }
    bool cold = false;
};

// Starts locked, so a ladder built with it is closed until the test clears the flag.
class SwitchLock : public InteractableLock {
public:
    bool IsLocked() const override { return locked; }
    bool locked = true;
};

enum class Kind { None, Clip, Fade };

// The shipped avatar at (20, 0, 0); a ladder with its foot at (0, 0, 5) and
// its top at (0, 3, 15), each point a 2 m trigger.
class LadderFixture : public ::testing::Test {
protected:
    // The character template types are registered before LoadTemplate asks for the Character
    // template. The two boxes are placed by their top faces: the ground is 1 high around y -0.5
    // and ends at y 0, the upper floor is 1 high around y 2.5 and ends at y 3, the height of the
    // top point. Without the upper floor the avatar would arrive over nothing.
    LadderFixture() {
        Tundralis::SceneObjectsRegistry::Clear();
        auto& types = Engine::TypeRegistry::Global();
        RegisterCharacterTemplateTypes(types);
        auto* ground = Engine::GameObject::Create("Ground");
        ground->GetTransform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<Engine::BoxCollider>()->SetSize({100, 1, 100});
        auto* upper = Engine::GameObject::Create("Upper");
        upper->GetTransform().SetPosition({0, 2.5f, 15});
        upper->AddComponent<Engine::BoxCollider>()->SetSize({4, 1, 4});
        avatar = host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("Character"));
        character = avatar->GetComponent<Character>();
        interaction = std::make_unique<CharacterInteractionModel>(*character);
        clip = Engine::AnimationWorld::For(host.GetRuntime()).LoadClip("animation/clips/Interrupt.json");
    }
    ~LadderFixture() override {
        // The model goes first because it was given a raw pointer to the interaction model. It is
        // null in a test that ends before calling Build.
        if (model) model->Dispose();
        interaction->Dispose();
        Tundralis::SceneObjectsRegistry::Clear();
    }

    // The trigger's centre is raised by 1, so its 2 m cube stands on the point: a point at y 3
    // covers y 3 to 5, and 1 m to each side. Both transition kinds get the same clip; Kind::None
    // adds no transition component. The transition is attached before the LadderPoint itself.
    LadderPoint* Point(Engine::GameObject* ladderObject, const char* name, glm::vec3 position, Kind kind) {
        auto* object = Engine::GameObject::Create(name, &ladderObject->GetTransform());
        object->GetTransform().SetPosition(position);
        auto* trigger = object->AddComponent<Engine::BoxCollider>();
        trigger->SetSize({2, 2, 2});
        trigger->SetCenter({0, 1, 0});
        trigger->SetIsTrigger(true);
        if (kind == Kind::Clip) object->AddComponent<LadderTransitionCharacterAnimation>()->SetClip(clip);
        if (kind == Kind::Fade) object->AddComponent<LadderTransitionScreenFade>()->SetClip(clip);
        return object->AddComponent<LadderPoint>();
    }
    void Build(Kind kind = Kind::None, bool locked = false, bool blockDog = false) {
        auto* object = Engine::GameObject::Create("Ladder");
        // The ladder stays inactive while it is put together, so that lock, block flag and both
        // points are in place when it is activated.
        object->SetActive(false);
        if (locked) lock = object->AddComponent<SwitchLock>();
        ladder = object->AddComponent<Ladder>();
        ladder->SetBlockCompanionTransition(blockDog);
        bottom = Point(object, "Bottom", {0, 0, 5}, kind);
        top = Point(object, "Top", {0, 3, 15}, kind);
        object->SetActive(true);

        LadderModel::Collaborators collaborators;
        collaborators.interaction = interaction.get();
        collaborators.movementStarted = &movementStarted;
        collaborators.movementEnded = &movementEnded;
        collaborators.services.camera = &camera;
        collaborators.services.visionBlock = &panel;
        collaborators.followCamera = &camera;
        collaborators.companion = &dog;
        collaborators.coldZonesModel = &coldZones;
        model = std::make_unique<LadderModel>(std::move(collaborators));

        // Parks the avatar on the ground but 19 m outside the bottom trigger, so the frame stepped
        // at the end of Build starts no hold.
        character->GetTransform()->SetPosition({20, 0, 0});
        character->Init(100.0f);
        avatar->SetActive(true);
        interaction->OnGameLoaded();
        host.StepFrames(1, kFrame);
    }
    // Rounds to the nearest frame: 0.5 s is 15 frames and 0.2 s is 6. Without the added half, a
    // quotient that lands just under 15 would be cut to 14.
    void Seconds(float seconds) { host.StepFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    glm::vec3 Position() const { return character->GetTransform()->GetPosition(); }
    // The points lie at z 5 and z 15, so 12 separates them with room for a small offset at the
    // arrival.
    bool AtTop() const { return Position().z > 12.0f; }
    Brask::CustomAnimationPlayer* Player() const {
        return dynamic_cast<CharacterAnimation*>(character->AnimationComponent())->CustomAnimationPlayer();
    }

    // Declared first and therefore destroyed last, after the models and fakes below. The model is
    // declared after the events and fakes it points to, so it also goes before them.
    Tests::TestHost host{Tests::ShippedContentDir()};
    Engine::GameObject* avatar = nullptr;
    Character* character = nullptr;
    std::unique_ptr<CharacterInteractionModel> interaction;
    std::shared_ptr<const Engine::AnimationClip> clip;
    Engine::Event<> movementStarted, movementEnded;
    FakeCamera camera;
    FakePanel panel;
    FakeDog dog;
    FakeColdZones coldZones;
    std::unique_ptr<LadderModel> model;
    Ladder* ladder = nullptr;
    LadderPoint* bottom = nullptr;
    LadderPoint* top = nullptr;
    SwitchLock* lock = nullptr;
};

// The flag is checked straight after the teleport, with no frame in between, so entering the
// trigger must change it at once. The hold is bracketed: after 12 frames (0.4 s) the avatar is
// still below, after 18 (0.6 s) it is up.
TEST_F(LadderFixture, HalfASecondStandingStillClimbsAndNobodyCanAttackAtAPoint) {
    Build();
    character->Teleport({0, 0, 5});
    EXPECT_EQ(interaction->CombatFlag(), CharacterCombatFlags::NoOneCanAttack);
    Seconds(0.4f);
    EXPECT_FALSE(AtTop());
    Seconds(0.2f);
    EXPECT_TRUE(AtTop()) << "a point without transition moves the avatar at once";
    EXPECT_TRUE(top->Blocked());
}

TEST_F(LadderFixture, WalkingInsideThePointKeepsResettingTheHold) {
    Build();
    character->Teleport({0, 0, 5});
    Seconds(0.3f);
    // Just the event is raised and the avatar stays where it is, so the hold has to react to the
    // event and not to a change of position.
    movementStarted.Raise();
    Seconds(1.0f);
    EXPECT_FALSE(AtTop());
    movementEnded.Raise();
    // 0.3 s were already spent before the walk. Had they been kept, these 0.3 s would bring the
    // hold to 0.6 s and the avatar would be up.
    Seconds(0.3f);
    EXPECT_FALSE(AtTop()) << "the hold starts again from zero";
    Seconds(0.3f);
    EXPECT_TRUE(AtTop());
}

TEST_F(LadderFixture, AnArrivalDoesNotClimbBackButLeavingAndComingBackDoes) {
    Build();
    character->Teleport({0, 0, 5});
    Seconds(0.6f);
    ASSERT_TRUE(AtTop());
    // Several hold times pass here, so a hold that started on arrival would have taken the avatar
    // down again.
    Seconds(2.0f);
    EXPECT_TRUE(AtTop());
    const glm::vec3 topSpot = top->GetTeleportLocation();
    // Leaving the trigger lifts the block that the arrival set on the top point, and the combat
    // flag returns with it. After that, entering the same spot counts as a fresh visit.
    character->Teleport({20, 0, 0});
    EXPECT_EQ(interaction->CombatFlag(), CharacterCombatFlags::BothCanAttack);
    EXPECT_FALSE(top->Blocked());
    character->Teleport(topSpot);
    Seconds(0.6f);
    EXPECT_LT(Position().z, 6.0f) << "down again";
}

TEST_F(LadderFixture, ALockedLadderFreezesTheHoldUntilItOpens) {
    Build(Kind::None, true);
    character->Teleport({0, 0, 5});
    Seconds(0.3f);
    Seconds(2.0f);
    EXPECT_FALSE(AtTop());
    ASSERT_EQ(ladder->Interactions().size(), 1u);
    // The point is registered as an interaction although the ladder is locked; its timer simply
    // does not advance. After 2.3 s it still reads 0, so opening the lock starts a full hold
    // without the avatar having to leave and return.
    EXPECT_FLOAT_EQ(ladder->Interactions()[0].timer, 0.0f);
    lock->locked = false;
    Seconds(0.6f);
    EXPECT_TRUE(AtTop());
}

// Times count from the teleport. The handover is expected at 0.5 + 3.0 - 0.3 = 3.2 s, so the
// checks at 3.1 s and 3.3 s enclose it, and by 3.7 s the avatar is up. Actions are locked from the
// start of the clip until the arrival.
TEST_F(LadderFixture, TheClipClimbHandsTheCameraOverBeforeArrivalAndNeverSnapsIt) {
    Build(Kind::Clip);
    character->Teleport({0, 0, 5});
    const float start = Engine::Time::ScaledTime();
    Seconds(0.5f);
    ASSERT_TRUE(Player()->IsClipPlaying());
    EXPECT_TRUE(character->IsActionsLocked());
    Seconds(2.6f);
    EXPECT_TRUE(camera.transitions.empty());
    Seconds(0.2f);
    EXPECT_FALSE(AtTop());
    ASSERT_EQ(camera.transitions.size(), 1u);
    EXPECT_NEAR(camera.transitions[0] - start, 0.5f + 3.0f - 0.3f, 2 * kFrame);
    EXPECT_NEAR(camera.goal.z, 15.0f, 1e-4f);
    Seconds(0.4f);
    EXPECT_TRUE(AtTop());
    EXPECT_FALSE(character->IsActionsLocked());
    // The camera has already been sent to the top by the transition; a warp on top of that would
    // move it a second time.
    EXPECT_TRUE(camera.warps.empty());
}

// Times count from the teleport: no fade at 2.4 s, fading at 2.6 s, arrived and still nearly
// opaque at 3.6 s, panel hidden at 4.7 s. Unlike the clip climb, the camera is warped here, which
// the covered screen hides.
TEST_F(LadderFixture, TheScreenFadeCoversTheLastSecondAndClearsTheNextOne) {
    Build(Kind::Fade);
    character->Teleport({0, 0, 5});
    Seconds(0.5f);
    // The transition of the point where the climb starts is the one that runs, hence the bottom
    // point's component.
    auto* fade = bottom->GetComponent<LadderTransitionScreenFade>();
    Seconds(1.9f);
    EXPECT_FALSE(fade->IsScreenFadeStarted());
    Seconds(0.2f);
    EXPECT_TRUE(fade->IsScreenFadeStarted());
    EXPECT_TRUE(panel.shown);
    Seconds(1.0f);
    EXPECT_TRUE(AtTop());
    EXPECT_GT(panel.opacity, 0.95f) << "covered at the arrival";
    ASSERT_EQ(camera.warps.size(), 1u) << "the camera snaps with the avatar";
    Seconds(1.1f);
    EXPECT_FALSE(panel.shown);
    EXPECT_NEAR(panel.opacity, 0.0f, 1e-4f);
}

// The clip climb would go on beyond 3.3 s. Killing the avatar at 1 s must end the clip within 3
// frames and still put the avatar at the top, so that it does not stay halfway.
TEST_F(LadderFixture, DyingDuringTheClimbStopsItAndMovesTheAvatar) {
    Build(Kind::Clip);
    character->Teleport({0, 0, 5});
    Seconds(1.0f);
    ASSERT_TRUE(Player()->IsClipPlaying());
    character->ApplyDamage(1000.0f);
    Seconds(0.1f);
    EXPECT_FALSE(Player()->IsClipPlaying());
    EXPECT_TRUE(AtTop());
}

// The field moves is also the expected number of scavenge revalidations, and waiting is the exact
// sequence of SetWaitingAtLadder calls.
struct DogCase {
    const char* name;
    bool block;
    bool cold;
    size_t moves;
    std::vector<bool> waiting;
};

class LadderDogTest : public LadderFixture, public ::testing::WithParamInterface<DogCase> {};

TEST_P(LadderDogTest, TheDogIsMovedAlongOrWaits) {
    Build(Kind::None, false, GetParam().block);
    // Set after the model was built, so the cases with a cold zone hold only if the model asks for
    // the zone at climb time.
    coldZones.cold = GetParam().cold;
    character->Teleport({0, 0, 5});
    Seconds(0.6f);
    ASSERT_TRUE(AtTop());
    EXPECT_EQ(dog.moves.size(), GetParam().moves);
    EXPECT_EQ(dog.waiting, GetParam().waiting);
    EXPECT_EQ(dog.revalidations, static_cast<int>(GetParam().moves)) << "the scavenge looks again after a move only";
}

// The cold zone outweighs the block: with both set, the dog is not even told to wait.
INSTANTIATE_TEST_SUITE_P(Dogs, LadderDogTest,
                         ::testing::Values(DogCase{"MovedAlong", false, false, 1u, {}},
                                           DogCase{"WaitsBelowWhenBlocked", true, false, 0u, {true}},
                                           DogCase{"StaysWhileThePlayerIsInAColdZone", false, true, 0u, {}},
                                           DogCase{"NeitherWaitsNorMovesInAColdZone", true, true, 0u, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The point is created on an active object, so the error is already logged when AddComponent
// returns, before a ladder exists. The avatar then stands in the stray trigger for 1 s, twice the
// hold, and must stay at x -10.
TEST_F(LadderFixture, APointWithoutALadderIsLoggedAndStartsNoClimb) {
    auto* stray = Engine::GameObject::Create("StrayPoint");
    stray->GetTransform().SetPosition({-10, 0, 0});
    auto* trigger = stray->AddComponent<Engine::BoxCollider>();
    trigger->SetSize({2, 2, 2});
    trigger->SetIsTrigger(true);
    stray->AddComponent<LadderPoint>();
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "Ladder point [StrayPoint] doesn't have a Ladder!"));
    Build();
    character->Teleport({-10, 0, 0});
    Seconds(1.0f);
    EXPECT_NEAR(Position().x, -10.0f, 0.01f);
}

}  // namespace LadderTestsLocal
}  // namespace PlayerTests
