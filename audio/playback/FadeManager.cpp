/*
 * Moves the fade gain of voices over time and carries out what should follow when a fade ends. The
 * Handle methods and FadeOutToVirtual cancel any earlier fade, set start and target gain and call
 * StartFade, which finishes at once or lists the voice in _fading. Update advances the listed
 * voices, and Complete passes the stored action to Execute. Voices waiting to be unmuted sit in
 * _waiting until Update starts their fade-in. The fade state lives in the Voice records; the lists
 * only hold pointers to them.
 */
#include "audio/playback/FadeManager.h"

#include <algorithm>

#include "audio/playback/SoundEffect.h"
#include "audio/playback/Voice.h"
#include "audio/playback/VoicePool.h"

namespace KorvaneAudio {

namespace {
constexpr float InstantFade = 0.0001f;

// Fills the gap with the last entry, so the order of the list is not kept.
void Remove(std::vector<Voice*>& list, Voice* voice) {
    const auto it = std::find(list.begin(), list.end(), voice);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

bool Contains(const std::vector<Voice*>& list, const Voice* voice) {
    return std::find(list.begin(), list.end(), voice) != list.end();
}
}  // namespace

FadeManager::FadeManager(VoicePool& voicePool) : _voicePool(voicePool) {
    _fading.reserve(32);
    _waiting.reserve(8);
    _selection.reserve(64);
}

// Slow at both ends and fastest in the middle: 0.25 gives 0.125, 0.5 gives 0.5 and 0.75 gives
// 0.875. Both halves meet at 0.5, so there is no jump.
float FadeManager::Ease(float t) {
    if (t < 0.5f) return 2.0f * t * t;
    return 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
}

float FadeManager::GetFadeOutDuration(const SoundEffect* effect, float durationOverride) {
    // Zero and negative overrides fall through to the effect's own value; without an effect the
    // result is 0, which StartFade treats as instant.
    if (durationOverride > 0.0f) return durationOverride;
    return effect != nullptr ? effect->FadeOutDuration : 0.0f;
}

void FadeManager::HandleFadeIn(Voice* voice, float fadeInDuration) {
    if (voice == nullptr || voice->GetSource() == nullptr) return;
    CancelActiveFade(voice);
    // Starts from the gain the voice has now, so reversing a half-finished fade-out causes no jump
    // in volume.
    voice->FadeStartGain = voice->FadeVolumeGain;
    voice->FadeTargetGain = 1.0f;
    StartFade(*voice, fadeInDuration, FadeAction::None);
}

void FadeManager::HandleFadeOut(const SoundEffect* effect, Voice* voice, float durationOverride) {
    if (voice == nullptr) return;
    // A virtual voice has nothing audible to fade, so it is released straight away.
    if (voice->IsVirtual) {
        _voicePool.Release(voice);
        return;
    }
    if (voice->GetSource() == nullptr) return;
    CancelActiveFade(voice);
    // Holds the voice until the fade ends; Execute gives the hold back before it releases the
    // voice.
    _voicePool.PreventRelease(voice);
    voice->FadeStartGain = voice->FadeVolumeGain;
    voice->FadeTargetGain = 0.0f;
    StartFade(*voice, GetFadeOutDuration(effect, durationOverride), FadeAction::StopAndRelease);
}

template <typename Fade>
void FadeManager::ForEachAudible(const std::vector<Voice*>& voices, Fade fade) {
    // Works on a copy, because a fade can release voices and so change the list passed in. For the
    // same reason IsActive is tested again for each voice. The copy is a shared member, so the
    // callback must not start another of these walks.
    _selection.assign(voices.begin(), voices.end());
    for (std::size_t i = _selection.size(); i-- > 0;) {
        Voice* voice = _selection[i];
        if (!voice->IsActive) continue;
        const Engine::AudioSource* source = voice->GetSource();
        // Paused sources are neither virtual nor playing: a stop leaves them be.
        if (voice->IsVirtual || (source != nullptr && source->IsPlaying())) fade(voice);
    }
    _selection.clear();
}

void FadeManager::FadeOutAndStop(const SoundEffect* effect, const std::vector<Voice*>& voices) {
    FadeOutAndStop(effect, voices, 0.0f);
}

void FadeManager::FadeOutAndStop(const SoundEffect* effect, const std::vector<Voice*>& voices,
                                 float durationOverride) {
    // The effect only supplies the fade duration here. The voices are not filtered by it, so the
    // caller passes just those to stop.
    ForEachAudible(voices, [&](Voice* voice) { HandleFadeOut(effect, voice, durationOverride); });
}

void FadeManager::FadeOutVoicesMatchingEffect(const SoundEffect* effect, const std::vector<Voice*>& voices,
                                              float durationOverride) {
    if (effect == nullptr) return;
    ForEachAudible(voices, [&](Voice* voice) {
        // Compares the stored identity, so no effect object has to be read for the match.
        if (voice->EffectIdentity == effect) HandleFadeOut(effect, voice, durationOverride);
    });
}

void FadeManager::FadeOutVoicesForOwner(const std::vector<Voice*>& voices, float durationOverride) {
    // No owner is checked here; the list must already hold only that owner's voices. Each voice
    // fades with its own effect's duration.
    ForEachAudible(voices, [&](Voice* voice) { HandleFadeOut(voice->GetEffect(), voice, durationOverride); });
}

void FadeManager::FadeOutToVirtual(Voice* voice, float duration) {
    if (voice == nullptr || voice->GetSource() == nullptr) return;
    CancelActiveFade(voice);
    // Set after the cancel, so resetting the old fade cannot clear it.
    voice->IsFadingToVirtual = true;
    _voicePool.PreventRelease(voice);
    voice->FadeStartGain = voice->FadeVolumeGain;
    voice->FadeTargetGain = 0.0f;
    StartFade(*voice, duration, FadeAction::Virtualize);
}

void FadeManager::HandleDelayedUnmuteAndFadeIn(Voice* voice, float fadeDuration) {
    if (voice == nullptr || voice->GetSource() == nullptr) return;
    CancelActiveFade(voice);
    if (voice->IsActive) {
        // Silences the gain before the wait, so the voice does not sound at its old level when
        // Update lifts the mute.
        voice->FadeVolumeGain = 0.0f;
        voice->ApplyVolume();
    }
    voice->PendingUnmuteFadeIn = true;
    voice->PendingUnmuteFadeDuration = fadeDuration;
    if (!Contains(_waiting, voice)) _waiting.push_back(voice);
}

void FadeManager::CancelActiveFade(Voice* voice) {
    if (voice == nullptr) return;
    if (voice->PendingUnmuteFadeIn || Contains(_waiting, voice)) {
        Remove(_waiting, voice);
        voice->PendingUnmuteFadeIn = false;
    }
    if (voice->IsFading || Contains(_fading, voice)) {
        Remove(_fading, voice);
        // Read before ResetFade, so the test below does not depend on what the reset changes.
        // Lowering the count gives back the hold of a fade that will no longer reach Execute, and
        // it never goes below zero.
        const bool wasFading = voice->IsFading;
        voice->ResetFade();
        if (wasFading && voice->IsActive && voice->ReleasePreventionCount > 0) --voice->ReleasePreventionCount;
    }
}

void FadeManager::StartFade(Voice& voice, float duration, FadeAction action) {
    // Zero, negative and tiny durations end here: the target gain is applied and the action runs
    // before this call returns. A caller must therefore expect that the voice may already have
    // been released.
    if (duration <= InstantFade) {
        if (voice.IsActive) {
            voice.FadeVolumeGain = std::clamp(voice.FadeTargetGain, 0.0f, 1.0f);
            voice.ApplyVolume();
        }
        voice.ResetFade();
        Execute(voice, action);
        return;
    }
    voice.FadeDuration = duration;
    voice.FadeElapsed = 0.0f;
    voice.FadeCompletionAction = action;
    voice.IsFading = true;
    // A released record can come back as a new voice while still listed.
    if (!Contains(_fading, &voice)) _fading.push_back(&voice);
}

void FadeManager::Update(float unscaledDeltaTime) {
    // Waiting voices come first, so a fade-in begun here already gets its first step in the loop
    // below, within the same call.
    for (std::size_t i = _waiting.size(); i-- > 0;) {
        if (i >= _waiting.size()) continue;
        Voice* voice = _waiting[i];
        if (!voice->PendingUnmuteFadeIn || !voice->IsActive || voice->GetSource() == nullptr) {
            voice->PendingUnmuteFadeIn = false;
            _waiting[i] = _waiting.back();
            _waiting.pop_back();
            continue;
        }
        if (voice->IsPlaybackPaused()) continue;  // stays muted until resumed
        voice->GetSource()->SetMute(false);
        const float duration = voice->PendingUnmuteFadeDuration;
        voice->PendingUnmuteFadeIn = false;
        _waiting[i] = _waiting.back();
        _waiting.pop_back();
        voice->FadeStartGain = voice->FadeVolumeGain;
        voice->FadeTargetGain = 1.0f;
        StartFade(*voice, duration, FadeAction::None);
    }

    for (std::size_t i = _fading.size(); i-- > 0;) {
        // Completing a fade can release voices and shorten the list by more than one entry, so the
        // index is checked again on each pass.
        if (i >= _fading.size()) continue;
        Voice* voice = _fading[i];
        // Also ends entries whose fade was cancelled or whose voice was released; Complete then
        // removes them, and their action runs only if the voice was still fading and active.
        if (!voice->IsFading || !voice->IsActive || voice->GetSource() == nullptr) {
            Complete(i);
            continue;
        }
        if (voice->IsPlaybackPaused()) continue;
        voice->FadeElapsed += unscaledDeltaTime;
        if (voice->FadeElapsed >= voice->FadeDuration) {
            voice->FadeVolumeGain = std::clamp(voice->FadeTargetGain, 0.0f, 1.0f);
            voice->ApplyVolume();
            Complete(i);
            continue;
        }
        const float t = std::clamp(voice->FadeElapsed / voice->FadeDuration, 0.0f, 1.0f);
        // With start 0.8, target 0, a duration of 2 and 0.5 elapsed, t is 0.25, the eased value is
        // 0.125 and the gain becomes 0.7.
        const float gain = voice->FadeStartGain + (voice->FadeTargetGain - voice->FadeStartGain) * Ease(t);
        voice->FadeVolumeGain = std::clamp(gain, 0.0f, 1.0f);
        voice->ApplyVolume();
    }
}

void FadeManager::Complete(std::size_t index) {
    Voice* voice = _fading[index];
    // The entry is removed and the fade fields are cleared before Execute runs, because releasing
    // the voice may lead back into this class. The action is copied first, since clearing would
    // lose it.
    _fading[index] = _fading.back();
    _fading.pop_back();
    const FadeAction action = voice->FadeCompletionAction;
    const bool wasFading = voice->IsFading;
    voice->IsFading = false;
    voice->FadeStartGain = voice->FadeTargetGain = voice->FadeDuration = voice->FadeElapsed = 0.0f;
    voice->FadeCompletionAction = FadeAction::None;
    if (wasFading) Execute(*voice, action);
}

void FadeManager::Execute(Voice& voice, FadeAction action) {
    if (!voice.IsActive) return;
    switch (action) {
        case FadeAction::Virtualize:
            // The hold taken when the fade began is given back before the pool is asked to
            // virtualize or release the voice.
            _voicePool.AllowRelease(&voice);
            _voicePool.VirtualizeVoice(&voice);
            break;
        case FadeAction::StopAndRelease:
            if (Engine::AudioSource* source = voice.GetSource()) source->Stop();
            _voicePool.AllowRelease(&voice);
            _voicePool.Release(&voice);
            break;
        case FadeAction::None: break;
    }
}

// Only empties the lists: no completion action runs and the fade fields of the voices stay as they
// are.
void FadeManager::Reset() {
    _fading.clear();
    _waiting.clear();
    _selection.clear();
}

}  // namespace KorvaneAudio
