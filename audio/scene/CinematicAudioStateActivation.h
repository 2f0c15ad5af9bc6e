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

// the cinematic (it turns its own object off when it starts active).
class CinematicAudioStateActivation : public Engine::Component {
public:
    ENGINE_CLASS(CinematicAudioStateActivation, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    float timeToSwitchToCinematicMode = 0.5f;
    float timeToSwitchFromCinematicMode = 0.5f;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace KorvaneAudio
