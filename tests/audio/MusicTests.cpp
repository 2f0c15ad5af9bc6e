// The music module: states on two banks, sub-state crossfades, layers, the
// overlay, cinematic and legacy music.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "audio/mixer/MixerGuard.h"
#include "audio/mixer/MixerRoutingResolver.h"
#include "audio/music/MusicPlayer.h"
#include "audio/music/MusicState.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "tests/support/TestHost.h"

namespace AudioTests {
namespace MusicTestsLocal {

using KorvaneAudio::MusicPlayer;
using KorvaneAudio::MusicState;
using KorvaneAudio::MusicSubState;

// One step is 0.02 s of game time, so 50 steps make a second; the waits and frame counts in the
// tests below are chosen against this length.
constexpr float Frame = 1.0f / 50.0f;
// A track at full level is expected at 0.05, and layer volumes scale it: a layer at 0.5 should
// read 0.05 * 0.5 = 0.025.
constexpr float Final = 0.05f;  // the player's default final level

// Builds one player with a two-part state, "Battle", already registered but leaves the player
// uninitialized. Each test calls Init() itself, so it can first map a clip or set an output group
// that initialization has to see. Time moves only when a test steps the host, so fades are checked
// at exact frame counts.
class MusicTest : public ::testing::Test {
protected:
    // The guard and the resolver are reached through static calls, so whatever an earlier test
    // left in them is cleared before the player exists.
    void SetUp() override {
        KorvaneAudio::MixerGuard::Reset();
        KorvaneAudio::MixerRoutingResolver::ClearCache();
        host.GetRuntime().CreateScene("Test");
        battle = MakeState("Battle", {"Main", "Combat"});
        player = Engine::GameObject::Create("Music")->AddComponent<MusicPlayer>();
        player->RegisterState(battle);
    }
    // Runs even when an ASSERT ends the test body early, so a canonical mixer set by that test
    // does not stay behind for the next one.
    void TearDown() override {
        KorvaneAudio::MixerGuard::Reset();
        Engine::Time::SetTimeScale(1.0f);
    }

    // Builds a state with one 30 s clip per sub-state and keeps ownership in the three vectors.
    // The state and its sub-states link to each other by raw pointer; because the vectors hold
    // unique_ptr, those pointers stay valid when a later call makes a vector grow. The state is
    // not registered here, so the caller decides when the player learns of it.
    MusicState* MakeState(const std::string& name, std::vector<std::string> subStates) {
        states.push_back(std::make_unique<MusicState>());
        MusicState* state = states.back().get();
        // The asset name and the state name differ on purpose: the tests apply "Battle", never
        // "BattleAsset", so the lookup has to go by StateName.
        state->SetName(name + "Asset");
        state->StateName = name;
        for (const std::string& subName : subStates) {
            clips.push_back(std::make_unique<Engine::AudioClip>(name + subName, 30.0f));
            subs.push_back(std::make_unique<MusicSubState>());
            MusicSubState* sub = subs.back().get();
            sub->SubStateName = subName;
            sub->Clip = clips.back().get();
            state->SubStates.push_back(sub);
        }
        return state;
    }

    void Init() { player->InitializeModule(); }
    // Adding 0.5 before the cast rounds to the nearest frame. 1.1 s gives 55 frames, and a
    // quotient that lands just under a whole number, such as 14.9999 for 0.3 s, still gives 15 and
    // not 14.
    void Seconds(float seconds) { host.StepFrames(int(seconds / Frame + 0.5f), Frame); }
    // Looks the track up again on each call. A state change can swap the banks, after which a
    // source pointer taken earlier may belong to the inactive one.
    float Volume(std::size_t track) { return player->ActiveTrack(track).Source()->GetVolume(); }
    Engine::AudioSource* Active(std::size_t track) { return player->ActiveTrack(track).Source(); }

