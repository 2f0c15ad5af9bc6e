#pragma once

#include "items/catalogue/SniperRifleSettings.h"
#include "items/inventory/Equipment.h"

namespace Tundralis {

// The sniper rifle; its power level is its sniper level.
class SniperRifle final : public Equipment {
public:
    SniperRifle(std::string guid, Tundralis::Rarity rarity, const SniperRifleSettings& settings, std::int32_t level,
                std::int32_t sniperLevel, bool isNew)
        : Equipment(std::move(guid), rarity, settings, level, sniperLevel, isNew), _settings(settings) {}

    const SniperRifleSettings& Settings() const { return _settings; }

private:
    const SniperRifleSettings& _settings;
};

}  // namespace Tundralis
