// The mixer module, the canonical mixer and group routing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/mixer/AssetMixerResolver.h"
#include "audio/mixer/AudioMixerControl.h"
#include "audio/mixer/AudioSourceMixerBinder.h"
#include "audio/mixer/MixerGuard.h"
#include "audio/mixer/MixerRoutingResolver.h"
#include "audio/RegisterAudioTypes.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "tests/support/TestHost.h"

namespace AudioTests {
namespace MixerTestsLocal {

using KorvaneAudio::AudioMixerControl;
using KorvaneAudio::MixerGuard;
using KorvaneAudio::MixerRoutingResolver;

// Drives the mixer control, the guard that names the canonical mixer, group routing and the
// loading of the mixer asset, frame by frame at a fixed 0.02 s. Most tests call Ready(), which
// makes the fixture's mixer canonical and then initialises the module; the others leave a step out
// to see what waits for it. Fades are checked by stepping past their end and reading exposed
// parameters. The guard and the path cache are static, so the fixtures reset them around tests.
constexpr float Frame = 1.0f / 50.0f;

// The thirteen parameters the shipped mixer exposes, at their resting values.
std::unique_ptr<Engine::AudioMixer> MakeGameMixer(const char* name = "GameMixer") {
    auto mixer = std::make_unique<Engine::AudioMixer>();
    mixer->SetName(name);
    for (const char* db : {"SfxBusVol", "MusicBusVol", "GameVol", "GameMusicVol", "AmbVol"})
        mixer->ExposeParameter(db, 0.0f);
    // The cinematic buses rest at silence while the gameplay ones rest at 0 dB, so a cinematic
    // start and end must move the two sets in opposite directions.
    for (const char* db : {"CinematicsVol", "CinematicsMusicVol"}) mixer->ExposeParameter(db, -80.0f);
    for (const char* hz : {"GameSoundsFilter", "GameMusicFilter", "SoundsMuffle", "MusicMuffle"})
        mixer->ExposeParameter(hz, 22000.0f);
    for (const char* sniper : {"SniperModeFilterMusic", "SniperModeFilterSounds"}) mixer->ExposeParameter(sniper, 0.0f);
    return mixer;
}

// Builds the mixer and the control but connects neither, so a test can watch the control before a
// canonical mixer exists.
class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        MixerGuard::Reset();
        // Cached paths point at groups of an earlier test's mixer, which is destroyed with its
        // fixture.
        MixerRoutingResolver::ClearCache();
        host.GetRuntime().CreateScene("Test");
        mixer = MakeGameMixer();
        Engine::GameObject* object = Engine::GameObject::Create("Mixer");
        control = object->AddComponent<AudioMixerControl>();
    }
    void TearDown() override {
        MixerGuard::Reset();
        MixerRoutingResolver::ClearCache();
        // One test pauses the game, and the time scale would otherwise carry over into the next.
        Engine::Time::SetTimeScale(1.0f);
    }

    // Canonical mixer loaded, module initialised and bound.
    void Ready() {
        MixerGuard::SetCanonical(mixer.get());
        control->InitializeModule();
    }
    // Fails the test when the name is not exposed. 12345 is a value no test expects, so a failed
    // read cannot pass for a real one.
    float Param(const char* name) const {
        float value = 12345.0f;
        EXPECT_TRUE(mixer->GetFloat(name, value)) << name;
        return value;
    }
    // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number does not
    // lose one: 0.5 s is 25 frames and 1.1 s is 55.
    void Seconds(float seconds) { host.StepFrames(int(seconds / Frame + 0.5f), Frame); }

    std::unique_ptr<Engine::AudioMixer> mixer;  // outlives the world's tweens
    // Declared after mixer and so destroyed before it, since members go in reverse order. Moving
    // it above would let the mixer go first.
    Tests::TestHost host;
    AudioMixerControl* control = nullptr;
};

// One requested volume, the value kept after clamping to 0..1, and the level its bus must reach.
// Decibels are 20 * log10(volume), so 0.5 gives -6.0206, and zero is held at -80.
struct VolumeCase {
    const char* name;
    float asked;
    float stored;
    float decibels;
    bool muted;
};