    // Assets before the host: they outlive the world.
    std::vector<std::unique_ptr<Engine::AudioClip>> clips;
    // The states below point into this vector and it points into the clips above. Members are
    // destroyed in reverse order, so each asset goes after those that refer to it.
    std::vector<std::unique_ptr<MusicSubState>> subs;
    std::vector<std::unique_ptr<MusicState>> states;
    Tests::TestHost host;
    MusicState* battle = nullptr;
    MusicPlayer* player = nullptr;
};

TEST_F(MusicTest, AStateStartsEverySubStateOnOneDspTimeWithOnlyTheFirstAudible) {
    Init();
    EXPECT_EQ(player->CurrentState(), "Stopped");
    player->ApplyMusic("Battle", 1.0f, 1.0f, 0.0f, false);
    host.StepFrames(1, Frame);
    // Read after the step, so the sum is based on the same DSP time the player scheduled with. The
    // 0.05 here is a lead in seconds and has nothing to do with the level in Final.
    const double expected = Engine::AudioSettings::DspTime() + 0.05;
    ASSERT_EQ(player->AudibleState(), battle);
    EXPECT_EQ(player->CurrentSubStateIndex(), 0);
    EXPECT_TRUE(Active(0)->IsScheduled());
    EXPECT_DOUBLE_EQ(Active(0)->GetScheduledStart(), expected);
    EXPECT_DOUBLE_EQ(Active(1)->GetScheduledStart(), expected);
    // 55 frames, just past the 1 s fade, so the volume should have settled.
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Volume(0), Final);
    EXPECT_FLOAT_EQ(Volume(1), 0.0f);
    EXPECT_TRUE(Active(1)->IsPlaying());  // running silently in step
    EXPECT_FLOAT_EQ(Active(0)->GetTime(), Active(1)->GetTime());
}

// A long fade-out with a short fade-in separates the two ends of the crossfade: at 0.6 s the new
// part is at full level while the old one still sounds. The transition counts as running until the
// longer of the two is over.
TEST_F(MusicTest, SubStateCrossfadeIgnoresRequestsUntilItEnds) {
    Init();
    player->ApplyMusic("Battle", 0.0f, 0.1f, 0.0f, false);
    Seconds(0.5f);
    const float mainTime = Active(0)->GetTime();
    player->ApplySubState("Combat", 3.0f, 0.5f, true);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Volume(1), Final);  // in over 0.5 s
    EXPECT_GT(Volume(0), 0.0f);         // out over 3 s
    EXPECT_GT(Active(1)->GetTime(), mainTime);  // kept its place: not restarted
    player->ApplySubState("Main", 0.5f, 0.5f, true);  // within the 3 s: ignored
    // Brings the total to 3.1 s after the switch began, just past its 3 s fade-out. Had the
    // request for "Main" been queued instead of dropped, the index would go back to 0.
    Seconds(2.5f);
    EXPECT_FLOAT_EQ(Volume(0), 0.0f);
    EXPECT_EQ(player->CurrentSubStateIndex(), 1);
    EXPECT_FALSE(player->IsSubStateTransitioning());
    player->ApplySubState("Combat", 0.5f, 0.5f, true);  // the same one again: ignored
    EXPECT_FALSE(player->IsSubStateTransitioning());
}

// No frame is stepped between the two requests, so the second arrives before the first has had any
// time to act. Only the last notification is checked; earlier ones may report either index.
TEST_F(MusicTest, TwoSubStateRequestsInOneFrameEndOnTheSecond) {
    Init();
    std::vector<int> heard;
    player->AudibleChanged.Subscribe([&] { heard.push_back(player->CurrentSubStateIndex()); });
    player->ApplyMusicSubState("Battle", "Main", 0.5f, 0.5f, true);
    player->ApplyMusicSubState("Battle", "Combat", 0.5f, 0.5f, true);
    Seconds(2.0f);
    EXPECT_EQ(player->CurrentSubStateIndex(), 1);
    EXPECT_FLOAT_EQ(Volume(1), Final);
    EXPECT_FLOAT_EQ(Volume(0), 0.0f);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), 1);
}

