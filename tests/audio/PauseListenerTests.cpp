// The audio pause module, the listener holder and the dynamic listener.
#include <gtest/gtest.h>

#include <memory>

#include "audio/core/AudioCore.h"
#include "audio/core/AudioRuntimeFlags.h"
#include "audio/core/AudioServices.h"
#include "audio/mixer/AudioMixerControl.h"
#include "audio/modules/ActiveListenerManager.h"
#include "audio/modules/AudioPauseManager.h"
#include "audio/modules/DynamicListener.h"
#include "audio/modules/DynamicListenerHelper.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "tests/support/TestHost.h"

namespace AudioTests {
namespace PauseListenerTestsLocal {

using KorvaneAudio::AudioPauseManager;

constexpr float Frame = 1.0f / 50.0f;

// Provides an initialized pause module and a helper for sources. The module handles only what a
// test registers with it, so creating a source is not enough to have it paused.
class PauseTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.GetRuntime().CreateScene("Test");
        pause = Engine::GameObject::Create("Pause")->AddComponent<AudioPauseManager>();
        pause->InitializeModule();
    }

    // Play-on-awake is switched off so that the play argument alone decides whether the source
    // runs. The source is returned unregistered.
    Engine::AudioSource* Source(const char* name, bool loop, bool play) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        auto* source = object->AddComponent<Engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(&clip);
        source->SetLoop(loop);
        if (play) source->Play();
        return source;
    }

    // Shared by the sources of a test and declared before the host, so it is destroyed after the
    // world whose sources point to it.
    Engine::AudioClip clip{"Loop", 10.0f};
    Tests::TestHost host;
    AudioPauseManager* pause = nullptr;
};

// Volume, pitch and loop are set away from plain defaults so that a resume which failed to restore
// them after the audio reset would show. The idle source covers the opposite case: it is
// registered, but must not come back playing.
TEST_F(PauseTest, ResumeWithResetRestoresEachSourceAsItWas) {
    Engine::AudioSource* music = Source("Music", true, true);
    Engine::AudioSource* idle = Source("Idle", false, false);
    music->SetVolume(0.4f);
    music->SetPitch(1.5f);
    pause->RegisterAudioSource(music);
    pause->RegisterAudioSource(idle);
    host.StepFrames(50, Frame);  // one second at pitch 1.5
    const float before = music->GetTime();
    // 50 frames of 0.02 s make 1 s, and pitch 1.5 moves the clip 1.5 s in that time. The assertion
    // makes sure there is a real position to lose before the pause is tested.
    ASSERT_NEAR(before, 1.5f, 0.01f);

    pause->PauseAllAudio();
    EXPECT_TRUE(pause->IsPaused());
    EXPECT_TRUE(music->IsPaused());
    // A second passes while paused; the position must not move, or the resume would continue from
    // the wrong place.
    host.StepFrames(50, Frame);
    EXPECT_FLOAT_EQ(music->GetTime(), before);

    // The count is kept across tests, so only its increase means anything.
    const int resets = Engine::AudioSettings::ResetCount();
    pause->ResumeAllAudio();
    EXPECT_EQ(Engine::AudioSettings::ResetCount(), resets + 1);
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->GetTime(), before);
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.4f);
    EXPECT_FLOAT_EQ(music->GetPitch(), 1.5f);
    EXPECT_TRUE(music->GetLoop());
    // Not playing when paused: neither unpaused nor started.
    EXPECT_FALSE(idle->IsPlaying());
    EXPECT_FALSE(pause->HasSavedState(music));
}

TEST_F(PauseTest, ResumeWithoutResetOnlyUnpausesWhatWasPlaying) {
    Engine::AudioSource* music = Source("Music", true, true);
    pause->RegisterAudioSource(music);
    host.StepFrames(10, Frame);
    pause->PauseAllAudio();
    const int resets = Engine::AudioSettings::ResetCount();
    pause->ResumeAllAudioWithoutReset();
    EXPECT_EQ(Engine::AudioSettings::ResetCount(), resets);
    EXPECT_TRUE(music->IsPlaying());
    // 10 frames of 0.02 s at normal pitch: the source continues from 0.2 s and does not start
    // over.
    EXPECT_NEAR(music->GetTime(), 0.2f, 0.001f);
}

