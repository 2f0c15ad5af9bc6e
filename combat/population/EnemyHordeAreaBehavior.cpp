/*
 * Sends an area's enemies to a destination zone by way of the horde model. Initialize keeps the
 * models, prepares the zone and can switch the area's spawn points off. PrepareAreaBehavior then
 * chooses a destination and a baked path for each enemy and hands both to EnemiesHordeModel, and
 * OnEntityReleased takes the enemy out again. Dispose releases the zone and forgets the models,
 * after which neither call reaches the horde model.
 */
#include "combat/population/EnemyHordeAreaBehavior.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <nlohmann/json.hpp>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyComponent.h"
#include "combat/enemies/EnemyViewHandler.h"
#include "combat/enemies/EnemyWanderingBehaviour.h"
#include "combat/enemies/IEnemySpawnBehaviours.h"
#include "combat/population/EnemiesHordeModel.h"
#include "combat/population/EnemyArea.h"
#include "combat/population/HordeDestinationZone.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitySpawnPoint.h"
#include "combat/spawn/SpawnTypes.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/UntrustedJson.h"
#include "spine/models/IModelsHolder.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay::Enemies::Areas {

namespace {

// Ids are looked up and compared as canonical text, so an authored id has to pass through here
// before it serves as a key.
std::string GuidKey(const SerializableGuid& id) {
    return EntitiesSpawnSystem::CanonicalGuidText(id.Value.value_or(std::string()));
}

}  // namespace

// A missing field or one that is not an array gives an empty path, which callers treat as no path.
std::vector<glm::vec3> BakedPathPerId::ReadPoints(const Engine::FieldReader& fields, std::string_view field) {
    std::vector<glm::vec3> points;
    const nlohmann::json* raw = fields.Raw(field);
    if (raw == nullptr || !raw->is_array()) return points;
    for (const nlohmann::json& entry : *raw) {
        // A malformed entry is dropped and the rest are kept: [[0,0,0],[1,2],[4,0,0]] gives the
        // two points (0,0,0) and (4,0,0).
        if (!entry.is_array() || entry.size() != 3 || !entry[0].is_number() || !entry[1].is_number() ||
            !entry[2].is_number())
            continue;
        points.emplace_back(Engine::UntrustedJson::Float(entry[0]),
                            Engine::UntrustedJson::Float(entry[1]),
                            Engine::UntrustedJson::Float(entry[2]));
    }
    return points;
}

// The reference has to be the transform the path was stored against. With one at (10,0,0),
// unrotated and unscaled, the local point (1,0,2) becomes (11,0,2).
std::vector<glm::vec3> BakedPathPerId::GetWorldPath(const Engine::Transform& reference) const {
    std::vector<glm::vec3> world;
    world.reserve(_localPath.size());
    for (const glm::vec3& local : _localPath) world.push_back(reference.TransformPoint(local));
    return world;
}

// The inverse of GetWorldPath: with the same reference at (10,0,0), the world point (11,0,2) is
// stored as (1,0,2).
void BakedPathPerId::SetPathFromWorld(const std::vector<glm::vec3>& worldPath, const Engine::Transform& reference) {
    _localPath.clear();
    for (const glm::vec3& point : worldPath) _localPath.push_back(reference.InverseTransformPoint(point));
}

void EnemyHordeAreaBehavior::ReadFields(Engine::FieldReader& fields) {
    EnemyAreaBehaviorBase::ReadFields(fields);
    fields.Reference("_hordeDestinationZone", _hordeDestinationZone);
    _ignoreOffScreenOptimization = fields.Bool("_ignoreOffScreenOptimization", false);
    _makeSpawnpointsInactiveAtStartup = fields.Bool("_makeSpawnpointsInactiveAtStartup", false);
    _pointSpacing = fields.Float("_pointSpacing", 1.0f);
    _singlePath = BakedPathPerId::ReadPoints(fields, "_singlePath");
    _pathsPerPoint.clear();
    const size_t count = fields.ArraySize("_pathsPerPoint");
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("_pathsPerPoint", i);
        BakedPathPerId path;
        path._pointId = SerializableGuid(entry.String("_pointId"));
        path._localPath = BakedPathPerId::ReadPoints(entry, "_localPath");
        _pathsPerPoint.push_back(std::move(path));
    }
}

void EnemyHordeAreaBehavior::Setup(HordeDestinationZone* zone, bool ignoreOffScreenOptimization,
                                   std::vector<glm::vec3> singlePath, std::vector<BakedPathPerId> pathsPerPoint,
                                   bool makeSpawnpointsInactiveAtStartup) {
    _hordeDestinationZone = zone;
    _ignoreOffScreenOptimization = ignoreOffScreenOptimization;
    _singlePath = std::move(singlePath);
    _pathsPerPoint = std::move(pathsPerPoint);
    _makeSpawnpointsInactiveAtStartup = makeSpawnpointsInactiveAtStartup;
}

// The zone's type decides, not the stored paths: without a zone, or with a box or circle, the
// per-point paths are ignored.
bool EnemyHordeAreaBehavior::IsMultiplePaths() const {
    const HordeDestinationZone* zone = _hordeDestinationZone.Get();
    return zone != nullptr && zone->IsZoneType(HordeDestinationZone::Type::Point);
}