TEST_F(MusicTest, ANewRequestCancelsTheDelayedSubStateSwitch) {
    Init();
    // Another state first, so the apply below goes through the delayed switch.
    MakeState("Calm", {"Only"});
    player->RegisterState(states.back().get());
    // Starts "Battle" on its first part and leaves "Combat" pending, which is the switch the next
    // request has to cancel.
    player->ApplyMusicSubState("Battle", "Combat", 0.5f, 0.5f, true);
    host.StepFrames(2, Frame);  // the start has chosen "Main"; "Combat" waits 0.5 s
    ASSERT_EQ(player->CurrentSubStateIndex(), 0);
    player->ApplyMusicSubState("Battle", "Main", 0.5f, 0.5f, true);
    // Four times the 0.5 s wait. A pending switch that survived the second request would have
    // fired by now and raised track 1.
    Seconds(2.0f);
    EXPECT_EQ(player->CurrentSubStateIndex(), 0);
    EXPECT_FLOAT_EQ(Volume(1), 0.0f);
}

TEST_F(MusicTest, ApplyingAnotherStateStartsItsFirstSubStateThenSwitches) {
    Init();
    MusicState* calm = MakeState("Calm", {"Day", "Night"});
    player->RegisterState(calm);
    player->ApplyMusic("Battle", 0.0f, 0.0f, 0.0f, false);
    Seconds(0.2f);
    player->ApplyMusicSubState("Calm", "Night", 1.0f, 1.0f, true);
    // Two frames are enough for the new state to become audible, but far too few for the switch to
    // "Night", so the index must still show "Day".
    host.StepFrames(2, Frame);
    EXPECT_EQ(player->AudibleState(), calm);
    EXPECT_EQ(player->CurrentSubStateIndex(), 0);
    Seconds(2.5f);  // fade-out time, then the 0.5 s switch
    EXPECT_EQ(player->CurrentSubStateIndex(), 1);
    EXPECT_FLOAT_EQ(Volume(1), Final);
    // The old bank went silent and inactive.
    EXPECT_FALSE(player->InactiveTrack(0).Source()->GetGameObject()->IsActiveInHierarchy());
}

// Checks both ways out of a faded stop. In the first half an apply arrives 1 s into a 2 s fade,
// and the wait then runs to 3 s, past the point where the stop would have finished. In the second
// half nothing interferes, and the state name changes between 1.9 s and 2.1 s.
TEST_F(MusicTest, AFadedStopShowsStoppingAndAnApplyCancelsIt) {
    Init();
    player->ApplyMusic("Battle", 0.0f, 0.0f, 0.0f, false);
    Seconds(0.2f);
    player->StopMusic(2.0f);
    EXPECT_EQ(player->CurrentState(), "Stopping");
    Seconds(1.0f);
    player->ApplyMusic("Battle", 0.0f, 0.0f, 0.0f, false);
    Seconds(2.0f);
    EXPECT_EQ(player->CurrentState(), "Battle");
    EXPECT_EQ(player->AudibleState(), battle);

    player->StopMusic(2.0f);
    Seconds(1.9f);
    EXPECT_EQ(player->CurrentState(), "Stopping");
    Seconds(0.2f);
    EXPECT_EQ(player->CurrentState(), "Stopped");
    EXPECT_EQ(player->AudibleState(), nullptr);
    EXPECT_FALSE(Active(0)->IsPlaying());
}

TEST_F(MusicTest, AVeryShortStopIsImmediate) {
    Init();
    player->ApplyMusic("Battle", 0.0f, 0.0f, 0.0f, false);
    Seconds(0.2f);
    // Shorter than one 0.02 s frame. No frame is stepped before the checks, so the stop has to
    // complete inside the call itself.
    player->StopMusic(0.01f);
    EXPECT_EQ(player->CurrentState(), "Stopped");
    EXPECT_FALSE(Active(0)->IsPlaying());
}

