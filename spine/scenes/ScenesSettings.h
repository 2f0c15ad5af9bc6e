#pragma once

#include <unordered_map>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "spine/scenes/Scene.h"
#include "spine/scenes/SceneSettings.h"

namespace Tundralis {

// Per-scene settings: name, loading picture, episode flag, snowfall.
class ScenesSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(ScenesSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    // The scene's settings; null, with "Scene {0} settings not found." logged,
    // when the asset has none for it.
    const SceneSettings* Get(Scene scene) const;

    const std::vector<SceneSettings>& Settings() const { return _settings; }

private:
    void RebuildMap();

    std::vector<SceneSettings> _settings;
    std::unordered_map<Scene, const SceneSettings*> _settingsByScene;
};

}  // namespace Tundralis
