#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/IEnemyArea.h"
#include "framework/SerializableGuid.h"
#include "platform/camera/Bounds.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay::Enemies {
class Enemy;
}

namespace Tundralis::Gameplay::Enemies::Areas {

class IEnemyAreaBehavior;

// A box of a scene or chunk that groups the enemies spawned inside it, with
// the behaviours it gives them. It is found in the registry by its GUID.
class EnemyArea : public Engine::Component, public IEnemyArea {
public:
    ENGINE_CLASS(EnemyArea, Component)

    EnemyArea();
    ~EnemyArea() override;

    void ReadFields(Engine::FieldReader& fields) override;

    const SerializableGuid& AreaId() const { return _areaId; }
    // The registry key: the GUID's canonical text.
    const std::string& AreaKey() const { return _areaKey; }
    const std::vector<Enemy*>& EnemiesInArea() const { return _enemiesInArea; }
    // The behaviour objects as behaviours, in authored order; a new list each call.
    std::vector<IEnemyAreaBehavior*> AreaBehaviors() const;
    const std::vector<SerializableGuid>& AreasSpawnPointsIds() const { return _areasSpawnPointsIds; }
    // Axis-aligned, centred on the area's position.
    Engine::Bounds AreaBounds() const;

    void Initialize(IModelsHolder& models);
    void DisposeBehaviors();
    // Every behaviour accepts (asked in order, up to the first refusal); no behaviour accepts all.
    bool IsEnemyValidForAllBehaviors(Enemy& enemy) const;
    // True when the enemy's collider box meets the area box (touching counts) and it is new here.
    bool TryRegisterEnemyInArea(Enemy& enemy);
    void PrepareAreaBehaviors(Enemy& enemy);
    void OnEnemyReleasedFromArea(Enemy& enemy);
    void UnregisterEnemy(Enemy& enemy);
    bool IsEnemyFromArea(const Enemy& enemy) const;

    void Setup(const SerializableGuid& id, const glm::vec3& size, std::vector<SerializableGuid> spawnPointIds,
               std::vector<Engine::GameObject*> behaviourObjects = {});

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    SerializableGuid _areaId;
    std::string _areaKey;
    glm::vec3 _areaBoundsSize{1.0f};
    std::vector<Engine::Ref<Engine::GameObject>> _areaBehaviorObjs;
    std::vector<SerializableGuid> _areasSpawnPointsIds;
    bool _drawGizmosOnSelected = false;
    std::vector<Enemy*> _enemiesInArea;
    bool _registered = false;
};

}  // namespace Tundralis::Gameplay::Enemies::Areas
