#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/physics/ITriggerListener.h"
#include "spine/models/ModelsAccessibleComponent.h"

namespace Engine {
class Collider;
}

namespace Tundralis::EntitiesSpawnSystem {
class ISpawnableEntity;
}

namespace Tundralis::Gameplay {
class Character;
}

namespace Tundralis::Gameplay::Enemies {

class Enemy;

// An ambush volume: when the avatar walks in, the enemies spawned on the
// listed points that do not follow it yet get their aggro and focus ranges
// multiplied (`_rangeIncrease`, 2), until they lose their target or the avatar
// dies. Fields: `_collider` (made a trigger; its object's when left empty),
// `_rangeIncrease`, `_spawnPointsIds` (GUID texts).
class EnemiesAutoAgroTrigger : public ModelsAccessibleComponent, public Engine::ITriggerListener {
public:
    ENGINE_CLASS(EnemiesAutoAgroTrigger, ModelsAccessibleComponent)

    void ReadFields(Engine::FieldReader& fields) override;
    // For triggers made by code; before the object goes live.
    void Setup(float rangeIncrease, std::vector<std::string> spawnPointIds);

    void OnTriggerEnter(Engine::Collider& other) override;
    bool IsTriggered() const { return _triggered; }
    bool IsBoosted(const Enemy& enemy) const { return _initialAgroRanges.contains(&enemy); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Watched {
        Engine::Subscription gained;
        Engine::Subscription lost;
    };

    void OnTargetGained(Enemy& enemy);
    void OnTargetLost(Enemy& enemy);
    void OnCharacterDied();
    void OnEnemyReleased(EntitiesSpawnSystem::ISpawnableEntity& entity);
    void Restore(Enemy& enemy);
    void Forget();

    Engine::Ref<Engine::Collider> _collider;
    float _rangeIncrease = 2.0f;
    std::vector<std::string> _spawnPointsIds;
    bool _triggered = false;
    Engine::Ref<Character> _character;
    // The ranges each boosted enemy had before: (aggro, focus).
    std::unordered_map<const Enemy*, std::pair<float, float>> _initialAgroRanges;
    std::unordered_map<const Enemy*, Watched> _watched;
    Engine::Subscription _characterDied;
    Engine::Subscription _released;
};

}  // namespace Tundralis::Gameplay::Enemies
