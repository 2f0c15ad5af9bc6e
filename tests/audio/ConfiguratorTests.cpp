// Source configuration and the distance questions.
#include <gtest/gtest.h>

#include "audio/playback/AudioConfigurator.h"
#include "tests/audio/audio_fixture.h"

namespace AudioTests {
namespace ConfiguratorTestsLocal {

using KorvaneAudio::AudioConfigurator;

// The configurator is built over the address of the fixture's listener, so a test that moves
// listener.position afterwards changes the distance answers without building a new one. Tests
// write settings on an effect, hand it over with a source, and read the result back from the
// source's getters.
class ConfiguratorTest : public PlaybackTest {
protected:
    // Each call makes a fresh object, so a value a test did not set itself is the engine's own
    // default.
    Engine::AudioSource* Source() {
        Engine::GameObject* object = Engine::GameObject::Create("Source");
        return object->AddComponent<Engine::AudioSource>();
    }
    AudioConfigurator configurator{&listener};
};

// With two clips, index 2 is the first one outside the list. The source gets its own clip, pitch
// and volume first, so a value that survives can be told from one that was written.
TEST_F(ConfiguratorTest, ClipIndexOutsideTheClipsClearsTheClipOnly) {
    auto* effect = MakeEffect(1.0f, 2);
    effect->Pitch = 2.0f;
    effect->Loop = true;
    Engine::AudioSource* source = Source();
    source->SetClip(MakeClip(3.0f));
    source->SetPitch(0.7f);
    source->SetVolume(0.4f);
    // The effect asks for pitch 2 and looping, yet neither arrives: a bad index empties the clip
    // and ends the configuration there. Only what is written ahead of the clip check, such as the
    // priority, has changed.
    configurator.ConfigureAudioSource(source, effect, 1.0f, 2);
    EXPECT_EQ(source->GetClip(), nullptr);
    EXPECT_FLOAT_EQ(source->GetPitch(), 0.7f);
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.4f);
    EXPECT_FALSE(source->GetLoop());
    EXPECT_EQ(source->GetPriority(), 127);  // set before the clip check

    // The last valid index lets the whole configuration through on the same source. It leaves the
    // volume at zero, so the source stays silent until a volume is set afterwards.
    configurator.ConfigureAudioSource(source, effect, 1.0f, 1);
    EXPECT_EQ(source->GetClip(), effect->Clips[1]);
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.0f);
    EXPECT_TRUE(source->GetLoop());
}

TEST_F(ConfiguratorTest, FixedPitchIsClampedBeforeTheMultiplier) {
    struct Case {
        float pitch;
        float multiplier;
        float expected;
    };
    auto* effect = MakeEffect();
    Engine::AudioSource* source = Source();
    // The order shows in the first case: 5 is clamped to 3 and then halved to 1.5, while
    // multiplying first would give 2.5. In the second, -4 stops at -3, so the clamp works on both
    // sides. In the third, 1.2 is within the limits and simply doubles.
    for (const Case c : {Case{5.0f, 0.5f, 1.5f}, Case{-4.0f, 1.0f, -3.0f}, Case{1.2f, 2.0f, 2.4f}}) {
        effect->Pitch = c.pitch;
        configurator.ConfigureAudioSource(source, effect, c.multiplier, 0);
        EXPECT_FLOAT_EQ(source->GetPitch(), c.expected) << c.pitch;
    }
    effect->PitchRange = true;
    effect->PitchSlider = glm::vec2(0.8f, 1.2f);
    // The pitch picked from the slider's range is not predictable, so repeated calls are held to
    // its two ends, x as the lowest and y as the highest.
    for (int i = 0; i < 20; ++i) {
        configurator.ConfigureAudioSource(source, effect, 1.0f, 0);
        EXPECT_GE(source->GetPitch(), 0.8f);
        EXPECT_LE(source->GetPitch(), 1.2f);
    }
}

