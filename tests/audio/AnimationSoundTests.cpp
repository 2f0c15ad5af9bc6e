// Sounds raised by animation clip events, the ray helpers of the scene audio
// components and the stand-alone air absorption.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/core/AudioServices.h"
#include "audio/scene/AirAbsorptionFilterHolder.h"
#include "audio/scene/AnimationSound.h"
#include "audio/scene/AudioAirAbsorption.h"
#include "audio/scene/RaycastUtils.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationEvent.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioLowPassFilter.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "tests/audio/audio_fixture.h"

namespace AudioTests {
namespace AnimationSoundTestsLocal {

using KorvaneAudio::AnimationSound;
using KorvaneAudio::RaycastUtils;

// Fires clip events at a door that carries an animator and the component under test, then counts
// the voices and looks at their owner. SetUp builds the whole door, so Raise can be used at once.
// The air absorption test at the end shares only the playback set-up and makes its own source.
class AnimationSoundTest : public PlaybackTest {
protected:
    void SetUp() override {
        PlaybackTest::SetUp();
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioPlayback>(playback);
        // Has to come before the first Raise, since an event finds its method by name.
        AnimationSound::DeclareClipEventReceivers();
        Engine::GameObject* object = Engine::GameObject::Create("Door");
        // Both components sit on the same object, which is how an event fired by the animator
        // reaches the sounds.
        animator = object->AddComponent<Engine::Animator>();
        sounds = object->AddComponent<AnimationSound>();
    }
    // The event as the door's clip raises it.
    void Raise(const char* function, std::string text = {}, Engine::Object* effect = nullptr, float number = 0.0f) {
        Engine::AnimationEvent event;
        event.functionName = function;
        event.stringParameter = std::move(text);
        event.objectReferenceParameter = effect;
        event.floatParameter = number;
        animator->FireEvent(event, clip);
    }
    // Null means either no voice or a voice without an owner. Only the first voice is looked at,
    // which is enough for effects played once.
    const Engine::Transform* OwnerOf(const KorvaneAudio::SoundEffect* effect) {
        const auto voices = Voices().GetVoicesForEffect(effect);
        return voices.empty() ? nullptr : voices.front()->OwnerTransform.Get();
    }

