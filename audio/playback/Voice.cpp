/*
 * Writes a voice's combined volume to its source, if it has one, and puts a record or just its
 * fade fields back to their defaults.
 */
#include "audio/playback/Voice.h"

namespace KorvaneAudio {

void Voice::ApplyVolume() const {
    if (Engine::AudioSource* source = GetSource()) source->SetVolume(ComposedVolume());
}

// FadeVolumeGain is left alone, so a cancelled fade keeps the gain it had reached.
void Voice::ResetFade() {
    IsFading = false;
    FadeStartGain = 0.0f;
    FadeTargetGain = 0.0f;
    FadeDuration = 0.0f;
    FadeElapsed = 0.0f;
    FadeCompletionAction = FadeAction::None;
    PendingUnmuteFadeIn = false;
    PendingUnmuteFadeDuration = 0.0f;
}

void Voice::Reset() { *this = Voice(); }

}  // namespace KorvaneAudio