TEST_F(PauseTest, ASourceRegisteredWhilePausedIsLeftAlone) {
    pause->PauseAllAudio();
    Engine::AudioSource* late = Source("Late", true, true);
    pause->RegisterAudioSource(late);
    EXPECT_TRUE(late->IsPlaying());
    // Stopped by hand so the last check can tell the cases apart. If the source were still
    // playing, a resume that wrongly restarted it would go unnoticed.
    late->Stop();
    pause->ResumeAllAudio(false);
    EXPECT_FALSE(late->IsPlaying());  // no saved state: not restarted
}

// The same call performs a reset when something is paused. Here the paused state is checked first,
// so neither the reset nor the resumed event happens and the running source is not disturbed.
TEST_F(PauseTest, ResumeWithoutAPauseDoesNothingNotEvenTheReset) {
    Engine::AudioSource* music = Source("Music", true, true);
    pause->RegisterAudioSource(music);
    int resumed = 0;
    pause->SubscribeOnAudioResumed([&] { ++resumed; });
    const int resets = Engine::AudioSettings::ResetCount();
    pause->ResumeAllAudio();
    EXPECT_EQ(Engine::AudioSettings::ResetCount(), resets);
    EXPECT_EQ(resumed, 0);
    EXPECT_TRUE(music->IsPlaying());
}

// The paused flag has to be set before handlers run, since a handler may ask for it. A handler may
// also unregister a source while the pass is under way, so the pass works on a copy of the set and
// not on the set itself.
TEST_F(PauseTest, HandlersSeeTheNewStateAndMayChangeTheSetDuringAPass) {
    Engine::AudioSource* first = Source("First", true, true);
    Engine::AudioSource* second = Source("Second", true, true);
    pause->RegisterAudioSource(first);
    pause->RegisterAudioSource(second);
    bool pausedSeen = false;
    pause->SubscribeOnAudioPaused([&] {
        pausedSeen = pause->IsPaused();
        pause->UnregisterAudioSource(second);
    });
    pause->PauseAllAudio();
    pause->PauseAllAudio();  // twice: nothing more
    EXPECT_TRUE(pausedSeen);
    EXPECT_TRUE(first->IsPaused());
    EXPECT_TRUE(second->IsPaused());  // paused from the snapshot
    // The second source was paused but left the set, so the resume passes it by and it stays
    // paused.
    pause->ResumeAllAudioWithoutReset();
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_FALSE(second->IsPlaying());  // unregistered: no longer restored
}

TEST_F(PauseTest, DestroyedAndMissingSourcesAreSkipped) {
    Engine::AudioSource* gone = Source("Gone", true, true);
    pause->RegisterAudioSource(gone);
    // Null is accepted by both calls and must not add to the registered count checked at the end.
    pause->RegisterAudioSource(nullptr);
    pause->UnregisterAudioSource(nullptr);
    Engine::Destroy(gone->GetGameObject());
    // Destroy takes effect as the frame runs, so a step is needed before the module meets a source
    // that is really gone.
    host.StepFrames(1, Frame);
    pause->PauseAllAudio();
    pause->ResumeAllAudio();
    EXPECT_EQ(pause->RegisteredCount(), 0u);
}