    Engine::AnimationClip clip{"Door_Open", 1.0f, false};
    Engine::Animator* animator = nullptr;
    AnimationSound* sounds = nullptr;
};

TEST_F(AnimationSoundTest, ClipEventsPlayTheirEffectOwnedByTheComponentIn2DOr3D) {
    KorvaneAudio::SoundEffect* creak = MakeEffect(2.0f);
    KorvaneAudio::SoundEffect* slam = MakeEffect(2.0f);
    Raise("Sfx", {}, creak);
    Raise("Sfx3D", {}, slam);
    EXPECT_EQ(VoicesOf(creak), 1u);
    EXPECT_EQ(VoicesOf(slam), 1u);
    EXPECT_EQ(OwnerOf(creak), sounds->GetTransform());
    EXPECT_EQ(OwnerOf(slam), sounds->GetTransform());
    Raise("Sfx");  // an event without an effect
    EXPECT_EQ(ActiveCount(), 2u);

    Raise("FadeOutSfx", {}, slam, 0.1f);  // the effect and the time travel in one event
    // 12 frames are 0.2 s, twice the fade time. Creak was not named in the event and has to go on.
    Step(12);
    EXPECT_EQ(VoicesOf(slam), 0u);
    EXPECT_EQ(VoicesOf(creak), 1u);
}

TEST_F(AnimationSoundTest, TextEventsLookTheirEffectUpAndOnlyAMissing3DOneWarns) {
    KorvaneAudio::SoundEffect* step = MakeEffect(2.0f);
    // The text of an event is looked up in these pairs; "step" is the only name known here.
    sounds->animationSoundPairs = {{"step", step}};
    Raise("PlaySound", "step");
    Raise("PlaySound3D", "step");
    // The 2D and the 3D event find the same effect, so it has two voices.
    EXPECT_EQ(VoicesOf(step), 2u);

    Raise("PlaySound", "jump");
    Raise("PlaySound", "");
    Raise("PlaySound3D", "");
    // This check has to come before the 3D miss below, whose warning contains the same words and
    // stays in the log.
    EXPECT_FALSE(host->GetLog().ContainsSubstring(Engine::LogLevel::Warning, "No sound effect found"));
    Raise("PlaySound3D", "jump");
    EXPECT_TRUE(host->GetLog().Contains(Engine::LogLevel::Warning, "No sound effect found for argument: jump"));
    // Still the two voices from the start: none of the four misses played anything.
    EXPECT_EQ(ActiveCount(), 2u);
}

// ---- rays ---------------------------------------------------------------------

class RaycastUtilsTest : public PlaybackTest {
protected:
    // A cube of 1 unit centred on the given point, on layer 0 unless told otherwise. The name is
    // what the round cast test recognises its walls by.
    Engine::BoxCollider* Wall(const char* name, glm::vec3 at, int layer = 0) {
        Engine::GameObject* wall = Engine::GameObject::Create(name);
        wall->SetLayer(layer);
        wall->GetTransform().SetPosition(at);
        auto* box = wall->AddComponent<Engine::BoxCollider>();
        box->SetSize(glm::vec3(1.0f));
        return box;
    }
};

TEST_F(RaycastUtilsTest, OneRayFindsTheNearestHitAndAllHitsComeNearestFirst) {
    // The far wall is made first, so a result in order of creation would fail the checks below.
    Engine::BoxCollider* far = Wall("Far", {0.0f, 0.0f, 8.0f});
    Engine::BoxCollider* near = Wall("Near", {0.0f, 0.0f, 4.0f});
    Engine::RaycastHit hit;
    ASSERT_TRUE(RaycastUtils::TryPerformRaycast(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f}, hit, 20.0f,
                                                Engine::Physics::AllLayers));
    EXPECT_EQ(hit.GetCollider(), near);
    // The near wall is centred at 4 and 1 unit thick, so its face is at 3.5 and a ray of length 3
    // falls short.
    EXPECT_FALSE(RaycastUtils::TryPerformRaycast(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f}, hit, 3.0f,
                                                 Engine::Physics::AllLayers));
    const std::vector<Engine::RaycastHit> all =
        RaycastUtils::DoRaycastAll(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f}, 20.0f, Engine::Physics::AllLayers);
    // Stops the test when a hit is missing, since the next lines index both entries.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].GetCollider(), near);
    EXPECT_EQ(all[1].GetCollider(), far);
    // The comparison is three-way: negative when the first hit is nearer, zero for equal
    // distances.
    EXPECT_LT(RaycastUtils::CompareRaycastHitDistance(all[0], all[1]), 0);
    EXPECT_EQ(RaycastUtils::CompareRaycastHitDistance(all[1], all[1]), 0);
}

