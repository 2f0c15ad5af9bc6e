// The surface under the character, its footstep sound, and the walk
// animation's footstep events that play it.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "audio/core/AudioServices.h"
#include "audio/scene/DynamicFootstepsAnimEventReceiver.h"
#include "audio/scene/DynamicFootstepsProcessor.h"
#include "audio/scene/FootstepSoundsData.h"
#include "audio/scene/FootstepsSurfaceId.h"
#include "audio/scene/TriggerType.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "tests/audio/audio_fixture.h"

namespace AudioTests {
namespace FootstepsTestsLocal {

using KorvaneAudio::DynamicFootstepsAnimEventReceiver;
using KorvaneAudio::DynamicFootstepsProcessor;
using KorvaneAudio::FootstepSoundsData;

// Builds a small world in which footstep sounds are chosen by surface, played directly, and set
// off by animation clips. FootstepsTest holds the surface types, the two sound tables and the
// helpers that make floors and feet. FootstepEventsTest adds an animated model under the feet,
// whose clip events reach a receiver that lets the current footstep through or drops it by
// animator layer. Floors that the first surface check should see must exist before Feet() is
// called, because Feet() runs a frame before it returns.
class FootstepsTest : public PlaybackTest {
protected:
    void SetUp() override {
        PlaybackTest::SetUp();
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioPlayback>(playback);
        snow.SetId("Snow");
        wood.SetId("Wood");
        sameWood.SetId("Wood");
        normal.DefaultType = &snow;
        // Each MakeEffect result is kept in a member as it enters the table, so tests can compare
        // CurrentFootstep() by pointer. sameWood has no row of its own and can match the wood row
        // by its id alone.
        normal.FootstepSounds = {{&snow, snowStep = MakeEffect()}, {&wood, woodStep = MakeEffect()}};
        suit.DefaultType = &snow;
        // Snow has a different effect here than in normal, so the pointer alone tells which table
        // was used.
        suit.FootstepSounds = {{&snow, suitSnowStep = MakeEffect()}};
    }

    // A floor slab whose top is at `top`, far from the probe's sphere unless asked.
    void Floor(float top, KorvaneAudio::TriggerType* type) {
        Engine::GameObject* floor = Engine::GameObject::Create("Floor");
        // The box is 0.1 thick and placed by its centre, so the centre goes half of that below the
        // top. For top = -0.9 the centre is at -0.95 and the slab spans -1.0 to -0.9.
        floor->GetTransform().SetPosition(glm::vec3(0.0f, top - 0.05f, 0.0f));
        floor->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(10.0f, 0.1f, 10.0f));
        floor->AddComponent<KorvaneAudio::FootstepsSurfaceId>()->Type = type;
    }

    // The object stays inactive while its fields are filled, so the component is not enabled with
    // an empty mask or table. The sphere reaches 0.5 around the origin, and the frame at the end
    // lets the first surface check finish.
    DynamicFootstepsProcessor* Feet() {
        Engine::GameObject* object = Engine::GameObject::Create("Feet");
        object->SetActive(false);
        auto* feet = object->AddComponent<DynamicFootstepsProcessor>();
        feet->surfaceLayerMask = Engine::Physics::AllLayers;
        feet->overlapRadius = 0.5f;
        feet->footstepSoundsData = &normal;
        object->SetActive(true);
        Step(1);
        return feet;
    }

