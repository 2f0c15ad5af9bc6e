/*
 * Routes spawn requests to the resolver of the requested entity type and finishes each entity the
 * resolver reports back. A request narrows the registered points by type, parameters and use,
 * picks one, marks it used and hands it to PerformSpawn. The resolver may place the entity later,
 * so the remaining work happens in the relay of its spawned event: parameters, rotation, point
 * overrides, then the public events. Releases come back through the same relays, which undo the
 * overrides first. Resolver save data is copied into the model's data whenever a resolver reports
 * a change.
 */
#include "combat/spawn/EntitiesSpawnModel.h"

#include <algorithm>
#include <exception>
#include <string>
#include <stdexcept>
#include <utility>

#include "combat/IEnemiesDropModel.h"
#include "combat/enemies/Enemy.h"
#include "combat/spawn/EntitiesSpawnResolversFactorySettings.h"
#include "combat/spawn/EntitySpawnPoint.h"
#include "combat/spawn/ISpawnEntityParam.h"
#include "combat/spawn/ISpawnOverride.h"
#include "spine/spawn/ISpawnableEntity.h"
#include "framework/BraskLogger.h"
#include "framework/SerializableType.h"
#include "framework/SerializableTypesCollection.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "player/character/CharacterInteractionModel.h"
#include "spine/models/IModelsHolder.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis::EntitiesSpawnSystem {

namespace {

// What the messages print for a parameter array: its class, not its contents.
constexpr const char* ParamsArrayText = "System.Type[]";

std::string JoinFullNames(const SpawnParams& params) {
    std::string text;
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (i > 0) text += '|';
        text += SpawnTypeFullName(params[i]);
    }
    return text;
}

}  // namespace

// Subscribes to the resolvers' events and registers the scene's points. The handlers capture
// `this`, so the subscriptions in `_relays` must not outlive the model; Dispose clears them.
EntitiesSpawnModel::EntitiesSpawnModel(IModelsHolder& models, const EntitiesSpawnResolversFactorySettings& settings,
                                       Scene scene, const std::vector<EntitySpawnPoint*>& scenePoints)
    : _models(models), _factory(settings, models), _data(scene, settings.EntitesTypesForResolvers()) {
    for (const auto& entry : _factory.SpawnResolvers()) {
        IEntitySpawnResolver& resolver = *entry.second;
        const std::type_index type = entry.first;
        _relays.emplace_back(resolver.OnSpawned(),
                             [this](ISpawnableEntity& entity, EntitySpawnPoint& point, const SpawnParams& params) {
                                 OnEntitySpawned(entity, point, params);
                             });
        // The overrides are undone before the event goes out, so listeners to EntityReleased see
        // an entity that no longer carries its point's adjustments.
        _relays.emplace_back(resolver.OnReleased(), [this](ISpawnableEntity& entity) {
            ReleaseSpawnOverrides(entity);
            EntityReleased.Raise(entity);
        });
        _relays.emplace_back(resolver.OnBeforeReleased(),
                             [this](ISpawnableEntity& entity) { BeforeReleased.Raise(entity); });
        // The type is captured by value because the loop variable's scope ends before the event
        // fires. The data is stored first, so a listener to EntityDataUpdated finds the new record
        // already in the model.
        _relays.emplace_back(resolver.OnDataUpdated(), [this, type, &resolver](ISpawnableEntity& entity) {
            _data.Set(type, resolver.GetResolverSaveData());
            EntityDataUpdated.Raise(entity);
        });
    }
    for (EntitySpawnPoint* point : scenePoints) {
        if (point == nullptr) continue;
        _scenePoints.emplace_back(point);
        _registry.Register(point);
    }
}

// An earlier explicit Dispose is fine: the `_disposed` flag turns this second call into a no-op.
EntitiesSpawnModel::~EntitiesSpawnModel() { Dispose(); }

