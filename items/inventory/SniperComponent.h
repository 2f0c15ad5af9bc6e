#pragma once

#include "items/catalogue/SniperComponentSettings.h"
#include "items/inventory/GunComponent.h"

namespace Tundralis {

// A sniper rifle component; its power level is its sniper level.
class SniperComponent final : public GunComponent {
public:
    SniperComponent(std::string guid, const SniperComponentSettings& settings, std::int32_t level,
                    std::int32_t sniperLevel, bool isNew)
        : GunComponent(std::move(guid), settings, level, sniperLevel, isNew), _settings(settings) {}

    const SniperComponentSettings& Settings() const { return _settings; }

private:
    const SniperComponentSettings& _settings;
};

}  // namespace Tundralis