    // The tables and surface components hold the addresses of these members, so they must live as
    // long as the fixture.
    KorvaneAudio::FootstepTriggerType snow, wood, sameWood;
    FootstepSoundsData normal, suit;
    KorvaneAudio::SoundEffect* snowStep = nullptr;
    KorvaneAudio::SoundEffect* woodStep = nullptr;
    KorvaneAudio::SoundEffect* suitSnowStep = nullptr;
};

TEST_F(FootstepsTest, TheDownwardRayFindsAFloorUpToOneUnitBelow) {
    // The slab's top is 0.9 below the feet, outside the 0.5 sphere, so the ray is what finds it.
    Floor(-0.9f, &wood);
    DynamicFootstepsProcessor* feet = Feet();
    EXPECT_EQ(feet->CurrentFootstep(), woodStep);
    feet->PlayCurrentFootstep();
    EXPECT_EQ(VoicesOf(woodStep), 1u);
}

TEST_F(FootstepsTest, AFloorFartherDownLeavesTheDefaultSurface) {
    // At 1.1 below, the slab is beyond both the sphere and the one-unit ray, which leaves
    // DefaultType, snow.
    Floor(-1.1f, &wood);
    EXPECT_EQ(Feet()->CurrentFootstep(), snowStep);
}

TEST_F(FootstepsTest, SurfacesAreCheckedEveryFifteenHundredthsOfGameTime) {
    DynamicFootstepsProcessor* feet = Feet();
    ASSERT_EQ(feet->CurrentFootstep(), snowStep);
    Floor(-0.5f, &sameWood);  // another asset with the same id is the same surface
    Step(6);                   // 0.1 s
    EXPECT_EQ(feet->CurrentFootstep(), snowStep);
    // Ten frames of 1/60 s make about 0.167 s, just past the 0.15 s interval; the first six made
    // only 0.1 s.
    Step(4);
    EXPECT_EQ(feet->CurrentFootstep(), woodStep);
}

TEST_F(FootstepsTest, TheSuitsTableReplacesTheFootstepAtOnce) {
    DynamicFootstepsProcessor* feet = Feet();
    // No frame runs between the override and the check, so the call itself has to pick the
    // footstep again. With no floor, the surface is the suit's default, snow.
    feet->SetFootstepSoundsOverride(&suit);
    EXPECT_EQ(feet->CurrentFootstep(), suitSnowStep);
    feet->ClearFootstepSoundsOverride();
    EXPECT_EQ(feet->CurrentFootstep(), snowStep);
}

// The character walks on layer 0 (a step at a quarter of each 1 s loop); its
// upper layer plays the same walk clip or a wave clip with a step of its own.
constexpr const char* kWalkController = R"({
  "name": "Walker",
  "layers": [
    {"name": "Base Layer", "defaultState": "Walk", "states": [{"name": "Walk", "clip": "clips/Walk.json"}]},
    {"name": "Upper", "weight": 1, "defaultState": "Wave",
     "states": [{"name": "Wave", "clip": "clips/Wave.json"}, {"name": "SameWalk", "clip": "clips/Walk.json"}]}
  ]})";

// Puts the walk and wave clips on disk and builds the model that plays them. The files are written
// in SetUp because Model() loads the controller from them.
class FootstepEventsTest : public FootstepsTest {
protected:
    void SetUp() override {
        FootstepsTest::SetUp();
        DynamicFootstepsAnimEventReceiver::DeclareClipEventReceivers();
        snowStep->Clips.front()->SetLength(30.0f);  // every step stays audible through the test
        // The walk's event falls at 0.25 s and the wave's at 0.5 s, so each clip fires once per
        // one-second loop, in different frames.
        host->WriteContent("clips/Walk.json", R"({"name": "Walk", "length": 1, "loop": true,
            "events": [{"time": 0.25, "function": "FootstepLeft"}]})");
        host->WriteContent("clips/Wave.json", R"({"name": "Wave", "length": 1, "loop": true,
            "events": [{"time": 0.5, "function": "FootstepSound"}]})");
        host->WriteContent("clips/Walker.controller.json", kWalkController);
    }

    // The feet's animated model, a child of the processor's object.
    DynamicFootstepsAnimEventReceiver* Model(int footstepsLayer, const char* upperState, bool withAnimator = true) {
        DynamicFootstepsProcessor* feet = Feet();
        // As a child of the feet the model gets the path 'Feet/Model', which the missing-animator
        // test looks for in the log.
        Engine::GameObject* model = Engine::GameObject::Create("Model", feet->GetTransform());
        // The animator, its controller and the receiver's layer are all set before activation, so
        // the receiver finds them ready when it is enabled.
        model->SetActive(false);
        if (withAnimator) {
            animator = model->AddComponent<Engine::Animator>();
            animator->SetRuntimeAnimatorController(
                Engine::AnimationWorld::For(host->GetRuntime()).LoadAnyController("clips/Walker.controller.json"));
            // Changes layer 1 only; layer 0 stays in its default state, Walk.
            animator->Play(upperState, 1);
        }
        auto* receiver = model->AddComponent<DynamicFootstepsAnimEventReceiver>();
        receiver->footstepsLayer = footstepsLayer;
        model->SetActive(true);
        return receiver;
    }

    // Stays null when Model() is called without an animator.
    Engine::Animator* animator = nullptr;
};

