/*
 * Holds the distance, spread, rolloff and filtering values of a sound effect, with defaults that
 * stand until ReadFields finds a stored value.
 */
#pragma once

#include <memory>

#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioCurve.h"
#include "platform/audio/AudioRolloffMode.h"
#include "platform/core/ClassBase.h"

namespace KorvaneAudio {

// Authored 3D settings of sound effects.
class SoundSettings3D : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(SoundSettings3D, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    float DopplerLevel = 0.0f;
    int Spread = 0;
    float Blend = 1.0f;
    float MinDistance = 1.0f;
    // VoicePool::TryStealVoice divides by this distance. It uses 1 in place of zero or a negative
    // value, and assumes the same 500 for a voice without settings.
    float MaxDistance = 500.0f;
    float ReverbZoneMix = 1.0f;
    Engine::AudioRolloffMode RolloffMode = Engine::AudioRolloffMode::Linear;
    bool UseCustomVolumeCurves = false;
    bool UseCustomBlendCurves = false;
    // The curve is const behind the pointer, so it is changed by putting in a new one, not by
    // editing it in place.
    std::shared_ptr<const Engine::AudioCurve> VolumeCurve =
        std::make_shared<Engine::AudioCurve>(Engine::AudioCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    std::shared_ptr<const Engine::AudioCurve> BlendCurve =
        std::make_shared<Engine::AudioCurve>(Engine::AudioCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    bool EnableAirAbsorption = false;
    float AirAbsorptionMinCutoff = 1000.0f;
    float AirAbsorptionMaxCutoff = 22000.0f;
    float MaxAirAbsorptionDistance = 5.0f;
    bool UseRoomOcclusion = false;
    float RoomOcclusionVolumeMultiplier = 0.0f;
};

}  // namespace KorvaneAudio