class VolumeTest : public MixerTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeTest, StoresTheClampedVolumeAtOnceAndFadesTheBusOverHalfASecond) {
    Ready();
    const VolumeCase& c = GetParam();
    // -1 lies outside the clamped range, so an event that is not raised cannot match an expected
    // value.
    float soundEvent = -1.0f;
    float musicEvent = -1.0f;
    control->OnSoundVolumeChanged.Subscribe([&](float v) { soundEvent = v; });
    control->OnMusicVolumeChanged.Subscribe([&](float v) { musicEvent = v; });
    control->SetSoundVolume(0.0f);  // start the bus from silence so the fade shows
    // Longer than the half-second fade, so the sound bus has settled at -80 before the real
    // request.
    Seconds(0.6f);
    control->SetSoundVolume(c.asked);
    control->SetMusicVolume(c.asked);
    // Nothing has been stepped since the request, so the stored value, the events and the mute
    // flags must not wait for the fade.
    EXPECT_FLOAT_EQ(control->SoundVolume(), c.stored);
    EXPECT_FLOAT_EQ(control->MusicVolume(), c.stored);
    EXPECT_FLOAT_EQ(soundEvent, c.stored);
    EXPECT_FLOAT_EQ(musicEvent, c.stored);
    EXPECT_EQ(control->IsSoundMutedInMixer(), c.muted);
    EXPECT_EQ(control->IsMusicMutedInMixer(), c.muted);
    // Exactly the length of the fade, 25 frames, hence the tolerance of 0.01 dB in the checks that
    // follow.
    Seconds(0.5f);
    EXPECT_NEAR(Param("SfxBusVol"), c.decibels, 0.01f);
    EXPECT_NEAR(Param("MusicBusVol"), c.decibels, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Volumes, VolumeTest,
                         ::testing::Values(VolumeCase{"AboveOne", 1.7f, 1.0f, 0.0f, false},
                                           VolumeCase{"BelowZero", -0.2f, 0.0f, -80.0f, true},
                                           VolumeCase{"Half", 0.5f, 0.5f, -6.0206f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MixerTest, VolumeBusFadesRatherThanJumps) {
    Ready();
    control->SetSoundVolume(0.0f);
    // 0.2 s is less than half of the 0.5 s fade, so the level must lie strictly between its two
    // ends.
    Seconds(0.2f);
    const float midway = Param("SfxBusVol");
    EXPECT_LT(midway, 0.0f);
    EXPECT_GT(midway, -80.0f);
}

// The fixture's mixer exists but is not canonical, so the control has nothing to write to and the
// mixer's values must stay at rest.
TEST_F(MixerTest, WithoutAMixerVolumesAreStoredAndAnnouncedButNothingIsWritten) {
    control->InitializeModule();
    int events = 0;
    control->OnSoundVolumeChanged.Subscribe([&](float) { ++events; });
    control->SetSoundVolume(0.0f);
    control->MuffleAll(1500.0f, control, 0.1f);
    // Longer than the volume fade and the 0.1 s muffle, so a write that was merely delayed would
    // show by now.
    Seconds(1.0f);
    EXPECT_EQ(events, 1);
    EXPECT_FLOAT_EQ(control->SoundVolume(), 0.0f);
    EXPECT_FLOAT_EQ(Param("SfxBusVol"), 0.0f);
    EXPECT_FLOAT_EQ(Param("GameMusicFilter"), 22000.0f);
}

TEST_F(MixerTest, TheModuleBindsTheCanonicalMixerOnTheFrameAfterItLoads) {
    control->InitializeModule();
    // The module keeps looking each frame; with no canonical mixer it stays unbound and picks one
    // up a frame after it appears.
    host.StepFrames(2, Frame);
    EXPECT_EQ(control->BoundMixer(), nullptr);
    MixerGuard::SetCanonical(mixer.get());
    host.StepFrames(1, Frame);
    EXPECT_EQ(control->BoundMixer(), mixer.get());
}

TEST_F(MixerTest, AnAuthoredMixerIsSwappedForTheCanonicalOneAtTheFirstWrite) {
    auto authored = MakeGameMixer("Authored");
    // Keeps the module from binding by itself at the start, so the authored mixer is the one in
    // use.
    control->bindOnStart = false;
    control->BindMixer(authored.get());
    control->InitializeModule();
    control->SetMusicVolume(0.0f);
    Seconds(0.6f);
    float authoredBus = 0.0f;
    authored->GetFloat("MusicBusVol", authoredBus);
    EXPECT_FLOAT_EQ(authoredBus, -80.0f);  // before loading it plays into its own mixer
    MixerGuard::SetCanonical(mixer.get());
    // The volume is already zero, but the call still writes, and this write is what swaps the
    // mixers and brings the canonical bus to -80.
    control->SetMusicVolume(0.0f);
    Seconds(0.6f);
    EXPECT_EQ(control->BoundMixer(), mixer.get());
    EXPECT_FLOAT_EQ(Param("MusicBusVol"), -80.0f);
}

// The first caller to muffle a filter holds it. Until it lets go, another caller's muffle and
// release are both ignored, while the holder may pick a new cutoff.
TEST_F(MixerTest, OnlyTheMufflerThatClosedAFilterOpensIt) {
    Ready();
    Engine::GameObject* windowA = Engine::GameObject::Create("WindowA");
    Engine::GameObject* windowB = Engine::GameObject::Create("WindowB");
    control->MuffleMusic(1500.0f, windowA, 1.0f);
    control->MuffleMusic(800.0f, windowB, 1.0f);
    // Just past the one-second fades, so a change that was wrongly accepted would have arrived.
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Param("GameMusicFilter"), 1500.0f);
    control->UnMuffleMusic(windowB, 1.0f);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Param("GameMusicFilter"), 1500.0f);
    control->MuffleMusic(3000.0f, windowA, 0.5f);  // the holder re-targets
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Param("GameMusicFilter"), 3000.0f);
    control->UnMuffleMusic(windowA, 1.0f);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Param("GameMusicFilter"), 22000.0f);
    EXPECT_FLOAT_EQ(Param("GameSoundsFilter"), 22000.0f);  // the sounds' filter was never touched
}

