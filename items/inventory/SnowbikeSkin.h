/*
 * Pairs an Equipment record with its skin settings and gives them back under their concrete type.
 */
#pragma once

#include "items/catalogue/SnowbikeSkinSettings.h"
#include "items/inventory/Equipment.h"

namespace Tundralis {

// A skin of the snowmobile.
class SnowbikeSkin final : public Equipment {
public:
    // Unlike Outfit, which fixes the power at 0, this passes the given powerLevel on to the base.
    SnowbikeSkin(std::string guid, Tundralis::Rarity rarity, const SnowbikeSkinSettings& settings, std::int32_t level,
                 std::int32_t powerLevel, bool isNew)
        : Equipment(std::move(guid), rarity, settings, level, powerLevel, isNew), _settings(settings) {}

    const SnowbikeSkinSettings& Settings() const { return _settings; }

private:
    // Not owned; the settings must outlive the skin.
    const SnowbikeSkinSettings& _settings;
};

}  // namespace Tundralis
