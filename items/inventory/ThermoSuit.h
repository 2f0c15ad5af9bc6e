#pragma once

#include "items/catalogue/ThermoSuitSettings.h"
#include "items/inventory/SpecialEquipment.h"

namespace Tundralis {

// The thermo suit; its power is always 1.
class ThermoSuit final : public SpecialEquipment {
public:
    ThermoSuit(std::string guid, Tundralis::Rarity rarity, const ThermoSuitSettings& settings, std::int32_t level,
               bool isNew)
        : SpecialEquipment(std::move(guid), rarity, settings, level, 1, isNew) {}
};

}  // namespace Tundralis
