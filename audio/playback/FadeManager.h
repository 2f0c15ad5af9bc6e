#pragma once

#include <vector>

#include "audio/playback/FadeAction.h"

namespace KorvaneAudio {

class SoundEffect;
class VoicePool;
struct Voice;

// Moves voices' fade gain between two values over unscaled time, eased in
// and out, and stops, releases or virtualises a voice when its fade ends. A
// voice is in at most one fade; a fade stands still while the voice is paused.
class FadeManager {
public:
    explicit FadeManager(VoicePool& voicePool);

    void HandleFadeIn(Voice* voice, float fadeInDuration);
    void HandleFadeOut(const SoundEffect* effect, Voice* voice, float durationOverride);
    void FadeOutAndStop(const SoundEffect* effect, const std::vector<Voice*>& voices);
    void FadeOutAndStop(const SoundEffect* effect, const std::vector<Voice*>& voices, float durationOverride);
    void FadeOutVoicesMatchingEffect(const SoundEffect* effect, const std::vector<Voice*>& voices,
                                     float durationOverride);
    void FadeOutVoicesForOwner(const std::vector<Voice*>& voices, float durationOverride);
    void FadeOutToVirtual(Voice* voice, float duration);
    void HandleDelayedUnmuteAndFadeIn(Voice* voice, float fadeDuration);
    void CancelActiveFade(Voice* voice);
    void Update(float unscaledDeltaTime);
    void Reset();

    static float GetFadeOutDuration(const SoundEffect* effect, float durationOverride);
    // In-out quadratic: e(0) = 0, e(0.5) = 0.5, e(1) = 1.
    static float Ease(float t);

    std::size_t FadingCount() const { return _fading.size(); }
    std::size_t WaitingCount() const { return _waiting.size(); }

private:
    void StartFade(Voice& voice, float duration, FadeAction action);
    void Complete(std::size_t index);
    void Execute(Voice& voice, FadeAction action);
    // Each audible voice of the list (virtual, or playing: a paused one is left), last first, over a copy.
    template <typename Fade>
    void ForEachAudible(const std::vector<Voice*>& voices, Fade fade);

    VoicePool& _voicePool;
    std::vector<Voice*> _fading;
    std::vector<Voice*> _waiting;
    std::vector<Voice*> _selection;  // a copy to walk: fading out may change the caller's list
};

}  // namespace KorvaneAudio
