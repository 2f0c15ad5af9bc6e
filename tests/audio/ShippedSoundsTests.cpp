// The sounds the shipped content names exist: a missing address would only
// leave a sound silent, with nobody told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "audio/RegisterAudioTypes.h"
#include "audio/core/AudioServices.h"
#include "audio/playback/SoundEffect.h"
#include "audio/scene/AmbientSoundPreset.h"
#include "audio/scene/FootstepSoundsData.h"
#include "audio/scene/TriggerType.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/TypeRegistry.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"

namespace AudioTests {
namespace ShippedSoundsTestsLocal {

// Loads real shipped content and follows the sound addresses written in it, so that a mistyped or
// removed asset fails here. Each test parses a JSON file, picks out the addresses and resolves
// them through a catalogue over the shipped content directory. The Effect helper does the checking
// for single sounds and reports the address that failed. The audio types must be registered before
// loading, which the set-up does.
class ShippedSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        KorvaneAudio::RegisterAudioTypes(Engine::TypeRegistry::Global());
        KorvaneAudio::AudioServices::Clear();
    }
    void TearDown() override { KorvaneAudio::AudioServices::Clear(); }

    // The effect at `address`, with at least one clip; null (and a failure) otherwise.
    const KorvaneAudio::SoundEffect* Effect(const std::string& address) {
        // The handle is stored in the fixture so that the returned pointer stays backed by a
        // loaded asset until the test ends.
        handles.push_back(catalogue.LoadAsset<KorvaneAudio::SoundEffect>(address));
        const auto* effect = handles.back().IsValid() ? handles.back().ResultAs<KorvaneAudio::SoundEffect>() : nullptr;
        EXPECT_NE(effect, nullptr) << address;
        // The helper returns a value, so it cannot use the ASSERT macros, which leave a function
        // with a bare return. The failure above is recorded and the null is kept away from the
        // clip check by hand.
        if (effect != nullptr) {
            // A clip reference that did not resolve can sit in the list as null, so a non-empty
            // list is not enough. Only the first entry is looked at.
            EXPECT_FALSE(effect->Clips.empty() || effect->Clips.front() == nullptr) << address;
        }
        return effect;
    }

    Tests::TestHost host{Tests::ShippedContentDir()};
    // Member order matters: the catalogue is built from the host's runtime, and the handles,
    // declared last, are released before the catalogue and the host.
    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    std::vector<Engine::AssetHandle> handles;
};

TEST_F(ShippedSoundsTest, EverySoundTheWolfNamesIsAnEffectWithAClip) {
    // With exceptions turned off, text that does not parse gives a discarded value, which is not
    // an object, so the assertion below catches it.
    const nlohmann::json wolf = nlohmann::json::parse(Tests::ShippedText("templates/Wolf.json"), nullptr, false);
    ASSERT_TRUE(wolf.is_object() && wolf.contains("components"));
    int named = 0;
    for (const nlohmann::json& component : wolf.at("components")) {
        // The object test has to come first, since value() throws on JSON that is not an object.
        if (!component.is_object() || component.value("$type", "") != "Tundralis.Gameplay.WolfSounds" ||
            !component.contains("fields"))
            continue;
        for (const auto& [field, value] : component.at("fields").items())
            if (value.is_string()) {
                Effect(value.get<std::string>());
                ++named;
            }
    }
    // The count keeps the loop honest. If the component were renamed or a field emptied, fewer
    // sounds or none would be checked, and the test would otherwise still pass.
    EXPECT_EQ(named, 5);  // body hit, death, attack, bite, aggro
}

TEST_F(ShippedSoundsTest, TheThermoSuitsFootstepsAndColdPresetResolveFromTheLocalSettings) {
    const nlohmann::json local =
        nlohmann::json::parse(Tests::ShippedText("settings/LocalSettingsCollection.json"), nullptr, false);
    ASSERT_TRUE(local.is_object());
    const nlohmann::json& fields = local["fields"];

    Engine::AssetHandle footsteps =
        catalogue.LoadAsset<KorvaneAudio::FootstepSoundsData>(fields.value("ThermoSuitFootsteps", ""));
    ASSERT_TRUE(footsteps.IsValid());
    const auto* table = footsteps.ResultAs<KorvaneAudio::FootstepSoundsData>();
    ASSERT_NE(table->DefaultType, nullptr);
    KorvaneAudio::SoundEffect* onSnow = nullptr;
    // The table's default type must itself have an entry in the table, and that entry must carry
    // an effect.
    ASSERT_TRUE(table->TryGetFootstepSounds(table->DefaultType, onSnow));
    ASSERT_NE(onSnow, nullptr);
    // This compares pointers, so it needs both routes, the table's reference and a direct load by
    // address, to give the same effect instance.
    EXPECT_EQ(onSnow, Effect("Audio/Sounds/FootstepSuitSnow"));

    Engine::AssetHandle cold =
        catalogue.LoadAsset<KorvaneAudio::AmbientSoundPreset>(fields.value("ThermoSuitColdAmbience", ""));
    ASSERT_TRUE(cold.IsValid());
    EXPECT_FALSE(cold.ResultAs<KorvaneAudio::AmbientSoundPreset>()->SoundLayers.empty());
}

}  // namespace ShippedSoundsTestsLocal
}  // namespace AudioTests
