// The surface under the character and its footstep sound.
#include <gtest/gtest.h>

#include <memory>

#include "audio/core/AudioServices.h"
#include "audio/scene/DynamicFootstepsProcessor.h"
#include "audio/scene/FootstepSoundsData.h"
#include "audio/scene/FootstepsSurfaceId.h"
#include "audio/scene/TriggerType.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "tests/audio/audio_fixture.h"

namespace AudioTests {
namespace {

using KorvaneAudio::DynamicFootstepsProcessor;
using KorvaneAudio::FootstepSoundsData;

class FootstepsTest : public PlaybackTest {
protected:
    void SetUp() override {
        PlaybackTest::SetUp();
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioPlayback>(playback);
        snow.SetId("Snow");
        wood.SetId("Wood");
        sameWood.SetId("Wood");
        normal.DefaultType = &snow;
        normal.FootstepSounds = {{&snow, snowStep = MakeEffect()}, {&wood, woodStep = MakeEffect()}};
        suit.DefaultType = &snow;
        suit.FootstepSounds = {{&snow, suitSnowStep = MakeEffect()}};
    }

    // A floor slab whose top is at `top`, far from the probe's sphere unless asked.
    void Floor(float top, KorvaneAudio::TriggerType* type) {
        Engine::GameObject* floor = Engine::GameObject::Create("Floor");
        floor->GetTransform().SetPosition(glm::vec3(0.0f, top - 0.05f, 0.0f));
        floor->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(10.0f, 0.1f, 10.0f));
        floor->AddComponent<KorvaneAudio::FootstepsSurfaceId>()->Type = type;
    }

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

    KorvaneAudio::FootstepTriggerType snow, wood, sameWood;
    FootstepSoundsData normal, suit;
    KorvaneAudio::SoundEffect* snowStep = nullptr;
    KorvaneAudio::SoundEffect* woodStep = nullptr;
    KorvaneAudio::SoundEffect* suitSnowStep = nullptr;
};

TEST_F(FootstepsTest, TheDownwardRayFindsAFloorUpToOneUnitBelow) {
    Floor(-0.9f, &wood);
    DynamicFootstepsProcessor* feet = Feet();
    EXPECT_EQ(feet->CurrentFootstep(), woodStep);
    feet->PlayCurrentFootstep();
    EXPECT_EQ(VoicesOf(woodStep), 1u);
}

TEST_F(FootstepsTest, AFloorFartherDownLeavesTheDefaultSurface) {
    Floor(-1.1f, &wood);
    EXPECT_EQ(Feet()->CurrentFootstep(), snowStep);
}

TEST_F(FootstepsTest, SurfacesAreCheckedEveryFifteenHundredthsOfGameTime) {
    DynamicFootstepsProcessor* feet = Feet();
    ASSERT_EQ(feet->CurrentFootstep(), snowStep);
    Floor(-0.5f, &sameWood);  // another asset with the same id is the same surface
    Step(6);                   // 0.1 s
    EXPECT_EQ(feet->CurrentFootstep(), snowStep);
    Step(4);
    EXPECT_EQ(feet->CurrentFootstep(), woodStep);
}

TEST_F(FootstepsTest, TheSuitsTableReplacesTheFootstepAtOnce) {
    DynamicFootstepsProcessor* feet = Feet();
    feet->SetFootstepSoundsOverride(&suit);
    EXPECT_EQ(feet->CurrentFootstep(), suitSnowStep);
    feet->ClearFootstepSoundsOverride();
    EXPECT_EQ(feet->CurrentFootstep(), snowStep);
}

}  // namespace
}  // namespace AudioTests