// One pairing of the receiver's layer with the upper layer's state, and the steps expected from it
// in two seconds.
struct StepCase {
    const char* name;
    int footstepsLayer;
    const char* upperState;
    std::size_t stepsInTwoLoops;
};
// GoogleTest finds this overload through the namespace of StepCase and prints the case's name in
// failure messages instead of its raw bytes.
void PrintTo(const StepCase& step, std::ostream* out) { *out << step.name; }

class FootstepLayerTest : public FootstepEventsTest, public ::testing::WithParamInterface<StepCase> {};

// The layer that counts is the first one playing the event's clip, not the one that raised the
// event. With SameWalk both layers raise two walk events each, and all four resolve to layer 0: a
// receiver on layer 0 plays 4, one on layer 1 plays 0.
TEST_P(FootstepLayerTest, OnlyEventsWhoseClipFirstPlaysOnTheFootstepsLayerSound) {
    Model(GetParam().footstepsLayer, GetParam().upperState);
    Step(120);  // two loops of both layers
    // Clips of 30 s outlast the two-second run, so the number of live voices equals the number of
    // steps played.
    EXPECT_EQ(VoicesOf(snowStep), GetParam().stepsInTwoLoops);
}

// The last lambda turns the case name into the test's name, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Footsteps, FootstepLayerTest,
    ::testing::Values(
        // The wave's own step comes from layer 1: not a footstep of layer 0.
        StepCase{"BaseLayerIgnoresTheUpperLayersOwnClip", 0, "Wave", 2},
        // The upper layer's walk events find the walk on layer 0 first.
        StepCase{"AnUpperLayerPlayingTheBaseClipCountsAsTheBase", 0, "SameWalk", 4},
        StepCase{"UpperLayerHearsOnlyItsOwnClip", 1, "Wave", 2},
        StepCase{"UpperLayerPlayingTheBaseClipIsNeverItsOwn", 1, "SameWalk", 0},
        StepCase{"ALayerTheAnimatorLacksHearsNothing", 4, "Wave", 0}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_F(FootstepEventsTest, AnEventWhoseClipNoLayerPlaysIsSilent) {
    DynamicFootstepsAnimEventReceiver* receiver = Model(0, "Wave");
    // One frame is well short of the walk's event at 0.25 s, so no ordinary step can add a voice
    // to the count.
    Step(1);
    Engine::AnimationClip elsewhere("Elsewhere", 1.0f, true);
    Engine::AnimationEvent event;
    event.functionName = "FootstepRight";
    animator->FireEvent(event, elsewhere);
    // -1 means that no layer plays the clip; it never equals the receiver's layer 0.
    EXPECT_EQ(receiver->LayerOf(event), -1);
    EXPECT_EQ(VoicesOf(snowStep), 0u);
}

TEST_F(FootstepEventsTest, WithoutAnAnimatorTheReceiverSaysSoAndNeverPlays) {
    DynamicFootstepsAnimEventReceiver* receiver = Model(0, "Walk", false);
    // No frame has run since the model was activated, so the error must come from the activation
    // itself.
    EXPECT_TRUE(host->GetLog().ContainsSubstring(
        Engine::LogLevel::Error, std::string("'Feet/Model'") + DynamicFootstepsAnimEventReceiver::MissingAnimatorError));
    Engine::AnimationClip walk("Walk", 1.0f, true);
    Engine::AnimationEvent event;
    // The clip is filled in by hand because no animator raises the event. The silence then comes
    // from the missing animator, not from a missing clip.
    event.animatorClipInfo.clip = &walk;
    receiver->FootstepLeft(event);
    EXPECT_EQ(VoicesOf(snowStep), 0u);
}

}  // namespace FootstepsTestsLocal
}  // namespace AudioTests
