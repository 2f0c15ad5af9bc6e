#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "platform/core/OrderedMap.h"
#include "tasks/ISceneStateChangableObject.h"
#include "upgrades/StateChangeableObjectSettings.h"

namespace Tundralis {

// The state-changeable objects' settings by id. Field `_datas`: a list of
// {"_key": id, "_value": {"_name", "_timerDuration", "_icon", "_requiredItems": [{"_id", "_amount"}]}};
// a repeated id keeps the first (logged).
class StatefullObjectsSettings : public Engine::ScriptableObject, public IStatefullObjectsSettings {
public:
    ENGINE_CLASS(StatefullObjectsSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    // Null (logged, naming the id) when the object has no settings.
    const StateChangeableObjectSettings* TryGetSettingsForObject(UpgradableObjectId id) const override;
    void Set(UpgradableObjectId id, StateChangeableObjectSettings settings);

private:
    Engine::OrderedMap<UpgradableObjectId, StateChangeableObjectSettings> _datas;
};

}  // namespace Tundralis
