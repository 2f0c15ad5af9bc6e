/*
 * Declares a component that pairs a sound for being enabled with one for being disabled, plus the
 * settings for ending the first with a fade.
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

// the enable sound fades out first.
class SoundOnEnableDisable : public Engine::Component {
public:
    ENGINE_CLASS(SoundOnEnableDisable, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    void ExternalStop();

    // Both effects start null, so a component whose fields are never filled in has no sound to
    // play.
    SoundEffect* onEnable = nullptr;
    SoundEffect* onDisable = nullptr;
    bool is3D = true;
    bool stopEnableSoundOnDisable = true;
    float fadeTimeOnStop = 0.5f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayHere(SoundEffect* effect);
    AuthoredSounds _sounds;
};

}  // namespace KorvaneAudio
