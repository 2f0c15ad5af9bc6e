// Sounds an animated object's clips raise and stop again: on disable, when
// the animation leaves the state a sound started in, or when its clip ends.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "audio/core/AudioServices.h"
#include "audio/scene/AnimationSoundReceiver.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationEvent.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/animation/Animator.h"
#include "tests/audio/audio_fixture.h"

namespace AudioTests {
namespace AnimationSoundReceiverTestsLocal {

using KorvaneAudio::AnimationSoundReceiver;

// A chest lid: idling (looping), opening once (1 s), shaking (looping),
// reached from idle through a 0.25 s cross-fade.
constexpr const char* kLidController = R"({
  "name": "Lid",
  "parameters": [{"name": "Shake", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle",
    "states": [{"name": "Idle", "clip": "lid/Idle.json"}, {"name": "Open", "clip": "lid/Open.json"},
               {"name": "Shake", "clip": "lid/Shake.json"}],
    "transitions": [{"from": "Idle", "to": "Shake", "conditions": [{"parameter": "Shake"}], "duration": 0.25}]}]})";

// Puts the receiver on a small animated object, raises clip events through the animator by
// function name, and follows the sounds by their voice counts. Lid builds the object and sets
// animator and receiver, so it comes before Raise. The effects last 10 s, longer than any test
// here runs, so a voice that disappears was stopped and did not run out.
class AnimationSoundReceiverTest : public PlaybackTest {
protected:
    void SetUp() override {
        PlaybackTest::SetUp();
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioPlayback>(playback);
        // Events name their method as text, so the receiver's methods are declared before a test
        // raises one.
        AnimationSoundReceiver::DeclareClipEventReceivers();
        host->WriteContent("lid/Idle.json", R"({"name": "Idle", "length": 1, "loop": true})");
        // Open does not ask to loop, unlike Idle and Shake; the tests rely on it ending after 1 s.
        host->WriteContent("lid/Open.json", R"({"name": "Open", "length": 1})");
        host->WriteContent("lid/Shake.json", R"({"name": "Shake", "length": 1, "loop": true})");
        host->WriteContent("lid/Lid.controller.json", kLidController);
        creak = MakeEffect(10.0f);
        rattle = MakeEffect(10.0f);
        thud = MakeEffect(10.0f);
    }

    // The receiver on an object with the lid's animator, or with nothing to play.
    AnimationSoundReceiver* Lid(bool withAnimator = true, int layerIndex = 0) {
        Engine::GameObject* object = Engine::GameObject::Create("Lid");
        // The controller and the layer index are set while the object is inactive, so the receiver
        // has both when it is activated.
        object->SetActive(false);
        if (withAnimator) {
            animator = object->AddComponent<Engine::Animator>();
            animator->SetRuntimeAnimatorController(
                Engine::AnimationWorld::For(host->GetRuntime()).LoadAnyController("lid/Lid.controller.json"));
        }
        receiver = object->AddComponent<AnimationSoundReceiver>();
        receiver->animatorLayerIndex = layerIndex;
        object->SetActive(true);
        // One frame lets the animator enter its default state, Idle, before a test raises
        // anything.
        Step(1);
        return receiver;
    }

    // Needs an animator, so it cannot be used after Lid(false). The event carries effect, text and
    // number together, and the function named decides which of them count.
    void Raise(const char* function, Engine::Object* effect = nullptr, std::string text = {}, float number = 0.0f) {
        Engine::AnimationEvent event;
        event.functionName = function;
        event.objectReferenceParameter = effect;
        event.stringParameter = std::move(text);
        event.floatParameter = number;
        animator->FireEvent(event, eventClip);
    }

    // Rounds to the nearest frame. 0.2 s are 12 frames; without the added half, a quotient just
    // under 12 would be cut to 11.
    static int Frames(float seconds) { return static_cast<int>(seconds / Frame + 0.5f); }
    // Gives null both for an effect without voices and for a voice without an owner, so compare
    // the result with a real transform. With several voices only the first is looked at.
    const Engine::Transform* OwnerOf(const KorvaneAudio::SoundEffect* effect) {
        const auto voices = Voices().GetVoicesForEffect(effect);
        return voices.empty() ? nullptr : voices.front()->OwnerTransform.Get();
    }

