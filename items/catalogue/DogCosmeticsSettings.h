/*
 * Holds what a dog accessory adds to equipment: the accessory numbers, where it is worn and a
 * price in gems. Values come in through ReadFields and are handed out by getters only.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "items/catalogue/AccessoryId.h"
#include "items/catalogue/AccessoryType.h"
#include "items/catalogue/EquipmentSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A vest or collar of the companion dog.
class DogCosmeticsSettings : public EquipmentSettings {
public:
    ENGINE_CLASS(DogCosmeticsSettings, EquipmentSettings)
    void ReadFields(const Engine::FieldReader& fields) override;

    const std::vector<AccessoryId>& AccessoriesIds() const { return _accessoriesIds; }
    // The method has the same name as its type, so inside the class the enum must be written with
    // its namespace.
    Tundralis::AccessoryType AccessoryType() const { return _accessoryType; }
    std::int32_t PriceInGems() const { return _priceInGems; }

private:
    std::vector<AccessoryId> _accessoriesIds;
    Tundralis::AccessoryType _accessoryType = Tundralis::AccessoryType::None;
    std::int32_t _priceInGems = 0;
};

}  // namespace Tundralis
