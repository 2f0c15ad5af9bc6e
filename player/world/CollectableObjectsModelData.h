#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "spine/models/ModelDataBase.h"
#include "spine/scenes/Scene.h"

namespace Tundralis::Gameplay {

class CollectableObject;

// The collected flags of the scene's placed collectables (group 7):
// "Collectable_<scene number>_<guid>" for every one on every save.
class CollectableObjectsModelData final : public ModelDataBase {
public:
    // Takes the collectables registered now.
    explicit CollectableObjectsModelData(Scene scene);

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::CollectableObjectsModel; }
    static std::string GetKey(Scene scene, const std::string& collectableObjectId);
    const std::vector<Engine::Ref<CollectableObject>>& Objects() const { return _collectableObjects; }

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    std::vector<Engine::Ref<CollectableObject>> _collectableObjects;
    // Each object's key, made once: a save builds no text for an unchanged flag.
    std::vector<std::string> _keys;
};

}  // namespace Tundralis::Gameplay
