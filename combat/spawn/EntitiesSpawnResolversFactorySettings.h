#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::EntitiesSpawnSystem {

// Which resolver class serves which entity class. Field `_resolvers`: a list
// of {"EntityType": class name, "ResolverType": class name}; an entity class
// listed twice keeps its first entry, an entity class that resolves to no
// class is left out. A resolver class that resolves to nothing keeps its
// authored name, so the factory can say which one is missing.
class EntitiesSpawnResolversFactorySettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(EntitiesSpawnResolversFactorySettings, ScriptableObject)

    struct ResolversPerEntitesType {
        std::type_index entityType;
        std::optional<std::type_index> resolverType;
        std::string resolverName;
    };

    void ReadFields(Engine::FieldReader& fields) override;
    // For code and tests: the entries as read, in order.
    void Add(std::type_index entityType, std::optional<std::type_index> resolverType, std::string resolverName = {});

    // In settings order.
    const std::vector<ResolversPerEntitesType>& ResolversPerEntites() const { return _entries; }
    std::vector<std::type_index> EntitesTypesForResolvers() const;

private:
    std::vector<ResolversPerEntitesType> _entries;
};

}  // namespace Tundralis::EntitiesSpawnSystem