// The listener holder's fallback search.
TEST(ActiveListenerManagerSearch, SearchesAtMostOncePerSecondWhileThereIsNoListener) {
    Tests::TestHost host;
    host.GetRuntime().CreateScene("Test");
    host.StepFrames(1, Frame);
    KorvaneAudio::ActiveListenerManager manager;
    EXPECT_EQ(manager.GetListenerTransform(), nullptr);
    EXPECT_EQ(manager.GetListenerPosition(), glm::vec3(0.0f));
    // Two getters were called but one search was made: the second call fell within the same second
    // as the failed first one.
    EXPECT_EQ(manager.SearchCount(), 1);
    Engine::GameObject* ears = Engine::GameObject::Create("Ears");
    ears->GetTransform().SetPosition(glm::vec3(1.0f, 2.0f, 3.0f));
    ears->AddComponent<Engine::AudioListener>();
    // 25 frames are 0.5 s, so the new listener exists but the next search is not due yet.
    host.StepFrames(25, Frame);
    EXPECT_EQ(manager.GetActiveListener(), nullptr);  // within the second: no search
    EXPECT_EQ(manager.SearchCount(), 1);
    // Now 51 frames, or 1.02 s, have passed since the first search, just enough for the next
    // getter to search again.
    host.StepFrames(26, Frame);
    EXPECT_EQ(manager.GetListenerPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(manager.SearchCount(), 2);
    EXPECT_NE(manager.GetActiveListener(), nullptr);
    EXPECT_EQ(manager.SearchCount(), 2);  // held: no more searches
}

// A core with a listener module and a mixer module, a main camera and the player's marker.
class ListenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Services and runtime flags are static and outlast a test, so both are cleared before the
        // core is built.
        KorvaneAudio::AudioServices::Clear();
        KorvaneAudio::AudioRuntimeFlags::Reset();
        host.GetRuntime().CreateScene("Test");
        Engine::GameObject* object = Engine::GameObject::Create("Audio");
        // The modules have to be handed to the core before it wakes up, so the object stays
        // inactive until the wiring is done.
        object->SetActive(false);
        Engine::GameObject* ears = Engine::GameObject::Create("Ears", &object->GetTransform());
        auto* audioListener = ears->AddComponent<Engine::AudioListener>();
        listener = object->AddComponent<KorvaneAudio::DynamicListener>();
        listener->SetListener(audioListener);
        mixer = object->AddComponent<KorvaneAudio::AudioMixerControl>();
        auto* core = object->AddComponent<KorvaneAudio::AudioCore>();
        core->SetListenerModule(listener);
        core->SetMixerControlModule(mixer);
        object->SetActive(true);

        Engine::GameObject* cameraObject = Engine::GameObject::Create("MainCamera");
        cameraObject->SetTag("MainCamera");
        // Camera, player and workbench stand at clearly different points, so the proxy's position
        // alone shows which one it follows.
        cameraObject->GetTransform().SetPosition(glm::vec3(0.0f, 10.0f, -10.0f));
        cameraObject->AddComponent<Engine::Camera>();
        player = Engine::GameObject::Create("Player");
        player->GetTransform().SetPosition(glm::vec3(5.0f, 0.0f, 0.0f));
        player->AddComponent<KorvaneAudio::DynamicListenerHelper>();
        focus = Engine::GameObject::Create("Workbench");
        focus->GetTransform().SetPosition(glm::vec3(5.0f, 0.0f, 20.0f));
        host.StepFrames(1, Frame);
    }
    // The time scale matters here because one test leaves it at 0, which would freeze game time
    // for whatever runs next. A focus move also sets the occlusion flag.
    void TearDown() override {
        Engine::Time::SetTimeScale(1.0f);
        KorvaneAudio::AudioRuntimeFlags::Reset();
    }
    // Needs the proxy object to exist already; SetUp activates the core and steps one frame before
    // a test can call this.
    glm::vec3 Proxy() const { return listener->ProxyObject()->GetTransform().GetPosition(); }

    Tests::TestHost host;
    KorvaneAudio::DynamicListener* listener = nullptr;
    KorvaneAudio::AudioMixerControl* mixer = nullptr;
    Engine::GameObject* player = nullptr;
    Engine::GameObject* focus = nullptr;
};

TEST_F(ListenerTest, FollowsThePlayersMarkerAndFallsBackToTheMainCamera) {
    ASSERT_NE(listener->ProxyObject(), nullptr);
    EXPECT_EQ(listener->ProxyObject()->GetName(), "AudioListenerParent");
    host.StepFrames(1, Frame);
    EXPECT_EQ(Proxy(), glm::vec3(5.0f, 0.0f, 0.0f));
    player->GetTransform().SetPosition(glm::vec3(6.0f, 0.0f, 0.0f));
    host.StepFrames(1, Frame);
    EXPECT_EQ(Proxy(), glm::vec3(6.0f, 0.0f, 0.0f));  // jumps while following
    Engine::Destroy(player);
    // Two steps and not one, to leave room for the destroy to take effect before the proxy is
    // expected at the camera.
    host.StepFrames(2, Frame);
    EXPECT_EQ(Proxy(), glm::vec3(0.0f, 10.0f, -10.0f));
}

