/*
 * Tracks which enemies belong to a box in the scene and forwards their events to the area's
 * behaviours. ReadFields or Setup has to run before Awake, which registers the area under the key
 * they compute. TryRegisterEnemyInArea tests only the box and duplicates: asking the behaviours,
 * preparing the enemy and reporting its release are separate calls left to the caller. The enemy
 * list holds plain pointers that the area does not own, so an enemy must be unregistered before it
 * is destroyed.
 */
#include "combat/population/EnemyArea.h"

#include <algorithm>
#include <utility>

#include "combat/enemies/Enemy.h"
#include "combat/population/IEnemyAreaBehavior.h"
#include "combat/spawn/SpawnTypes.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay::Enemies::Areas {

EnemyArea::EnemyArea() = default;
EnemyArea::~EnemyArea() = default;

void EnemyArea::ReadFields(Engine::FieldReader& fields) {
    std::vector<SerializableGuid> points;
    for (const std::string& text : fields.Strings("_areasSpawnPointsIds")) points.push_back(SerializableGuid::FromString(text));
    Setup(SerializableGuid::FromString(fields.String("_areaId")), fields.Vec3("_areaBoundsSize", glm::vec3(1.0f)),
          std::move(points));
    // Has to follow Setup, which clears the behaviour list and gets no objects to put in it here.
    fields.References("_areaBehaviorObjs", _areaBehaviorObjs);
    _drawGizmosOnSelected = fields.Bool("_drawGizmosOnSelected");
}

void EnemyArea::Setup(const SerializableGuid& id, const glm::vec3& size, std::vector<SerializableGuid> spawnPointIds,
                      std::vector<Engine::GameObject*> behaviourObjects) {
    _areaId = id;
    // OnDestroy removes the registry entry by this key, so it must not change while the area is
    // registered.
    _areaKey = EntitiesSpawnSystem::CanonicalGuidText(id.Value.value_or(std::string()));
    _areaBoundsSize = size;
    _areasSpawnPointsIds = std::move(spawnPointIds);
    _areaBehaviorObjs.clear();
    for (Engine::GameObject* object : behaviourObjects) _areaBehaviorObjs.emplace_back(object);
}

void EnemyArea::Awake() {
    SceneObjectsRegistry::IncludeGuidOwner<EnemyArea>(_areaKey, this);
    _registered = true;
}

void EnemyArea::OnDestroy() {
    _enemiesInArea.clear();
    // An area that never woke has no entry of its own, and removing by key could drop another
    // owner's.
    if (_registered) SceneObjectsRegistry::ExcludeGuidOwner<EnemyArea>(_areaKey);
    _registered = false;
}

// References are resolved anew on each call. An object that is gone or has no behaviour is
// skipped, so the result can be shorter than the authored list.
std::vector<IEnemyAreaBehavior*> EnemyArea::AreaBehaviors() const {
    std::vector<IEnemyAreaBehavior*> behaviours;
    behaviours.reserve(_areaBehaviorObjs.size());
    for (const auto& object : _areaBehaviorObjs)
        if (Engine::GameObject* found = object.Get())
            if (auto* behaviour = found->GetComponent<IEnemyAreaBehavior>()) behaviours.push_back(behaviour);
    return behaviours;
}

// Only the position comes from the transform: moving the object moves the box, while rotating or
// scaling it changes nothing.
Engine::Bounds EnemyArea::AreaBounds() const { return Engine::Bounds(GetTransform()->GetPosition(), _areaBoundsSize); }

void EnemyArea::Initialize(IModelsHolder& models) {
    for (IEnemyAreaBehavior* behaviour : AreaBehaviors()) behaviour->Initialize(models);
}

void EnemyArea::DisposeBehaviors() {
    for (IEnemyAreaBehavior* behaviour : AreaBehaviors()) behaviour->Dispose();
}

bool EnemyArea::IsEnemyValidForAllBehaviors(Enemy& enemy) const {
    for (IEnemyAreaBehavior* behaviour : AreaBehaviors())
        if (!behaviour->CanRegisterEnemyInArea(enemy)) return false;
    return true;
}

bool EnemyArea::TryRegisterEnemyInArea(Enemy& enemy) {
    // False here means already listed, so a caller cannot read false as outside the box.
    if (IsEnemyFromArea(enemy)) return false;
    const Engine::Bounds area = AreaBounds();
    // An enemy without a collider counts by its position.
    const Engine::CapsuleCollider* collider = enemy.Collider();
    // With a collider, an enemy standing just outside still counts if its capsule's box reaches
    // in.
    const bool inside = collider != nullptr ? collider->GetBounds().Intersects(area)
                                            : area.Contains(enemy.GetTransform()->GetPosition());
    if (!inside) return false;
    _enemiesInArea.push_back(&enemy);
    return true;
}

void EnemyArea::PrepareAreaBehaviors(Enemy& enemy) {
    for (IEnemyAreaBehavior* behaviour : AreaBehaviors()) behaviour->PrepareAreaBehavior(enemy);
}

void EnemyArea::OnEnemyReleasedFromArea(Enemy& enemy) {
    for (IEnemyAreaBehavior* behaviour : AreaBehaviors()) behaviour->OnEntityReleased(enemy);
}

// Compares addresses only and does nothing for an enemy that is not listed. The behaviours are not
// told; that is OnEnemyReleasedFromArea.
void EnemyArea::UnregisterEnemy(Enemy& enemy) { std::erase(_enemiesInArea, &enemy); }

bool EnemyArea::IsEnemyFromArea(const Enemy& enemy) const {
    return std::find(_enemiesInArea.begin(), _enemiesInArea.end(), &enemy) != _enemiesInArea.end();
}

}  // namespace Tundralis::Gameplay::Enemies::Areas
