#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "audio/playback/FadeAction.h"
#include "audio/playback/InstanceLimitMode.h"
#include "audio/playback/SoundContext.h"
#include "audio/playback/SoundPlayRequest.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace KorvaneAudio {

class AudioSourcePool;
class PolyGroup;
class SoundEffect;

// The voice pool's record of one playing or virtual instance. The values
// here are those after a reset.
struct Voice {
    int Id = 0;  // from 1, never reused; 0 is no voice
    Engine::Ref<Engine::AudioSource> Source;  // none while virtual
    Engine::Ref<SoundEffect> Effect;
    KorvaneAudio::PolyGroup* PolyGroup = nullptr;
    Engine::Ref<Engine::Transform> OwnerTransform;
    std::uint64_t OwnerGuid = 0;  // 0: no owner
    Engine::Ref<Engine::Transform> PositionTarget;
    // The source's transform and the change counts of it and of the target
    // when the source was last put on the target: while they hold, it is there.
    Engine::Ref<Engine::Transform> FollowedSource;
    std::uint32_t FollowedSourceChange = 0;
    std::uint32_t FollowedTargetChange = 0;
    bool Is3D = false;
    bool IsOrphaned = false;
    SoundContext Context;
    float BaseVolume = 1.0f;
    float BasePitch = 1.0f;
    float LastVolumeMultiplier = 1.0f;
    float LastPitchMultiplier = 1.0f;
    float FadeVolumeGain = 1.0f;
    float AcousticVolumeGain = 1.0f;
    bool IsPaused = false;
    bool IsAutoPaused = false;
    bool IsGloballyPaused = false;
    float PlaybackPauseStartTime = 0.0f;
    int ReleasePreventionCount = 0;
    bool IsFading = false;
    float FadeStartGain = 0.0f;
    float FadeTargetGain = 0.0f;
    float FadeDuration = 0.0f;
    float FadeElapsed = 0.0f;
    FadeAction FadeCompletionAction = FadeAction::None;
    bool PendingUnmuteFadeIn = false;
    float PendingUnmuteFadeDuration = 0.0f;
    bool HasConcurrencyReservation = false;
    KorvaneAudio::PolyGroup* LimiterPolyGroup = nullptr;
    InstanceLimitMode LimiterMode = InstanceLimitMode::Global;
    bool HasLimiterPositionKey = false;
    glm::vec3 LimiterPosition = glm::vec3(0.0f);
    AudioSourcePool* OriginPool = nullptr;
    int StealPriority = 2;
    bool IsVirtual = false;
    float VirtualStartTime = 0.0f;
    SoundPlayRequest OriginalRequest;
    bool IsFadingToVirtual = false;
    Engine::Ref<Engine::Object> VirtualMarker;
    bool IsActive = false;
    // Identities the limiter keys were made with; they stay comparable after
    // the objects are destroyed, so a reservation is returned to its own key.
    const SoundEffect* EffectIdentity = nullptr;
    const Engine::Transform* OwnerIdentity = nullptr;
    const Engine::AudioSource* SourceIdentity = nullptr;

    bool IsPlaybackPaused() const { return IsPaused || IsAutoPaused || IsGloballyPaused; }
    // The source while it exists.
    Engine::AudioSource* GetSource() const { return Source.IsUsable() ? Source.Get() : nullptr; }
    SoundEffect* GetEffect() const { return Effect.IsUsable() ? Effect.Get() : nullptr; }
    float ComposedVolume() const { return BaseVolume * LastVolumeMultiplier * FadeVolumeGain * AcousticVolumeGain; }
    // BaseVolume x LastVolumeMultiplier x FadeVolumeGain x AcousticVolumeGain onto the source.
    void ApplyVolume() const;
    void ResetFade();
    void Reset();
};

}  // namespace KorvaneAudio
