// Ambience areas: the preset of the area the listener stands in, and the
// baseline outside them.
#include <gtest/gtest.h>

#include "audio/core/AudioServices.h"
#include "audio/mixer/AudioMixerControl.h"
#include "audio/scene/AmbientAreaId.h"
#include "audio/scene/AmbientAreaSoundData.h"
#include "audio/scene/AmbientPresetPlayer.h"
#include "audio/scene/AmbientSoundPreset.h"
#include "audio/scene/DynamicAmbienceProcessor.h"
#include "audio/scene/TriggerType.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "tests/audio/audio_fixture.h"

namespace AudioTests {
namespace AmbienceAreaTestsLocal {

using KorvaneAudio::AmbientSoundPreset;
using KorvaneAudio::DynamicAmbienceProcessor;

// Two areas along x: "Forest" around x = 0 (preset forest), "Cave" around x = 20 (preset cave).
class AmbienceAreaTest : public PlaybackTest {
protected:
    // The order matters here. The playback, preset and mixer services are registered and the table
    // is filled before the processor's object is activated at the end.
    void SetUp() override {
        PlaybackTest::SetUp();
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioPlayback>(playback);
        presets = Engine::GameObject::Create("Presets")->AddComponent<KorvaneAudio::AmbientPresetPlayer>();
        presets->defaultPreset = &scene;
        presets->InitializeModule();
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAmbientPresetPlayer>(presets);
        mixer = Engine::GameObject::Create("Mixer")->AddComponent<KorvaneAudio::AudioMixerControl>();
        mixer->InitializeModule();
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioMixerControl>(mixer);
        forestType.SetId("Forest");
        caveType.SetId("Cave");
        // The assignment inside each push_back keeps the effect's pointer, so that a test can
        // count its voices later. Only leaving the forest and entering the cave have a sound.
        forest.TransitionOutSoundEffects.push_back(forestOut = MakeEffect());
        cave.TransitionInSoundEffects.push_back(caveIn = MakeEffect());
        table.AmbientSounds = {{&forestType, &forest}, {&caveType, &cave}};
        Area(&forestType, glm::vec3(0.0f));
        Area(&caveType, glm::vec3(20.0f, 0.0f, 0.0f));
        Engine::GameObject* ears = Engine::GameObject::Create("Ears");
        // The object stays inactive while the component is added and its fields are set, so the
        // processor does not come alive before it has its mask and its table.
        ears->SetActive(false);
        processor = ears->AddComponent<DynamicAmbienceProcessor>();
        processor->areaLayerMask = Engine::Physics::AllLayers;
        processor->ambientAreaSoundData = &table;
        ears->SetActive(true);
    }
    // Makes one trigger box tagged with the type; the table leads from that type to the area's
    // preset.
    void Area(KorvaneAudio::TriggerType* type, glm::vec3 center) {
        Engine::GameObject* area = Engine::GameObject::Create("Area");
        area->GetTransform().SetPosition(center);
        auto* box = area->AddComponent<Engine::BoxCollider>();
        box->SetSize(glm::vec3(10.0f));
        box->SetIsTrigger(true);
        area->AddComponent<KorvaneAudio::AmbientAreaId>()->AmbientAreaType = type;
    }
    // Only the transform changes here. The processor looks for its area at intervals, so a test
    // has to step past the next check before it reads the preset.
    void MoveTo(float x) { processor->GetTransform()->SetPosition(glm::vec3(x, 0.0f, 0.0f)); }

    // The player and the table hold the addresses of these, so they are fixture members and not
    // locals of SetUp. No area uses scene, the default preset, or cold, which serves as the
    // baseline override.
    AmbientSoundPreset scene, forest, cave, cold;
    KorvaneAudio::AmbientTriggerType forestType, caveType;
    KorvaneAudio::AmbientAreaSoundData table;
    KorvaneAudio::SoundEffect* forestOut = nullptr;
    KorvaneAudio::SoundEffect* caveIn = nullptr;
    KorvaneAudio::AmbientPresetPlayer* presets = nullptr;
    KorvaneAudio::AudioMixerControl* mixer = nullptr;
    DynamicAmbienceProcessor* processor = nullptr;
};

TEST_F(AmbienceAreaTest, WalkingFromOneAreaIntoAnotherPlaysTheTransitionsOnce) {
    Step(1);
    EXPECT_EQ(presets->CurrentPreset(), &forest);
    MoveTo(20.0f);
    Step(31);  // the next check, 0.5 s on
    EXPECT_EQ(presets->CurrentPreset(), &cave);
    EXPECT_EQ(VoicesOf(caveIn), 1u);
    // One change of area plays a sound from each side, the old area's way out and the new area's
    // way in.
    EXPECT_EQ(VoicesOf(forestOut), 1u);
    Step(31);
    EXPECT_EQ(VoicesOf(caveIn), 1u);  // standing still: nothing again
}

TEST_F(AmbienceAreaTest, LeavingEveryAreaComesBackToTheSuitsColdBaselineWhenSet) {
    Step(1);
    presets->SetBaselineOverride(&cold);
    // x = 60 lies outside both boxes, which are centred on 0 and 20.
    MoveTo(60.0f);
    Step(31);
    EXPECT_EQ(presets->CurrentPreset(), &cold);
    EXPECT_EQ(processor->CurrentAreaType(), nullptr);
    // Clearing the override needs no movement to take effect: within the next 31 frames the player
    // is back on its default preset.
    presets->SetBaselineOverride(nullptr);
    Step(31);
    EXPECT_EQ(presets->CurrentPreset(), &scene);
}

TEST_F(AmbienceAreaTest, DuringACinematicAreasAreNotTaken) {
    Step(1);
    mixer->CinematicStart();
    MoveTo(20.0f);
    // 62 frames are a little over 1 s, time enough for two checks with the listener already in the
    // cave.
    Step(62);
    EXPECT_EQ(presets->CurrentPreset(), &forest);
    mixer->CinematicEnd(0.0f);
    // The listener still stands at x = 20, so the cave is taken without another move.
    Step(32);
    EXPECT_EQ(presets->CurrentPreset(), &cave);
}

}  // namespace AmbienceAreaTestsLocal
}  // namespace AudioTests
