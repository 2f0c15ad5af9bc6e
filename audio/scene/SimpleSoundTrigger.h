/*
 * Declares a component that holds one sound for being enabled and one for being disabled, each
 * with its own on/off switch.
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

class SoundEffect;

// the object goes; the disable sound plays on.
class SimpleSoundTrigger : public Engine::Component {
public:
    ENGINE_CLASS(SimpleSoundTrigger, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    SoundEffect* soundToPlayOnEnable = nullptr;
    SoundEffect* soundToPlayOnDisable = nullptr;
    // By default the enable sound is switched on and the disable sound off, so filling in
    // soundToPlayOnDisable leaves playSoundOnDisable false until it is set too.
    bool playSoundOnEnable = true;
    bool playSoundOnDisable = false;
    bool loopSound = false;
    bool is3D = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayHere(SoundEffect* effect);
    AuthoredSounds _sounds;
};

}  // namespace KorvaneAudio
