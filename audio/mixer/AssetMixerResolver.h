#pragma once

#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class AudioMixer;
}

namespace KorvaneAudio {

// Loads the game's mixer asset from the catalogue when it starts and makes
// it the canonical mixer. One per game: the first survives scene loads, a
// later one destroys its own object.
class AssetMixerResolver : public Engine::Component {
public:
    ENGINE_CLASS(AssetMixerResolver, Component)
    ~AssetMixerResolver() override;

    void ReadFields(Engine::FieldReader& fields) override;

    static AssetMixerResolver* Instance() { return _instance; }
    bool IsReady() const { return _isReady; }
    Engine::AudioMixer* Mixer() const;
    void SetMixerReference(Engine::AssetReference reference) { mixerRef = std::move(reference); }

    Engine::Task<void> Initialize();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Survives a whole-game reload with the persistent object it lives on.
    static inline AssetMixerResolver* _instance = nullptr;

    Engine::AssetReference mixerRef;
    bool _isReady = false;
    bool _loading = false;
    Engine::AssetHandle _handle;
    Engine::Ref<Engine::AudioMixer> _mixer;
};

}  // namespace KorvaneAudio
