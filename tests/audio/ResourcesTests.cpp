// The common sounds table, the pitch scales, the buttons' click and the
// flying-currency sounds with their queues.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/core/AudioServices.h"
#include "audio/modules/AudioResources.h"
#include "audio/modules/FlyingCurrencySounds.h"
#include "audio/modules/Sounds.h"
#include "audio/RegisterAudioTypes.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/TypeRegistry.h"
#include "player/destructibles/IDestructibleSounds.h"
#include "player/world/IPropSounds.h"
#include "tests/audio/audio_fixture.h"
#include "ui_framework/widgets/IUiClickSound.h"

namespace AudioTests {
namespace ResourcesTestsLocal {

using KorvaneAudio::FlyingCurrencyData;
using KorvaneAudio::FlyingCurrencySounds;

// Exercises the sound sources that other systems reach by name or through a global Current
// pointer: the common table, the pitch scales, clicks, hits, prop sounds and flying-currency
// sounds. The fixture registers playback, then builds a currency component that reads its mappings
// from the fixture's data. Results are judged by counting voices per effect, so most effects are
// long enough to be still sounding when counted. AudioResources installs itself as the current
// click, destructible and prop sound provider when added, and leaves those places when destroyed.
// Sixty steps make one second of game time.
class ResourcesTest : public PlaybackTest {
protected:
    void SetUp() override {
        // The base set-up comes first because playback and MakeEffect belong to it. The component
        // is given its data before InitializeModule runs.
        PlaybackTest::SetUp();
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioPlayback>(playback);
        data.DefaultsSounds.Spawn = MakeEffect(5.0f);
        data.DefaultsSounds.Count = MakeEffect(5.0f);
        flying = Engine::GameObject::Create("Flying")->AddComponent<FlyingCurrencySounds>();
        flying->SetData(&data);
        flying->InitializeModule();
    }
    void TearDown() override {
        // The three current providers are global and would otherwise carry over into the next
        // test, so they are emptied before the base fixture takes its objects down.
        KorvaneAudio::IUiClickSound::SetCurrent(nullptr);
        KorvaneAudio::IDestructibleSounds::SetCurrent(nullptr);
        KorvaneAudio::IPropSounds::SetCurrent(nullptr);
        PlaybackTest::TearDown();
    }
    // Adds a mapping for the item with only the kinds asked for, leaving the other kind unset so
    // that a test can watch the fallback. With both kinds asked for, only the spawn effect is
    // returned.
    KorvaneAudio::SoundEffect* Map(const std::string& item, bool spawn, bool count) {
        KorvaneAudio::ItemSoundPair pair;
        pair.ItemId = item;
        if (spawn) pair.Sound.Spawn = MakeEffect(5.0f);
        if (count) pair.Sound.Count = MakeEffect(5.0f);
        // The component already holds a pointer to this data, so mappings added after its
        // initialisation still count. Tests rely on that by calling Map late.
        data.FlyingResourceMappings.push_back(pair);
        return spawn ? pair.Sound.Spawn : pair.Sound.Count;
    }

