#pragma once

#include "audio/game/AuthoredSounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class AudioClip;
}  // namespace Engine

namespace KorvaneAudio {

// Registers an authored audio source with the pause manager while active.
class AudioSourceHelper : public Engine::Component {
public:
    ENGINE_CLASS(AudioSourceHelper, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    void SetAudioSource(Engine::AudioSource* source) { audioSource = source; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::AudioSource> audioSource;
};

}  // namespace KorvaneAudio
