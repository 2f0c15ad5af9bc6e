#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "sdk/notifications/UpgradableObjectId.h"
#include "spine/models/ModelDataBase.h"
#include "spine/scenes/Scene.h"
#include "upgrades/UpgradableObjectData.h"
#include "upgrades/UpgradableObjectSerializable.h"

namespace Tundralis {

class UpgradableObjectsSettings;

// The saved group of the upgradable objects of one scene: one
// "Fixable_<scene>_<id>" record per object.
class UpgradableObjectsModelData final : public ModelDataBase {
public:
    using ObjectTable = Engine::OrderedMap<UpgradableObjectId, std::unique_ptr<UpgradableObjectData>>;

    // An id without settings is logged by the settings and gets no data.
    UpgradableObjectsModelData(const UpgradableObjectsSettings& settings, Scene scene,
                               const std::vector<UpgradableObjectId>& objectIds);

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::UpgradableObjectsModel; }
    Scene GetScene() const { return _scene; }
    const ObjectTable& UpgradableObjects() const { return _upgradableObjects; }

    // Null for an id the data lacks (logged unless nullExpected).
    UpgradableObjectData* GetUpgradableObject(UpgradableObjectId id, bool nullExpected) const;
    // False (logged) for an id the data lacks.
    bool ApplyResource(UpgradableObjectId id, const ItemTypeAmountPair& item);

    static std::string GetKey(Scene scene, UpgradableObjectId id);
    // The object's saved record, written into `record` (its storage reused).
    static void ToSerializable(const UpgradableObjectData& object, UpgradableObjectSerializable& record);
    static std::string ToJson(const UpgradableObjectData& object);

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    Scene _scene;
    ObjectTable _upgradableObjects;
    // The keys, made once.
    Engine::OrderedMap<UpgradableObjectId, std::string> _keys;
    // Reused by saves.
    UpgradableObjectSerializable _saved;
    std::string _text;
};

}  // namespace Tundralis
