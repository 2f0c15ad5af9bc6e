#pragma once

#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "tasks/expedition_tasks/IExpeditionRequirementTypeData.h"

namespace Tundralis::Gameplay {

// For each requirement kind, the classes the task, window and listener layers
// make for it. The first entry of a kind wins; later duplicates are ignored.
class ExpeditionRequirementTypeDataSettings : public Engine::ScriptableObject,
                                              public Expeditions::IExpeditionRequirementTypeData {
public:
    ENGINE_CLASS(ExpeditionRequirementTypeDataSettings, ScriptableObject)
    struct DataTypesPerRequirementType {
        std::optional<std::type_index> ExpeditionRequirementType;
        std::optional<std::type_index> ProviderType;
        std::optional<std::type_index> ItemViewModelType;
        std::optional<std::type_index> ListenerType;
    };

    // `_dataTypesPerRequirementType`: entries of four class names as the type registry knows them.
    void ReadFields(Engine::FieldReader& fields) override;
    void SetEntries(std::vector<DataTypesPerRequirementType> entries);

    bool TryGetProviderType(std::type_index type, std::optional<std::type_index>& providerType) const override;
    bool TryGetWindowItemViewModelType(std::type_index type,
                                       std::optional<std::type_index>& requirementViewModelType) const override;
    bool TryGetListenerType(std::type_index type, std::optional<std::type_index>& listenerType) const override;

private:
    void BuildMap();
    const DataTypesPerRequirementType* Find(std::type_index type) const;

    std::vector<DataTypesPerRequirementType> _dataTypesPerRequirementType;
    std::unordered_map<std::type_index, const DataTypesPerRequirementType*> _dataTypesPerRequirementTypeDict;
};

}  // namespace Tundralis::Gameplay
