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

// The loading-screen state of the mixer while active.
class AudioLoadingMuteObject : public Engine::Component {
public:
    ENGINE_CLASS(AudioLoadingMuteObject, Component)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace KorvaneAudio