TEST_F(MixerTest, ADestroyedMufflerHoldsNoFilter) {
    Ready();
    Engine::GameObject* gone = Engine::GameObject::Create("Gone");
    Engine::GameObject* next = Engine::GameObject::Create("Next");
    control->MuffleSounds(1500.0f, gone, 0.1f);
    // The holder is destroyed without releasing the filter. If it still counted as holder, the
    // next caller's 700 would be refused.
    Engine::Destroy(gone);
    host.StepFrames(1, Frame);
    control->MuffleSounds(700.0f, next, 0.1f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Param("GameSoundsFilter"), 700.0f);
    // The second caller became the holder when it muffled, so its release opens the filter fully.
    control->UnMuffleSounds(next, 0.1f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Param("GameSoundsFilter"), 22000.0f);
}

// An end leaves a state change pending for a second and gameplay fades running. A new start in
// that time must cancel both, or the first end would later undo the second start.
TEST_F(MixerTest, CinematicEndThenStartWithinASecondKeepsTheCinematicState) {
    Ready();
    control->CinematicStart(0.25f);
    Seconds(0.5f);
    control->CinematicEnd();
    Seconds(0.5f);
    control->CinematicStart(0.25f);
    // Long enough for both the pending clear and the gameplay fade of the cancelled end to have
    // finished, had they kept running.
    Seconds(8.0f);
    EXPECT_TRUE(control->MixerInCinematicState());
    // The end's gameplay fade was stopped too: gameplay stays silent.
    EXPECT_FLOAT_EQ(Param("GameVol"), -80.0f);
    EXPECT_FLOAT_EQ(Param("GameMusicVol"), -80.0f);
    EXPECT_FLOAT_EQ(Param("CinematicsVol"), 0.0f);
}

