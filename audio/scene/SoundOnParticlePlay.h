#pragma once

#include "audio/game/AuthoredSounds.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/ParticleSystem.h"

namespace KorvaneAudio {

class SoundEffect;

// Sounds for a particle effect: when it starts playing, when it stops, and at
// each wrap of a looping system (not its first pass).
class SoundOnParticlePlay : public Engine::Component {
public:
    ENGINE_CLASS(SoundOnParticlePlay, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    void SetParticleSystem(Engine::ParticleSystem* system) { particleSystem = system; }

    SoundEffect* onPlaySound = nullptr;
    SoundEffect* onStopSound = nullptr;
    SoundEffect* onEachLoopStartSound = nullptr;
    bool is3D = true;
    bool stopPlaySoundOnStop = true;
    bool stopPlaySoundOnDisable = true;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void PlayHere(SoundEffect* effect);

    AuthoredSounds _sounds;
    Engine::Ref<Engine::ParticleSystem> particleSystem;
    bool _playing = false;
    float _previousTime = 0.0f;
    int _loops = 0;
    int _loopsAtLastSound = 0;
};

}  // namespace KorvaneAudio