// Player and workbench differ only in z, 0 against 20, so z alone measures the glide. Following
// jumps straight to its target, while a focus and the way back from it are smoothed.
TEST_F(ListenerTest, AFocusGlidesThereEndsAfterOneSecondAndGlidesBack) {
    host.StepFrames(1, Frame);
    listener->MoveToFocusTarget(&focus->GetTransform());
    EXPECT_TRUE(KorvaneAudio::AudioRuntimeFlags::IsRoomOcclusionSuppressed());
    host.StepFrames(5, Frame);
    EXPECT_GT(Proxy().z, 0.0f);
    EXPECT_LT(Proxy().z, 20.0f);  // smoothed, not jumped
    // 48 frames in all, or 0.96 s, still inside the one second; three more make 51 frames, or 1.02
    // s, and end the focus.
    host.StepFrames(43, Frame);
    EXPECT_TRUE(listener->InFocusMode());
    host.StepFrames(3, Frame);
    EXPECT_FALSE(listener->InFocusMode());  // one second of game time
    EXPECT_TRUE(listener->IsReturningFromFocus());
    int frames = 0;
    // The cap of 500 frames, 10 s, turns a return that never finishes into a failed check instead
    // of an endless loop.
    while (listener->IsReturningFromFocus() && frames < 500) {
        host.StepFrames(1, Frame);
        ++frames;
    }
    EXPECT_FALSE(listener->IsReturningFromFocus());
    EXPECT_LE(glm::length(Proxy() - glm::vec3(5.0f, 0.0f, 0.0f)), 0.01f);
    // The return ends once the proxy is within 0.01 of the player. Normal following resumes on the
    // next frame and closes the rest exactly.
    host.StepFrames(1, Frame);
    EXPECT_EQ(Proxy(), glm::vec3(5.0f, 0.0f, 0.0f));
}

TEST_F(ListenerTest, AtTimeScaleZeroAFocusMoveHoldsStill) {
    host.StepFrames(1, Frame);
    listener->MoveToFocusTarget(&focus->GetTransform());
    Engine::Time::SetTimeScale(0.0f);
    // 100 frames would be 2 s at normal speed, twice the time-out, but at scale 0 no game time
    // passes.
    host.StepFrames(100, Frame);
    EXPECT_EQ(Proxy(), glm::vec3(5.0f, 0.0f, 0.0f));
    EXPECT_TRUE(listener->InFocusMode());  // the time-out runs on game time too
}

TEST_F(ListenerTest, AutoReturnEndsTheFocusAfterItsDelay) {
    // The general time-out would end the focus after 1 s and hide the 2 s delay under test. With
    // it off, the focus must hold at 95 frames, 1.9 s, and be over at 105 frames, 2.1 s.
    listener->useFocusModeTimeout = false;
    listener->MoveToFocusTargetAutoReturn(&focus->GetTransform(), 2.0f);
    host.StepFrames(95, Frame);
    EXPECT_TRUE(listener->InFocusMode());
    host.StepFrames(10, Frame);
    EXPECT_FALSE(listener->InFocusMode());
}

TEST_F(ListenerTest, DuringACinematicTheFirstActiveCameraIsHeardUnlessAFocusRuns) {
    Engine::GameObject* shot = Engine::GameObject::Create("ShotCamera");
    shot->GetTransform().SetPosition(glm::vec3(-3.0f, 1.0f, 2.0f));
    shot->AddComponent<Engine::Camera>();
    // The main camera was enabled first: it is the first active camera.
    mixer->CinematicStart();
    host.StepFrames(1, Frame);
    EXPECT_EQ(Proxy(), glm::vec3(0.0f, 10.0f, -10.0f));
    // With the main camera inactive, the shot camera becomes the first active one and the proxy
    // moves to it.
    Engine::Camera::Main()->GetGameObject()->SetActive(false);
    host.StepFrames(1, Frame);
    EXPECT_EQ(Proxy(), glm::vec3(-3.0f, 1.0f, 2.0f));
    listener->MoveToFocusTarget(&focus->GetTransform());
    // 40 frames are 0.8 s, so the focus has not timed out. Passing 15 on the way from z = 2 to z =
    // 20 shows that it overrides the cinematic camera.
    host.StepFrames(40, Frame);
    EXPECT_GT(Proxy().z, 15.0f);
}

}  // namespace PauseListenerTestsLocal
}  // namespace AudioTests
