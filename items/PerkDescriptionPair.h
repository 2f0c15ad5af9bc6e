#pragma once

#include <string>

#include "items/EquipmentPerk.h"

namespace Tundralis {

// The description authored for one equipment perk.
struct PerkDescriptionPair {
    EquipmentPerk _perk = EquipmentPerk::None;
    std::string _description;

    EquipmentPerk Perk() const { return _perk; }
    const std::string& Description() const { return _description; }
};

}  // namespace Tundralis