TEST_F(MusicTest, UnknownStatesWarnAndKeepTheName) {
    Init();
    player->ApplyMusic("Nowhere", 0.5f, 0.5f, 0.0f, true);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Warning, "[MusicPlayer] No MusicState found for 'Nowhere'"));
    // Emptied so that the count below covers the second call alone. It stays at zero because the
    // unknown name was remembered as the current one, although no state was found for it.
    host.GetLog().Clear();
    player->ApplyMusic("Nowhere", 0.5f, 0.5f, 0.0f, true);
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Warning), 0u);  // the same name: ignored
    player->ApplySubState("Main", 0.5f, 0.5f, true);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Warning,
                                       "[MusicPlayer] Can't ApplySubState: no MusicState is active."));
}

// The banks need one track for each sub-state of the largest registered state. Here they have two
// from "Battle" and must gain a third even though the player is already initialized.
TEST_F(MusicTest, RegisteringALargerStateGrowsTheBanks) {
    Init();
    ASSERT_EQ(player->BankSize(), 2u);
    MusicState* big = MakeState("Big", {"A", "B", "C"});
    player->RegisterState(big);
    EXPECT_EQ(player->BankSize(), 3u);
    player->ApplyMusicLayered("Big", std::array<float, 3>{1.0f, 0.5f, 1.0f}, 0.0f, 0.5f, 0.0f, false);
    Seconds(1.0f);
    EXPECT_TRUE(player->IsLayeredMode());
    // With several layers audible at once there is no single current sub-state, and -1 says so.
    EXPECT_EQ(player->CurrentSubStateIndex(), -1);
    EXPECT_FLOAT_EQ(Volume(2), Final);
    EXPECT_FLOAT_EQ(Volume(1), Final * 0.5f);
    // A duplicate name is not registered.
    MakeState("Big", {"A", "B", "C", "D"});
    // This second "Big" has four sub-states. Had it been accepted the banks would have grown to 4,
    // so a size of 3 shows that it was turned away.
    player->RegisterState(states.back().get());
    EXPECT_EQ(player->BankSize(), 3u);
}

TEST_F(MusicTest, LayerVolumesAreClampedAndMissingOnesAreSilent) {
    Init();
    player->ApplyMusicLayered("Battle", std::array<float, 1>{1.0f}, 0.0f, 0.0f, 0.0f, false);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Volume(0), Final);
    EXPECT_FLOAT_EQ(Volume(1), 0.0f);  // no entry: 0
    // With a duration of 0 the volumes apply inside the call, so they can be read without a step.
    // -1 clamps to 0, and 1.5 clamps to 1, which gives 0.05.
    player->SetLayerVolumes(std::array<float, 2>{-1.0f, 1.5f}, 0.0f);
    EXPECT_FLOAT_EQ(Volume(0), 0.0f);
    EXPECT_FLOAT_EQ(Volume(1), Final);
    player->SetLayerVolume("Main", 0.5f, 1.0f);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Volume(0), Final * 0.5f);
    player->SetLayerVolume("Missing", 1.0f, 0.0f);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Warning,
                                       "[MusicPlayer] SetLayerVolume: sub-state 'Missing' not found."));
}

TEST_F(MusicTest, OverlayPlaysOnItsOwnBankAndStops) {
    Init();
    // An empty volume list starts the tracks at volume 0 but still playing, so a layer can be
    // raised later without starting its clip.
    player->PlayOverlay("Battle", {}, 0.5f);
    Seconds(0.6f);
    EXPECT_TRUE(player->IsOverlayActive());
    EXPECT_TRUE(player->OverlayTrack(0).Source()->IsPlaying());
    EXPECT_FLOAT_EQ(player->OverlayTrack(0).Source()->GetVolume(), 0.0f);
    player->SetOverlayLayerVolumes(std::array<float, 2>{1.0f, 1.0f}, 0.0f);
    EXPECT_FLOAT_EQ(player->OverlayTrack(1).Source()->GetVolume(), Final);
    player->StopOverlay(1.0f);
    Seconds(1.1f);
    EXPECT_FALSE(player->IsOverlayActive());
    EXPECT_FALSE(player->OverlayTrack(0).Source()->IsPlaying());
}

