/*
 * Reports what music is heard and each volume change by subscribing to the audio core's player and
 * mixer. The core may come up after the topics attach, so Attach tries once and Frame tries again
 * while the stored reference is empty, which also covers a player or mixer that has since gone.
 * The destructors unsubscribe only from an object that still exists.
 */
#include "app/MusicTopic.h"

#include <charconv>
#include <string>

#include "audio/core/AudioCore.h"
#include "audio/mixer/AudioMixerControl.h"
#include "audio/music/MusicPlayer.h"
#include "audio/music/MusicState.h"

namespace Tundralis::Host {

namespace {

std::string Number(float value) {
    char text[32];
    // to_chars gives the shortest text that reads back as the same float and writes no terminator,
    // so the string must end at result.ptr: 1.0f becomes "1", 0.8f becomes "0.8".
    const auto result = std::to_chars(text, text + sizeof(text), value);
    return std::string(text, result.ptr);
}

KorvaneAudio::IAudioCore* Core() { return KorvaneAudio::AudioCore::GetCore(); }

}  // namespace

MusicTopic::~MusicTopic() {
    if (KorvaneAudio::MusicPlayer* player = _player.Get()) player->AudibleChanged.Unsubscribe(_changed);
}

void MusicTopic::Attach(Game&) { TryListen(); }

void MusicTopic::Frame() {
    if (_player.Get() == nullptr) TryListen();
}

void MusicTopic::TryListen() {
    KorvaneAudio::IAudioCore* core = Core();
    auto* player = core != nullptr ? dynamic_cast<KorvaneAudio::MusicPlayer*>(core->MusicPlayer()) : nullptr;
    if (player == nullptr) return;
    _player = player;
    _changed = player->AudibleChanged.Subscribe([this, alive = Alive()] {
        KorvaneAudio::MusicPlayer* live = _player.Get();
        if (!alive || live == nullptr) return;
        const KorvaneAudio::MusicState* state = live->AudibleState();
        if (state == nullptr) {
            Print("stopped");
            return;
        }
        const int index = live->CurrentSubStateIndex();
        // An index outside SubStates, such as -1, leaves no sub-state and the state name prints
        // alone. The sign is tested before the cast, which would turn -1 into a huge number.
        const KorvaneAudio::MusicSubState* subState =
            index >= 0 && std::size_t(index) < state->SubStates.size() ? state->SubStates[std::size_t(index)] : nullptr;
        Print(subState != nullptr ? state->StateName + " " + subState->SubStateName : state->StateName);
    });
}

VolumeTopic::~VolumeTopic() {
    KorvaneAudio::AudioMixerControl* mixer = _mixer.Get();
    if (mixer == nullptr) return;
    (_music ? mixer->OnMusicVolumeChanged : mixer->OnSoundVolumeChanged).Unsubscribe(_changed);
}

void VolumeTopic::Attach(Game&) { TryListen(); }

void VolumeTopic::Frame() {
    if (_mixer.Get() == nullptr) TryListen();
}

void VolumeTopic::TryListen() {
    KorvaneAudio::IAudioCore* core = Core();
    auto* mixer = core != nullptr ? dynamic_cast<KorvaneAudio::AudioMixerControl*>(core->MixerControl()) : nullptr;
    if (mixer == nullptr) return;
    _mixer = mixer;
    // The flag picks the event here and again in the destructor: the id belongs to the event that
    // issued it, so both must choose alike.
    _changed = (_music ? mixer->OnMusicVolumeChanged : mixer->OnSoundVolumeChanged)
                   .Subscribe([this, alive = Alive()](float value) {
                       if (alive) Print(Number(value));
                   });
}

}  // namespace Tundralis::Host