TEST_F(MixerTest, CinematicEndFadesGameplayBackAndClearsTheStateAfterItsDelay) {
    Ready();
    // Raises the level the gameplay music returns to: its resting 0 dB plus 2 gives the 2.0
    // checked below. GameVol is not raised.
    control->MusicVolumeBump = 2.0f;
    control->CinematicStart();
    Seconds(7.5f);
    EXPECT_FLOAT_EQ(Param("GameVol"), -80.0f);
    control->CinematicEnd();
    // At 0.9 s the state still holds and at 1.1 s it is gone, which brackets the default
    // one-second delay.
    Seconds(0.9f);
    EXPECT_TRUE(control->MixerInCinematicState());
    Seconds(0.2f);
    EXPECT_FALSE(control->MixerInCinematicState());
    Seconds(7.0f);
    EXPECT_FLOAT_EQ(Param("GameVol"), 0.0f);
    EXPECT_FLOAT_EQ(Param("GameMusicVol"), 2.0f);
    EXPECT_FLOAT_EQ(Param("CinematicsVol"), -80.0f);
    EXPECT_FLOAT_EQ(Param("CinematicsMusicVol"), -80.0f);
}

TEST_F(MixerTest, CinematicEndWithNoTimeClearsTheStateOnTheNextUpdate) {
    Ready();
    control->CinematicStart();
    host.StepFrames(1, Frame);
    // Even with no delay the state is not cleared inside the call; it takes one more update.
    control->CinematicEnd(0.0f);
    EXPECT_TRUE(control->MixerInCinematicState());
    host.StepFrames(1, Frame);
    EXPECT_FALSE(control->MixerInCinematicState());
}

TEST_F(MixerTest, CinematicFadesRunWhileTheGameIsPaused) {
    Ready();
    // With the time scale at zero, scaled time stands still, so these fades must run on unscaled
    // time. TearDown restores the scale.
    Engine::Time::SetTimeScale(0.0f);
    control->CinematicStart(0.25f);
    Seconds(7.5f);
    EXPECT_FLOAT_EQ(Param("GameVol"), -80.0f);
    EXPECT_FLOAT_EQ(Param("CinematicsVol"), 0.0f);
}

// Without a mixer a start does not enter the loading state, and the end leaves the ambience at its
// resting level.
TEST_F(MixerTest, LoadingScreenNeedsAMixer) {
    control->InitializeModule();
    control->LoadingScreenStart();
    EXPECT_FALSE(control->MixerInLoadingState());
    control->LoadingScreenEnd();
    Seconds(1.5f);
    EXPECT_FALSE(control->MixerInLoadingState());
    EXPECT_FLOAT_EQ(Param("AmbVol"), 0.0f);
}

TEST_F(MixerTest, LoadingScreenMutesGameAndAmbienceThenBringsAmbienceBackBelowTheMusic) {
    Ready();
    control->LoadingScreenStart();
    EXPECT_TRUE(control->MixerInLoadingState());
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Param("GameVol"), -80.0f);
    EXPECT_FLOAT_EQ(Param("AmbVol"), -80.0f);
    control->LoadingScreenEnd();
    // Half a second after the end the ambience has reached -12 dB, not its resting 0, while the
    // loading state holds until the full second is over.
    Seconds(0.5f);
    EXPECT_TRUE(control->MixerInLoadingState());
    EXPECT_FLOAT_EQ(Param("AmbVol"), -12.0f);
    // A second loading screen within the end's second keeps the state.
    control->LoadingScreenStart();
    // Runs well past the moment when the first end would have cleared the state, so that clear
    // must have been cancelled.
    Seconds(1.5f);
    EXPECT_TRUE(control->MixerInLoadingState());
    EXPECT_FLOAT_EQ(Param("AmbVol"), -80.0f);
}

