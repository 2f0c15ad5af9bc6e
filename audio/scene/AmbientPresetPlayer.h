#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "audio/core/AudioModuleBase.h"
#include "audio/scene/IAmbientPresetPlayer.h"
#include "platform/assets/AssetHandle.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"

namespace KorvaneAudio {

class IAudioMixerControl;



struct ScenePresetMapping {
    std::string SceneName;
    AmbientSoundPreset* Preset = nullptr;
};

// Plays the current ambience preset's layers each frame on game time. The
// preset follows the active scene through the mapping table (names compared
// without case); the exception scenes ("PersistentScene", "GameLoadingScene"
// always among them) change nothing. A change of the sound volume stops every
// layer at once; they start again on their next update.
class AmbientPresetPlayer : public AudioModuleBase, public IAmbientPresetPlayer {
public:
    ENGINE_CLASS(AmbientPresetPlayer, AudioModuleBase)
    ~AmbientPresetPlayer() override;
    void ReadFields(Engine::FieldReader& fields) override;

    void UpdatePreset(AmbientSoundPreset* preset) override;
    void Init() override;
    AmbientSoundPreset* InitialScenePreset() const override { return _initialScenePreset; }
    void SetInitialScenePreset(AmbientSoundPreset* preset) override { _initialScenePreset = preset; }
    AmbientSoundPreset* BaselineOverride() const override { return _baselineOverride; }
    void SetBaselineOverride(AmbientSoundPreset* preset) override { _baselineOverride = preset; }
    AmbientSoundPreset* DefaultPreset() const override { return defaultPreset; }
    AmbientSoundPreset* CurrentPreset() const { return _currentPreset; }
    const std::vector<std::string>& ExceptionScenes() const { return exceptionScenes; }
    const std::vector<ScenePresetMapping>& ScenePresetMappings() const { return scenePresetMappings; }

    void ApplyPresetForScene(const std::string& sceneName, bool allowDefaultIfUnset);
    void DestroyModule() override;

    AmbientSoundPreset* defaultPreset = nullptr;
    std::vector<std::string> exceptionScenes;
    std::vector<ScenePresetMapping> scenePresetMappings;

protected:
    void InitModule() override { Init(); }
    void Update() override;

private:
    void StopLayers(bool hard);
    void Unsubscribe();

    std::vector<Engine::AssetHandle> _assets;
    AmbientSoundPreset* _currentPreset = nullptr;
    AmbientSoundPreset* _initialScenePreset = nullptr;
    AmbientSoundPreset* _baselineOverride = nullptr;
    std::unordered_set<std::string> _exceptions;
    bool _initialised = false;
    Engine::Subscription _sceneChanged;
    Engine::Ref<Engine::Object> _mixerObject;
    IAudioMixerControl* _mixer = nullptr;
    std::uint64_t _volumeSubscription = 0;
};

}  // namespace KorvaneAudio
