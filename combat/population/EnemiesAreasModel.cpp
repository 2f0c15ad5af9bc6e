#include "combat/population/EnemiesAreasModel.h"

#include <algorithm>
#include <array>

#include "combat/enemies/Enemy.h"
#include "combat/population/EnemyArea.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay::Enemies::Areas {

EnemiesAreasModel::EnemiesAreasModel(IModelsHolder& models, EntitiesSpawnSystem::EntitiesSpawnModel* spawnModel)
    : _models(&models), _spawnModel(spawnModel) {
    if (_spawnModel != nullptr) {
        _spawned = Engine::Subscription(_spawnModel->EntitySpawned,
                                        [this](EntitiesSpawnSystem::ISpawnableEntity& entity) { OnEntitySpawned(entity); });
        _beforeReleased = Engine::Subscription(
            _spawnModel->BeforeReleased, [this](EntitiesSpawnSystem::ISpawnableEntity& entity) { OnBeforeReleased(entity); });
    }
}

// Once the model is in its holder: an area's behaviours may look the model up
// while they are initialised (a horde zone listens to its registrations).
void EnemiesAreasModel::OnEverythingLoaded() {
    for (EnemyArea* area : SceneObjectsRegistry::GetAllGuidOwners<EnemyArea>()) RegisterArea(*area);
}

EnemiesAreasModel::~EnemiesAreasModel() { Dispose(); }

EnemiesAreasModel::AreaEnemies* EnemiesAreasModel::Find(const EnemyArea& area) {
    for (AreaEnemies& entry : _enemiesPerArea)
        if (entry.area.Get() == &area) return &entry;
    return nullptr;
}

const EnemiesAreasModel::AreaEnemies* EnemiesAreasModel::Find(const EnemyArea& area) const {
    return const_cast<EnemiesAreasModel*>(this)->Find(area);
}

void EnemiesAreasModel::RegisterArea(EnemyArea& area) {
    if (Find(area) != nullptr || _models == nullptr) return;
    _enemiesPerArea.push_back(AreaEnemies{Engine::Ref<EnemyArea>(&area), {}});
    area.Initialize(*_models);
}

void EnemiesAreasModel::UnregisterArea(EnemyArea& area) {
    if (Find(area) == nullptr) return;
    area.DisposeBehaviors();
    std::erase_if(_enemiesPerArea, [&area](const AreaEnemies& entry) { return entry.area.Get() == &area; });
}

void EnemiesAreasModel::RegisterArea(IEnemyArea& area) {
    if (auto* enemyArea = dynamic_cast<EnemyArea*>(&area)) RegisterArea(*enemyArea);
}

void EnemiesAreasModel::UnregisterArea(IEnemyArea& area) {
    if (auto* enemyArea = dynamic_cast<EnemyArea*>(&area)) UnregisterArea(*enemyArea);
}

bool EnemiesAreasModel::AreAnyEnemiesInArea(const EnemyArea& area) const {
    const AreaEnemies* entry = Find(area);
    return entry != nullptr && !entry->enemies.empty();
}

bool EnemiesAreasModel::IsEnemyInArea(const EnemyArea& area, const Enemy& enemy) const {
    const AreaEnemies* entry = Find(area);
    return entry != nullptr && std::find(entry->enemies.begin(), entry->enemies.end(), &enemy) != entry->enemies.end();
}

std::vector<EnemyArea*> EnemiesAreasModel::Areas() const {
    std::vector<EnemyArea*> areas;
    for (const AreaEnemies& entry : _enemiesPerArea)
        if (EnemyArea* area = entry.area.Get()) areas.push_back(area);
    return areas;
}

void EnemiesAreasModel::OnEntitySpawned(EntitiesSpawnSystem::ISpawnableEntity& entity) {
    auto* enemy = dynamic_cast<Enemy*>(&entity);
    if (enemy == nullptr) return;
    // By index: a listener may register an area meanwhile.
    for (size_t i = 0; i < _enemiesPerArea.size(); ++i) {
        EnemyArea* area = _enemiesPerArea[i].area.Get();
        if (area == nullptr || !area->IsEnemyValidForAllBehaviors(*enemy) || !area->TryRegisterEnemyInArea(*enemy))
            continue;
        area->PrepareAreaBehaviors(*enemy);
        _enemiesPerArea[i].enemies.push_back(enemy);
        EnemyRegisteredInArea.Raise(*enemy, *area);
    }
}

// Every area that holds the dying enemy lets it go, and each one it empties is
// cleared, so overlapping areas all see their last enemy leave.
void EnemiesAreasModel::OnBeforeReleased(EntitiesSpawnSystem::ISpawnableEntity& entity) {
    auto* enemy = dynamic_cast<Enemy*>(&entity);
    if (enemy == nullptr) return;
    // The areas first (the raises below may change the list): an enemy is
    // mostly in one, so a few are held on the stack and a kill allocates nothing.
    constexpr std::size_t Few = 4;
    std::array<Engine::Ref<EnemyArea>, Few> few;
    std::size_t fewCount = 0;
    std::vector<Engine::Ref<EnemyArea>> more;
    for (const AreaEnemies& entry : _enemiesPerArea) {
        if (std::find(entry.enemies.begin(), entry.enemies.end(), enemy) == entry.enemies.end()) continue;
        if (fewCount < Few) few[fewCount++] = entry.area;
        else more.push_back(entry.area);
    }
    for (std::size_t i = 0; i < fewCount + more.size(); ++i) {
        EnemyArea* area = (i < fewCount ? few[i] : more[i - fewCount]).Get();
        AreaEnemies* entry = area != nullptr ? Find(*area) : nullptr;
        if (entry == nullptr) continue;
        area->OnEnemyReleasedFromArea(*enemy);
        area->UnregisterEnemy(*enemy);
        std::erase(entry->enemies, enemy);
        const bool cleared = entry->enemies.empty();
        EnemyUnRegisteredInArea.Raise(*enemy, *area);
        if (cleared) AreaCleared.Raise(*area);
    }
}

void EnemiesAreasModel::DisposeEnemiesFromArea(EnemyArea& area) {
    const AreaEnemies* entry = Find(area);
    if (entry == nullptr || entry->enemies.empty()) return;
    // A copy: each auto-kill passes through the release handler, which edits the set.
    const std::vector<Enemy*> enemies = entry->enemies;
    for (Enemy* enemy : enemies)
        if (IsEnemyInArea(area, *enemy)) enemy->Autokill();
}

void EnemiesAreasModel::Dispose() {
    _spawned = Engine::Subscription();
    _beforeReleased = Engine::Subscription();
    _spawnModel = nullptr;
    for (const AreaEnemies& entry : _enemiesPerArea)
        if (EnemyArea* area = entry.area.Get()) area->DisposeBehaviors();
    _enemiesPerArea.clear();
    _models = nullptr;
}

}  // namespace Tundralis::Gameplay::Enemies::Areas
