#pragma once

#include "audio/game/AuthoredSounds.h"
#include "platform/async/RoutineHost.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class AudioSource;
}

namespace KorvaneAudio {

class SoundEffect;

// A prop's idle loop on an audio source of its own, outside the voice
// system: set up once from the effect's 3D settings when it starts (nothing
// without them), faded in and out on unscaled time by the effect's fades.
// The fade-out outlives the prop's object on the shared routine helper.
class PropIdleSoundTrigger : public Engine::Component, public Engine::RoutineHost<PropIdleSoundTrigger> {
public:
    ENGINE_CLASS(PropIdleSoundTrigger, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // EaseInOutQuad of t, clamped to 0..1.
    static float FadeCurve(float t);

    Engine::AudioSource* Source() const { return _source.Get(); }

    SoundEffect* SoundToPlay = nullptr;
    bool loopSound = true;
    bool playOnEnable = false;
    float howFarAwayMultiplier = 1.0f;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayWithFadeIn();

    Engine::Ref<Engine::AudioSource> _source;
    Engine::RoutineHandle _fadeOut;
    bool _started = false;
    AuthoredSounds _sounds;
};

}  // namespace KorvaneAudio