TEST_F(MixerTest, AdjustWithNoDurationWritesAtOnceAfterStoppingBothTags) {
    Ready();
    // The third argument names a running fade to stop, the fourth tags this one. The fade would
    // take 2 s to reach 5000 and is a quarter of the way there when the next call comes.
    control->AdjustAnyMixerParam("SniperModeFilterMusic", 5000.0f, {}, "ScopeIn", 2.0f);
    Seconds(0.5f);
    // A duration of zero writes inside the call. Unless the "ScopeIn" fade is stopped first, it
    // would overwrite the 100 on the next frame.
    control->AdjustAnyMixerParam("SniperModeFilterMusic", 100.0f, "ScopeIn", "ScopeOut", 0.0f);
    EXPECT_FLOAT_EQ(Param("SniperModeFilterMusic"), 100.0f);
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(Param("SniperModeFilterMusic"), 100.0f);  // the zoom-in fade is gone
    // Adjusting an unknown name must not create it.
    control->AdjustAnyMixerParam("NotExposed", 1.0f, {}, {}, 0.0f);
    EXPECT_FALSE(mixer->HasParameter("NotExposed"));
}

TEST_F(MixerTest, RestoreGoesBackToTheCaptureAsOftenAsAsked) {
    Ready();
    control->RestoreMixerState(0.0f);  // nothing captured: nothing happens
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(Param("GameVol"), 0.0f);
    control->CaptureMixerState();
    // Two rounds show that restoring does not use up the capture, even after the values have been
    // changed again.
    for (int round = 0; round < 2; ++round) {
        control->AdjustAnyMixerParam("GameVol", -30.0f, {}, {}, 0.0f);
        control->AdjustAnyMixerParam("GameMusicFilter", 900.0f, {}, {}, 0.0f);
        control->RestoreMixerState(0.5f);
        Seconds(0.6f);
        EXPECT_FLOAT_EQ(Param("GameVol"), 0.0f) << "round " << round;
        EXPECT_FLOAT_EQ(Param("GameMusicFilter"), 22000.0f) << "round " << round;
    }
}

// Routing: a canonical mixer with stems under the music group.
class RoutingTest : public MixerTest {
protected:
    void SetUp() override {
        MixerTest::SetUp();
        master = mixer->AddGroup("Master", "Master");
        // Added ahead of the music group, so a search for "Music" in order of adding meets this
        // path first. The order decides the results in the tests below.
        musicStems = mixer->AddGroup("Stems", "Master/Music/Stems");
        music = mixer->AddGroup("Music", "Master/Music");
        sfx = mixer->AddGroup("Sfx", "Master/Sfx");
        foreign = std::make_unique<Engine::AudioMixer>();
        // Shares its name with a canonical group but not its path, so only the name can link them.
        // The Voice group beside it has no namesake.
        foreignSfx = foreign->AddGroup("Sfx", "Other/Sfx");
        foreignVoice = foreign->AddGroup("Voice", "Other/Voice");
    }
    Engine::AudioMixerGroup* master = nullptr;
    Engine::AudioMixerGroup* musicStems = nullptr;
    Engine::AudioMixerGroup* music = nullptr;
    Engine::AudioMixerGroup* sfx = nullptr;
    std::unique_ptr<Engine::AudioMixer> foreign;
    Engine::AudioMixerGroup* foreignSfx = nullptr;
    Engine::AudioMixerGroup* foreignVoice = nullptr;
};

TEST_F(RoutingTest, ResolveByPathWaitsForTheMixerAndCachesOnlySuccesses) {
    // A failed lookup is not cached. Otherwise this null would still be returned for
    // "Master/Music" once the mixer is there.
    EXPECT_EQ(MixerRoutingResolver::ResolveByPath("Master/Music"), nullptr);
    EXPECT_EQ(MixerRoutingResolver::CachedPathCount(), 0u);
    MixerGuard::SetCanonical(mixer.get());
    EXPECT_EQ(MixerRoutingResolver::ResolveByPath("NoSuchGroup"), nullptr);
    EXPECT_EQ(MixerRoutingResolver::CachedPathCount(), 0u);
    // "Music" matches the stems first; the exact leaf wins.
    EXPECT_EQ(MixerRoutingResolver::ResolveByPath("Music"), music);
    EXPECT_EQ(MixerRoutingResolver::ResolveByPath("Master/Music"), music);
    // "Music" and "Master/Music" take one entry each although they lead to the same group;
    // "NoSuchGroup" left none.
    EXPECT_EQ(MixerRoutingResolver::CachedPathCount(), 2u);
    // No exact leaf: the first match. Paths are case-sensitive.
    EXPECT_EQ(MixerRoutingResolver::ResolveByPath("Master"), master);
    EXPECT_EQ(MixerRoutingResolver::ResolveByPath("master"), nullptr);
}

