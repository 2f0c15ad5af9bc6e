/*
 * Loads an enemy kind with a count range, and spawns that many enemies when the handler's Init
 * runs. Init draws the count once, then asks the spawn model for one entity at a time with the
 * same type, subtype and spawn params.
 */
#include "scavenges/content/EnemyCountScavengeSetting.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/core/Random.h"
#include "scavenges/IEntitiesSpawnModel.h"
#include "tasks/core/ModelsHolderExtensions.h"

namespace Tundralis {

void EnemyCountScavengeSetting::ReadFields(const Engine::FieldReader& fields) {
    _enemyType = fields.String("_enemyType");
    _enemySubType = fields.String("_enemySubType");
    _spawnParams = fields.Strings("_spawnParams");
    const Engine::FieldReader range = fields.Child("_countRange");
    _countRange = Tundralis::CountRange(range.Int("_min"), range.Int("_max"));
}

// Leaves the spawn params as they were, since it takes none.
void EnemyCountScavengeSetting::Configure(std::string type, std::string subType, Tundralis::CountRange range) {
    _enemyType = std::move(type);
    _enemySubType = std::move(subType);
    _countRange = range;
}

void EnemyCountScavengeSettingHandler::Init(const IScavengeSetting& setting, IModelsHolder& modelsHolder) {
    const auto* enemies = dynamic_cast<const EnemyCountScavengeSetting*>(&setting);
    // A setting of another class, or a holder without a spawn model, ends Init with nothing
    // spawned.
    if (enemies == nullptr) return;
    auto* spawn = Gameplay::Tasks::ModelsHolderExtensions::Find<IEntitiesSpawnModel>(&modelsHolder);
    if (spawn == nullptr) return;
    const CountRange& range = enemies->CountRange();
    // The + 1 makes the exclusive upper bound include the maximum: 2 to 4 draws 2, 3 or 4. A
    // maximum at or below the minimum gives the minimum without a draw, so 5 to 3 gives 5.
    const int count = range.Max() <= range.Min() ? range.Min() : Engine::Random::Range(range.Min(), range.Max() + 1);
    for (int i = 0; i < count; ++i)
        spawn->SpawnSingleEntity(enemies->EnemyType(), enemies->EnemySubType(), enemies->SpawnParams());
}

}  // namespace Tundralis