// Cinematic music skips the scaling by Final: a request for 0.8 reads back as 0.8, not 0.04. The
// 0.5 s fade-out is sampled at 0.3 s, when the source still plays, and at 0.6 s, when it has
// stopped.
TEST_F(MusicTest, CinematicMusicPlaysAtItsOwnVolumeAndFadesOut) {
    Init();
    Engine::AudioClip theme("Theme", 20.0f);
    player->PlayCinematicMusic(&theme, 0.8f);
    Engine::AudioSource* cinematic = player->CinematicSource();
    EXPECT_TRUE(cinematic->IsPlaying());
    EXPECT_FLOAT_EQ(cinematic->GetVolume(), 0.8f);
    player->StopCinematicMusic(0.5f);
    Seconds(0.3f);
    EXPECT_TRUE(cinematic->IsPlaying());
    Seconds(0.3f);
    EXPECT_FALSE(cinematic->IsPlaying());
    player->StopCinematicMusic(0.0f);  // already stopped: harmless
}

TEST_F(MusicTest, AMappedClipPlaysOnTheLegacySourcesWithoutTheStates) {
    Engine::AudioClip single("Single", 20.0f);
    // "Battle" is also a registered state. The mapping takes precedence over it, which is why the
    // banks stay unused below.
    player->MapClip("Battle", &single);
    Init();
    player->ApplyMusic("Battle", 0.5f, 0.5f, 0.0f, false);
    Seconds(0.6f);
    Engine::AudioSource* legacy = player->Legacy().Active();
    ASSERT_NE(legacy, nullptr);
    EXPECT_EQ(legacy->GetClip(), &single);
    EXPECT_FLOAT_EQ(legacy->GetVolume(), Final);
    EXPECT_EQ(player->AudibleState(), nullptr);  // the banks were never started
}

TEST_F(MusicTest, MusicSourcesMoveToTheCanonicalMixerOnceItLoads) {
    Engine::AudioMixer foreign;
    // This group shares its name with the canonical one but not its path, so the move has to match
    // on "Music" and not on "Old/Music".
    Engine::AudioMixerGroup* authored = foreign.AddGroup("Music", "Old/Music");
    player->musicOutputMixerGroup = authored;
    Init();
    EXPECT_EQ(player->CinematicSource()->GetOutputAudioMixerGroup(), nullptr);
    EXPECT_EQ(player->ActiveTrack(0).Source()->GetOutputAudioMixerGroup(), authored);
    Engine::AudioMixer canonical;
    Engine::AudioMixerGroup* music = canonical.AddGroup("Music", "Master/Music");
    KorvaneAudio::MixerGuard::SetCanonical(&canonical);
    // The sources are not moved by SetCanonical itself as far as this test relies on it; the
    // player gets one frame to notice the mixer and reroute both banks and the legacy sources.
    host.StepFrames(1, Frame);
    EXPECT_EQ(player->ActiveTrack(0).Source()->GetOutputAudioMixerGroup(), music);
    EXPECT_EQ(player->InactiveTrack(1).Source()->GetOutputAudioMixerGroup(), music);
    EXPECT_EQ(player->Legacy().SourceA()->GetOutputAudioMixerGroup(), music);
    // Done here and not left to TearDown, because the local canonical mixer is destroyed when the
    // body ends, before TearDown runs.
    KorvaneAudio::MixerGuard::Reset();
}

}  // namespace MusicTestsLocal
}  // namespace AudioTests