TEST_F(RoutingTest, EnsureCanonicalFindsNamesakesAndRemembersHintedMatches) {
    EXPECT_EQ(MixerGuard::EnsureCanonical(foreignSfx, ""), foreignSfx);  // before loading: as authored
    MixerGuard::SetCanonical(mixer.get());
    // A group that already belongs to the canonical mixer is returned as it is, and the hint is
    // ignored.
    EXPECT_EQ(MixerGuard::EnsureCanonical(sfx, "Master/Music"), sfx);
    EXPECT_EQ(MixerGuard::EnsureCanonical(foreignSfx, ""), sfx);
    // With no namesake and no hint there is nothing to swap in, so the group comes back unchanged.
    EXPECT_EQ(MixerGuard::EnsureCanonical(foreignVoice, ""), foreignVoice);
    // A hint takes the first match whatever its name, and sticks for that group.
    EXPECT_EQ(MixerGuard::EnsureCanonical(foreignVoice, "Music"), musicStems);
    // The earlier hint was remembered for this group, so the new one is not looked up, although
    // "Master/Sfx" exists.
    EXPECT_EQ(MixerGuard::EnsureCanonical(foreignVoice, "Master/Sfx"), musicStems);
    EXPECT_EQ(MixerGuard::EnsureCanonical(static_cast<Engine::AudioMixerGroup*>(nullptr), "Music"), nullptr);
    // A new canonical mixer forgets the remaps.
    MixerGuard::SetCanonical(mixer.get());
    EXPECT_EQ(MixerGuard::EnsureCanonical(foreignVoice, ""), foreignVoice);
    // NormalizeGroup: the path first, else the group's stand-in.
    EXPECT_EQ(MixerRoutingResolver::NormalizeGroup(foreignSfx, "Master/Music"), music);
    // The path finds nothing, so the foreign group falls back to its namesake.
    EXPECT_EQ(MixerRoutingResolver::NormalizeGroup(foreignSfx, "Nowhere"), sfx);
}

TEST_F(RoutingTest, BinderWaitsForTheMixerAndWithoutRebindBindsOnce) {
    Engine::GameObject* object = Engine::GameObject::Create("Radio");
    object->SetActive(false);
    auto* source = object->AddComponent<Engine::AudioSource>();
    auto* binder = object->AddComponent<KorvaneAudio::AudioSourceMixerBinder>();
    binder->groupPath = "Master/Sfx";
    // Makes the first successful binding final for later enables; the toggle further down relies
    // on it.
    binder->rebindOnEnable = false;
    object->SetActive(true);
    host.StepFrames(2, Frame);
    EXPECT_FALSE(binder->IsBound());
    MixerGuard::SetCanonical(mixer.get());
    host.StepFrames(1, Frame);
    EXPECT_TRUE(binder->IsBound());
    EXPECT_EQ(source->GetOutputAudioMixerGroup(), sfx);
    // Writing the field alone does not rebind, and neither does switching the object off and on.
    binder->groupPath = "Master/Music";
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(source->GetOutputAudioMixerGroup(), sfx);  // bound once, not again
    // Rebinds within the call, even though binding on enable is turned off.
    binder->SetGroupPath("Master/Music");
    EXPECT_EQ(source->GetOutputAudioMixerGroup(), music);
}

