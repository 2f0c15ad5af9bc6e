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

// Muffles the music (or everything) while active, as its own muffler.
class Muffle : public Engine::Component {
public:
    ENGINE_CLASS(Muffle, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    float Frequency = 1500.0f;
    bool MuffleOnlyMusic = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace KorvaneAudio
