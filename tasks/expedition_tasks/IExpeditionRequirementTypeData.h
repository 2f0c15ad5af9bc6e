#pragma once

#include <optional>
#include <typeindex>

namespace Tundralis::Gameplay::Expeditions {

// The classes a requirement type-data asset names for a requirement class
// (ExpeditionRequirementTypeDataSettings implements it). False, and no
// value, when the asset has no row for the class; a row may leave a class unset.
class IExpeditionRequirementTypeData {
public:
    virtual ~IExpeditionRequirementTypeData() = default;
    virtual bool TryGetProviderType(std::type_index type, std::optional<std::type_index>& providerType) const = 0;
    virtual bool TryGetListenerType(std::type_index type, std::optional<std::type_index>& listenerType) const = 0;
    // The class of the requirement's window line; an asset without window lines has none.
    virtual bool TryGetWindowItemViewModelType(std::type_index type, std::optional<std::type_index>& viewModelType) const {
        (void)type;
        viewModelType.reset();
        return false;
    }
};

}  // namespace Tundralis::Gameplay::Expeditions