TEST_F(RoutingTest, LooseResolverPlaysStraightToTheListenerUntilThePathResolves) {
    Engine::GameObject* object = Engine::GameObject::Create("Loose");
    object->SetActive(false);
    auto* source = object->AddComponent<Engine::AudioSource>();
    // A group from another mixer, which the resolver must take off when enabled rather than leave
    // the source playing through it.
    source->SetOutputAudioMixerGroup(foreignSfx);
    auto* loose = object->AddComponent<KorvaneAudio::LooseAudioSourceMixerPathResolver>();
    loose->outputPath = "Master/Sfx";
    object->SetActive(true);
    EXPECT_EQ(source->GetOutputAudioMixerGroup(), nullptr);
    MixerGuard::SetCanonical(mixer.get());
    host.StepFrames(1, Frame);
    EXPECT_EQ(source->GetOutputAudioMixerGroup(), sfx);
}

// The resolver loading the mixer asset from the catalogue.
class ResolverTest : public ::testing::Test {
protected:
    void SetUp() override {
        MixerGuard::Reset();
        KorvaneAudio::RegisterAudioTypes(Engine::TypeRegistry::Global());
        host.GetRuntime().CreateScene("Test");
    }
    void TearDown() override { MixerGuard::Reset(); }
    // Lists the mixer in every case but writes its file only for non-empty content. An empty
    // string gives an address that is known and cannot be loaded.
    void Catalogue(const std::string& mixerFile) {
        host.WriteContent("catalogue.json",
                          R"({"entries": [{"address": "Audio/GameMixer", "guid": "mixer-guid", "type": "Engine.AudioMixer", "file": "audio/GameMixer.json"}]})");
        if (!mixerFile.empty()) host.WriteContent("audio/GameMixer.json", mixerFile);
        catalogue = std::make_unique<Engine::AssetCatalogue>(host.GetRuntime());
    }
    // The reference is set while the object is inactive, so it is in place when the resolver is
    // enabled. The key may be the entry's guid or its address.
    KorvaneAudio::AssetMixerResolver* MakeResolver(const char* key) {
        Engine::GameObject* object = Engine::GameObject::Create("Resolver");
        object->SetActive(false);
        auto* resolver = object->AddComponent<KorvaneAudio::AssetMixerResolver>();
        resolver->SetMixerReference(Engine::AssetReference(key));
        object->SetActive(true);
        return resolver;
    }

    Tests::TestHost host;
    // Declared after host, whose runtime it was built on, so it is destroyed first.
    std::unique_ptr<Engine::AssetCatalogue> catalogue;
};

TEST_F(ResolverTest, LoadsTheMixerAssetAndMakesItCanonical) {
    Catalogue(R"({"$type": "Engine.AudioMixer", "fields": {"groups": [{"name": "Music", "path": "Master/Music"}],
                 "parameters": {"MusicBusVol": 0}}})");
    KorvaneAudio::AssetMixerResolver* resolver = MakeResolver("mixer-guid");
    // Loading takes place over frames, so readiness is checked only after a few have run.
    host.StepFrames(3);
    ASSERT_TRUE(resolver->IsReady());
    EXPECT_EQ(MixerGuard::CanonicalMixer(), resolver->Mixer());
    EXPECT_EQ(MixerRoutingResolver::ResolveByPath("Music")->GetPath(), "Master/Music");
    // A second resolver gives way.
    KorvaneAudio::AssetMixerResolver* second = MakeResolver("mixer-guid");
    // Giving way may remove the component or its whole object; the test accepts either.
    EXPECT_TRUE(second->IsMarkedForDestroy() || second->GetGameObject()->IsMarkedForDestroy());
    // The lookup above cached a group of a mixer that ends with this test, and this fixture's
    // TearDown resets only the guard.
    MixerRoutingResolver::ClearCache();
}

TEST_F(ResolverTest, AnUnloadableMixerLogsOneErrorNamingItsAddress) {
    Catalogue("");  // listed but the file is missing
    KorvaneAudio::AssetMixerResolver* resolver = MakeResolver("Audio/GameMixer");
    host.StepFrames(3);
    EXPECT_FALSE(resolver->IsReady());
    EXPECT_EQ(MixerGuard::CanonicalMixer(), nullptr);
    // Exactly one error after three frames, so a failed load is not reported again each frame.
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "'Audio/GameMixer'"));
}

}  // namespace MixerTestsLocal
}  // namespace AudioTests