    // Serves only as the clip the events are said to come from; the lid's controller does not play
    // it.
    Engine::AnimationClip eventClip{"Lid_Events", 1.0f, false};
    Engine::Animator* animator = nullptr;
    AnimationSoundReceiver* receiver = nullptr;
    KorvaneAudio::SoundEffect* creak = nullptr;
    KorvaneAudio::SoundEffect* rattle = nullptr;
    KorvaneAudio::SoundEffect* thud = nullptr;
};

TEST_F(AnimationSoundReceiverTest, PlaysAreOwnedByTheComponentAndTextsFindTheirEffectWithoutComplaint) {
    Lid();
    receiver->animationSoundPairs = {{"thud", thud}};
    Raise("PlaySfx", creak);
    Raise("PlaySfx3D", rattle);
    Raise("PlaySound3D", nullptr, "thud");
    // This and the next two events have nothing to play: an unknown name, an empty text and no
    // effect. They must add no voice and log no warning.
    Raise("PlaySound", nullptr, "missing");
    Raise("PlaySound3D", nullptr, "");
    Raise("PlaySfx");  // no effect
    EXPECT_EQ(ActiveCount(), 3u);
    EXPECT_EQ(OwnerOf(creak), receiver->GetTransform());
    EXPECT_EQ(OwnerOf(rattle), receiver->GetTransform());
    EXPECT_EQ(OwnerOf(thud), receiver->GetTransform());
    EXPECT_EQ(host->GetLog().Count(Engine::LogLevel::Warning), 0u);

    // The fade event carries both the effect and the time.
    Raise("FadeOutSfx", rattle, {}, 0.1f);
    // 12 frames carry past the 0.1 s fade. Creak has to go on, since the fade names only rattle.
    Step(Frames(0.2f));
    EXPECT_EQ(VoicesOf(rattle), 0u);
    EXPECT_EQ(VoicesOf(creak), 1u);
}

TEST_F(AnimationSoundReceiverTest, DisablingStopsOnlyTheSoundsPlayedToStopOnDisable) {
    Lid();
    Raise("PlaySfxStopOnDisable", creak);
    Raise("PlaySfx3DStopOnDisable", rattle);
    Raise("PlaySfx", thud);
    ASSERT_EQ(receiver->StopOnDisableSounds().size(), 2u);
    // The entry also notes the state the sound started in, although this kind of sound waits for
    // the disable.
    EXPECT_EQ(receiver->StopOnDisableSounds()[0].StateIdWhenStarted, receiver->CurrentStateId());
    receiver->SetEnabled(false);
    // The 0.3 s fade is checked on both sides: at 0.2 s the voice is still there, at 0.4 s it is
    // gone.
    Step(Frames(0.2f));
    EXPECT_EQ(VoicesOf(creak), 1u);  // still fading over 0.3 s
    Step(Frames(0.2f));
    EXPECT_EQ(VoicesOf(creak), 0u);
    EXPECT_EQ(VoicesOf(rattle), 0u);
    EXPECT_EQ(VoicesOf(thud), 1u);
    EXPECT_TRUE(receiver->StopOnDisableSounds().empty());
}

// One row of the test below. Both times are in seconds; goneAfter counts from the end of
// stillPlayingAfter, which is also the moment of the switch.
struct ClipChangeCase {
    const char* name;
    const char* state;      // where the sound starts
    // May lie beyond the animator's layers: the lid has one layer, and a row with index 5 expects
    // layer 0 to be watched.
    int layerIndex;
    float stillPlayingAfter;
    const char* switchTo;   // the state played next, or none
    float goneAfter;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const ClipChangeCase& row, std::ostream* out) { *out << row.name; }

class ClipChangeTest : public AnimationSoundReceiverTest, public ::testing::WithParamInterface<ClipChangeCase> {};

TEST_P(ClipChangeTest, ASoundStartedInAStateStopsWhenTheStateEnds) {
    const ClipChangeCase& row = GetParam();
    Lid(true, row.layerIndex);
    animator->Play(row.state);
    // The state has to be current before the sound is raised, because the sound is tied to the
    // state it starts in.
    Step(1);
    Raise("PlaySfx3DStopOnClipChanged", creak);
    Step(2);  // it waits for the animation to settle
    EXPECT_EQ(VoicesOf(creak), 1u);
    Step(Frames(row.stillPlayingAfter));
    EXPECT_EQ(VoicesOf(creak), 1u);
    // An empty name means no switch, and the clip's own end has to stop the sound.
    if (*row.switchTo != '\0') animator->Play(row.switchTo);
    Step(Frames(row.goneAfter));
    EXPECT_EQ(VoicesOf(creak), 0u);
    EXPECT_TRUE(receiver->StopOnClipChangedSounds().empty());
}

