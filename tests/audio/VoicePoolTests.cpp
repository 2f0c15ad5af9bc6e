// Voice bookkeeping: stealing, virtual voices and the pause flags.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "audio/playback/SoundPlayRequest.h"
#include "tests/audio/audio_fixture.h"

namespace AudioTests {
namespace VoicePoolTestsLocal {

using KorvaneAudio::SoundPlayRequest;
using KorvaneAudio::StealPriority;
using KorvaneAudio::Voice;

// Two sources per pool, so a third play must steal.
class StealingTest : public PlaybackTest {
protected:
    // SetUp calls this after the component is added and before Init, so the sizes are in place
    // when the pools are set up.
    void Configure(KorvaneAudio::AudioPlayback& module) override {
        module.initial2DSourcePoolSize = 2;
        module.initial3DSourcePoolSize = 2;
        module.maximumTotalVoices = 2;
    }
};

TEST_F(StealingTest, FullVoicePoolRefusesEvenWhenALessImportantVoicePlays) {
    // The cap counts voices of both pools: with two 2D voices a 3D play has no room.
    auto* low = MakeEffect(5.0f);
    low->StealPriority = StealPriority::Low;
    playback->Play(SoundPlayRequest::Create2D(low));
    playback->Play(SoundPlayRequest::Create2D(low));
    auto* high = MakeEffect(5.0f);
    high->StealPriority = StealPriority::High;
    // The 3D pool still has both its sources free, so the refusal comes from the voice cap of 2.
    // Reaching the cap does not lead to a steal: the important request gets null and both low
    // voices play on.
    EXPECT_EQ(playback->Play(SoundPlayRequest::Create3D(high, glm::vec3(1, 0, 0))), nullptr);
    EXPECT_EQ(VoicesOf(low), 2u);
}

// One pairing of a request with a voice that is already playing, and whether the request may take
// that voice.
struct StealCase {
    StealPriority incoming;
    StealPriority playing;
    bool steals;
};

// The result becomes part of a test name, so it has to stay purely alphanumeric and differ for
// each priority.
const char* PriorityName(StealPriority priority) {
    switch (priority) {
        case StealPriority::High: return "High";
        case StealPriority::Medium: return "Medium";
        case StealPriority::Low: return "Low";
        case StealPriority::NeverSteal: return "NeverSteal";
    }
    return "Other";
}

class StealPriorityTest : public PlaybackTest, public ::testing::WithParamInterface<StealCase> {
protected:
    void Configure(KorvaneAudio::AudioPlayback& module) override {
        module.initial2DSourcePoolSize = 1;
        // With room for a single voice the one playing is the only candidate, so the outcome
        // depends on the two priorities alone.
        module.maximumTotalVoices = 1;
    }
};

TEST_P(StealPriorityTest, IncomingRequestTakesOnlyLessImportantVoices) {
    const StealCase c = GetParam();
    // The pool's steal rule, asked as the pipeline asks it when a source pool is dry.
    auto* playing = MakeEffect(5.0f);
    playing->StealPriority = c.playing;
    ASSERT_NE(playback->Play(SoundPlayRequest::Create2D(playing)), nullptr);
    // Asks the pool directly, because a Play at the voice cap would be refused before the
    // priorities could decide anything. The effect is a one-shot, so a successful steal releases
    // its voice and the count drops from 1 to 0.
    Voice* stolen = Voices().TryStealVoice(int(c.incoming), glm::vec3(0.0f));
    EXPECT_EQ(stolen != nullptr, c.steals);
    EXPECT_EQ(VoicesOf(playing), c.steals ? 0u : 1u);
}

// Equal priorities do not steal from each other, so the comparison is strict. NeverSteal protects
// a voice that is playing, even from High, but does not hold back a request that carries it:
// against Low it still steals.
INSTANTIATE_TEST_SUITE_P(Priorities, StealPriorityTest,
                         ::testing::Values(StealCase{StealPriority::High, StealPriority::Medium, true},
                                           StealCase{StealPriority::High, StealPriority::Low, true},
                                           StealCase{StealPriority::Medium, StealPriority::Low, true},
                                           StealCase{StealPriority::Medium, StealPriority::Medium, false},
                                           StealCase{StealPriority::Low, StealPriority::Low, false},
                                           StealCase{StealPriority::Medium, StealPriority::High, false},
                                           StealCase{StealPriority::NeverSteal, StealPriority::Low, true},
                                           StealCase{StealPriority::High, StealPriority::NeverSteal, false}),
                         [](const auto& info) {
                             // Gives names such as "HighOverMedium". They must be unique within
                             // the suite, so adding the same pairing twice would clash.
                             return std::string(PriorityName(info.param.incoming)) + "Over" +
                                    PriorityName(info.param.playing);
                         });

// Every source in use: the pool steals to make room.
class DrySourcePoolTest : public PlaybackTest {
protected:
    // Two sources and a cap of two mean that two plays use up everything, and a successful steal
    // gives back exactly one place.
    void Configure(KorvaneAudio::AudioPlayback& module) override {
        module.initial2DSourcePoolSize = 2;
        module.initial3DSourcePoolSize = 2;
        module.maximumTotalVoices = 2;  // also the most sources in use per pool
    }
};

TEST_F(DrySourcePoolTest, StealTakesTheQuietestStealableVoice) {
    auto* low = MakeEffect(5.0f);
    low->StealPriority = StealPriority::Low;
    auto* loud = MakeEffect(5.0f);
    loud->StealPriority = StealPriority::Low;
    Engine::AudioSource* quiet = playback->Play(SoundPlayRequest::Create3D(low, glm::vec3(0, 0, 400)));
    Engine::AudioSource* near = playback->Play(SoundPlayRequest::Create3D(loud, glm::vec3(0, 0, 1)));
    ASSERT_NE(quiet, nullptr);
    ASSERT_NE(near, nullptr);
    auto* high = MakeEffect(5.0f);
    high->StealPriority = StealPriority::High;
    // Loudness is judged from the position passed in, so the listener's own position is given.
    // Both candidates have the same priority, which leaves distance to decide.
    Voice* stolen = Voices().TryStealVoice(int(high->StealPriority), listener.position);
    ASSERT_NE(stolen, nullptr);
    EXPECT_EQ(VoicesOf(low), 0u);  // 400 of 500 units away is quieter
    EXPECT_EQ(VoicesOf(loud), 1u);
    // The steal left one voice under the cap of 2 and freed its source, so the same request that
    // needed room now plays.
    EXPECT_NE(playback->Play(SoundPlayRequest::Create3D(high, glm::vec3(0, 0, 2))), nullptr);
}

TEST_F(DrySourcePoolTest, StolenLoopGoesVirtualKeepingIdAndReservationAndComesBack) {
    auto* loop = MakeEffect(2.0f);
    loop->Loop = true;
    loop->StealPriority = StealPriority::Low;
    auto* oneShot = MakeEffect(2.0f);
    oneShot->StealPriority = StealPriority::Low;
    // The one-shot comes first, so a tie would take it.
    playback->Play(SoundPlayRequest::Create3D(oneShot, glm::vec3(0, 0, 1)));
    playback->Play(SoundPlayRequest::Create3D(loop, glm::vec3(0, 0, 1)));
    // The id is remembered because it is what stays valid across the steal; the source is taken
    // away from the voice while it is virtual.
    const int loopId = Voices().GetVoicesForEffect(loop)[0]->Id;

    // Equal loudness and distance: the loop counts half and goes first.
    Voice* stolen = Voices().TryStealVoice(int(StealPriority::High), glm::vec3(0.0f));
    ASSERT_NE(stolen, nullptr);
    Voice* virtualLoop = Voices().ResolveVoice(loopId);
    ASSERT_NE(virtualLoop, nullptr);
    EXPECT_TRUE(virtualLoop->IsVirtual);
    // The virtual loop keeps its place in the concurrency count. If it gave the place up, other
    // plays could fill the limit and the loop would have no right to return.
    EXPECT_TRUE(virtualLoop->HasConcurrencyReservation);
    EXPECT_EQ(virtualLoop->GetSource(), nullptr);
    EXPECT_EQ(VoicesOf(oneShot), 1u);

    // A stolen one-shot is released at once.
    EXPECT_NE(Voices().TryStealVoice(int(StealPriority::High), glm::vec3(0.0f)), nullptr);
    EXPECT_EQ(VoicesOf(oneShot), 0u);

    Step();  // the virtual check finds a free source and promotes the loop
    // Promotion continues with the same record under the same id, so handles given out before the
    // steal still find the loop.
    ASSERT_EQ(Voices().ResolveVoice(loopId), virtualLoop);
    EXPECT_FALSE(virtualLoop->IsVirtual);
    ASSERT_NE(virtualLoop->GetSource(), nullptr);
    EXPECT_TRUE(virtualLoop->GetSource()->IsPlaying());
}

TEST_F(PlaybackTest, ReleasingTwiceDoesNothingAndIdsAreNeverReused) {
    auto* effect = MakeEffect(5.0f);
    auto handle = playback->PlaySound(SoundPlayRequest::Create2D(effect));
    Voice* voice = handle.Resolve();
    ASSERT_NE(voice, nullptr);
    const int id = voice->Id;
    Voices().Release(voice);
    // The second release must notice that the voice is already inactive. Otherwise the same record
    // could be handed out for two voices at once.
    Voices().Release(voice);
    EXPECT_EQ(ActiveCount(), 0u);
    EXPECT_FALSE(handle.IsValid());

    // The record is reused for the next voice, under a new id.
    auto next = playback->PlaySound(SoundPlayRequest::Create2D(effect));
    ASSERT_TRUE(next.IsValid());
    // The pointer is the same while the id is new. A kept Voice pointer therefore says nothing
    // about whether its sound still lives; only the id tells, which is why the old handle stays
    // invalid.
    EXPECT_EQ(next.Resolve(), voice);
    EXPECT_NE(next.VoiceId(), id);
    EXPECT_FALSE(handle.IsValid());
}

// The loop goes virtual beyond 10 units but returns only within 8.5, which is 0.85 of that. The
// gap keeps a listener who stands near the limit from switching the voice on and off with every
// small step.
TEST_F(PlaybackTest, VirtualVoiceComesBackOnlyWithinTheHysteresis) {
    auto* loop = MakeDistantLoop(10.0f);
    // The listener is at the origin, so the voice starts 20 units away and is virtual from the
    // beginning without having played first.
    playback->Play(SoundPlayRequest::Create3D(loop, glm::vec3(20, 0, 0)));
    ASSERT_EQ(VirtualCount(), 1u);
    const int id = Voices().GetVirtualVoices()[0]->Id;

    listener.position = glm::vec3(11, 0, 0);  // 9 away: inside 10 but outside 8.5
    Step(3);
    EXPECT_EQ(VirtualCount(), 1u);
    listener.position = glm::vec3(12, 0, 0);  // 8 away
    Step();
    EXPECT_EQ(VirtualCount(), 0u);
    Voice* voice = Voices().ResolveVoice(id);
    ASSERT_NE(voice, nullptr);
    ASSERT_NE(voice->GetSource(), nullptr);
    EXPECT_TRUE(voice->GetSource()->IsPlaying());

    // Walking away again fades it out and makes it virtual.
    listener.position = glm::vec3(40, 0, 0);
    // The loop is 20 units away again. Twenty frames are a third of a second, enough for the fade
    // to finish before the voice gives up its source.
    Step(20);
    EXPECT_TRUE(Voices().ResolveVoice(id)->IsVirtual);
}

TEST_F(PlaybackTest, VirtualVoiceWhoseFollowedObjectIsDeactivatedIsReleased) {
    auto* loop = MakeDistantLoop(10.0f);
    Engine::Transform* target = MakeObject("Follow", glm::vec3(50, 0, 0));
    playback->Play(SoundPlayRequest::Create3D(loop, target));
    ASSERT_EQ(VirtualCount(), 1u);
    // A voice counts towards the limit while virtual too, so the release must return its
    // reservation or the effect would lose a place for good.
    EXPECT_EQ(Manager().Limiter().GlobalCount(loop), 1);
    target->GetGameObject()->SetActive(false);
    Step();
    EXPECT_EQ(ActiveCount(), 0u);
    EXPECT_EQ(Manager().Limiter().GlobalCount(loop), 0);
}

// An audible voice is treated differently from a virtual one when its target goes: it is cut loose
// and finishes where it last was, where the virtual one is released.
TEST_F(PlaybackTest, AudibleVoiceWhoseFollowedObjectIsDeactivatedIsOrphanedAndKeepsPlaying) {
    auto* effect = MakeEffect(5.0f);
    Engine::Transform* target = MakeObject("Follow", glm::vec3(1, 2, 3));
    Engine::AudioSource* source = playback->Play(SoundPlayRequest::Create3D(effect, target));
    ASSERT_NE(source, nullptr);
    Step();
    target->SetPosition(glm::vec3(4, 5, 6));
    Step();
    EXPECT_EQ(source->GetTransform()->GetPosition(), glm::vec3(4, 5, 6));
    target->GetGameObject()->SetActive(false);
    // Moved only after the deactivation. If the source were still following it would end up at 9,
    // 9, 9 and not at the last position it took over.
    target->SetPosition(glm::vec3(9, 9, 9));
    Step();
    Voice* voice = Voices().GetVoiceForSource(source);
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(voice->IsOrphaned);
    EXPECT_FALSE(voice->IsVirtual);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->GetTransform()->GetPosition(), glm::vec3(4, 5, 6));
}

TEST_F(PlaybackTest, AFollowingSourceIsPutBackOnItsTargetWhenEitherMoves) {
    auto* effect = MakeEffect(5.0f);
    Engine::Transform* parent = MakeObject("Cart", glm::vec3(10, 0, 0));
    Engine::Transform* target = MakeObject("Follow");
    // With false the target keeps its local position of zero and so lands on its parent, at x =
    // 10.
    target->SetParent(parent, false);
    Engine::AudioSource* source = playback->Play(SoundPlayRequest::Create3D(effect, target));
    ASSERT_NE(source, nullptr);
    Engine::Transform* placed = source->GetTransform();
    Step();
    EXPECT_EQ(placed->GetPosition(), glm::vec3(10, 0, 0));

    parent->SetPosition(glm::vec3(20, 0, 0));  // the target moves with its parent
    Step();
    EXPECT_EQ(placed->GetPosition(), glm::vec3(20, 0, 0));

    // The target has not changed here, so a check that watched only the target would miss this.
    // The source's own transform has to be compared as well.
    placed->SetPosition(glm::vec3(-5, 0, 0));  // the source moved by someone else
    Step();
    EXPECT_EQ(placed->GetPosition(), glm::vec3(20, 0, 0));

    const glm::quat turned = glm::angleAxis(1.0f, glm::vec3(0, 1, 0));
    target->SetRotation(turned);
    Step();
    // The dot product of two unit quaternions is 1 when they are equal, so a single number covers
    // all four components.
    EXPECT_NEAR(glm::dot(placed->GetRotation(), turned), 1.0f, 1e-5f);

    // Moved twice between steps, the second time while nothing read it.
    target->SetPosition(glm::vec3(1, 2, 3));
    // No step reads the target between the two writes. The follow logic must still pick up the
    // second one and not take the change as already handled.
    target->SetPosition(glm::vec3(4, 5, 6));
    Step();
    EXPECT_EQ(placed->GetPosition(), glm::vec3(4, 5, 6));
}

class ManyVirtualVoicesTest : public PlaybackTest {
protected:
    void Configure(KorvaneAudio::AudioPlayback& module) override {
        // There are as many 3D sources as voices, and the cap of 128 lies above 100, so neither
        // can hold back a promotion. What remains is the number of checks per update.
        module.initial3DSourcePoolSize = 100;
        module.maximumTotalVoices = 128;
    }
};

TEST_F(ManyVirtualVoicesTest, EveryVirtualVoiceIsVisitedWithinTwoUpdates) {
    auto* loop = MakeDistantLoop(10.0f);
    // Zero lifts the limit on concurrent sounds of one effect, as the 100 virtual voices below
    // confirm.
    loop->MaxConcurrentSounds = 0;
    for (int i = 0; i < 100; ++i) playback->Play(SoundPlayRequest::Create3D(loop, glm::vec3(100, 0, 0)));
    ASSERT_EQ(VirtualCount(), 100u);
    listener.position = glm::vec3(100, 0, 0);
    Step();
    // All 100 loops are now in range, so each one checked is promoted: 100 - 64 = 36 are left, and
    // the next update has room for those.
    EXPECT_EQ(VirtualCount(), 36u);  // at most 64 checks per update
    Step();
    EXPECT_EQ(VirtualCount(), 0u);
}

TEST_F(PlaybackTest, VirtualClockStandsStillWhileGloballyPaused) {
    auto* loop = MakeDistantLoop(10.0f);  // clip of 2 s
    playback->Play(SoundPlayRequest::Create3D(loop, glm::vec3(50, 0, 0)));
    Voice* voice = Voices().GetVirtualVoices()[0];
    Step(30);  // 0.5 s virtual
    Voices().PauseAllVoicesGlobally();
    Step(60);  // 1 s paused: not counted
    Voices().ResumeAllVoicesGlobally();
    // The 29 steps here and the one that promotes the loop add 30 frames to the earlier 30, so 60
    // frames or 1 s should have been counted.
    Step(29);  // 0.483 s more
    listener.position = glm::vec3(50, 0, 0);
    Step();
    ASSERT_FALSE(voice->IsVirtual);
    // About 1 s into the loop, not 2 s (which would have wrapped to 0).
    EXPECT_NEAR(voice->GetSource()->GetTime(), 1.0f, 0.05f);
}

TEST_F(PlaybackTest, CallerPauseSurvivesGlobalPauseAndResume) {
    auto* effect = MakeEffect(5.0f);
    Engine::AudioSource* source = playback->Play(SoundPlayRequest::Create2D(effect));
    playback->PauseAllSoundEffects(effect);
    Voices().PauseAllVoicesGlobally();
    source->Pause();  // the pause module pauses every source itself
    source->UnPause();  // and resumes them all
    // UnPause has just started the source although the caller wanted it paused. The global resume
    // must put the caller's pause back; the two are separate flags, and a voice plays only when
    // neither is set.
    Voices().ResumeAllVoicesGlobally();
    EXPECT_TRUE(source->IsPaused());
    playback->ResumeAllSoundEffects(effect);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(PlaybackTest, ReleasePreventionKeepsASilentVoice) {
    auto* effect = MakeEffect(0.05f);
    Engine::AudioSource* source = playback->Play(SoundPlayRequest::Create2D(effect));
    Voice* voice = Voices().GetVoiceForSource(source);
    Voices().PreventRelease(voice);
    // The clip lasts 3 frames, so after 10 the source has long gone quiet and only the prevention
    // count keeps the voice active.
    Step(10);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(voice->IsActive);
    Voices().AllowRelease(voice);
    Voices().AllowRelease(voice);  // never below zero
    // If the count went to -1, the next PreventRelease would only bring it back to 0 and protect
    // nothing.
    EXPECT_EQ(voice->ReleasePreventionCount, 0);
    Step();
    EXPECT_EQ(ActiveCount(), 0u);
}

TEST_F(PlaybackTest, DestroyedSourceReleasesItsVoiceAndReservation) {
    auto* effect = MakeEffect(5.0f);
    // A limit of 1 makes a lost reservation visible: if the destroyed source kept its place, the
    // last Play would be refused.
    effect->MaxConcurrentSounds = 1;
    Engine::AudioSource* source = playback->Play(SoundPlayRequest::Create2D(effect));
    ASSERT_NE(source, nullptr);
    Engine::Destroy(source->GetGameObject());
    Step(2);
    EXPECT_EQ(ActiveCount(), 0u);
    EXPECT_EQ(Manager().Limiter().GlobalCount(effect), 0);
    EXPECT_NE(playback->Play(SoundPlayRequest::Create2D(effect)), nullptr);
}

}  // namespace VoicePoolTestsLocal
}  // namespace AudioTests