// Points destroyed since construction are left out, because their references have become null; the
// result can therefore be shorter than the list given to the constructor.
std::vector<EntitySpawnPoint*> EntitiesSpawnModel::ScenePoints() const {
    std::vector<EntitySpawnPoint*> points;
    points.reserve(_scenePoints.size());
    for (const auto& point : _scenePoints)
        if (point) points.push_back(point.Get());
    return points;
}

void EntitiesSpawnModel::OnDataLoaded() {
    const std::vector<EntitySpawnPoint*> points = ScenePoints();
    for (const auto& entry : _data.ResolversData()) {
        // A class without a resolver keeps its record for the save and does not stop the others.
        IEntitySpawnResolver* resolver = _factory.Find(entry.first);
        if (resolver == nullptr) continue;
        // The record goes in before the points are marked, so the resolver already holds the
        // loaded data when it receives the scene's points.
        resolver->PopulateWithData(entry.second);
        resolver->MarkProperSpawnPoints(points);
    }
}

// Keeps, in their order, the points that allow all the requested parameters. A point without
// restrictions takes any request, and a request without parameters fits every point. With
// restrictions {A, B}, a request for {A} fits, but {A, C} does not, because C is missing.
EntitiesSpawnModel::Points EntitiesSpawnModel::FilterByParams(const Points& points, const SpawnParams& params) {
    if (params.empty()) return points;
    Points kept;
    for (EntitySpawnPoint* point : points) {
        const SpawnParams& allowed = point->PointRestrictions();
        const bool fits = allowed.empty() || std::all_of(params.begin(), params.end(), [&allowed](std::type_index p) {
                              return std::find(allowed.begin(), allowed.end(), p) != allowed.end();
                          });
        if (fits) kept.push_back(point);
    }
    return kept;
}

// Chooses one point, or null when there are no candidates. Prioritised points shut out the rest:
// with five candidates of which two are prioritised, the draw is between those two. A lone
// candidate or a lone prioritised point is returned without a random draw, so it does not advance
// the random sequence.
EntitySpawnPoint* EntitiesSpawnModel::ValidateSpawnPoints(const Points& candidates) {
    if (candidates.empty()) return nullptr;
    if (candidates.size() == 1) return candidates.front();
    Points prioritised;
    for (EntitySpawnPoint* point : candidates)
        if (point->PrioritizeIfChoosen()) prioritised.push_back(point);
    if (prioritised.size() == 1) return prioritised.front();
    const Points& pool = prioritised.empty() ? candidates : prioritised;
    return pool[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())))];
}

void EntitiesSpawnModel::SpawnSingleEntity(std::type_index entityType, std::optional<std::type_index> subType,
                                           const SpawnParams& params) {
    Points points;
    // False for the second argument also accepts points that are not registered for exactly this
    // type.
    if (!_registry.TryGetSpawnPointsByType(entityType, false, points)) {
        Engine::Log::Error("There are no spawn points for type " + SpawnTypeName(entityType));
        return;
    }
    points = FilterByParams(points, params);
    if (points.empty()) {
        Engine::Log::Info(std::string("There are no spawn points that meets ") + ParamsArrayText + " requirements");
        return;
    }
    Points free;
    for (EntitySpawnPoint* point : points)
        if (!point->EntityAlreadySpawned()) free.push_back(point);
    // When no point is free the choice is null; it still goes on to SpawnEntity, which logs its
    // own message and returns without marking anything.
    EntitySpawnPoint* chosen = free.size() == 1 ? free.front() : ValidateSpawnPoints(free);
    if (chosen == nullptr) Engine::Log::Info("There are no spawn points available");
    SpawnEntity(chosen, entityType, subType, params);
}

// Text form of the request. An entity type that cannot be resolved ends it with an error, while an
// unresolved subtype is passed on as no subtype, leaving that decision to the resolver.
void EntitiesSpawnModel::SpawnSingleEntity(const std::string& entityType, const std::string& entitySubType,
                                           const std::vector<std::string>& spawnParams) {
    const auto type = SerializableType::GetTypeFromStr(entityType);
    if (!type) {
        Engine::Log::Error("There are no spawn points for type " + entityType);
        return;
    }
    SpawnSingleEntity(*type, SerializableType::GetTypeFromStr(entitySubType),
                      SerializableTypesCollection::ConvertStringsToTypes(spawnParams));
}

