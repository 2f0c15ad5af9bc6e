/*
 * Builds the resolvers from the settings entries and answers which of them serves a given entity
 * class. The constructor keeps the held classes unrelated by inheritance: an entry under a held
 * class is skipped, and one above held classes replaces them. Find then walks what is left in
 * build order and remembers its last answer.
 */
#include "combat/spawn/EntitySpawnResolverFactory.h"

#include <algorithm>
#include <string>

#include "combat/spawn/EntitiesSpawnResolversFactorySettings.h"
#include "combat/spawn/IEntitySpawnResolver.h"
#include "combat/spawn/SpawnTypes.h"
#include "framework/TypeExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis::EntitiesSpawnSystem {

namespace {

std::unique_ptr<IEntitySpawnResolver> CreateResolver(const EntitiesSpawnResolversFactorySettings::ResolversPerEntitesType& entry,
                                                     IModelsHolder& models) {
    const std::string entityName = SpawnTypeFullName(entry.entityType);
    const auto* info = entry.resolverType ? Engine::TypeRegistry::Global().FindByType(*entry.resolverType) : nullptr;
    // An entry that names no type and one whose type is not registered both end here, with null,
    // and the constructor goes on to the next entry.
    if (info == nullptr) {
        Engine::Log::Warning("The spawn resolver '" + entry.resolverName + "' of " + entityName +
                             " is not built; entities of that class are not spawned");
        return nullptr;
    }
    try {
        return Engine::TypeRegistry::Global().CreateAs<IEntitySpawnResolver, IModelsHolder*>(*info, &models);
    } catch (const Engine::TypeError& error) {
        Engine::Log::Error("The spawn resolver '" + info->name + "' of " + entityName + " cannot be made: " +
                           error.what());
        return nullptr;
    }
}

}  // namespace

EntitySpawnResolverFactory::EntitySpawnResolverFactory(const EntitiesSpawnResolversFactorySettings& settings,
                                                       IModelsHolder& models) {
    for (const auto& entry : settings.ResolversPerEntites()) {
        const std::type_index type = entry.entityType;
        // With a base class held, a later entry for its subclass stops here, before any resolver
        // is made for it.
        const bool covered = std::any_of(_resolvers.begin(), _resolvers.end(), [type](const Entry& held) {
            return Brask::TypeExtensions::InheritsOrImplements(type, held.first);
        });
        if (covered) continue;
        std::unique_ptr<IEntitySpawnResolver> resolver = CreateResolver(entry, models);
        if (!resolver) continue;
        // Runs only once the new resolver exists: if making the base's resolver fails, the
        // subclass resolvers already held stay in use.
        std::erase_if(_resolvers, [type](const Entry& held) {
            return Brask::TypeExtensions::InheritsOrImplements(held.first, type);
        });
        _resolvers.emplace_back(type, std::move(resolver));
    }
}

EntitySpawnResolverFactory::~EntitySpawnResolverFactory() = default;

IEntitySpawnResolver* EntitySpawnResolverFactory::Find(std::type_index type) const {
    // A remembered null counts as an answer too, so a class without a resolver is not searched for
    // again on each call.
    if (_lastAsked && *_lastAsked == type) return _lastFound;
    IEntitySpawnResolver* found = nullptr;
    for (const Entry& entry : _resolvers)
        if (Brask::TypeExtensions::InheritsOrImplements(type, entry.first)) {
            found = entry.second.get();
            break;
        }
    _lastAsked = type;
    _lastFound = found;
    return found;
}

}  // namespace Tundralis::EntitiesSpawnSystem
