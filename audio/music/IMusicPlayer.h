#pragma once

#include <span>
#include <string_view>

namespace Engine {
class AudioClip;
}

namespace KorvaneAudio {

class MusicState;

// The music module, reached as Audio::MusicPlayer(): named states whose
// sub-states run in lock-step on two banks, layers, an overlay, cinematic
// music and single clips mapped by state name. Volume arrays may be empty
// (every layer at 0).
class IMusicPlayer {
public:
    virtual ~IMusicPlayer() = default;
    virtual void RegisterState(MusicState* state) = 0;
    virtual void StopMusic() = 0;
    virtual void StopMusic(float fadeOutDuration) = 0;
    virtual void ApplyMusic(std::string_view state, float customFadeOutDuration, float customFadeInDuration,
                            float optionalDelay, bool ignoreIfSameState) = 0;
    virtual void ApplyMusicSubState(std::string_view state, std::string_view subStateScriptableName,
                                    float customFadeOutDuration, float customFadeInDuration,
                                    bool ignoreIfSameSubState) = 0;
    virtual void ApplySubState(std::string_view subStateScriptableName, float customFadeOutDuration,
                               float customFadeInDuration, bool ignoreIfSameSubState) = 0;
    virtual void PlayCinematicMusic(Engine::AudioClip* clip, float volume) = 0;
    virtual void StopCinematicMusic(float fadeOutDuration) = 0;
    virtual void SetLayerVolume(std::string_view subStateName, float normalizedVolume, float fadeDuration) = 0;
    virtual void SetLayerVolumes(std::span<const float> normalizedVolumes, float fadeDuration) = 0;
    virtual void ApplyMusicLayered(std::string_view state, std::span<const float> initialLayerVolumes,
                                   float fadeOutDuration, float fadeInDuration, float optionalDelay,
                                   bool ignoreIfSameState) = 0;
    virtual bool IsLayeredMode() const = 0;
    // A state is playing (or starting): ApplySubState has something to switch.
    virtual bool HasActiveMusicState() const = 0;
    virtual void PlayOverlay(std::string_view state, std::span<const float> initialLayerVolumes,
                             float fadeInDuration) = 0;
    virtual void StopOverlay(float fadeOutDuration) = 0;
    virtual void SetOverlayLayerVolumes(std::span<const float> normalizedVolumes, float fadeDuration) = 0;
};

}  // namespace KorvaneAudio