    FlyingCurrencyData data;
    FlyingCurrencySounds* flying = nullptr;
};

// The fallback is decided for each kind, not for the whole item. Coins keeps its own spawn sound
// but borrows the default count sound, while Gems, which has no mapping, borrows the default spawn
// sound.
TEST_F(ResourcesTest, UnmappedItemsAndMissingKindsFallBackToTheDefaults) {
    KorvaneAudio::SoundEffect* coins = Map("Coins", true, false);
    flying->SpawnSoundNoQueue("Coins", nullptr);
    flying->CountSoundNoQueue("Coins", nullptr);  // no count of its own
    flying->SpawnSoundNoQueue("Gems", nullptr);   // no mapping
    EXPECT_EQ(VoicesOf(coins), 1u);
    EXPECT_EQ(VoicesOf(data.DefaultsSounds.Count), 1u);
    EXPECT_EQ(VoicesOf(data.DefaultsSounds.Spawn), 1u);
}

TEST_F(ResourcesTest, AFullQueueDropsItsOldestAndTheRestFollowOnePerDelay) {
    std::vector<KorvaneAudio::SoundEffect*> sounds;
    for (int i = 0; i < 12; ++i) sounds.push_back(Map("Item" + std::to_string(i), true, false));
    // Item0 plays at once and leaves the queue, so eleven items, 1 to 11, want ten places. Adding
    // Item11 pushes out Item1, the oldest still waiting, and Item2 becomes the next to play.
    for (int i = 0; i < 12; ++i) flying->SpawnSoundQueued("Item" + std::to_string(i), nullptr, 0.1f);
    EXPECT_EQ(VoicesOf(sounds[0]), 1u);  // the routine starts with it
    // Passing false asks for the spawn queue, the one filled here.
    EXPECT_EQ(flying->QueuedCount(false), 10u);
    // Three steps are 0.05 s, short of the 0.1 s delay. Five more make about 0.13 s, enough for
    // Item2 but not yet for Item3, which shows that one sound leaves per delay and not the whole
    // queue.
    Step(3);
    EXPECT_EQ(VoicesOf(sounds[2]), 0u);
    Step(5);  // past 0.1 s
    EXPECT_EQ(VoicesOf(sounds[2]), 1u);
    EXPECT_EQ(VoicesOf(sounds[3]), 0u);
    // Another second lets the remaining sounds out. The effects last 5 s, so those played earlier
    // are still there to be counted, once each.
    Step(60);
    EXPECT_EQ(VoicesOf(sounds[1]), 0u);  // dropped by the twelfth
    for (int i = 2; i < 12; ++i) EXPECT_EQ(VoicesOf(sounds[std::size_t(i)]), 1u) << "sound " << i;
    EXPECT_EQ(flying->QueuedCount(false), 0u);
}

TEST_F(ResourcesTest, QueuedSoundsWaitWhileTheGameIsPaused) {
    KorvaneAudio::SoundEffect* first = Map("A", false, true);
    KorvaneAudio::SoundEffect* second = Map("B", false, true);
    flying->CountSoundQueued("A", nullptr, 0.2f);
    flying->CountSoundQueued("B", nullptr, 0.2f);
    EXPECT_EQ(VoicesOf(first), 1u);
    // The delay runs on scaled time. A full second of steps at scale zero brings the second sound
    // no nearer, and after the scale returns, 15 steps (0.25 s) cover the 0.2 s wait.
    Engine::Time::SetTimeScale(0.0f);
    Step(60);
    EXPECT_EQ(VoicesOf(second), 0u);
    Engine::Time::SetTimeScale(1.0f);
    Step(15);
    EXPECT_EQ(VoicesOf(second), 1u);
}

// Gems has no mapping and plays the default straight away, which leaves Later waiting in the
// queue. Disabling empties that queue, and enabling again must not bring the sound back, even
// after a second, twice its delay.
TEST_F(ResourcesTest, DisablingForgetsEveryQueue) {
    KorvaneAudio::SoundEffect* later = Map("Later", true, false);
    flying->SpawnSoundQueued("Gems", nullptr, 0.5f);
    flying->SpawnSoundQueued("Later", nullptr, 0.5f);
    flying->GetGameObject()->SetActive(false);
    EXPECT_EQ(flying->QueuedCount(false), 0u);
    flying->GetGameObject()->SetActive(true);
    Step(60);
    EXPECT_EQ(VoicesOf(later), 0u);
}

TEST_F(ResourcesTest, TheTableFindsOnlyKeysWithEffects) {
    KorvaneAudio::Sounds sounds;
    KorvaneAudio::SoundEffect* perk = MakeEffect();
    sounds.SetSound("", MakeEffect());
    sounds.SetSound(std::string(KorvaneAudio::SoundEventKeys::PerkUnlocked), perk);
    sounds.SetSound("Empty", nullptr);
    // Starts as a real effect so that the null check after the first failed lookup proves the
    // output is cleared, not merely left alone.
    KorvaneAudio::SoundEffect* found = perk;
    EXPECT_FALSE(sounds.TryGetSound("", found));
    EXPECT_EQ(found, nullptr);
    // A key stored with a null effect counts as missing, the same as a key never stored, so
    // callers that get true can use the effect without a null check.
    EXPECT_FALSE(sounds.TryGetSound("Empty", found));
    EXPECT_FALSE(sounds.TryGetSound("Absent", found));
    EXPECT_TRUE(sounds.TryGetSound("PerkUnlocked", found));
    EXPECT_EQ(found, perk);
    sounds.Play2D("PerkUnlocked");
    sounds.Play3D("PerkUnlocked", nullptr);  // no transform: nothing
    EXPECT_EQ(VoicesOf(perk), 1u);
}

TEST_F(ResourcesTest, PitchScalesAndTheButtonsClick) {
    auto* resources = Engine::GameObject::Create("Resources")->AddComponent<KorvaneAudio::AudioResources>();
    const auto wholeTone = resources->GetPitchScale(KorvaneAudio::ScaleId::WholeTone);
    EXPECT_EQ(wholeTone.size(), 6u);
    // Index 3 lies three whole tones, or six semitones, above the root: 2 to the power 6/12 is
    // about 1.414.
    EXPECT_FLOAT_EQ(wholeTone[3], 1.414f);
    // The value 9 stands for an id without a scale of its own. The caller still gets a usable
    // five-note scale, and the size is asserted before index 4 is read.
    const auto fallback = resources->GetPitchScale(static_cast<KorvaneAudio::ScaleId>(9));
    ASSERT_EQ(fallback.size(), 5u);
    EXPECT_FLOAT_EQ(fallback[4], 1.667f);

    // Adding the component was enough to make it the current click provider; nothing here calls
    // SetCurrent.
    ASSERT_EQ(KorvaneAudio::IUiClickSound::Current(), resources);
    Engine::GameObject* button = Engine::GameObject::Create("Button");
    resources->PlayClick(*button);  // no table yet: nothing
    KorvaneAudio::Sounds table;
    table.Click = MakeEffect();
    resources->SetSounds(&table);
    KorvaneAudio::IUiClickSound::Current()->PlayClick(*button);
    ASSERT_EQ(VoicesOf(table.Click), 1u);
    const KorvaneAudio::Voice* voice = Voices().GetVoicesForEffect(table.Click).front();
    // The clicked button travels with the voice as its context, so the sound can be traced to, or
    // stopped for, that object.
    EXPECT_EQ(voice->Context.Object(), button);
    // Destroying the object also clears the global pointer, once a step has carried the
    // destruction out. A provider that stayed current would leave callers with a dead object.
    Engine::Destroy(resources->GetGameObject());
    Step(1);
    EXPECT_EQ(KorvaneAudio::IUiClickSound::Current(), nullptr);
}

TEST_F(ResourcesTest, ABreakableObjectsHitPlaysDebrisAtItAndTheBaseHitOnlyWhenAsked) {
    auto* resources = Engine::GameObject::Create("Resources")->AddComponent<KorvaneAudio::AudioResources>();
    ASSERT_EQ(KorvaneAudio::IDestructibleSounds::Current(), resources);
    Engine::GameObject* tree = Engine::GameObject::Create("Tree");
    resources->PlayHit(tree->GetTransform(), "", true);  // no table yet: nothing
    resources->PlayDestroy(tree->GetTransform());
    KorvaneAudio::Sounds table;
    table.HitDebris = MakeEffect();
    table.HitBase = MakeEffect();
    table.Destroy = MakeEffect();
    resources->SetSounds(&table);
    // The table was set after the first hit and destroy calls. A sum of zero shows that those
    // early calls were dropped and not kept for later.
    EXPECT_EQ(VoicesOf(table.HitDebris) + VoicesOf(table.HitBase) + VoicesOf(table.Destroy), 0u);

    // The second argument names a damage sound of the object's own. This one cannot be loaded, so
    // the common debris sound plays instead, and the false flag keeps the base hit out.
    resources->PlayHit(tree->GetTransform(), "audio/sounds/NotShipped.json", false);
    EXPECT_EQ(VoicesOf(table.HitDebris), 1u) << "a damage sound that cannot be read leaves the common one";
    EXPECT_EQ(VoicesOf(table.HitBase), 0u);
    ASSERT_EQ(Voices().GetVoicesForEffect(table.HitDebris).size(), 1u);
    // With the flag set, one hit starts two voices: debris goes from one to two and the base hit
    // from none to one.
    resources->PlayHit(tree->GetTransform(), "", true);
    EXPECT_EQ(VoicesOf(table.HitDebris), 2u);
    EXPECT_EQ(VoicesOf(table.HitBase), 1u);
    resources->PlayDestroy(tree->GetTransform());
    EXPECT_EQ(VoicesOf(table.Destroy), 1u);

    Engine::Destroy(resources->GetGameObject());
    Step(1);
    EXPECT_EQ(KorvaneAudio::IDestructibleSounds::Current(), nullptr);
}

TEST_F(ResourcesTest, APropsOwnSoundLoadsByItsAddressAndPlaysAtTheProp) {
    // The types must be registered before loading, since the JSON names them in its $type fields.
    // The effect in turn refers to its clip by address, so loading one asset pulls in the other.
    KorvaneAudio::RegisterAudioTypes(Engine::TypeRegistry::Global());
    host->WriteContent("catalogue.json", R"({"entries": [
        {"address": "Audio/Sounds/DoorOpen_Clip", "type": "Engine.AudioClip", "file": "audio/DoorOpen_Clip.json"},
        {"address": "Audio/Sounds/DoorOpen", "type": "KorvaneAudio.SoundEffect", "file": "audio/DoorOpen.json"}]})");
    host->WriteContent("audio/DoorOpen_Clip.json", R"({"$type": "Engine.AudioClip", "fields": {"length": 0.5}})");
    host->WriteContent("audio/DoorOpen.json",
                       R"({"$type": "KorvaneAudio.SoundEffect", "fields": {"Clips": ["Audio/Sounds/DoorOpen_Clip"]}})");
    Engine::AssetCatalogue catalogue(host->GetRuntime());
    // The handle is kept for the whole test, because the effect pointer taken from it identifies
    // the voices below. The counts therefore also show that PlayAt resolves the address to the
    // same effect instance.
    Engine::AssetHandle open = catalogue.LoadAsset<KorvaneAudio::SoundEffect>("Audio/Sounds/DoorOpen");
    ASSERT_TRUE(open.IsValid());
    const auto* effect = open.ResultAs<KorvaneAudio::SoundEffect>();

