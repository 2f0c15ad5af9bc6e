#pragma once

#include <string>
#include <vector>

#include "items/inventory/EquipmentType.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "platform/core/OrderedMap.h"

namespace Tundralis {

// The names of one kind of equipment.
struct EquipmentTypeSettings {
    Tundralis::EquipmentType EquipmentType = Tundralis::EquipmentType::Pistol;
    std::string NameSingular;
    std::string NamePlural;
};

// The names shown for each kind of equipment; the first entry of a kind wins.
class EquipmentTypesSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(EquipmentTypesSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    const std::vector<EquipmentTypeSettings>& EquipmentTypes() const { return _equipmentTypes; }
    // Null when the kind has no entry.
    const EquipmentTypeSettings* GetEquipmentTypeSettings(EquipmentType type) const;

private:
    std::vector<EquipmentTypeSettings> _equipmentTypes;
    Engine::OrderedMap<EquipmentType, const EquipmentTypeSettings*> _typesDict;
};

}  // namespace Tundralis