void EntitiesSpawnModel::SpawnEntities(const std::vector<Request>& requests) {
    // Requests run in order and each marks its point before the next one chooses. Two requests
    // competing for one free point therefore give it to the first, and the second finds none
    // unless the resolver has freed it meanwhile.
    for (const Request& request : requests) SpawnSingleEntity(request.entityType, request.subType, request.params);
}

// Spawns on the one point with the given id. A type without registered points returns silently,
// while an unknown id is logged.
void EntitiesSpawnModel::ForceEntitySpawn(std::type_index entityType, std::optional<std::type_index> subType,
                                          const SpawnParams& params, const SerializableGuid& pointId,
                                          bool ignoreAlreadySpawned, bool exactTypesForSpawnPointsOnly) {
    Points points;
    if (!_registry.TryGetSpawnPointsByType(entityType, exactTypesForSpawnPointsOnly, points)) return;
    // The id is brought to canonical text before it is compared with the points' keys, so
    // differences in how the same id is written do not matter.
    const std::string key = CanonicalGuidText(pointId.Value.value_or(std::string()));
    auto found = std::find_if(points.begin(), points.end(),
                              [&key](const EntitySpawnPoint* point) { return point->SpawnPointKey() == key; });
    if (found == points.end()) {
        Engine::Log::Error("No point with such id " + pointId.ToString() + " for type " + SpawnTypeName(entityType));
        return;
    }
    const Points one{*found};
    // A point that does not allow the parameters is still used, without them.
    const bool allowed = !FilterByParams(one, params).empty();
    SpawnOnList(entityType, subType, allowed ? params : SpawnParams(), one, ignoreAlreadySpawned);
}

void EntitiesSpawnModel::ForceEntitySpawn(std::type_index entityType, std::optional<std::type_index> subType,
                                          const SpawnParams& params, const Points& points, bool ignoreAlreadySpawned) {
    SpawnOnList(entityType, subType, params, points, ignoreAlreadySpawned);
}

// Common end of the forced spawns. The list is taken by value, so filtering it leaves the caller's
// list unchanged. With `ignoreAlreadySpawned` set, used points stay in the choice and can receive
// another entity.
void EntitiesSpawnModel::SpawnOnList(std::type_index entityType, std::optional<std::type_index> subType,
                                     const SpawnParams& params, Points points, bool ignoreAlreadySpawned) {
    if (!ignoreAlreadySpawned)
        std::erase_if(points, [](const EntitySpawnPoint* point) { return point == nullptr || point->EntityAlreadySpawned(); });
    // Needed for the branch that skips the filter above: ValidateSpawnPoints dereferences its
    // candidates as soon as there is more than one.
    std::erase(points, nullptr);
    EntitySpawnPoint* chosen = ValidateSpawnPoints(points);
    if (chosen == nullptr) Engine::Log::Info("There are no spawn points available, all already used for spawn");
    SpawnEntity(chosen, entityType, subType, params);
}

