#pragma once

#include <string>

#include "platform/assets/AssetHandle.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/async/RoutineHost.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class AudioMixerGroup;
class AudioSource;
}  // namespace Engine

namespace KorvaneAudio {

// Routes the audio source beside it into the canonical mixer: by path, else
// by its authored fallback group. Waits frame by frame until the mixer has
// loaded; with rebindOnEnable it resolves again on every enable.
class AudioSourceMixerBinder : public Engine::Component, public Engine::RoutineHost<AudioSourceMixerBinder> {
public:
    ENGINE_CLASS(AudioSourceMixerBinder, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Bind();
    void Rebind();
    void SetGroupPath(std::string newPath);
    bool IsBound() const { return _bound; }

    std::string groupPath;
    Engine::Ref<Engine::AudioMixerGroup> groupFallback;
    bool rebindOnEnable = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BindOrWait();
    Engine::Routine WaitForMixer();

    Engine::Ref<Engine::AudioSource> _source;
    bool _bound = false;
    Engine::RoutineHandle _wait;
    Engine::AssetHandle _fallbackHandle;
};

// Points a source at the canonical group of a path, or at no group while the
// path cannot be resolved (the source then plays straight to the listener).
class LooseAudioSourceMixerPathResolver : public Engine::Component,
                                          public Engine::RoutineHost<LooseAudioSourceMixerPathResolver> {
public:
    ENGINE_CLASS(LooseAudioSourceMixerPathResolver, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void BindNow();

    Engine::Ref<Engine::AudioSource> source;
    std::string outputPath;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine WaitForMixer();
    Engine::RoutineHandle _waitRoutine;
};

}  // namespace KorvaneAudio
