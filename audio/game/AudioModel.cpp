/*
 * Carries the two saved switches to the mixer as volumes. A load pushes both, while a toggle flips
 * one switch and pushes just that one. The switches hold the state: without a mixer they still
 * change, and a later RefreshVolumes brings the mixer into line.
 */
#include "audio/game/AudioModel.h"

#include "audio/core/Audio.h"
#include "audio/mixer/IAudioMixerControl.h"
#include "framework/save/IModelDataUpdates.h"

namespace Tundralis::Gameplay {

// These keys must stay the same as those read in OnDataLoaded; a switch saved under another key
// would come back as on.
void AudioData::ProvideUpdates() {
    AddUpdate(Brask::SimpleDataKey::IsSoundEnabled, IsSoundEnabled);
    AddUpdate(Brask::SimpleDataKey::IsMusicEnabled, IsMusicEnabled);
}

void AudioData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    // A missing or unreadable switch is on.
    IsSoundEnabled = data.GetBool(Brask::SimpleDataKey::IsSoundEnabled, true, false);
    IsMusicEnabled = data.GetBool(Brask::SimpleDataKey::IsMusicEnabled, true, false);
}

void AudioModel::OnDataLoaded() {
    ModelBase::OnDataLoaded();
    RefreshVolumes();
}

void AudioModel::RefreshVolumes() {
    KorvaneAudio::IAudioMixerControl* mixer = KorvaneAudio::Audio::MixerControl();
    // No mixer is no error: the switches keep their values for the next refresh.
    if (mixer == nullptr) return;
    mixer->SetSoundVolume(_data.IsSoundEnabled ? 1.0f : 0.0f);
    mixer->SetMusicVolume(_data.IsMusicEnabled ? 1.0f : 0.0f);
}

void AudioModel::ToggleSounds() {
    _data.IsSoundEnabled = !_data.IsSoundEnabled;
    if (KorvaneAudio::IAudioMixerControl* mixer = KorvaneAudio::Audio::MixerControl())
        mixer->SetSoundVolume(_data.IsSoundEnabled ? 1.0f : 0.0f);
}

void AudioModel::ToggleMusic() {
    _data.IsMusicEnabled = !_data.IsMusicEnabled;
    if (KorvaneAudio::IAudioMixerControl* mixer = KorvaneAudio::Audio::MixerControl())
        mixer->SetMusicVolume(_data.IsMusicEnabled ? 1.0f : 0.0f);
}

}  // namespace Tundralis::Gameplay
