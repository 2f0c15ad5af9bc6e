#pragma once

#include "player/world/CollectableObjectsModelData.h"
#include "spine/models/ModelBase.h"

namespace Tundralis::Gameplay {

// Restores and saves the collected flags of the scene's placed collectables;
// the gathering model takes them on touch.
class CollectableObjectsModel final : public ModelBase {
public:
    explicit CollectableObjectsModel(Scene currentScene) : _currentScene(currentScene), _data(currentScene) {}

    Scene CurrentScene() const { return _currentScene; }
    ModelDataBase& SaveableData() override { return _data; }
    const CollectableObjectsModelData& Data() const { return _data; }

private:
    Scene _currentScene;
    CollectableObjectsModelData _data;
};

}  // namespace Tundralis::Gameplay
