/*
 * Keeps spawn points in lists by family and answers queries for the points of one class.
 * Registering, unregistering and querying reduce the class to the same family key first, so a
 * query walks one family's list and not the whole map. The query methods share a single walk that
 * does the matching, and differ in what they gather from the points it visits.
 */
#include "combat/spawn/SpawnPointsRegistry.h"

#include <algorithm>
#include <string>

#include "combat/spawn/EntitySpawnPoint.h"
#include "spine/spawn/ISpawnableEntity.h"
#include "combat/spawn/SpawnTypes.h"
#include "framework/ArgumentError.h"
#include "framework/TypeExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis::EntitiesSpawnSystem {

namespace {

bool IsSpawnable(std::type_index type) {
    return Brask::TypeExtensions::InheritsOrImplements(type, std::type_index(typeid(ISpawnableEntity)));
}

}  // namespace

std::type_index SpawnPointsRegistry::FamilyKey(std::type_index type) {
    if (!IsSpawnable(type))
        throw Brask::ArgumentError(SpawnTypeName(type) + " does not implement ISpawnableEntity.", "t");
    // Climbs to the first base while that base is both registered and spawnable. If Wolf has Enemy
    // as its first base, and Enemy's first base is not spawnable, Wolf becomes Enemy and the climb
    // stops there. Other bases are not followed, and a class unknown to the registry is its own
    // family.
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global();
    // The declared chain lists the direct base first.
    for (const auto* info = registry.FindByType(type); info != nullptr && !info->bases.empty();) {
        const std::type_index parent = info->bases.front();
        const auto* parentInfo = registry.FindByType(parent);
        if (parentInfo == nullptr || !IsSpawnable(parent)) break;
        type = parent;
        info = parentInfo;
    }
    return type;
}

void SpawnPointsRegistry::Register(EntitySpawnPoint* point) {
    if (point == nullptr || !point->EntityType()) return;
    try {
        // FamilyKey runs before the map is indexed, so a throw leaves no empty list behind.
        _pointsByFamily[FamilyKey(*point->EntityType())].emplace_back(point);
    } catch (const Brask::ArgumentError& error) {
        Engine::Log::Error(std::string(error.what()) + " The spawn point " + point->GetName() +
                           " is skipped.");
    }
}

void SpawnPointsRegistry::Unregister(EntitySpawnPoint* point) {
    // The class is tested here because FamilyKey would throw for it; Register never listed such a
    // point.
    if (point == nullptr || !point->EntityType() || !IsSpawnable(*point->EntityType())) return;
    auto family = _pointsByFamily.find(FamilyKey(*point->EntityType()));
    if (family == _pointsByFamily.end()) {
        Engine::Log::Warning("Trying to unregister not registered spawn point");
        return;
    }
    auto& points = family->second;
    auto found = std::find_if(points.begin(), points.end(),
                              [point](const Engine::Ref<EntitySpawnPoint>& entry) { return entry.Get() == point; });
    if (found != points.end()) points.erase(found);
    // With its last entry gone the family is dropped too, so later queries answer "no family"
    // instead of an empty list.
    if (points.empty()) _pointsByFamily.erase(family);
}

template <typename Visit>
bool SpawnPointsRegistry::VisitSpawnPointsByType(std::optional<std::type_index> type, bool exactOnly,
                                                 Visit&& visit) const {
    // False means no usable type or no family list. True may still come with no visit: if the
    // Enemy family holds only Wolf points, asking for another Enemy subclass returns true and
    // visits nothing.
    if (!type || !IsSpawnable(*type)) return false;
    auto family = _pointsByFamily.find(FamilyKey(*type));
    if (family == _pointsByFamily.end()) return false;
    for (const Engine::Ref<EntitySpawnPoint>& entry : family->second) {
        EntitySpawnPoint* point = entry.Get();
        if (point == nullptr || !point->EntityType()) continue;
        const std::type_index pointType = *point->EntityType();
        if (exactOnly ? pointType == *type : Brask::TypeExtensions::InheritsOrImplements(pointType, *type))
            visit(*point);
    }
    return true;
}

std::optional<SpawnPointsRegistry::Points> SpawnPointsRegistry::GetSpawnPointsByType(std::optional<std::type_index> type,
                                                                                     bool exactOnly) const {
    Points points;
    if (!VisitSpawnPointsByType(type, exactOnly, [&points](EntitySpawnPoint& point) { points.push_back(&point); }))
        return std::nullopt;
    return points;
}

bool SpawnPointsRegistry::CollectSpawnPointIdsByType(std::optional<std::type_index> type, bool exactOnly,
                                                     std::vector<SerializableGuid>& ids) const {
    ids.clear();
    return VisitSpawnPointsByType(type, exactOnly,
                                  [&ids](EntitySpawnPoint& point) { ids.push_back(point.SpawnPointId()); });
}

bool SpawnPointsRegistry::TryGetSpawnPointsByType(std::optional<std::type_index> type, bool exactOnly,
                                                  Points& points) const {
    // Folds "no family" and "no match" into false, and leaves the caller's list untouched in both
    // cases.
    auto found = GetSpawnPointsByType(type, exactOnly);
    if (!found || found->empty()) return false;
    points = std::move(*found);
    return true;
}

}  // namespace Tundralis::EntitiesSpawnSystem
