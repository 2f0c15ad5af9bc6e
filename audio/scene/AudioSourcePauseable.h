/*
 * Declares a component that holds a reference to one audio source and hooks Awake, Start and
 * OnDisable; Source() hands that source out as a plain pointer, which can be null.
 */
#pragma once

#include "audio/game/AuthoredSounds.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace KorvaneAudio {

// pause manager while active.
class AudioSourcePauseable : public Engine::Component {
public:
    ENGINE_CLASS(AudioSourcePauseable, Component)
    Engine::AudioSource* Source() const { return _audioSource.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::AudioSource> _audioSource;
};

}  // namespace KorvaneAudio
