#pragma once

#include <string>
#include <vector>

#include "audio/playback/VoiceHandle.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioReverbZone.h"
#include "platform/core/ClassBase.h"

namespace KorvaneAudio {

class SoundEffect;

enum class LayerPlaybackMode { Scatter = 0, Loop = 1 };

// One layer of a preset: one-shots scattered at random intervals, or one
// loop kept going. Its run-time state lives in the asset, shared by every
// use of the preset.
struct SoundLayer {
    static constexpr float LoopReArmInterval = 0.5f;

    std::vector<SoundEffect*> SoundEffects;
    LayerPlaybackMode PlaybackMode = LayerPlaybackMode::Scatter;
    float MinTimeBetweenPlays = 1.0f;
    float MaxTimeBetweenPlays = 5.0f;
    float StopFadeDuration = 0.5f;

    float _timer = 0.0f;
    float _nextPlayTime = 0.0f;
    SoundEffect* _currentEffect = nullptr;
    VoiceHandle _loopHandle;
};

// A scene's or an area's ambience: its layers, and the reverb, music and
// ambience-clip settings the area processor applies. A layer whose maximum
// interval is below its minimum uses the minimum (with a warning).
class AmbientSoundPreset : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(AmbientSoundPreset, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    std::vector<SoundLayer> SoundLayers;
    bool ApplyReverb = false;
    Engine::AudioReverbPreset Preset = Engine::AudioReverbPreset::Off;
    int Room = 0;
    int Reverb = 0;
    int ReferenceHF = 3000;
    int ReferenceLF = 250;
    float MinDistance = 0.0f;
    float MaxDistance = 50.0f;
    bool SwitchMusic = false;
    bool SwitchMusicSubstate = false;
    std::string MusicKey;
    std::string SubStateKey;
    float NewMusicFadeInDuration = 1.0f;
    float OldMusicFadeOutDuration = 1.0f;
    bool SwitchAmbientSource = false;
    std::string AmbientKey;
    float NewAmbientFadeInDuration = 1.0f;
    float OldAmbientFadeOutDuration = 1.0f;
    std::vector<SoundEffect*> TransitionInSoundEffects;
    std::vector<SoundEffect*> TransitionOutSoundEffects;
};

}  // namespace KorvaneAudio
