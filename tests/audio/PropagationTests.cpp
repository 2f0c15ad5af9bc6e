// Room occlusion and air absorption of playing 3D sounds.
#include <gtest/gtest.h>

#include <memory>

#include "audio/core/AudioRuntimeFlags.h"
#include "audio/core/AudioServices.h"
#include "audio/scene/AcousticPropagationProcessor.h"
#include "audio/scene/AirAbsorptionFilterHolder.h"
#include "audio/scene/RoomOcclusionId.h"
#include "platform/audio/AudioLowPassFilter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "tests/audio/audio_fixture.h"

namespace AudioTests {
namespace PropagationTestsLocal {

using KorvaneAudio::AcousticPropagationProcessor;

// Two rooms side by side along x: "Hall" around x = 0, "Cellar" around x = 20.
class PropagationTest : public PlaybackTest {
protected:
    // Set for all tests through the fixture's hook, because the filter test expects the holder and
    // its filter on the source right after the play, before any frame.
    void Configure(KorvaneAudio::AudioPlayback&) override { KorvaneAudio::AudioRuntimeFlags::PrecreateAirAbsorptionLPF = true; }
    void SetUp() override {
        PlaybackTest::SetUp();
        // The processor isn't given the playback object by this fixture; registering it here makes
        // it available through AudioServices before the processor is created.
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioPlayback>(playback);
        ears = MakeObject("Ears");
        // The listener follows this transform, so a test moves the listener by moving ears.
        listener.transform = ears;
        Room("Hall", glm::vec3(0.0f));
        Room("Cellar", glm::vec3(20.0f, 0.0f, 0.0f));
        processor = Engine::GameObject::Create("Acoustics")->AddComponent<AcousticPropagationProcessor>();
        processor->roomLayerMask = Engine::Physics::AllLayers;
        settings3D = MakeSettings();
        settings3D->UseRoomOcclusion = true;
        settings3D->RoomOcclusionVolumeMultiplier = 0.2f;
        settings3D->MaxDistance = 200.0f;
    }

    void Room(const char* key, glm::vec3 center) {
        Engine::GameObject* room = Engine::GameObject::Create(std::string(key) + "Room");
        room->GetTransform().SetPosition(center);
        auto* box = room->AddComponent<Engine::BoxCollider>();
        // A size of 10 reaches 5 to either side of the centre: the Hall spans x from -5 to 5 and
        // the Cellar from 15 to 25, with a gap between them that belongs to no room.
        box->SetSize(glm::vec3(10.0f));
        box->SetIsTrigger(true);
        room->AddComponent<KorvaneAudio::RoomOcclusionId>()->RoomKey = key;
    }

    Engine::AudioSource* PlayAt(glm::vec3 position) {
        KorvaneAudio::SoundEffect* effect = MakeEffect(30.0f);
        // Looping keeps the source alive however many frames a test runs. The settings object is
        // shared by the sources played here, so a test edits it before the play.
        effect->Loop = true;
        effect->SoundSettings3D = settings3D;
        return playback->Play3D(effect, position);
    }

    float Gain(const Engine::AudioSource* source) const { return processor->RoomFactorOf(source); }

