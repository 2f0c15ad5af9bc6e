#include "scavenges/content/LootboxCacheScavengeSetting.h"

#include <utility>

#include "combat/IEntitiesSpawnModel.h"
#include "companion/FriendshipableObjectId.h"
#include "companion/ICompanionScavengeCaches.h"
#include "composition/session/GameplaySessionModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Random.h"
#include "tasks/core/ModelsHolderExtensions.h"

namespace Tundralis {

void LootboxCacheScavengeSetting::ReadFields(const Engine::FieldReader& fields) {
    const Engine::FieldReader params = fields.Child("_stateChangeableObjectParams");
    _stateChangeableObjectType = params.String("_stateChangeableObjectType");
    _stateChangeableObjectSubType = params.String("_stateChangeableObjectSubType");
    _spawnParams = params.Strings("_spawnParams");
    const Engine::FieldReader range = fields.Child("_countRange");
    _countRange = Tundralis::CountRange(range.Int("_min"), range.Int("_max"));
    _diggableLootCacheDropBundle = fields.String("_diggableLootCacheDropBundle");
}

void LootboxCacheScavengeSetting::Configure(std::string type, std::string subType, Tundralis::CountRange range) {
    _stateChangeableObjectType = std::move(type);
    _stateChangeableObjectSubType = std::move(subType);
    _countRange = range;
}

void LootboxCacheScavengeSettingHandler::Init(const IScavengeSetting& setting, IModelsHolder& modelsHolder) {
    const auto* caches = dynamic_cast<const LootboxCacheScavengeSetting*>(&setting);
    if (caches == nullptr) return;
    using Gameplay::Tasks::ModelsHolderExtensions;
    auto* spawn = ModelsHolderExtensions::Find<IEntitiesSpawnModel>(&modelsHolder);
    auto* session = ModelsHolderExtensions::Find<GameplaySessionModel>(&modelsHolder);
    if (spawn == nullptr || session == nullptr) return;
    const int count = CacheCount(*caches, session->CanSpawnCompanion(FriendshipableObjectId::DogCompanion),
                                 ModelsHolderExtensions::Find<ICompanionScavengeCaches>(&modelsHolder));
    for (int i = 0; i < count; ++i)
        spawn->SpawnSingleEntity(caches->StateChangeableObjectType(), caches->StateChangeableObjectSubType(),
                                 caches->SpawnParams());
}

int LootboxCacheScavengeSettingHandler::CacheCount(const LootboxCacheScavengeSetting& setting, bool dogCanBeInTheGame,
                                                   ICompanionScavengeCaches* dog) {
    // Before the dog's spawn task is done there is no dog to dig.
    if (!dogCanBeInTheGame) return 0;
    int count = 0;
    if (dog != nullptr && dog->TryGetScavengeAttemptsCount(count)) return count;
    const CountRange& range = setting.CountRange();
    return range.Max() <= range.Min() ? range.Min() : Engine::Random::Range(range.Min(), range.Max() + 1);
}

}  // namespace Tundralis
