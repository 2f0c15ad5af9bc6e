#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "audio/core/AudioModuleBase.h"
#include "audio/scene/IAmbienceSourcePlayer.h"
#include "platform/assets/AssetHandle.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/async/RoutineHost.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace Engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace Engine

namespace KorvaneAudio {

// Plays one ambience clip at a time on "SourceA" or "SourceB": a change
// starts the new clip on the other source and crossfades (unscaled), then
// pauses the old one. A second change before that swap restarts the other
// source with the newer clip.
class AmbienceSourcePlayer : public AudioModuleBase,
                             public IAmbienceSourcePlayer,
                             public Engine::RoutineHost<AmbienceSourcePlayer> {
public:
    ENGINE_CLASS(AmbienceSourcePlayer, AudioModuleBase)
    ~AmbienceSourcePlayer() override;
    void ReadFields(Engine::FieldReader& fields) override;

    void StopAmbience() override;
    void ApplyAmbience(std::string_view state, float customFadeOutDuration, float customFadeInDuration,
                       float optionalDelay) override;
    void MapClip(std::string name, Engine::AudioClip* clip) { clipMap[std::move(name)] = clip; }

    Engine::AudioSource* SourceA() const { return _sourceA.Get(); }
    Engine::AudioSource* SourceB() const { return _sourceB.Get(); }
    Engine::AudioSource* ActiveSource() const { return _activeSource.Get(); }

    void DestroyModule() override;

    float finalAmbientVol = 0.05f;
    Engine::AudioMixerGroup* ambienceOutputMixerGroup = nullptr;

protected:
    void InitModule() override;

private:
    Engine::AudioSource* MakeSource(const char* name);
    void Crossfade(Engine::AudioClip* clip, float fadeOut, float fadeIn);
    void KillTweens();
    Engine::Routine RebindWhenReady();

    std::unordered_map<std::string, Engine::AudioClip*> clipMap;
    std::vector<Engine::AssetHandle> _assets;
    Engine::Ref<Engine::AudioSource> _sourceA;
    Engine::Ref<Engine::AudioSource> _sourceB;
    Engine::Ref<Engine::AudioSource> _activeSource;
    Engine::Ref<Engine::AudioSource> _pendingActiveSource;
    Engine::Tween _activeFade;
    Engine::Tween _newFade;
    Engine::Tween _swap;
    Engine::RoutineHandle _rebind;
};

}  // namespace KorvaneAudio
