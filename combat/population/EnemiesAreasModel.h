#pragma once

#include <vector>

#include "combat/IEnemiesAreas.h"
#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::EntitiesSpawnSystem {
class EntitiesSpawnModel;
class ISpawnableEntity;
}  // namespace Tundralis::EntitiesSpawnSystem

namespace Tundralis::Gameplay::Enemies {
class Enemy;
}

namespace Tundralis::Gameplay::Enemies::Areas {

class EnemyArea;

// Registers each spawned enemy in the known areas whose box it stands in (at
// spawn time only) and drops it from them when it dies; an area left without
// enemies is cleared. Scene areas are known once the model has loaded, chunk
// areas while their chunk is loaded.
class EnemiesAreasModel final : public ModelBase, public Brask::IDisposable, public IEnemiesAreas {
public:
    // Without a spawn model no enemy is ever registered.
    EnemiesAreasModel(IModelsHolder& models, EntitiesSpawnSystem::EntitiesSpawnModel* spawnModel);
    ~EnemiesAreasModel() override;

    Engine::Event<EnemyArea&> AreaCleared;
    Engine::Event<Enemy&, EnemyArea&> EnemyRegisteredInArea;
    Engine::Event<Enemy&, EnemyArea&> EnemyUnRegisteredInArea;

    void RegisterArea(EnemyArea& area);
    // Forgets the area: its enemies stay, nothing is raised.
    void UnregisterArea(EnemyArea& area);
    // IEnemiesAreas: the chunks' areas; other kinds are ignored.
    void RegisterArea(IEnemyArea& area) override;
    void UnregisterArea(IEnemyArea& area) override;

    bool AreAnyEnemiesInArea(const EnemyArea& area) const;
    bool IsEnemyInArea(const EnemyArea& area, const Enemy& enemy) const;
    // Auto-kills every enemy of a known area; the area ends cleared.
    void DisposeEnemiesFromArea(EnemyArea& area);
    // The known areas, in the order they became known.
    std::vector<EnemyArea*> Areas() const;

    void Dispose() override;

protected:
    void OnEverythingLoaded() override;

private:
    struct AreaEnemies {
        Engine::Ref<EnemyArea> area;
        std::vector<Enemy*> enemies;
    };

    void OnEntitySpawned(EntitiesSpawnSystem::ISpawnableEntity& entity);
    void OnBeforeReleased(EntitiesSpawnSystem::ISpawnableEntity& entity);
    AreaEnemies* Find(const EnemyArea& area);
    const AreaEnemies* Find(const EnemyArea& area) const;

    IModelsHolder* _models;
    EntitiesSpawnSystem::EntitiesSpawnModel* _spawnModel;
    std::vector<AreaEnemies> _enemiesPerArea;
    Engine::Subscription _spawned;
    Engine::Subscription _beforeReleased;
};

}  // namespace Tundralis::Gameplay::Enemies::Areas
