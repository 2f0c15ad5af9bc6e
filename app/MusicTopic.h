#pragma once

#include "app/ReportTopic.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace KorvaneAudio {
class AudioMixerControl;
class MusicPlayer;
}  // namespace KorvaneAudio

namespace Tundralis::Host {

// "music": each change of what is heard: "<state> <sub-state>", the state
// alone while its layers play together, "stopped" once it stops.
class MusicTopic : public ReportTopic {
public:
    ~MusicTopic() override;
    void Attach(Game& game) override;
    void Frame() override;

private:
    void TryListen();

    Engine::Ref<KorvaneAudio::MusicPlayer> _player;
    Engine::SubscriptionId _changed = 0;
};

// "sound volume" / "music volume": each volume event of the mixer module
// (the value, 1 or 0 from the switches). Subscribed at attach, before the
// persistent models load, when the audio core is up by then.
class VolumeTopic : public ReportTopic {
public:
    explicit VolumeTopic(bool music) : _music(music) {}
    ~VolumeTopic() override;
    void Attach(Game& game) override;
    void Frame() override;

private:
    void TryListen();

    bool _music;
    Engine::Ref<KorvaneAudio::AudioMixerControl> _mixer;
    Engine::SubscriptionId _changed = 0;
};

class SoundVolumeTopic final : public VolumeTopic {
public:
    SoundVolumeTopic() : VolumeTopic(false) {}
};

class MusicVolumeTopic final : public VolumeTopic {
public:
    MusicVolumeTopic() : VolumeTopic(true) {}
};

}  // namespace Tundralis::Host