    auto* resources = Engine::GameObject::Create("Resources")->AddComponent<KorvaneAudio::AudioResources>();
    ASSERT_EQ(KorvaneAudio::IPropSounds::Current(), resources);
    Engine::GameObject* door = Engine::GameObject::Create("Door");
    door->GetTransform().SetPosition({3.0f, 0.0f, 4.0f});
    // An empty address and one absent from the catalogue both end in silence, not in a fallback as
    // for hits.
    resources->PlayAt(door->GetTransform(), "");
    resources->PlayAt(door->GetTransform(), "Audio/Sounds/NotShipped");
    EXPECT_EQ(VoicesOf(effect), 0u);

    resources->PlayAt(door->GetTransform(), "Audio/Sounds/DoorOpen");
    const auto voices = Voices().GetVoicesForEffect(effect);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_TRUE(voices[0]->Is3D);
    // The voice is tied to the door's transform itself, not just to a position copied from it.
    EXPECT_EQ(voices[0]->PositionTarget.Get(), &door->GetTransform());
    // Ninety steps are 1.5 s, well past the clip's 0.5 s, so the voice ends without anyone
    // stopping it.
    Step(90);  // the half-second clip ends
    EXPECT_EQ(VoicesOf(effect), 0u);

    Engine::Destroy(resources->GetGameObject());
    Step(1);
    EXPECT_EQ(KorvaneAudio::IPropSounds::Current(), nullptr);
}

}  // namespace ResourcesTestsLocal
}  // namespace AudioTests
