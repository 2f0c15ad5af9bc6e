/*
 * Sends fixed volumes and the end of the loading screen to the mixer on each enable; disabling the
 * component puts nothing back.
 */
#include "audio/core/DebugEnableAudio.h"

#include "audio/core/Audio.h"
#include "audio/mixer/IAudioMixerControl.h"

namespace KorvaneAudio {

void DebugEnableAudio::OnEnable() {
    IAudioMixerControl* mixer = Audio::MixerControl();
    if (mixer == nullptr) return;
    mixer->SetSoundVolume(1.0f);
    mixer->SetMusicVolume(0.0f);
    mixer->LoadingScreenEnd();
}

}  // namespace KorvaneAudio
