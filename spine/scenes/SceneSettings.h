#pragma once

#include <string>

#include "spine/scenes/Scene.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis {

// One scene's entry in the scenes settings asset.
class SceneSettings {
public:
    SceneSettings() = default;

    Tundralis::Scene Scene() const { return _scene; }
    const std::string& Name() const { return _name; }
    // The address of the scene-loading window's picture for this scene.
    const std::string& LoadingSceneSprite() const { return _loadingSceneSprite; }
    // A story episode, as opposed to an expedition, scavenge or technical scene.
    bool IsEpisode() const { return _isEpisode; }
    // The ambient snowfall strength, as the snowfall feature's enumeration.
    template <typename TSnowfallStrength>
    TSnowfallStrength Snowfall() const {
        return static_cast<TSnowfallStrength>(_snowfall);
    }
    int SnowfallValue() const { return _snowfall; }

    void ReadFields(const Engine::FieldReader& fields);

private:
    Tundralis::Scene _scene = Tundralis::Scene::PersistentScene;
    std::string _name;
    std::string _loadingSceneSprite;
    bool _isEpisode = false;
    int _snowfall = 0;
};

}  // namespace Tundralis
