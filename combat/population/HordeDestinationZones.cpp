// The horde destination zone and its arrival variants.
#include <string>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyTraversingBehavior.h"
#include "combat/population/EnemiesAreasModel.h"
#include "combat/population/BakedPathPerId.h"
#include "combat/population/EnemyArea.h"
#include "combat/population/HordeDestinationZone.h"
#include "combat/population/HordeDestinationZoneWithInteraction.h"
#include "combat/population/HordeDestinationZoneWithTraversingEnd.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "spine/models/IModelsHolder.h"
#include "world/navigation/IPathfindingService.h"

namespace Tundralis::Gameplay::Enemies::Areas {

void HordeDestinationZone::ReadFields(Engine::FieldReader& fields) {
    const int type = fields.Int("_zoneType", static_cast<int>(Type::Box));
    // Only 0 to 2 are cast: a stored 3 or -1 becomes Box, which is also the default of the read
    // above.
    _zoneType = type >= 0 && type <= 2 ? static_cast<Type>(type) : Type::Box;
    _radius = fields.Float("_radius", 0.0f);
    _size = fields.Vec3("_size", glm::vec3(0.0f));
    _localPoints = BakedPathPerId::ReadPoints(fields, "_localPoints");
    fields.Reference("_focusPoint", _focusPoint);
}

void HordeDestinationZone::Setup(Type type, float radius, glm::vec3 size, std::vector<glm::vec3> localPoints) {
    _zoneType = type;
    _radius = radius;
    _size = size;
    _localPoints = std::move(localPoints);
}

void HordeDestinationZone::Init(IModelsHolder& models, EnemyArea& source) {
    _models = &models;
    _source = &source;
}

void HordeDestinationZone::Dispose() {
    _models = nullptr;
    _source = nullptr;
}

Engine::Transform* HordeDestinationZone::FocusPoint() const {
    if (Engine::Transform* focus = _focusPoint.Get()) return focus;
    return GetTransform();
}

std::vector<glm::vec3> HordeDestinationZone::WorldPoints() const {
    std::vector<glm::vec3> points;
    points.reserve(_localPoints.size());
    // Converted on each call, so the points follow the zone when its transform moves, turns or
    // scales.
    for (const glm::vec3& local : _localPoints) points.push_back(GetTransform()->TransformPoint(local));
    return points;
}

std::optional<glm::vec3> HordeDestinationZone::GetRandomPointInsideZone() {
    if (_zoneType == Type::Point) {
        const std::vector<glm::vec3> points = WorldPoints();
        if (points.empty()) {
            Engine::Log::Error("Horde destination zone " + GetName() + " is a Point zone without points.", this);
            return std::nullopt;
        }
        // The index relies on Range leaving out its upper bound: three points give Range(0, 3) and
        // an index of 0, 1 or 2.
        return points[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(points.size())))];
    }
    EnemyWanderZone zone;
    zone.Origin = GetTransform()->GetPosition();
    zone.ZoneType = _zoneType;
    zone.Radius = _radius;
    zone.Size = _size;
    // Without the service nothing can be snapped, so the raw random point is returned before the
    // attempts below.
    const IPathfindingService* service = IPathfindingService::Active();
    if (service == nullptr) {
        Engine::Log::Error("[HordeDestinationZone] No path-finding service is running: the point is not on the mesh.",
                           this);
        return zone.GetRandomPointInside();
    }
    glm::vec3 snapped{0.0f};
    // Each attempt draws a new random point and the first one that snaps is returned, so
    // MaxAttempts bounds the cost of a zone that lies mostly off the mesh.
    for (int attempt = 0; attempt < EnemyWanderZone::MaxAttempts; ++attempt)
        if (zone.SnapToNavmesh(zone.GetRandomPointInside(), snapped)) return snapped;
    Engine::Log::Warning("Failed to randomize point in " + std::string(EnemyWanderZone::TypeName(_zoneType)) + ".",
                         this);
    // The last resort ignores the zone's extent: the node nearest to the centre, or the centre
    // itself. An empty result therefore comes only from a Point zone without points.
    const IPathfindingService::NearestNode nearest = service->GetNearest(zone.Origin, true);
    return nearest.found ? nearest.position : zone.Origin;
}

// The enemy is looked up through the parents because the collider may sit on a child object. No
// record of arrivals is kept, so an enemy that enters again is reported again.
void HordeDestinationZoneWithInteraction::OnTriggerEnter(Engine::Collider& other) {
    if (Enemy* enemy = other.GetGameObject()->GetComponentInParent<Enemy>(true))
        _eventOnAnyEnemyReachDestination.Raise(*enemy);
}

void HordeDestinationZoneWithTraversingEnd::Init(IModelsHolder& models, EnemyArea& source) {
    // The base call comes first because it sets the source that OnRegistered and OnUnregistered
    // compare with. If the areas model is missing, the zone keeps its source but reports no
    // arrivals.
    HordeDestinationZone::Init(models, source);
    auto* areas = models.Get<EnemiesAreasModel>(true);
    if (areas == nullptr) return;
    _registered = Engine::Subscription(areas->EnemyRegisteredInArea,
                                       [this](Enemy& enemy, EnemyArea& area) { OnRegistered(enemy, area); });
    _unregistered = Engine::Subscription(areas->EnemyUnRegisteredInArea,
                                         [this](Enemy& enemy, EnemyArea& area) { OnUnregistered(enemy, area); });
}

void HordeDestinationZoneWithTraversingEnd::Dispose() {
    // The area listeners go first, so no enemy can be added to the watch list while it is cleared.
    // OnDestroy also comes here, and a second run finds everything empty already.
    _registered = Engine::Subscription();
    _unregistered = Engine::Subscription();
    _watched.clear();
    HordeDestinationZone::Dispose();
}

void HordeDestinationZoneWithTraversingEnd::OnRegistered(Enemy& enemy, EnemyArea& area) {
    // The areas model reports registrations for other areas too; only those of this zone's source
    // count.
    if (&area != Source()) return;
    auto* traversing = enemy.GetEnemyComponentOfType<EnemyTraversingBehavior>();
    if (traversing == nullptr) return;
    // Registering an enemy twice replaces its subscription instead of adding one, so a traversal
    // end is not reported twice.
    _watched.insert_or_assign(&enemy, Engine::Subscription(traversing->TraversingEnded,
                                                           [this](Enemy& ended) { OnTraversingEnded(ended); }));
}

void HordeDestinationZoneWithTraversingEnd::OnUnregistered(Enemy& enemy, EnemyArea& area) {
    if (&area == Source()) _watched.erase(&enemy);
}

void HordeDestinationZoneWithTraversingEnd::OnTraversingEnded(Enemy& enemy) {
    // Erased before the event is raised: a repeated end finds no entry and stops here, and
    // handlers already see the enemy as unwatched.
    if (_watched.erase(&enemy) == 0) return;
    _eventOnAnyEnemyReachDestination.Raise(enemy);
}

}  // namespace Tundralis::Gameplay::Enemies::Areas
