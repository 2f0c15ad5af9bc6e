// The play pipeline: what plays, queues, waits, goes virtual or is refused.
#include <gtest/gtest.h>

#include "audio/playback/SoundPlayRequest.h"
#include "tests/audio/audio_fixture.h"

namespace AudioTests {
namespace PipelineTestsLocal {

using KorvaneAudio::SoundPlayRequest;
using KorvaneAudio::VoiceHandle;

// Sends play requests through the shared fixture's playback object and checks where they end up:
// sounding on a source, waiting, virtual, or refused. A test builds effects, edits the fields that
// decide a play, sends requests through Play or PlaySound, lets time pass with Step, then reads
// the outcome from the voice pool, the limiter and the sources. Play gives back a source and
// PlaySound a handle. A null or invalid result doesn't by itself mean that nothing will sound,
// which is why the voice counts are read as well.
class PipelineTest : public PlaybackTest {};

TEST_F(PipelineTest, NewEffectPlaysAsOneShotAtUnitVolumeAndPitchUpToTenAtOnce) {
    auto* effect = MakeEffect();
    Engine::AudioSource* first = playback->Play(SoundPlayRequest::Create2D(effect));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_FLOAT_EQ(first->GetVolume(), 1.0f);
    EXPECT_FLOAT_EQ(first->GetPitch(), 1.0f);
    EXPECT_FALSE(first->GetLoop());
    EXPECT_FLOAT_EQ(first->GetSpatialBlend(), 0.0f);
    // The counter starts at 1 because the first play already holds a slot: nine more make ten, and
    // the eleventh, below, is the one refused.
    for (int i = 1; i < 10; ++i) EXPECT_NE(playback->Play(SoundPlayRequest::Create2D(effect)), nullptr) << i;
    EXPECT_EQ(playback->Play(SoundPlayRequest::Create2D(effect)), nullptr);
    EXPECT_EQ(VoicesOf(effect), 10u);

    // Far away but the default ignores the distance check: a 3D play still sounds.
    EXPECT_NE(playback->Play(SoundPlayRequest::Create3D(MakeEffect(), glm::vec3(1000, 0, 0))), nullptr);
}

TEST_F(PipelineTest, SlotsComeBackWhenOneShotsEnd) {
    auto* effect = MakeEffect(0.1f);
    effect->MaxConcurrentSounds = 1;
    ASSERT_NE(playback->Play(SoundPlayRequest::Create2D(effect)), nullptr);
    EXPECT_EQ(playback->Play(SoundPlayRequest::Create2D(effect)), nullptr);
    // Twelve frames are about 0.2 s, twice the length of the 0.1 s clip. If the reservation were
    // not given back, the limit of 1 would refuse the last play too.
    Step(12);  // the clip ends, the voice is released and returns its reservation
    EXPECT_EQ(VoicesOf(effect), 0u);
    EXPECT_NE(playback->Play(SoundPlayRequest::Create2D(effect)), nullptr);
}

TEST_F(PipelineTest, DistantLoopStartsVirtualHoldingAReservationWhileAOneShotIsRefused) {
    auto* loop = MakeDistantLoop(10.0f);
    loop->MaxConcurrentSounds = 1;
    // The loop is 50 away against a range of 10, so no source is handed out, yet the play is kept:
    // nullptr here means virtual, not refused. The limiter's count of 1 shows that a virtual voice
    // uses up the limit like a sounding one.
    EXPECT_EQ(playback->Play(SoundPlayRequest::Create3D(loop, glm::vec3(50, 0, 0))), nullptr);
    ASSERT_EQ(VirtualCount(), 1u);
    EXPECT_TRUE(Voices().GetVirtualVoices()[0]->HasConcurrencyReservation);
    EXPECT_EQ(Manager().Limiter().GlobalCount(loop), 1);

    auto* oneShot = MakeEffect();
    // The distance check has to be switched on by hand, since a new effect ignores it. The
    // distances match those of the loop, but a one-shot isn't kept for later, so the single active
    // voice at the end is the virtual loop.
    oneShot->IgnoreDistanceCheck = false;
    oneShot->VirtualizeMaxDistance = 10.0f;
    EXPECT_EQ(playback->Play(SoundPlayRequest::Create3D(oneShot, glm::vec3(50, 0, 0))), nullptr);
    EXPECT_EQ(VoicesOf(oneShot), 0u);
    EXPECT_EQ(ActiveCount(), 1u);
}

TEST_F(PipelineTest, LoopAtItsLimitTakesOverAVirtualVoiceOfItsScope) {
    auto* loop = MakeDistantLoop(10.0f);
    loop->MaxConcurrentSounds = 1;
    playback->Play(SoundPlayRequest::Create3D(loop, glm::vec3(50, 0, 0)));
    ASSERT_EQ(VirtualCount(), 1u);
    // The id is noted now because the takeover below removes the voice, while an id can still be
    // looked up afterwards.
    const int virtualId = Voices().GetVirtualVoices()[0]->Id;

    // At distance 1 the loop is within range, but its limit of 1 is spent on the virtual voice.
    // The play gets through by ending that voice and using its slot, so the limiter stays at 1
    // instead of rising to 2.
    Engine::AudioSource* near = playback->Play(SoundPlayRequest::Create3D(loop, glm::vec3(1, 0, 0)));
    ASSERT_NE(near, nullptr);
    EXPECT_EQ(VirtualCount(), 0u);
    EXPECT_EQ(Voices().ResolveVoice(virtualId), nullptr);
    EXPECT_EQ(Manager().Limiter().GlobalCount(loop), 1);

    // A one-shot at its limit takes nothing over.
    auto* oneShot = MakeEffect();
    oneShot->MaxConcurrentSounds = 1;
    playback->Play(SoundPlayRequest::Create2D(oneShot));
    EXPECT_EQ(playback->Play(SoundPlayRequest::Create2D(oneShot)), nullptr);
}

TEST_F(PipelineTest, ClipChoiceFollowsThePlayMode) {
    auto* alternating = MakeEffect(1.0f, 2);
    alternating->PlayMode = KorvaneAudio::SoundEffect::Mode::RandomButNoRepeat;
    // With two clips, no repeat means strict alternation, so the result can be checked although
    // the mode is random. The arguments don't carry the previous pick, so the manager has to
    // remember it between calls.
    int last = Manager().DetermineClipIndex(alternating, false, 0);
    for (int i = 0; i < 20; ++i) {
        const int next = Manager().DetermineClipIndex(alternating, false, 0);
        EXPECT_NE(next, last);
        last = next;
    }
    auto* single = MakeEffect(1.0f, 1);
    single->PlayMode = KorvaneAudio::SoundEffect::Mode::RandomButNoRepeat;
    // A single clip can't satisfy the no-repeat rule. The answer must stay 0 rather than turn into
    // a failure.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Manager().DetermineClipIndex(single, false, 0), 0);

    auto* three = MakeEffect(1.0f, 3);
    // With true, the third argument is the wanted index and is checked against the clip count: of
    // three clips 2 is the last, while 3 and -1 fall outside and give -1. With false the play mode
    // picks, and an effect without clips still gives -1, so a caller must test the result before
    // using it as an index.
    EXPECT_EQ(Manager().DetermineClipIndex(three, true, 2), 2);
    EXPECT_EQ(Manager().DetermineClipIndex(three, true, 3), -1);
    EXPECT_EQ(Manager().DetermineClipIndex(three, true, -1), -1);
    EXPECT_EQ(Manager().DetermineClipIndex(MakeEffect(1.0f, 0), false, 0), -1);
}

TEST_F(PipelineTest, RefusedPlaysLeaveNoReservationOrSourceBehind) {
    auto* zeroPitch = MakeEffect();
    zeroPitch->Pitch = 0.0f;
    auto* badIndex = MakeEffect();
    auto* noClips = MakeEffect(1.0f, 0);
    // Read before the plays, so that a source borrowed and not returned would show as a lower
    // count.
    const int free2D = Voices().Pool2D()->FreeCount();

    // The refusals have three causes: a pitch of 0, a requested index of -1, and no clip to choose
    // from. A slot left taken by one of them would count against later plays although nothing
    // sounds.
    EXPECT_EQ(playback->Play(SoundPlayRequest::Create2D(zeroPitch)), nullptr);
    EXPECT_EQ(playback->Play(SoundPlayRequest::Create2D(badIndex).WithClipIndex(-1)), nullptr);
    EXPECT_EQ(playback->Play(SoundPlayRequest::Create2D(noClips)), nullptr);

    EXPECT_EQ(Voices().Pool2D()->FreeCount(), free2D);
    EXPECT_EQ(Voices().Pool2D()->InUseCount(), 0);
    EXPECT_EQ(Manager().Limiter().GlobalCount(zeroPitch), 0);
    EXPECT_EQ(Manager().Limiter().GlobalCount(badIndex), 0);
    EXPECT_EQ(ActiveCount(), 0u);
}

TEST_F(PipelineTest, DisabledEffectAndMissingEffectArePlayedSilentlyAsNothing) {
    auto* disabled = MakeEffect();
    disabled->Enabled = false;
    EXPECT_EQ(playback->Play(SoundPlayRequest::Create2D(disabled)), nullptr);
    EXPECT_EQ(playback->Play(SoundPlayRequest::Create2D(nullptr)), nullptr);

    auto* doomed = MakeEffect();
    // The request is built before the reset, because the plain pointer dangles afterwards and
    // can't be passed on again. MakeEffect appends to the fixture's list, so back() is the effect
    // just made.
    SoundPlayRequest request = SoundPlayRequest::Create2D(doomed);
    effects.back().reset();  // the asset is destroyed; the request still names it
    EXPECT_EQ(playback->Play(request), nullptr);
    playback->StopAllSoundEffects(nullptr);
    playback->FadeoutStopAllOwnerSounds(nullptr);
    playback->PauseEffectForOwner(nullptr, nullptr);
    // The empty log covers the whole test: the disabled, null and destroyed effects and the null
    // arguments must pass without a message, not just without a sound.
    EXPECT_EQ(host->GetLog().Entries().size(), 0u);
}

TEST_F(PipelineTest, PlayDelayedChecksLimitsWhenTheDelayEndsAndStopsARefusedVoice) {
    auto* delayed = MakeEffect(2.0f);
    delayed->PlayDelayed = true;
    // Equal ends leave the delay no spread, so both voices fall due after 0.1 s and the eight
    // frames below, about 0.13 s, are enough.
    delayed->PlayDelayedSlider = glm::vec2(0.1f, 0.1f);
    delayed->MaxConcurrentSounds = 1;

    // Both are scheduled: no reservation is taken while waiting.
    VoiceHandle first = playback->PlaySound(SoundPlayRequest::Create2D(delayed));
    VoiceHandle second = playback->PlaySound(SoundPlayRequest::Create2D(delayed));
    ASSERT_TRUE(first.IsValid());
    ASSERT_TRUE(second.IsValid());
    EXPECT_TRUE(first.AudioSource()->IsScheduled());
    EXPECT_EQ(Manager().Limiter().GlobalCount(delayed), 0);

    Step(8);  // past the delay: one gets the slot, the other is stopped
    // The two differ when exactly one handle is valid. Which voice wins the slot is left open, so
    // the checks below go on with whichever survived.
    EXPECT_NE(first.IsValid(), second.IsValid());
    EXPECT_EQ(VoicesOf(delayed), 1u);
    EXPECT_EQ(Manager().Limiter().GlobalCount(delayed), 1);
    const VoiceHandle& kept = first.IsValid() ? first : second;
    EXPECT_TRUE(kept.AudioSource()->IsPlaying());
    EXPECT_FALSE(kept.AudioSource()->IsScheduled());
}

TEST_F(PipelineTest, PlaySoundGivesInvalidHandlesForDelayedAndQueuedPlays) {
    auto* effect = MakeEffect();
    // A delay set on the request creates no voice until it has passed, so there is nothing for a
    // handle to point at. An effect with PlayDelayed differs: its waiting voice exists and has a
    // valid handle.
    EXPECT_FALSE(playback->PlaySound(SoundPlayRequest::Create2D(effect).WithDelay(0.5f)).IsValid());
    auto* queued = MakeEffect();
    queued->QueueThisSound = true;
    EXPECT_FALSE(playback->PlaySound(SoundPlayRequest::Create2D(queued)).IsValid());
    // Both still play: the queued one at once, the delayed one after its wait.
    EXPECT_EQ(VoicesOf(queued), 1u);
    EXPECT_EQ(VoicesOf(effect), 0u);
    // 35 frames are about 0.58 s, just past the 0.5 s delay.
    Step(35);
    EXPECT_EQ(VoicesOf(effect), 1u);
}

TEST_F(PipelineTest, FullQueueDropsItsOldestWaitingRequest) {
    auto* queued = MakeEffect(5.0f);
    queued->QueueThisSound = true;
    queued->MaxConcurrentSounds = 0;  // unlimited, so only the queue decides
    // The volume serves as a label, 0.01 for the first request up to 0.12 for the twelfth, so the
    // survivors can be told apart later.
    for (int i = 0; i < 12; ++i) playback->Play(SoundPlayRequest::Create2D(queued).WithVolume(0.01f * float(i + 1)));
    EXPECT_EQ(VoicesOf(queued), 1u);  // the first of an idle queue plays at once
    Step(30);
    // One request played at once and eleven had to wait in a queue that keeps ten, so one was
    // lost: 12 - 1 = 11. The 5 s clips are still sounding, so no finished voice lowers the count.
    ASSERT_EQ(VoicesOf(queued), 11u);
    std::vector<float> volumes;
    for (const KorvaneAudio::Voice* voice : Voices().GetVoicesForEffect(queued)) volumes.push_back(voice->BaseVolume);
    // Request 2 was the oldest waiting one when the twelfth arrived.
    EXPECT_EQ(std::count_if(volumes.begin(), volumes.end(), [](float v) { return std::abs(v - 0.02f) < 1e-5f; }), 0);
    // The newest request got in, so the drop hits the old end of the queue. Neighbouring labels
    // lie 0.01 apart, far more than the tolerance of 1e-5.
    EXPECT_EQ(std::count_if(volumes.begin(), volumes.end(), [](float v) { return std::abs(v - 0.12f) < 1e-5f; }), 1);
    EXPECT_EQ(Manager().RunningQueueCount(), 0u);
}

TEST_F(PipelineTest, QueuedSoundsStandStillWhileTimeIsStopped) {
    auto* queued = MakeEffect(5.0f);
    queued->QueueThisSound = true;
    queued->MinimumTimeBetweenQueuedSoundsOfThisType = 0.1f;
    for (int i = 0; i < 3; ++i) playback->Play(SoundPlayRequest::Create2D(queued));
    EXPECT_EQ(VoicesOf(queued), 1u);
    // At 0.1 s apart, thirty frames would let out both waiting sounds if the gap ran on real time.
    // The count of 1 shows that it runs on scaled time, and the queue moves on once the scale is
    // back at 1.
    Engine::Time::SetTimeScale(0.0f);
    Step(30);
    EXPECT_EQ(VoicesOf(queued), 1u);
    Engine::Time::SetTimeScale(1.0f);
    Step(30);
    EXPECT_EQ(VoicesOf(queued), 3u);
}

TEST_F(PipelineTest, StopSoundIgnoresHandlesOfAnotherPool) {
    auto* effect = MakeEffect();
    VoiceHandle handle = playback->PlaySound(SoundPlayRequest::Create2D(effect));
    ASSERT_TRUE(handle.IsValid());

    // The second playback object has a voice pool of its own. The handle belongs to the first
    // pool, so a stop sent through the second must leave the voice playing.
    Engine::GameObject* otherObject = Engine::GameObject::Create("OtherAudio");
    auto* other = otherObject->AddComponent<KorvaneAudio::AudioPlayback>();
    other->Init();
    other->StopSound(handle, 0.0f);
    EXPECT_TRUE(handle.IsValid());
    EXPECT_EQ(handle.ResolveForPool(&other->GetEngine()->GetVoicePool()), nullptr);

    // Through its own playback the same call takes effect at once: the handle is dead with no Step
    // in between, and Resolve gives nullptr instead of a stale voice.
    playback->StopSound(handle, 0.0f);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(handle.Resolve(), nullptr);
}

TEST_F(PipelineTest, CallerPauseOutlastsStoppedTime) {
    auto* effect = MakeEffect(5.0f);
    effect->AutoPauseWhenTimeScaleZero = true;
    Engine::AudioSource* source = playback->Play(SoundPlayRequest::Create2D(effect));
    ASSERT_NE(source, nullptr);
    Engine::Time::SetTimeScale(0.0f);
    // The manager needs a frame to notice the stopped time and pause the voice by itself.
    Step();
    EXPECT_TRUE(source->IsPaused());
    // The source is already paused, so this call changes whose pause it is, not what is heard:
    // IsAutoPaused is cleared. If the flag stayed set, time starting again would resume a sound
    // the caller wants silent.
    playback->PauseAllSoundEffects(effect);
    Engine::Time::SetTimeScale(1.0f);
    Step();
    EXPECT_TRUE(source->IsPaused());
    EXPECT_FALSE(Voices().GetVoiceForSource(source)->IsAutoPaused);
    playback->ResumeAllSoundEffects(effect);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(PipelineTest, ExtraEntriesStartEvenWhenTheMainPlayIsRefused) {
    auto* extra = MakeEffect();
    auto* main = MakeEffect();
    main->Enabled = false;
    main->ExtraSoundEffectsEntries.push_back({extra, 0.5f, 1.0f, 0.0f});
    // An entry without an effect is skipped: two entries, yet one voice below.
    main->ExtraSoundEffectsEntries.push_back({nullptr, 1.0f, 1.0f, 0.0f});

    // The extra sounds although its main effect is disabled. Its volume comes out as 0.5, not 0.1
    // x 0.5 = 0.05.
    EXPECT_EQ(playback->Play(SoundPlayRequest::Create2D(main).WithVolume(0.1f)), nullptr);
    ASSERT_EQ(VoicesOf(extra), 1u);
    // The entry's multiplier replaces the request's.
    EXPECT_FLOAT_EQ(Voices().GetVoicesForEffect(extra)[0]->BaseVolume, 0.5f);

    // A 3D request without position or target starts its extras at the listener.
    listener.position = glm::vec3(3, 4, 5);
    // Create3D takes a position, so the case without one is made from a 2D request with the flag
    // turned on by hand.
    SoundPlayRequest bare = SoundPlayRequest::Create2D(main);
    bare.Is3D = true;
    playback->Play(bare);
    ASSERT_EQ(VoicesOf(extra), 2u);
    // The extra of the earlier play is still alive at index 0, which puts the new one at index 1.
    const KorvaneAudio::Voice* at = Voices().GetVoicesForEffect(extra)[1];
    EXPECT_TRUE(at->Is3D);
    EXPECT_EQ(at->GetSource()->GetTransform()->GetPosition(), glm::vec3(3, 4, 5));
}

TEST_F(PipelineTest, ModuleAnswersForUnknownSourcesAndInitialisesOnce) {
    Engine::GameObject* stray = Engine::GameObject::Create("Stray");
    auto* source = stray->AddComponent<Engine::AudioSource>();
    // A source that no play handed out gets neutral answers: a base volume of 1, which leaves a
    // product unchanged, and no effect.
    EXPECT_FLOAT_EQ(playback->GetBaseVolumeOfSource(source), 1.0f);
    EXPECT_EQ(playback->GetEffectForSource(source), nullptr);

    // The pointer is kept for two checks: a second Init must not replace the manager, and
    // DestroyModule must dispose this very one.
    KorvaneAudio::SoundEffectManager* engine = playback->GetEngine();
    playback->Init();
    EXPECT_EQ(playback->GetEngine(), engine);

    playback->InitializeModule();
    playback->DestroyModule();
    EXPECT_TRUE(engine->IsDisposed());
    playback->ResetPool();  // nothing to reset, nothing thrown
    EXPECT_EQ(playback->Play(SoundPlayRequest::Create2D(MakeEffect())), nullptr);
}

TEST_F(PipelineTest, VolumeAndPitchMultipliersFilterByOwnerAndContext) {
    auto* effect = MakeEffect(5.0f);
    Engine::Transform* owner = MakeObject("Owner");
    // One voice has just an owner and the other just a context, so a filter that reaches too far
    // shows on the other voice.
    Engine::AudioSource* owned = playback->Play(SoundPlayRequest::Create2D(effect).WithOwner(owner));
    Engine::AudioSource* tagged =
        playback->Play(SoundPlayRequest::Create2D(effect).WithContext(KorvaneAudio::SoundContext::Value(4)));
    ASSERT_NE(owned, nullptr);
    ASSERT_NE(tagged, nullptr);

    playback->MultiplyVolume(effect, 0.5f, nullptr, KorvaneAudio::SoundContext::Value(4));
    EXPECT_FLOAT_EQ(tagged->GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(owned->GetVolume(), 1.0f);

    playback->MultiplyPitch(effect, 2.0f, owner);
    EXPECT_FLOAT_EQ(owned->GetPitch(), 2.0f);
    EXPECT_FLOAT_EQ(tagged->GetPitch(), 1.0f);

    // A factor that isn't finite must be dropped before it reaches a voice: 1.0 times infinity is
    // infinite, and no finite factor could bring it back to a usable volume.
    playback->MultiplyVolume(effect, std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(owned->GetVolume(), 1.0f);
}

TEST_F(PipelineTest, RefreshReappliesEditedValues) {
    auto* effect = MakeEffect(5.0f);
    Engine::AudioSource* source = playback->Play(SoundPlayRequest::Create2D(effect).WithVolume(0.5f).WithPitch(2.0f));
    ASSERT_NE(source, nullptr);
    // The request's factors outlive the refresh and combine with the edited values: volume 0.5 x
    // 0.5 = 0.25, pitch 1.5 x 2.0 = 3.0. The priority is taken over as it stands.
    effect->Volume = 0.5f;
    effect->Pitch = 1.5f;
    effect->Priority = 10;
    playback->RefreshPlayingInstances(effect);
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.25f);
    EXPECT_FLOAT_EQ(source->GetPitch(), 3.0f);
    EXPECT_EQ(source->GetPriority(), 10);
}

}  // namespace PipelineTestsLocal
}  // namespace AudioTests
