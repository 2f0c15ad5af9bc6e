/*
 * Reads the scene name of an entry and resolves it to the enum, throwing if the name is missing or
 * no string.
 */
#include "companion/config/DogScavengeSceneBasedSettings.h"

#include <nlohmann/json.hpp>

#include "framework/EnumParseHelper.h"

namespace Tundralis::Gameplay::Companion {

void DogScavengeSceneBasedSettings::ReadSceneJson(const nlohmann::json& json) {
    _scene = json.at("_scene").get<std::string>();
    // `_scene` keeps the text as written even when it matches no scene.
    Brask::EnumParseHelper::TryParse(_scene, Scene, Tundralis::Scene::PersistentScene);
}

}  // namespace Tundralis::Gameplay::Companion
