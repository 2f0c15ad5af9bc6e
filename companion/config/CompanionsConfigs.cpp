/*
 * Loads the list that pairs each companion id with its tuning asset, and finds an asset by id.
 */
#include "companion/config/CompanionsConfigs.h"

#include "companion/config/CompanionConfig.h"
#include "companion/config/CompanionIdField.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay::Companion {

void CompanionsConfigs::ReadFields(Engine::FieldReader& fields) {
    // Reading replaces the list, including entries put in earlier through `Add`; without this a
    // second read would append duplicates.
    _configs.clear();
    for (std::size_t i = 0, n = fields.ArraySize("_configs"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_configs", i);
        ConfigPerCompanion config;
        config.Id = ReadCompanionId(entry, "Id");
        ReadAsset(entry, "Config", config.Config);
        _configs.push_back(config);
    }
}

CompanionConfig* CompanionsConfigs::Get(FriendshipableObjectId id) const {
    // Entries are searched in authored order, so a later duplicate stays in the list but is not
    // reached. The result is also null when the matching entry itself holds no config.
    for (const ConfigPerCompanion& entry : _configs)
        if (entry.Id == id) return entry.Config;
    return nullptr;
}

}  // namespace Tundralis::Gameplay::Companion
