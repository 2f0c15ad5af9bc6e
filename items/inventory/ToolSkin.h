#pragma once

#include "items/catalogue/ToolSkinSettings.h"
#include "items/inventory/Equipment.h"

namespace Tundralis {

// A skin of a gathering tool; it adds no power.
class ToolSkin final : public Equipment {
public:
    ToolSkin(std::string guid, Tundralis::Rarity rarity, const ToolSkinSettings& settings, std::int32_t level, bool isNew)
        : Equipment(std::move(guid), rarity, settings, level, 0, isNew), _settings(settings) {}

    const ToolSkinSettings& Settings() const { return _settings; }

private:
    const ToolSkinSettings& _settings;
};

}  // namespace Tundralis
