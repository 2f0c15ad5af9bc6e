#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "spine/scenes/Scene.h"

namespace Tundralis::Gameplay::Companion {

// The scene part of a per-scene dog scavenge entry: "_scene" is the scene's
// name, read case-sensitively; an unknown name is reported and files the
// entry under PersistentScene, where no scavenge is played.
struct DogScavengeSceneBasedSettings {
    std::string _scene;
    Tundralis::Scene Scene = Tundralis::Scene::PersistentScene;

    void ReadSceneJson(const nlohmann::json& json);
};

}  // namespace Tundralis::Gameplay::Companion
