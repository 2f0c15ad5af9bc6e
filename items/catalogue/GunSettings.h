#pragma once

#include <cstdint>

#include "items/catalogue/EquipmentSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A gun; what the equipment reads of it (its combat fields come with combat).
class GunSettings : public EquipmentSettings {
public:
    ENGINE_CLASS(GunSettings, EquipmentSettings)
    void ReadFields(const Engine::FieldReader& fields) override;

    std::int32_t StartingLevel() const { return _startingLevel; }
    std::int32_t StartingWeaponPower() const { return _startingWeaponPower; }

private:
    std::int32_t _startingLevel = 0;
    std::int32_t _startingWeaponPower = 0;
};

}  // namespace Tundralis