TEST_F(ConfiguratorTest, SpatialSettingsComeFromTheEffectOrTheDefaults) {
    auto* effect = MakeEffect();
    Engine::AudioSource* source = Source();
    // No SoundSettings3D is assigned yet, so these values are the configurator's fallbacks: fully
    // spatial, with a linear rolloff from 0 to 5.
    configurator.ConfigureSpatial(source, effect, true);
    EXPECT_FLOAT_EQ(source->GetSpatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(source->GetMinDistance(), 0.0f);
    EXPECT_FLOAT_EQ(source->GetMaxDistance(), 5.0f);
    EXPECT_FLOAT_EQ(source->GetSpread(), 180.0f);
    EXPECT_FLOAT_EQ(source->GetDopplerLevel(), 0.0f);
    EXPECT_EQ(source->GetRolloffMode(), Engine::AudioRolloffMode::Linear);

    auto* settings = MakeSettings();
    settings->Blend = 0.6f;
    settings->MaxDistance = 30.0f;
    settings->UseCustomVolumeCurves = true;
    settings->ReverbZoneMix = 0.3f;
    effect->SoundSettings3D = settings;
    effect->IgnoreReverbZone = true;
    effect->Spatialize = true;
    // Custom volume curves switch the rolloff mode from linear to custom. The reverb values are
    // applied by a call of their own, so ConfigureSpatial alone is not enough to carry them over.
    configurator.ConfigureSpatial(source, effect, true);
    configurator.ConfigureReverb(effect, source);
    EXPECT_FLOAT_EQ(source->GetSpatialBlend(), 0.6f);
    EXPECT_FLOAT_EQ(source->GetMaxDistance(), 30.0f);
    EXPECT_EQ(source->GetRolloffMode(), Engine::AudioRolloffMode::Custom);
    EXPECT_EQ(source->GetCustomRolloffCurve(), settings->VolumeCurve);
    EXPECT_TRUE(source->GetSpatialize());
    EXPECT_TRUE(source->GetBypassReverbZones());
    EXPECT_FLOAT_EQ(source->GetReverbZoneMix(), 0.3f);

    // The false flag wins over the effect, which still asks for a 0.6 blend and for spatialising.
    configurator.ConfigureSpatial(source, effect, false);
    EXPECT_FLOAT_EQ(source->GetSpatialBlend(), 0.0f);
    EXPECT_FALSE(source->GetSpatialize());
}

TEST_F(ConfiguratorTest, WithinRangeAtExactlyTheSettingsMaximum) {
    auto* effect = MakeEffect();
    effect->IgnoreDistanceCheck = false;
    auto* settings = MakeSettings();
    settings->MaxDistance = 20.0f;
    effect->SoundSettings3D = settings;
    listener.position = glm::vec3(0, 0, 10);
    // The limit is inclusive: from z 10 to z 30 is exactly the maximum of 20, and one hundredth
    // more is out.
    EXPECT_TRUE(configurator.IsSoundWithinMaxDistance(effect, true, glm::vec3(0, 0, 30), nullptr));
    EXPECT_FALSE(configurator.IsSoundWithinMaxDistance(effect, true, glm::vec3(0, 0, 30.01f), nullptr));
    // The scale shrinks the maximum to 20 * 0.85 = 17. From the listener at z 10, z 27 is just
    // inside and z 28, at 18, is not.
    EXPECT_TRUE(configurator.IsSoundWithinScaledMaxDistance(effect, glm::vec3(0, 0, 27), 0.85f));
    EXPECT_FALSE(configurator.IsSoundWithinScaledMaxDistance(effect, glm::vec3(0, 0, 28), 0.85f));
    // A null effect counts as out of range and does not crash the call.
    EXPECT_FALSE(configurator.IsSoundWithinMaxDistance(nullptr, true, glm::vec3(0.0f), nullptr));
}

TEST_F(ConfiguratorTest, WithoutAListenerDistancesAreFromTheOrigin) {
    AudioConfigurator lonely(nullptr);
    auto* effect = MakeEffect();
    effect->IgnoreDistanceCheck = false;  // default maximum 5
    Engine::Transform* target = MakeObject("Target", glm::vec3(0, 4, 0));
    // With the flag false the target's position is measured and the given one ignored: the target
    // is 4 from the origin, within 5, although the passed point is 100 away.
    EXPECT_TRUE(lonely.IsSoundWithinMaxDistance(effect, false, glm::vec3(100, 0, 0), target));
    target->SetPosition(glm::vec3(0, 6, 0));
    EXPECT_FALSE(lonely.IsSoundWithinMaxDistance(effect, false, glm::vec3(0.0f), target));
    EXPECT_TRUE(lonely.IsSoundWithinMaxDistance(effect, false, glm::vec3(0.0f), nullptr));
}

}  // namespace ConfiguratorTestsLocal
}  // namespace AudioTests
