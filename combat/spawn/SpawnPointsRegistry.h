#pragma once

#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/SerializableGuid.h"
#include "platform/core/Object.h"

namespace Tundralis::EntitiesSpawnSystem {

class EntitySpawnPoint;

// The registered spawn points by family: the topmost class of an entity
// class's base chain that still implements ISpawnableEntity (a Wolf point is
// kept under Enemy). Points keep their registration order.
class SpawnPointsRegistry {
public:
    using Points = std::vector<EntitySpawnPoint*>;

    // The family key of a class; Brask::ArgumentError "<class> does not
    // implement ISpawnableEntity." when it is no spawnable entity.
    static std::type_index FamilyKey(std::type_index type);

    // A point without an entity type is ignored; a point whose class is not
    // spawnable is logged and skipped. A point registered twice is listed twice.
    void Register(EntitySpawnPoint* point);
    // Removes the first occurrence; a point of a family without a list is logged.
    void Unregister(EntitySpawnPoint* point);

    // The family's points of the type (exactly that class, or it and its
    // subclasses); none for a missing type or a family without points.
    std::optional<Points> GetSpawnPointsByType(std::optional<std::type_index> type, bool exactOnly) const;
    bool TryGetSpawnPointsByType(std::optional<std::type_index> type, bool exactOnly, Points& points) const;
    // The same points' ids into `ids` (cleared first; no copy of the list is
    // made, so a kept list polled every frame allocates nothing); false where
    // GetSpawnPointsByType gives none.
    bool CollectSpawnPointIdsByType(std::optional<std::type_index> type, bool exactOnly,
                                    std::vector<SerializableGuid>& ids) const;

private:
    template <typename Visit>
    bool VisitSpawnPointsByType(std::optional<std::type_index> type, bool exactOnly, Visit&& visit) const;

    // Weak: a point freed without unregistering reads empty and is skipped.
    std::unordered_map<std::type_index, std::vector<Engine::Ref<EntitySpawnPoint>>> _pointsByFamily;
};

}  // namespace Tundralis::EntitiesSpawnSystem
