#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "audio/playback/ExtraSoundEffectEntry.h"
#include "audio/playback/InstanceLimitMode.h"
#include "audio/playback/SoundContext.h"
#include "audio/playback/StealPriority.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/ClassBase.h"

namespace Engine {
class Transform;
}

namespace KorvaneAudio {

class PolyGroup;
class SoundSettings3D;

// An authored sound: its clips and the rules for playing them. The values
// below are those of a newly created asset.
class SoundEffect : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(SoundEffect, ScriptableObject)
    enum class Mode { Random = 0, RandomButNoRepeat = 1 };

    void ReadFields(Engine::FieldReader& fields) override;

    // Entry points for game code; a refused play is silent, and nothing
    // happens while there is no playback module.
    void Play2D(SoundContext context = {}, Engine::Transform* owner = nullptr, float volumeMultiplier = 1.0f,
                float pitchMultiplier = 1.0f);
    void Play3D(Engine::Transform* sourceTransform, Engine::Transform* owner = nullptr, float volumeMultiplier = 1.0f,
                float pitchMultiplier = 1.0f);
    // A fadeTime of 0 or less means FadeOutDuration.
    void Stop(float fadeTime = 0.0f, Engine::Transform* owner = nullptr);

    // Queue length: MaxQueueSize rounded half to even, at least 1.
    int QueueLength() const;

    bool Enabled = true;
    bool AutoPauseWhenTimeScaleZero = false;
    bool Spatialize = false;
    bool Loop = false;
    bool EnableFadeIn = false;
    float FadeInDuration = 0.5f;
    bool EnableFadeOut = true;
    float FadeOutDuration = 0.0125f;
    Engine::AudioMixerGroup* MixerRouting = nullptr;
    std::string MixerGroupPath;
    float Volume = 1.0f;
    float MinimumTimeBetweenCalls = 0.0f;
    int MaxConcurrentSounds = 10;
    KorvaneAudio::PolyGroup* PolyGroup = nullptr;
    Mode PlayMode = Mode::Random;
    std::vector<Engine::AudioClip*> Clips;
    bool PitchRange = false;
    float Pitch = 1.0f;
    glm::vec2 PitchSlider = glm::vec2(1.0f, 1.0f);
    bool PlayDelayed = false;
    glm::vec2 PlayDelayedSlider = glm::vec2(1.0f, 1.0f);
    int Priority = 127;
    KorvaneAudio::StealPriority StealPriority = KorvaneAudio::StealPriority::Medium;
    KorvaneAudio::SoundSettings3D* SoundSettings3D = nullptr;
    InstanceLimitMode LimitMode = InstanceLimitMode::Global;
    bool IgnoreDistanceCheck = true;
    bool IgnoreListenerPause = false;
    bool IgnoreReverbZone = false;
    float VirtualizeMaxDistance = 0.0f;
    float VirtualizeFadeOut = 0.15f;
    float PromoteFadeIn = 0.2f;
    float VirtualizeHysteresis = 0.85f;
    bool QueueThisSound = false;
    float MinimumTimeBetweenQueuedSoundsOfThisType = 0.015f;
    float MaxQueueSize = 10.0f;
    std::vector<ExtraSoundEffectEntry> ExtraSoundEffectsEntries;
};

}  // namespace KorvaneAudio