// In the first row 3 s cover three rounds of the 1 s Idle clip, so looping must not count as an
// end. In the second, Open has run about 0.55 s at the first check and 1.55 s at the last, with
// its end at 1 s in between. The names become part of the test names, so they may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    AnimationSoundReceiver, ClipChangeTest,
    ::testing::Values(ClipChangeCase{"ALoopingStateKeepsItUntilTheStateChanges", "Idle", 0, 3.0f, "Open", 0.5f},
                      ClipChangeCase{"ANonLoopingStateStopsItOnceItsClipEnds", "Open", 0, 0.5f, "", 1.0f},
                      ClipChangeCase{"ALayerBeyondTheAnimatorsIsItsLastLayer", "Idle", 5, 1.0f, "Open", 0.5f}),
    [](const ::testing::TestParamInfo<ClipChangeCase>& info) { return std::string(info.param.name); });

TEST_F(AnimationSoundReceiverTest, AClipChangedSoundWaitsForTheCrossFadeAndBelongsToTheStateEntered) {
    Lid();
    animator->SetTrigger("Shake");
    Step(1);
    // Makes sure the cross-fade is really running; otherwise the silence checked below would prove
    // nothing.
    ASSERT_TRUE(animator->IsInTransition(0));
    Raise("PlaySfxStopOnClipChanged", rattle);
    // About 0.12 s into the 0.25 s cross-fade the sound is still held back; the next step reaches
    // about 0.42 s.
    Step(Frames(0.1f));
    EXPECT_EQ(VoicesOf(rattle), 0u);
    Step(Frames(0.3f));  // the cross-fade is over
    EXPECT_EQ(VoicesOf(rattle), 1u);
    ASSERT_EQ(receiver->StopOnClipChangedSounds().size(), 1u);
    EXPECT_EQ(receiver->StopOnClipChangedSounds()[0].StateIdWhenStarted.stateHash, Engine::Animator::StringToHash("Shake"));
    // Two more rounds of the looping Shake clip leave the state unchanged, so the sound goes on.
    Step(Frames(2.0f));
    EXPECT_EQ(VoicesOf(rattle), 1u);
}

TEST_F(AnimationSoundReceiverTest, WithoutAnAnimationAClipChangedSoundNeverPlays) {
    Lid(false);
    // Called directly, because Raise would need the animator this object does not have.
    receiver->PlaySfxStopOnClipChanged(creak);
    receiver->PlaySfx3DStopOnClipChanged(rattle);
    Step(5);
    EXPECT_EQ(ActiveCount(), 0u);
    EXPECT_TRUE(receiver->CurrentStateId() == AnimationSoundReceiver::StateId{});
}

TEST_F(AnimationSoundReceiverTest, WithTheOlderClipPlayerTheClipPlayingIsTheState) {
    Engine::GameObject* object = Engine::GameObject::Create("Fan");
    object->SetActive(false);
    auto* clips = object->AddComponent<Engine::Animation>();
    clips->AddClip(std::make_shared<Engine::AnimationClip>("Spin", 1.0f, true));
    clips->AddClip(std::make_shared<Engine::AnimationClip>("Stop", 0.5f, false));
    receiver = object->AddComponent<AnimationSoundReceiver>();
    object->SetActive(true);
    clips->Play("Spin");
    // This player has no state hashes to compare, so the state is told apart by the clip's name.
    EXPECT_EQ(receiver->CurrentStateId().clipName, "Spin");
    receiver->PlaySfxStopOnClipChanged(creak);
    // 1.5 s pass the end of the 1 s looping clip once, which must not stop the sound.
    Step(Frames(1.5f));
    EXPECT_EQ(VoicesOf(creak), 1u);
    clips->Play("Stop");  // another clip: the spin's sound ends
    Step(Frames(0.4f));
    EXPECT_EQ(VoicesOf(creak), 0u);

    // Stop has run 0.4 s of its 0.5 s here, so the two frames below still fall inside the clip and
    // the sound can start.
    receiver->PlaySfxStopOnClipChanged(rattle);
    Step(2);
    EXPECT_EQ(VoicesOf(rattle), 1u);
    Step(Frames(0.8f));  // the stop clip ended: nothing plays any more
    EXPECT_FALSE(clips->IsPlaying());
    EXPECT_EQ(VoicesOf(rattle), 0u);
}

}  // namespace AnimationSoundReceiverTestsLocal
}  // namespace AudioTests
