#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "spine/models/ModelDataBase.h"
#include "spine/scenes/Scene.h"

namespace Tundralis {
class ScenesSettings;
}

namespace Tundralis::Gameplay {

class DestructibleObject;
class DestructibleObjectsHealthSettings;
class INavmeshUpdateBatch;

// The saved health of the scene's destructibles (group 6), one composite key per object.
class DestructibleObjectsModelData final : public ModelDataBase {
public:
    struct Collaborators {
        const ScenesSettings* sceneSettings = nullptr;
        Scene scene = Scene::PersistentScene;
        const DestructibleObjectsHealthSettings* defaultHp = nullptr;
        const DestructibleObjectsHealthSettings* shovelHp = nullptr;
        // The navigation model's batch; null until navigation exists.
        INavmeshUpdateBatch* navmesh = nullptr;
    };

    // Takes the destructibles registered now; later ones are neither restored nor saved.
    explicit DestructibleObjectsModelData(Collaborators collaborators);

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::DestructibleObjectsModel; }

    // "Destructible__<guid>" in an episode, "Destructible_<scene>_<guid>" elsewhere.
    std::string GetKey(Scene scene, const std::string& destructibleObjectId) const;
    const std::vector<Engine::Ref<DestructibleObject>>& Objects() const { return _destructibleObjects; }
    // The table's hit points for the object's level, else its authored maximum.
    float MaxHealthOf(const DestructibleObject& object) const;

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    Collaborators _collaborators;
    std::vector<Engine::Ref<DestructibleObject>> _destructibleObjects;
};

}  // namespace Tundralis::Gameplay
