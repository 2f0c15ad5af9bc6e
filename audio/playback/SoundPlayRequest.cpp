/*
 * Builds play requests in steps: a Create function sets the effect and the 2D or 3D basis, and the
 * With functions add the rest in a chain. Plain values go through WithField, while position and
 * clip index also raise a flag, because readers go by the flag to know whether the value counts.
 */
#include "audio/playback/SoundPlayRequest.h"

#include "audio/playback/SoundEffect.h"

namespace KorvaneAudio {

SoundPlayRequest SoundPlayRequest::Create2D(SoundEffect* effect) {
    SoundPlayRequest request;
    request.Effect = effect;
    return request;
}

SoundPlayRequest SoundPlayRequest::Create3D(SoundEffect* effect, const glm::vec3& position) {
    SoundPlayRequest request = Create2D(effect);
    request.Is3D = true;
    request.HasPosition = true;
    request.Position = position;
    return request;
}

// Leaves HasPosition false so that SoundLimiter::RequestPosition reads the target's current
// position; with the flag set, the stored Position would win.
SoundPlayRequest SoundPlayRequest::Create3D(SoundEffect* effect, Engine::Transform* targetTransform) {
    SoundPlayRequest request = Create2D(effect);
    request.Is3D = true;
    request.TargetTransform = targetTransform;
    return request;
}

SoundPlayRequest SoundPlayRequest::WithVolume(float volumeMultiplier) const {
    return WithField(&SoundPlayRequest::VolumeMultiplier, volumeMultiplier);
}

SoundPlayRequest SoundPlayRequest::WithPitch(float pitchMultiplier) const {
    return WithField(&SoundPlayRequest::PitchMultiplier, pitchMultiplier);
}

SoundPlayRequest SoundPlayRequest::WithDelay(float playbackCallDelay) const {
    return WithField(&SoundPlayRequest::PlaybackCallDelay, playbackCallDelay);
}

SoundPlayRequest SoundPlayRequest::WithOwner(Engine::Transform* soundOwner) const {
    return WithField(&SoundPlayRequest::SoundOwner, soundOwner);
}

SoundPlayRequest SoundPlayRequest::WithContext(SoundContext context) const {
    return WithField(&SoundPlayRequest::Context, context);
}

SoundPlayRequest SoundPlayRequest::WithMixerGroupOverride(Engine::AudioMixerGroup* mixerGroupOverride) const {
    return WithField(&SoundPlayRequest::MixerGroupOverride, mixerGroupOverride);
}

// On a request that has a target, the fixed position takes precedence in the limiter from here on.
SoundPlayRequest SoundPlayRequest::WithPosition(const glm::vec3& position) const {
    SoundPlayRequest copy = *this;
    copy.Position = position;
    copy.HasPosition = true;
    return copy;
}

SoundPlayRequest SoundPlayRequest::WithClipIndex(int clipIndex) const {
    SoundPlayRequest copy = *this;
    copy.ClipIndex = clipIndex;
    copy.ForceIndex = true;
    return copy;
}

SoundEffect* SoundPlayRequest::GetEffect() const { return Effect.IsUsable() ? Effect.Get() : nullptr; }

SoundPlayRequest SoundPlayRequest::WithLegacyArguments(float volumeMultiplier, bool forceSpecificIndex, int index,
                                                       Engine::Transform* owner, float pitchMultiplier,
                                                       float playbackCallDelay) const {
    // Takes no context, so the copies keep the one this request already has.
    SoundPlayRequest request =
        WithVolume(volumeMultiplier).WithOwner(owner).WithPitch(pitchMultiplier).WithDelay(playbackCallDelay);
    // Without the flag the index is dropped: false with index 3 leaves a fresh request at
    // ClipIndex 0 and ForceIndex false.
    if (forceSpecificIndex) request = request.WithClipIndex(index);
    return request;
}

}  // namespace KorvaneAudio
