/*
 * Decides whether a sound lies within its audible range and writes a sound effect's settings onto
 * an audio source. The range check resolves a position and a maximum distance, then compares
 * against the listener. The three Configure methods each cover a separate part of the source:
 * basic playback, spatial placement and reverb. The object keeps no per-sound state, only the
 * listener manager it was given and the public 3D defaults.
 */
#include "audio/playback/AudioConfigurator.h"

#include <algorithm>

#include "audio/mixer/MixerRoutingResolver.h"
#include "audio/modules/IActiveListenerManager.h"
#include "audio/playback/SoundEffect.h"
#include "audio/playback/SoundSettings3D.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace KorvaneAudio {

AudioConfigurator::AudioConfigurator(IActiveListenerManager* listenerManager) : _listenerManager(listenerManager) {}

// Without a manager the listener counts as standing at the origin, so distances are measured from
// there.
glm::vec3 AudioConfigurator::ListenerPosition() const {
    return _listenerManager != nullptr ? _listenerManager->GetListenerPosition() : glm::vec3(0.0f);
}

// An explicit position wins over the transform; with neither, the sound sits at the origin.
glm::vec3 AudioConfigurator::ResolveSoundPosition(const glm::vec3* position, const Engine::Transform* targetTransform) {
    if (position != nullptr) return *position;
    if (targetTransform != nullptr) return targetTransform->GetPosition();
    return glm::vec3(0.0f);
}

// The effect's own distance wins if above zero, then its 3D settings, then the default. An effect
// with 0 and settings of 40 gives 40; without settings it gives 5 unless the default was changed.
float AudioConfigurator::ResolveVirtualizeMaxDistance(const SoundEffect* effect) const {
    if (effect == nullptr) return Default3DMaxDistance;
    if (effect->VirtualizeMaxDistance > 0.0f) return effect->VirtualizeMaxDistance;
    if (effect->SoundSettings3D != nullptr) return effect->SoundSettings3D->MaxDistance;
    return Default3DMaxDistance;
}

bool AudioConfigurator::Within(const SoundEffect* effect, const glm::vec3& soundPosition, float scale) const {
    if (effect == nullptr) return false;
    if (effect->IgnoreDistanceCheck) return true;
    const float maximum = ResolveVirtualizeMaxDistance(effect) * scale;
    const glm::vec3 offset = soundPosition - ListenerPosition();
    // Comparing squares avoids a square root, and the edge is included. With a maximum of 5, scale
    // 1 and an offset of (3, 4, 0), 25 <= 25 passes.
    return glm::dot(offset, offset) <= maximum * maximum;
}

bool AudioConfigurator::IsSoundWithinMaxDistance(const SoundEffect* effect, const glm::vec3* position,
                                                 const Engine::Transform* targetTransform) const {
    if (effect == nullptr) return false;
    // Answered before the position is resolved, so the transform is not touched for such effects.
    if (effect->IgnoreDistanceCheck) return true;
    return Within(effect, ResolveSoundPosition(position, targetTransform), 1.0f);
}

bool AudioConfigurator::IsSoundWithinMaxDistance(const SoundEffect* effect, bool hasPosition,
                                                 const glm::vec3& position,
                                                 const Engine::Transform* targetTransform) const {
    // Passes the address of the argument, which is fine because the pointer is used only during
    // this call.
    return IsSoundWithinMaxDistance(effect, hasPosition ? &position : nullptr, targetTransform);
}

bool AudioConfigurator::IsSoundWithinScaledMaxDistance(const SoundEffect* effect, const glm::vec3& position,
                                                       float distanceScale) const {
    return Within(effect, position, distanceScale);
}

// Leaves the source silent: the caller has to set the real volume afterwards.
void AudioConfigurator::ConfigureAudioSource(Engine::AudioSource* source, const SoundEffect* effect,
                                             float pitchMultiplier, int clipIndex) const {
    if (source == nullptr || effect == nullptr) return;
    source->SetOutputAudioMixerGroup(MixerRoutingResolver::NormalizeGroup(effect->MixerRouting, effect->MixerGroupPath));
    source->SetPriority(effect->Priority);
    // An index outside the clip list clears the clip and ends here, after routing and priority
    // were set; pitch, loop, volume and the pause flag keep their former values.
    if (clipIndex < 0 || clipIndex >= int(effect->Clips.size())) {
        source->SetClip(nullptr);
        return;
    }
    source->SetClip(effect->Clips[std::size_t(clipIndex)]);
    // A fixed pitch is clamped to -3..3, while a random one is taken from the slider as is. The
    // multiplier comes after the clamp, so a pitch of 4 with multiplier 0.5 gives 1.5, not 2.
    const float pitch = effect->PitchRange ? Engine::Random::Range(effect->PitchSlider.x, effect->PitchSlider.y)
                                           : std::clamp(effect->Pitch, -3.0f, 3.0f);
    source->SetPitch(pitch * pitchMultiplier);
    source->SetLoop(effect->Loop);
    source->SetVolume(0.0f);
    source->SetIgnoreListenerPause(effect->IgnoreListenerPause);
}

// For 2D just blend, doppler and spatialization are reset; distances, spread and rolloff are left
// alone, as a blend of 0 makes them irrelevant.
void AudioConfigurator::ConfigureSpatial(Engine::AudioSource* source, const SoundEffect* effect, bool is3D) const {
    if (source == nullptr || effect == nullptr) return;
    if (!is3D) {
        source->SetSpatialBlend(0.0f);
        source->SetDopplerLevel(0.0f);
        source->SetSpatialize(false);
        return;
    }
    if (const SoundSettings3D* settings = effect->SoundSettings3D) {
        source->SetDopplerLevel(settings->DopplerLevel);
        source->SetSpatialBlend(settings->Blend);
        source->SetMinDistance(settings->MinDistance);
        source->SetMaxDistance(settings->MaxDistance);
        source->SetRolloffMode(settings->RolloffMode);
        source->SetSpread(float(settings->Spread));
        if (settings->UseCustomVolumeCurves) {
            // Has to follow the plain rolloff mode above, which would otherwise replace Custom and
            // leave the curve unused.
            source->SetRolloffMode(Engine::AudioRolloffMode::Custom);
            source->SetCustomRolloffCurve(settings->VolumeCurve);
        }
        if (settings->UseCustomBlendCurves) source->SetSpatialBlendCurve(settings->BlendCurve);
    } else {
        // An effect without a settings asset takes the public defaults, with linear rolloff and no
        // doppler.
        source->SetSpatialBlend(Default3DBlend);
        source->SetMinDistance(Default3DMinDistance);
        source->SetMaxDistance(Default3DMaxDistance);
        source->SetSpread(Default3DSpread);
        source->SetDopplerLevel(0.0f);
        source->SetRolloffMode(Engine::AudioRolloffMode::Linear);
    }
    // Spatialization comes from the effect itself, so it applies with or without a settings asset.
    source->SetSpatialize(effect->Spatialize);
}

// Takes effect and source in the opposite order to the other Configure methods. Bypass comes from
// the effect, the mix from its 3D settings.
void AudioConfigurator::ConfigureReverb(const SoundEffect* effect, Engine::AudioSource* source) const {
    if (effect == nullptr || source == nullptr) return;
    if (effect->IgnoreReverbZone) source->SetBypassReverbZones(true);
    if (effect->SoundSettings3D != nullptr) source->SetReverbZoneMix(effect->SoundSettings3D->ReverbZoneMix);
}

}  // namespace KorvaneAudio
