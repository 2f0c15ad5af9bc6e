#pragma once

#include <glm/glm.hpp>

#include "audio/playback/SoundContext.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace KorvaneAudio {

class SoundEffect;

// One play call. A value: the builders return a changed copy and leave the
// request they are called on as it was. Copying allocates nothing.
struct SoundPlayRequest {
    Engine::Ref<SoundEffect> Effect;
    float VolumeMultiplier = 1.0f;
    float PitchMultiplier = 1.0f;
    float PlaybackCallDelay = 0.0f;  // real time before the play is processed
    bool Is3D = false;
    bool HasPosition = false;
    glm::vec3 Position = glm::vec3(0.0f);
    Engine::Ref<Engine::Transform> TargetTransform;  // followed by the source
    bool ForceIndex = false;
    int ClipIndex = 0;
    SoundContext Context;
    Engine::Ref<Engine::Transform> SoundOwner;
    Engine::Ref<Engine::AudioMixerGroup> MixerGroupOverride;

    static SoundPlayRequest Create2D(SoundEffect* effect);
    static SoundPlayRequest Create3D(SoundEffect* effect, const glm::vec3& position);
    static SoundPlayRequest Create3D(SoundEffect* effect, Engine::Transform* targetTransform);
    // The request of the positional-argument play calls (the facade's and the
    // engine's Play2D/Play3D): volume, context, owner, pitch, delay and, when
    // forced, the clip index.
    SoundPlayRequest WithLegacyArguments(float volumeMultiplier, bool forceSpecificIndex, int index,
                                         Engine::Transform* owner, float pitchMultiplier,
                                         float playbackCallDelay) const;

    SoundPlayRequest WithVolume(float volumeMultiplier) const;
    SoundPlayRequest WithPitch(float pitchMultiplier) const;
    SoundPlayRequest WithDelay(float playbackCallDelay) const;
    SoundPlayRequest WithOwner(Engine::Transform* soundOwner) const;
    SoundPlayRequest WithContext(SoundContext context) const;
    SoundPlayRequest WithMixerGroupOverride(Engine::AudioMixerGroup* mixerGroupOverride) const;
    // Leaves Is3D as it was.
    SoundPlayRequest WithPosition(const glm::vec3& position) const;
    SoundPlayRequest WithClipIndex(int clipIndex) const;

    // The effect while it exists (a destroyed one counts as none).
    SoundEffect* GetEffect() const;

private:
    // A copy with one field set.
    template <typename Field, typename Value>
    SoundPlayRequest WithField(Field SoundPlayRequest::*field, Value value) const {
        SoundPlayRequest copy = *this;
        copy.*field = value;
        return copy;
    }
};

}  // namespace KorvaneAudio