// Spawns on one of the points named by `pointIds`. Ids that match no point of the type are ignored
// as long as another one matches. Unlike the single-id form, which drops parameters its point does
// not allow, this one gives up when none of the points allows them.
void EntitiesSpawnModel::ForceEntitySpawnOnPoolOfPoints(std::type_index entityType, std::optional<std::type_index> subType,
                                                        const SpawnParams& params,
                                                        const std::vector<SerializableGuid>& pointIds,
                                                        bool ignoreAlreadySpawned, bool exactTypesForSpawnPointsOnly) {
    Points points;
    if (!_registry.TryGetSpawnPointsByType(entityType, exactTypesForSpawnPointsOnly, points)) {
        Brask::BraskLogger::LogError("No points for type " + SpawnTypeName(entityType));
        return;
    }
    std::vector<std::string> keys;
    keys.reserve(pointIds.size());
    for (const SerializableGuid& id : pointIds) keys.push_back(CanonicalGuidText(id.Value.value_or(std::string())));
    // Keeps the intersection of the type's points and the requested ids, in registry order; the
    // order and any repeats in `pointIds` have no effect on the choice.
    std::erase_if(points, [&keys](const EntitySpawnPoint* point) {
        return std::find(keys.begin(), keys.end(), point->SpawnPointKey()) == keys.end();
    });
    if (points.empty())
        Brask::BraskLogger::LogError("No points from pool you want to use match points for type " +
                                     SpawnTypeName(entityType));
    points = FilterByParams(points, params);
    if (points.empty()) {
        Brask::BraskLogger::LogError("No points from pool you want to use match spawn params " + JoinFullNames(params) +
                                     " ");
        return;
    }
    SpawnOnList(entityType, subType, params, std::move(points), ignoreAlreadySpawned);
}

// Works on the caller's own points without asking the registry, so nothing here checks that they
// belong to `entityType`; the type is used only for the messages and to find the resolver.
void EntitiesSpawnModel::ForceEntitySpawnOnValidatedPoints(std::type_index entityType,
                                                           std::optional<std::type_index> subType,
                                                           const SpawnParams& params, const Points& points,
                                                           bool ignoreAlreadySpawned) {
    if (points.empty()) {
        Brask::BraskLogger::LogError("No validated spawn points for type " + SpawnTypeName(entityType));
        return;
    }
    Points kept = FilterByParams(points, params);
    if (kept.empty()) {
        Brask::BraskLogger::LogError("Validated points do not match spawn parameters for type " +
                                     SpawnTypeName(entityType));
        return;
    }
    SpawnOnList(entityType, subType, params, std::move(kept), ignoreAlreadySpawned);
}

// Last step of every request, and the place where a point becomes used. The point may be null,
// which the callers use to report that nothing could be chosen.
void EntitiesSpawnModel::SpawnEntity(EntitySpawnPoint* point, std::type_index entityType,
                                     std::optional<std::type_index> subType, const SpawnParams& params) {
    if (point == nullptr) {
        Engine::Log::Info("Failed to validate spawnPoint");
        return;
    }
    IEntitySpawnResolver* resolver = _factory.Find(entityType);
    // Checked before the point is marked, so a type without a resolver leaves its point free for
    // later requests.
    if (resolver == nullptr) {
        Engine::Log::Error("There is no spawn resolver implemented for " + SpawnTypeName(entityType));
        return;
    }
    // Used at once, even when the resolver places the entity in a later frame; marked
    // first, so that a request failing inside the resolver can free it again.
    point->SetEntityAlreadySpawned(true);
    resolver->PerformSpawn(*point, subType, params);
}

// Finishes an entity its resolver has just placed. The order decides who wins: parameters act
// first, then the point's rotation, then its overrides, and the events come last so that listeners
// receive the finished entity.
void EntitiesSpawnModel::OnEntitySpawned(ISpawnableEntity& entity, EntitySpawnPoint& point, const SpawnParams& params) {
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global();
    for (std::type_index param : params) {
        const auto* info = registry.FindByType(param);
        // Types that are unregistered or are not behaviour parameters are skipped without a
        // message; they still reach the listeners of EntityOnPointSpawned in `params`.
        if (info == nullptr || !registry.Is(param, typeid(IEntityBehaviourParam))) continue;
        try {
            registry.CreateAs<IEntityBehaviourParam>(*info)->ResolveParam(entity, _models);
        } catch (const Engine::TypeError& error) {
            Engine::Log::Error("The spawn parameter " + info->name + " cannot be made: " + error.what());
        }
    }
    // Coming after the parameters, this replaces a rotation one of them may have set.
    if (point.InheritRotation()) entity.transform().SetRotation(point.GetGameObject()->GetTransform().GetRotation());
    ApplySpawnOverrides(entity, point);
    EntitySpawned.Raise(entity);
    EntityOnPointSpawned.Raise(entity, point, params);
}

