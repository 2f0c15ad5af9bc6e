/*
 * Joins an owned piece of dog equipment to its catalogue entry, reading price, accessory type and
 * accessory ids from there on each call.
 */
#pragma once

#include "items/catalogue/DogCosmeticsSettings.h"
#include "items/inventory/Equipment.h"

namespace Tundralis {

// A vest or collar of the companion dog.
class DogCosmetics final : public Equipment {
public:
    DogCosmetics(std::string guid, Tundralis::Rarity rarity, const DogCosmeticsSettings& settings, std::int32_t level,
                 std::int32_t powerLevel, bool isNew)
        : Equipment(std::move(guid), rarity, settings, level, powerLevel, isNew), _settings(settings) {}

    std::int32_t PriceInGems() const { return _settings.PriceInGems(); }
    // The return type is qualified because the method's own name hides the type inside the class.
    Tundralis::AccessoryType AccessoryType() const { return _settings.AccessoryType(); }
    const std::vector<AccessoryId>& AccessoriesIds() const { return _settings.AccessoriesIds(); }

private:
    // A reference, not a copy: the settings must outlive this object.
    const DogCosmeticsSettings& _settings;
};

}  // namespace Tundralis
