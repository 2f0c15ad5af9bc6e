#pragma once

#include <string>

#include "spine/scenes/Scene.h"

namespace Tundralis {

// One remote drop change: what the destroying hit on the destructible of that
// GUID in that scene adds to the last entry of its drop.
struct DropModifierSettings {
    // A scene name that does not parse stands for the persistent scene.
    Scene SceneValue = Scene::PersistentScene;
    std::string ObjectGuid;
    int LastStateLastItemDropAddition = 0;
};

}  // namespace Tundralis
