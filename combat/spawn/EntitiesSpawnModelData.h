#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "combat/spawn/ResolverSaveData.h"
#include "platform/core/OrderedMap.h"
#include "spine/models/ModelDataBase.h"
#include "spine/scenes/Scene.h"

namespace Tundralis::EntitiesSpawnSystem {

// The saved group of the spawn system: per entity class of the factory
// settings, the points its resolver used, under
// "SpawnedEntitiesData_<scene>_<full class name>" (a composite key).
class EntitiesSpawnModelData final : public ModelDataBase {
public:
    using PerType = Engine::OrderedMap<std::type_index, std::shared_ptr<ResolverSaveData>>;

    // One empty record per entity class, in the settings' order.
    EntitiesSpawnModelData(Scene scene, const std::vector<std::type_index>& entityTypes);

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::EntitiesSpawnModel; }
    Scene GetScene() const { return _scene; }
    const PerType& ResolversData() const { return _perType; }
    // Stores the record under the class (added when missing).
    void Set(std::type_index entityType, std::shared_ptr<ResolverSaveData> data);

    static std::string GetKey(Scene scene, std::type_index entityType);

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    const std::string& KeyOf(std::type_index entityType);

    Scene _scene;
    std::vector<std::type_index> _entityTypes;
    PerType _perType;
    Engine::OrderedMap<std::type_index, std::string> _keys;
    std::string _text;  // reused by saves
};

}  // namespace Tundralis::EntitiesSpawnSystem