void EnemyHordeAreaBehavior::Initialize(IModelsHolder& models) {
    // Comes before the area check, so the models are held even when there is no area and the rest
    // is skipped.
    EnemyAreaBehaviorBase::Initialize(models);
    EnemyArea* area = Area();
    HordeDestinationZone* zone = _hordeDestinationZone.Get();
    if (area == nullptr) return;
    if (zone != nullptr) {
        zone->Init(models, *area);
        // A mismatch, say four spawn points and three zone points, is only logged; set-up goes on.
        if (zone->IsZoneType(HordeDestinationZone::Type::Point) &&
            area->AreasSpawnPointsIds().size() != zone->PointsCount())
            Engine::Log::Warning("Its better for area " + area->GetName() + " to has the same amount of points as the " +
                                     zone->GetName() + " points",
                                 this);
    }
    if (!_makeSpawnpointsInactiveAtStartup) return;
    for (const SerializableGuid& id : area->AreasSpawnPointsIds()) {
        auto* point = SceneObjectsRegistry::GetGuidOwner<EntitiesSpawnSystem::EntitySpawnPoint>(GuidKey(id), true);
        if (point == nullptr) {
            // One missing point does not stop the loop; the others are still switched off.
            Engine::Log::Error("Point with id " + id.ToString() + " do not exist in area", this);
            continue;
        }
        // Switches off the whole object, not just the spawn point component. Dispose does not
        // switch it back on.
        point->GetGameObject()->SetActive(false);
    }
}

void EnemyHordeAreaBehavior::Dispose() {
    // Also runs when Initialize stopped early for want of an area; the zone's Dispose does nothing
    // then.
    if (HordeDestinationZone* zone = _hordeDestinationZone.Get()) zone->Dispose();
    EnemyAreaBehaviorBase::Dispose();
}

bool EnemyHordeAreaBehavior::CanRegisterEnemyInArea(Enemy& enemy) {
    if (enemy.GetEnemyComponentOfType<EnemyWanderingBehaviour>() == nullptr) return false;
    // The sitting interface is cast across to EnemyComponent to ask whether it is active. A cast
    // of null gives null, so the one check below also covers an enemy without the interface.
    const auto* sitting = dynamic_cast<const EnemyComponent*>(enemy.GetEnemyComponentOfType<IEnemySittingSetup>());
    return sitting != nullptr && !sitting->IsComponentActive();
}

void EnemyHordeAreaBehavior::PrepareAreaBehavior(Enemy& enemy) {
    // Done before the wandering check, so the view setting reaches an enemy that does not join the
    // horde too.
    if (auto* view = enemy.GetEnemyComponentOfType<EnemyViewHandler>())
        view->OverrideOffScreenOptimization(_ignoreOffScreenOptimization);
    if (enemy.GetEnemyComponentOfType<EnemyWanderingBehaviour>() == nullptr) return;
    HordeDestinationZone* zone = _hordeDestinationZone.Get();
    // Drawn for a Point zone as well, as the fallback when no baked path fits the enemy's spawn
    // point.
    std::optional<glm::vec3> destination = zone != nullptr ? zone->GetRandomPointInsideZone() : std::nullopt;

    // Stays empty when the models, the spawn model, its map or the enemy's entry is absent; the
    // enemy then gets no per-point path.
    std::string pointKey;
    if (IModelsHolder* models = Models())
        if (auto* spawn = models->Get<EntitiesSpawnSystem::EntitiesSpawnModel>(true))
            if (const auto* points = spawn->GetEntityPerPointIdForType(typeid(Enemy)))
                if (auto found = points->find(&enemy); found != points->end()) pointKey = found->second;

    std::vector<glm::vec3> path;
    if (IsMultiplePaths()) {
        auto match = std::find_if(_pathsPerPoint.begin(), _pathsPerPoint.end(), [&pointKey](const BakedPathPerId& baked) {
            // An unknown spawn point must not match any path, whatever the path's own id is. If
            // two paths share an id, the first one wins.
            return !pointKey.empty() && GuidKey(baked._pointId) == pointKey;
        });
        if (match != _pathsPerPoint.end() && !match->_localPath.empty()) {
            path = match->GetWorldPath(*GetTransform());
            // The path's end replaces the random pick, so that rail and goal agree: if the zone
            // drew point B but this spawn point's path ends at A, the enemy goes to A.
            destination = path.back();
        }
    } else {
        // Passed on without a transform, unlike the per-point paths, so these points have to be in
        // world space already.
        path = _singlePath;
    }
    // Reached without a destination when there is no zone, or the zone gave no point and no baked
    // path supplied one. A single path alone is not enough to join the horde.
    if (!destination) return;
    IModelsHolder* models = Models();
    auto* horde = models != nullptr ? models->Get<EnemiesHordeModel>(true) : nullptr;
    // The flag is inverted: this class stores whether to ignore the off-screen optimisation, while
    // the call receives whether to use it.
    if (horde != nullptr) horde->InitializeEnemyInHorde(enemy, *destination, !_ignoreOffScreenOptimization, std::move(path));
}

// No record is kept here of who joined, so the horde model can be asked to drop an enemy that
// PrepareAreaBehavior never gave it.
void EnemyHordeAreaBehavior::OnEntityReleased(Enemy& enemy) {
    IModelsHolder* models = Models();
    if (auto* horde = models != nullptr ? models->Get<EnemiesHordeModel>(true) : nullptr)
        horde->UnregisterEnemyFromHorde(enemy);
}

}  // namespace Tundralis::Gameplay::Enemies::Areas
