#pragma once

#include <limits>

#include "audio/game/AuthoredSounds.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/async/RoutineHost.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace KorvaneAudio {

class SoundEffect;

// The general-purpose emitter: plays its effect on enable, start or disable,
// stops it on disable or destruction, with a cooldown in game time. The
// component's transform is the owner of every play, so a stop ends only its
// own voices.
class SoundEmitter : public Engine::Component, public Engine::RoutineHost<SoundEmitter> {
public:
    ENGINE_CLASS(SoundEmitter, Component)
    enum class PlayMode { ThreeDimensional = 0, TwoDimensional = 1 };
    enum class StopMode { Immediate = 0, FadeOut = 1 };

    void ReadFields(Engine::FieldReader& fields) override;

    void Play();
    void Play(SoundEffect* effect);
    void Stop();
    void Stop(StopMode mode);
    // Volume clamped to 0..1, pitch to 0.1..3.
    void SetVolume(float value);
    void SetPitch(float value);
    // A playing emitter stops at once first.
    void SetSound(SoundEffect* effect);
    SoundEffect* Sound() const { return sound; }
    bool IsPlaying() const { return _isPlaying; }
    float Volume() const { return volume; }
    float Pitch() const { return pitch; }

    Engine::Event<> OnPlay;
    Engine::Event<> OnStopped;

    SoundEffect* sound = nullptr;
    PlayMode playMode = PlayMode::ThreeDimensional;
    bool playOnEnable = false;
    bool playOnStart = false;
    bool playOnDisable = false;
    bool stopOnDisable = true;
    bool stopOnDestroy = true;
    bool overrideVolume = false;
    float volume = 1.0f;
    bool overridePitch = false;
    float pitch = 1.0f;
    float cooldown = 0.0f;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine PlayNextFrame();

    AuthoredSounds _sounds;
    bool _isPlaying = false;
    float _lastPlayTime = -std::numeric_limits<float>::infinity();
};

}  // namespace KorvaneAudio
