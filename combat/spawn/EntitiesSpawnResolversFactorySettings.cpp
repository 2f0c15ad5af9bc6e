/*
 * Turns the authored list of class names into pairs of entity class and resolver class, kept in
 * reading order. ReadFields resolves the names and passes each known entity class to Add, which
 * turns down a class already listed, so entries from data and from code follow the same rule.
 */
#include "combat/spawn/EntitiesSpawnResolversFactorySettings.h"

#include <algorithm>

#include "framework/SerializableType.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"

namespace Tundralis::EntitiesSpawnSystem {

void EntitiesSpawnResolversFactorySettings::ReadFields(Engine::FieldReader& fields) {
    // Add keeps the earlier entry, so on a second read leftovers would win over the newly read
    // ones.
    _entries.clear();
    for (std::size_t i = 0, n = fields.ArraySize("_resolvers"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_resolvers", i);
        const std::string entityName = entry.String("EntityType");
        const std::string resolverName = entry.String("ResolverType");
        const auto entityType = SerializableType::GetTypeFromStr(entityName);
        if (!entityType) {
            Engine::Log::Warning("The spawn resolvers' settings name the entity class '" + entityName +
                                 "', which is not known; the entry is left out");
            continue;
        }
        // An unknown resolver goes in as an empty optional beside its name; only an unknown entity
        // class drops the entry.
        Add(*entityType, SerializableType::GetTypeFromStr(resolverName), resolverName);
    }
}

void EntitiesSpawnResolversFactorySettings::Add(std::type_index entityType, std::optional<std::type_index> resolverType,
                                                std::string resolverName) {
    const bool listed = std::any_of(_entries.begin(), _entries.end(), [entityType](const ResolversPerEntitesType& entry) {
        return entry.entityType == entityType;
    });
    // For example, the pairs A-R1, B-R2, A-R3 leave two entries, and A stays with R1.
    if (listed) return;
    _entries.push_back(ResolversPerEntitesType{entityType, resolverType, std::move(resolverName)});
}

// Builds a new list on each call; it holds no duplicates, and position i matches entry i.
std::vector<std::type_index> EntitiesSpawnResolversFactorySettings::EntitesTypesForResolvers() const {
    std::vector<std::type_index> types;
    types.reserve(_entries.size());
    for (const ResolversPerEntitesType& entry : _entries) types.push_back(entry.entityType);
    return types;
}

}  // namespace Tundralis::EntitiesSpawnSystem