TEST_F(RaycastUtilsTest, TheRoundCastSeesWallsOnEverySideAndAlwaysLeavesTheSingleHitEmpty) {
    Wall("North", {0.0f, 0.0f, 5.0f});
    Wall("East", {5.0f, 0.0f, 0.0f});
    Wall("Hidden", {0.0f, 0.0f, -5.0f}, 3);
    // Every layer except 3: the mask has one bit for each layer, and bit 3 is cleared.
    const int withoutHidden = Engine::Physics::AllLayers & ~(1 << 3);
    Engine::RaycastHit hit;
    // Starts with one empty hit, to show that the cast clears the list before it fills it.
    std::vector<Engine::RaycastHit> hits{Engine::RaycastHit{}};
    ASSERT_TRUE(RaycastUtils::Perform360Cast(glm::vec3(0.0f), hit, 10.0f, withoutHidden, &hits));
    // The hits come back through the list alone. A caller that reads the single hit finds no
    // collider even when the cast returns true.
    EXPECT_EQ(hit.GetCollider(), nullptr);
    std::vector<std::string> seen;
    for (const Engine::RaycastHit& each : hits)
        if (each.GetCollider() != nullptr) seen.push_back(each.GetCollider()->GetGameObject()->GetName());
    EXPECT_EQ(hits.size(), seen.size());  // the stale entry was cleared
    // The walls are looked up by name, because the test fixes neither the order of the hits nor
    // how many rays meet the same wall.
    EXPECT_NE(std::find(seen.begin(), seen.end(), "North"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "East"), seen.end());
    EXPECT_EQ(std::find(seen.begin(), seen.end(), "Hidden"), seen.end());
    // The walls are 50 units below and the reach is 10, so nothing is hit. The list is left out,
    // as it is optional. This cast runs before the walls at y = 40 and y = 60 are made, which
    // would stand close to its reach.
    EXPECT_FALSE(RaycastUtils::Perform360Cast(glm::vec3(0.0f, 50.0f, 0.0f), hit, 10.0f, withoutHidden));
    // Layer 3 answers to the bit 1 << 3; the second wall is on layer 0 and so does not match.
    EXPECT_TRUE(RaycastUtils::IsInLayerMask(*Wall("Other", {0.0f, 40.0f, 0.0f}, 3)->GetGameObject(), 1 << 3));
    EXPECT_FALSE(RaycastUtils::IsInLayerMask(*Wall("Plain", {0.0f, 60.0f, 0.0f})->GetGameObject(), 1 << 3));
}

// ---- air absorption -------------------------------------------------------------

TEST_F(AnimationSoundTest, AirAbsorptionLowersTheCutoffWithDistanceFromTheListenerOnlyWithAnEnabledFilter) {
    auto& absorption = *module->AddComponent<KorvaneAudio::AudioAirAbsorption>();
    Engine::GameObject* object = Engine::GameObject::Create("Source");
    auto* source = object->AddComponent<Engine::AudioSource>();
    absorption.UpdateAirAbsorptionForSource(source);  // no holder: nothing
    auto* filter = object->AddComponent<Engine::AudioLowPassFilter>();
    auto* holder = object->AddComponent<KorvaneAudio::AirAbsorptionFilterHolder>();
    holder->SetFilter(filter);
    holder->AirAbsorptionMinCutoff = 1000.0f;
    holder->AirAbsorptionMaxCutoff = 21000.0f;
    holder->MaxDistance = 20.0f;
    // 5000 differs from every cutoff calculated below, so an unchanged value shows that the
    // disabled filter was left alone.
    filter->SetCutoffFrequency(5000.0f);
    filter->SetEnabled(false);
    // The source stays at the origin, so the listener's z is the distance between them.
    listener.position = glm::vec3(0.0f, 0.0f, 10.0f);
    absorption.UpdateAirAbsorptionForSource(source);
    EXPECT_FLOAT_EQ(filter->GetCutoffFrequency(), 5000.0f);

    filter->SetEnabled(true);
    absorption.UpdateAirAbsorptionForSource(source);
    // Halfway through the range, 10 of 20, the cutoff is halfway between its limits: 21000 - 0.5 *
    // (21000 - 1000) = 11000.
    EXPECT_FLOAT_EQ(filter->GetCutoffFrequency(), 11000.0f);
    listener.position = glm::vec3(0.0f, 0.0f, 30.0f);
    absorption.UpdateAirAbsorptionForSource(source);
    // At 30 the distance is beyond the range of 20. The fraction stops at 1, so the cutoff stays
    // at its minimum and does not go on to -9000.
    EXPECT_FLOAT_EQ(filter->GetCutoffFrequency(), 1000.0f);
    // A zero range is the smallest one: any distance is beyond it.
    holder->MaxDistance = 0.0f;
    listener.position = glm::vec3(0.0f, 0.0f, 0.001f);
    absorption.UpdateAirAbsorptionForSource(source);
    EXPECT_FLOAT_EQ(filter->GetCutoffFrequency(), 1000.0f);
    // A null source has to be accepted; there is no value to check, only that the call returns.
    absorption.UpdateAirAbsorptionForSource(nullptr);
}

}  // namespace AnimationSoundTestsLocal
}  // namespace AudioTests
