#pragma once

namespace KorvaneAudio {

class AmbientSoundPreset;

// The ambience preset module, reached as Audio::AmbientPresetPlayer(): plays
// the current preset's layers; the preset follows the active scene unless
// the area processor replaces it.
class IAmbientPresetPlayer {
public:
    virtual ~IAmbientPresetPlayer() = default;
    // None stops the layers.
    virtual void UpdatePreset(AmbientSoundPreset* preset) = 0;
    virtual void Init() = 0;
    virtual AmbientSoundPreset* InitialScenePreset() const = 0;
    virtual void SetInitialScenePreset(AmbientSoundPreset* preset) = 0;
    virtual AmbientSoundPreset* BaselineOverride() const = 0;
    virtual void SetBaselineOverride(AmbientSoundPreset* preset) = 0;
    virtual AmbientSoundPreset* DefaultPreset() const = 0;
};

}  // namespace KorvaneAudio