    Engine::Transform* ears = nullptr;
    AcousticPropagationProcessor* processor = nullptr;
    KorvaneAudio::SoundSettings3D* settings3D = nullptr;
};

TEST_F(PropagationTest, AnotherRoomJumpsToItsMultiplierThenTheSameRoomRisesSmoothly) {
    Engine::AudioSource* source = PlayAt(glm::vec3(20.0f, 0.0f, 0.0f));
    ASSERT_NE(source, nullptr);
    Step(1);
    // A source seen for the first time takes its target at once. Easing down from 1 would let the
    // sound from the other room be heard too loudly at the start.
    EXPECT_FLOAT_EQ(Gain(source), 0.2f);
    source->GetTransform()->SetPosition(glm::vec3(1.0f, 0.0f, 0.0f));  // moved far: re-resolved at once
    Step(30);  // 0.5 s
    // The gain closes the gap of 0.8 exponentially with a time constant of 0.5 s: after 0.5 s it
    // is 0.2 + 0.8 x 0.632, about 0.71. The 300 further frames are ten more time constants, so the
    // rest is below the tolerance.
    EXPECT_NEAR(Gain(source), 0.2f + 0.8f * (1.0f - std::exp(-1.0f)), 0.02f);
    Step(300);
    EXPECT_NEAR(Gain(source), 1.0f, 0.001f);
}

TEST_F(PropagationTest, OutsideEveryRoomTheListenerOccludesNothingByDefault) {
    // x = 60 lies outside both boxes while the source stays in the Cellar. The rooms differ, yet
    // the multiplier of 0.2 isn't applied, as the listener has no room to compare with.
    ears->SetPosition(glm::vec3(60.0f, 0.0f, 0.0f));
    Engine::AudioSource* source = PlayAt(glm::vec3(20.0f, 0.0f, 0.0f));
    Step(1);
    EXPECT_FLOAT_EQ(Gain(source), 1.0f);
    EXPECT_EQ(processor->TrackedCount(), 0u);  // reset, not stored
}

TEST_F(PropagationTest, SourcesBeyondTheProcessingDistanceAreResetAndDropped) {
    ears->SetPosition(glm::vec3(0.0f, 0.0f, 200.0f));  // in no room
    // Seen from the listener at z = 200 the sources are 100 and 100.5 away, so the limit of 100 is
    // inclusive. Both are within the effect's MaxDistance of 200, which therefore can't be what
    // drops the second one.
    Engine::AudioSource* atLimit = PlayAt(glm::vec3(0.0f, 0.0f, 300.0f));
    Engine::AudioSource* beyond = PlayAt(glm::vec3(0.0f, 0.0f, 300.5f));
    Step(1);
    EXPECT_EQ(processor->TrackedCount(), 1u);  // both in no room: target 1, stored for the one processed
    EXPECT_FLOAT_EQ(Gain(atLimit), 1.0f);
    // Moving a tracked source past the limit must also remove its stored state, not just stop
    // updating it.
    atLimit->GetTransform()->SetPosition(glm::vec3(0.0f, 0.0f, 300.5f));
    Step(1);
    EXPECT_EQ(processor->TrackedCount(), 0u);
    (void)beyond;
}

TEST_F(PropagationTest, TwoDimensionalSourcesAreNeverShaped) {
    KorvaneAudio::SoundEffect* effect = MakeEffect(30.0f);
    // The settings have room occlusion switched on, so it is the 2D play alone that keeps the
    // source out of the tracking.
    effect->SoundSettings3D = settings3D;
    Engine::AudioSource* flat = playback->Play2D(effect);
    ASSERT_NE(flat, nullptr);
    Step(2);
    EXPECT_EQ(processor->TrackedCount(), 0u);
}

TEST_F(PropagationTest, TheFilterClosesWithDistanceUpToTheShorterRange) {
    settings3D->UseRoomOcclusion = false;
    settings3D->EnableAirAbsorption = true;
    settings3D->MaxDistance = 20.0f;
    settings3D->MaxAirAbsorptionDistance = 50.0f;
    settings3D->AirAbsorptionMaxCutoff = 21000.0f;
    settings3D->AirAbsorptionMinCutoff = 1000.0f;
    Engine::AudioSource* source = PlayAt(glm::vec3(0.0f, 0.0f, 10.0f));
    auto* holder = source->GetGameObject()->GetComponent<KorvaneAudio::AirAbsorptionFilterHolder>();
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->Filter(), nullptr);
    EXPECT_FALSE(holder->Filter()->IsEnabled());
    Step(1);
    EXPECT_TRUE(holder->Filter()->IsEnabled());
    // The range is the shorter of 20 and 50. Distance 10 is half of 20, which gives 21000 - 0.5 x
    // 20000 = 11000; measured against 50 it would be 17000.
    EXPECT_FLOAT_EQ(holder->Filter()->GetCutoffFrequency(), 11000.0f);
    source->GetTransform()->SetPosition(glm::vec3(0.0f, 0.0f, 25.0f));
    Step(1);
    // Distance 25 is past the range of 20. The fraction is held at 1, as 25 / 20 would push the
    // cutoff down to -4000.
    EXPECT_FLOAT_EQ(holder->Filter()->GetCutoffFrequency(), 1000.0f);
    KorvaneAudio::AudioRuntimeFlags::SuppressAirAbsorption(1.0f);
    Step(1);
    EXPECT_FALSE(holder->Filter()->IsEnabled());
}

TEST_F(PropagationTest, AGlideOfTheListenerRestoresFullGainUntilItEnds) {
    Engine::AudioSource* source = PlayAt(glm::vec3(20.0f, 0.0f, 0.0f));
    Step(1);
    ASSERT_FLOAT_EQ(Gain(source), 0.2f);
    // The suppression lasts 0.2 s, about 12 frames. The first frame inside it must restore full
    // gain and forget the stored state; the 20 frames after that run past its end.
    KorvaneAudio::AudioRuntimeFlags::SuppressRoomOcclusion(0.2f);
    Step(1);
    EXPECT_FLOAT_EQ(Gain(source), 1.0f);
    EXPECT_EQ(processor->TrackedCount(), 0u);
    Step(20);
    EXPECT_FLOAT_EQ(Gain(source), 0.2f);  // no stored state: jumps again
}

}  // namespace PropagationTestsLocal
}  // namespace AudioTests
