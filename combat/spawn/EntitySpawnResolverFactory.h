#pragma once

#include <memory>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

#include "combat/spawn/IEntitySpawnResolver.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::EntitiesSpawnSystem {

class EntitiesSpawnResolversFactorySettings;

// The live resolvers by entity class, built once from the settings: only the
// most general entity classes keep a resolver (a later, more general entry
// replaces earlier, more specific ones). A resolver class that is not built
// is logged once and its entity class left out.
class EntitySpawnResolverFactory {
public:
    using Entry = std::pair<std::type_index, std::unique_ptr<IEntitySpawnResolver>>;

    EntitySpawnResolverFactory(const EntitiesSpawnResolversFactorySettings& settings, IModelsHolder& models);
    ~EntitySpawnResolverFactory();

    // In build order.
    const std::vector<Entry>& SpawnResolvers() const { return _resolvers; }
    // The first resolver whose entity class is `type` or a base or interface of it; null when none.
    IEntitySpawnResolver* Find(std::type_index type) const;
    void Dispose() {
        _resolvers.clear();
        _lastAsked.reset();
    }

private:
    std::vector<Entry> _resolvers;
    // The frame asks for one class over and over, and each test of a class
    // against a resolver's hashes both names; the resolvers never change but
    // by Dispose.
    mutable std::optional<std::type_index> _lastAsked;
    mutable IEntitySpawnResolver* _lastFound = nullptr;
};

}  // namespace Tundralis::EntitiesSpawnSystem