void EntitiesSpawnModel::ApplySpawnOverrides(ISpawnableEntity& entity, EntitySpawnPoint& point) {
    std::vector<ISpawnOverride*> overrides;
    point.GetGameObject()->GetComponents(overrides);
    // A pooled entity can return at the same address with another point. An entry left from its
    // former spawn has to go first, because emplace keeps an existing key and the release would
    // then be sent to the old point.
    _overriddenSpawns.erase(&entity);
    if (overrides.empty()) return;
    // Recorded before the overrides run, so even if one of them throws, the release still reaches
    // all overrides on the point.
    _overriddenSpawns.emplace(&entity, Engine::Ref<EntitySpawnPoint>(&point));
    for (ISpawnOverride* spawnOverride : overrides) {
        try {
            spawnOverride->OnEntitySpawned(entity, point);
        } catch (const std::exception& error) {
            // One broken override must not stop the spawn's events.
            Engine::Log::Error(std::string("A spawn override on ") + point.GetName() + " failed: " + error.what());
        }
    }
}

// Sends the release to the overrides of the point the entity was spawned on. Entities whose point
// had no overrides have no entry and return at once.
void EntitiesSpawnModel::ReleaseSpawnOverrides(ISpawnableEntity& entity) {
    auto found = _overriddenSpawns.find(&entity);
    if (found == _overriddenSpawns.end()) return;
    EntitySpawnPoint* point = found->second.Get();
    // The entry is removed before the callbacks, so a second release of the same entity finds
    // nothing and the overrides are not called twice. The point was read out first, as erasing
    // invalidates `found`.
    _overriddenSpawns.erase(found);
    // The stored reference turns null when the point has been destroyed; its override components
    // went with it, so there is nothing left to notify.
    if (point == nullptr) return;
    std::vector<ISpawnOverride*> overrides;
    point->GetGameObject()->GetComponents(overrides);
    for (ISpawnOverride* spawnOverride : overrides) {
        try {
            spawnOverride->OnEntityReleased(entity, *point);
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("A spawn override on ") + point->GetName() + " failed: " + error.what());
        }
    }
}

void EntitiesSpawnModel::ReleaseEntity(ISpawnableEntity& entity) {
    // typeid on the reference gives the entity's actual class rather than ISpawnableEntity, and
    // that class is the key for the resolver lookup.
    IEntitySpawnResolver* resolver = _factory.Find(std::type_index(typeid(entity)));
    if (resolver == nullptr) {
        Engine::Log::Error("There is no spawn resolver implemented for " + SpawnTypeName(typeid(entity)));
        return;
    }
    resolver->ReleaseEntity(entity, false);
}

const std::vector<ISpawnableEntity*>* EntitiesSpawnModel::GetEntitiesByType(std::type_index entityType) const {
    IEntitySpawnResolver* resolver = _factory.Find(entityType);
    if (resolver == nullptr) {
        Engine::Log::Error("There is no spawn resolver implemented for " + SpawnTypeName(entityType));
        return nullptr;
    }
    // Points at the resolver's own list, not a copy, so it follows later changes and must not be
    // kept beyond the resolver's life.
    return &resolver->SpawnedEntities();
}

const IEntitySpawnResolver::EntityPoints* EntitiesSpawnModel::GetEntityPerPointIdForType(std::type_index entityType) const {
    IEntitySpawnResolver* resolver = _factory.Find(entityType);
    // Unlike GetEntitiesByType, a missing resolver is not logged; null is the only sign of it.
    return resolver == nullptr ? nullptr : &resolver->EntityPerPointId();
}

