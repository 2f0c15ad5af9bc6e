/*
 * Declares a component that carries one clip with its volume and acts on being enabled and
 * disabled. The clip is a plain pointer that starts null, kept apart from the private asset
 * handle; the volume starts at 1.
 */
#pragma once

#include "audio/game/AuthoredSounds.h"
#include "platform/assets/AssetHandle.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace KorvaneAudio {

// Cinematic music while active.
class CinematicMusicClip : public Engine::Component {
public:
    ENGINE_CLASS(CinematicMusicClip, Component)
    ~CinematicMusicClip() override;
    void ReadFields(Engine::FieldReader& fields) override;

    Engine::AudioClip* clip = nullptr;
    float volume = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::AssetHandle _clipHandle;
};

}  // namespace KorvaneAudio