bool EntitiesSpawnModel::TryGetDataSaveDataFromResolver(std::type_index entityType,
                                                        std::shared_ptr<ResolverSaveData>& data) const {
    IEntitySpawnResolver* resolver = _factory.Find(entityType);
    // The output is overwritten in every case, so after a false result it is null and not the
    // caller's former value.
    data = resolver == nullptr ? nullptr : resolver->GetResolverSaveData();
    return data != nullptr;
}

// Answers from the point's own used flag. A type without registered points throws, whereas an
// unknown id simply gives false.
bool EntitiesSpawnModel::WasEntitySpawnedOnPoint(std::type_index entityType, const SerializableGuid& pointId) const {
    Points points;
    if (!_registry.TryGetSpawnPointsByType(entityType, false, points)) throw std::runtime_error("Not existing resolver type");
    const std::string key = CanonicalGuidText(pointId.Value.value_or(std::string()));
    return std::any_of(points.begin(), points.end(), [&key](const EntitySpawnPoint* point) {
        return point->SpawnPointKey() == key && point->EntityAlreadySpawned();
    });
}

// True only if the point is still marked used and its resolver's data records a release for it. A
// point that has been freed again gives false even when the record says released. The exception
// for a type without points passes through from WasEntitySpawnedOnPoint.
bool EntitiesSpawnModel::WasEntityReleasedOnPoint(std::type_index entityType, const SerializableGuid& pointId) const {
    if (!WasEntitySpawnedOnPoint(entityType, pointId)) return false;
    std::shared_ptr<ResolverSaveData> data;
    if (!TryGetDataSaveDataFromResolver(entityType, data)) return false;
    auto found = data->Released.find(CanonicalGuidText(pointId.Value.value_or(std::string())));
    // An entry may exist with the value false, so finding the key alone is not enough.
    return found != data->Released.end() && found->second;
}

std::optional<EntitiesSpawnModel::Points> EntitiesSpawnModel::GetSpawnPointsByType(std::type_index entityType,
                                                                                   bool exactOnly) const {
    return _registry.GetSpawnPointsByType(entityType, exactOnly);
}

void EntitiesSpawnModel::SetEnabled(bool enabled) {
    for (const auto& entry : _factory.SpawnResolvers()) entry.second->SetResolverEnabled(enabled);
}

// Hands the current models to enemies that are already alive, so they need not be respawned to
// receive them.
void EntitiesSpawnModel::InjectModelsIntoLiveEnemies(IModelsHolder& models) {
    // Silent without a resolver: the game-loaded step runs in every gameplay state.
    IEntitySpawnResolver* resolver = _factory.Find(typeid(Gameplay::Enemies::Enemy));
    if (resolver == nullptr) return;
    auto* interaction = models.Get<Gameplay::CharacterInteractionModel>(true);
    auto* settings = models.Get<SettingsModel>(true);
    Gameplay::Enemies::IEnemiesDropModel* drops = nullptr;
    // The drop model is known only by its interface, so the models are scanned and the first match
    // is taken. A failed cast stores null, so without a match the enemies are given a null drop
    // model.
    for (IModel* model : models.EnumerateModels())
        if ((drops = dynamic_cast<Gameplay::Enemies::IEnemiesDropModel*>(model)) != nullptr) break;
    for (ISpawnableEntity* entity : resolver->SpawnedEntities())
        if (auto* enemy = dynamic_cast<Gameplay::Enemies::Enemy*>(entity)) enemy->InjectModels(interaction, drops, settings);
}

void EntitiesSpawnModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    for (const auto& point : _scenePoints)
        if (point) _registry.Unregister(point.Get());
    // Unregistering needs the references, so the list is emptied only after the loop above.
    _scenePoints.clear();
    // Cut before the resolvers are disposed: whatever they raise while shutting down no longer
    // reaches this model, its saved data or its listeners.
    _relays.clear();
    // The resolvers are disposed while the factory still holds them; the factory itself follows
    // last.
    for (const auto& entry : _factory.SpawnResolvers()) entry.second->Dispose();
    _factory.Dispose();
}

}  // namespace Tundralis::EntitiesSpawnSystem
