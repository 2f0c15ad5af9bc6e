/*
 * Loads the settings for a scavenge's loot caches, spawns the caches and fills each with rolled
 * loot. Init looks up the models, subscribes RollLoot to the spawn event and then calls
 * SpawnDiggableLootCaches, which gets its number from CacheCount. Loot therefore reaches a cache
 * through the event raised while it spawns, not through the spawn loop. The subscription must
 * exist before the first spawn, or that cache would get no loot from here.
 */
#include "scavenges/content/LootboxCacheScavengeSetting.h"

#include <utility>

#include "composition/gameplay/ICompanionScavengeCaches.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Random.h"
#include "scavenges/IEntitiesSpawnModel.h"
#include "scavenges/content/IFriendshipUpgrades.h"
#include "scavenges/content/ILootCacheBehaviour.h"
#include "scavenges/content/IProgressableAbilityModifiers.h"
#include "scavenges/content/IStateChangeableBehaviourOwner.h"
#include "scavenges/content/IStateChangeableObjectBehaviour.h"
#include "spine/settings/remote/FriendshipableObjectId.h"
#include "spine/spawn/ISpawnableEntity.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/ModelsHolderExtensions.h"

namespace Tundralis {

void LootboxCacheScavengeSetting::ReadFields(const Engine::FieldReader& fields) {
    _stateChangeableObjectParams.ReadFields(fields.Child("_stateChangeableObjectParams"));
    const Engine::FieldReader range = fields.Child("_countRange");
    _countRange = Tundralis::CountRange(range.Int("_min"), range.Int("_max"));
    _diggableLootCacheDropBundle.ReadFields(fields.Child("_diggableLootCacheDropBundle"));
}

void LootboxCacheScavengeSetting::Configure(std::string type, std::string subType, Tundralis::CountRange range,
                                            Tundralis::DiggableLootCacheDropBundle bundle) {
    // Replaces the params object as a whole, so spawn params read earlier are not kept.
    _stateChangeableObjectParams = StateChangeableObjectScavengeSettingsParams(std::move(type), std::move(subType));
    _countRange = range;
    _diggableLootCacheDropBundle = std::move(bundle);
}

void LootboxCacheScavengeSettingHandler::Init(const IScavengeSetting& setting, IModelsHolder& modelsHolder) {
    const auto* caches = dynamic_cast<const LootboxCacheScavengeSetting*>(&setting);
    if (caches == nullptr) return;
    using Gameplay::Tasks::ModelsHolderExtensions;
    auto* spawn = ModelsHolderExtensions::Find<IEntitiesSpawnModel>(&modelsHolder);
    auto* session = ModelsHolderExtensions::Find<IGameplaySessionTasks>(&modelsHolder);
    // The spawn model and the session are required, and Init does nothing without both. The two
    // modifier models looked up next may be null, and RollLoot then uses neutral values.
    if (spawn == nullptr || session == nullptr) return;
    const auto* progressables = ModelsHolderExtensions::Find<IProgressableAbilityModifiers>(&modelsHolder);
    const auto* friendship = ModelsHolderExtensions::Find<IFriendshipUpgrades>(&modelsHolder);
    // Only the caches this setting spawns roll its loot: the listening ends
    // with the spawning, also when the dog cannot be in the game yet.
    Engine::Subscription spawned(spawn->EntitySpawnedEvent(),
                                 [caches, progressables, friendship](EntitiesSpawnSystem::ISpawnableEntity& entity) {
                                     // The captured pointers are borrowed. That holds because the
                                     // subscription is a local of Init and ends with it, so the
                                     // callback cannot outlive the setting it reads.
                                     RollLoot(entity, *caches, progressables, friendship);
                                 });
    // The dog's cache model is looked up only here and may be null, in which case the setting's
    // range decides the count.
    if (session->CanSpawnCompanion(FriendshipableObjectId::DogCompanion))
        SpawnDiggableLootCaches(*caches, *spawn, ModelsHolderExtensions::Find<ICompanionScavengeCaches>(&modelsHolder));
}

void LootboxCacheScavengeSettingHandler::SpawnDiggableLootCaches(const IScavengeSetting& setting,
                                                                 IEntitiesSpawnModel& spawn, ICompanionScavengeCaches* dog) {
    const auto* caches = dynamic_cast<const LootboxCacheScavengeSetting*>(&setting);
    if (caches == nullptr) return;
    const StateChangeableObjectScavengeSettingsParams& params = caches->StateChangeableObjectParams();
    // Passes true because Init has already asked the session whether the dog can spawn. This
    // method makes no such check itself, so a direct caller has to.
    const int count = CacheCount(*caches, true, dog);
    for (int i = 0; i < count; ++i)
        spawn.SpawnSingleEntity(params.StateChangeableObjectType(), params.StateChangeableObjectSubType(),
                                params.SpawnParams());
}

void LootboxCacheScavengeSettingHandler::RollLoot(EntitiesSpawnSystem::ISpawnableEntity& entity,
                                                  const LootboxCacheScavengeSetting& setting,
                                                  const IProgressableAbilityModifiers* progressables,
                                                  const IFriendshipUpgrades* friendship) {
    const auto* owner = dynamic_cast<const IStateChangeableBehaviourOwner*>(&entity);
    // The spawned entity leads to its behaviour, and the behaviour to the cache interface. A
    // dynamic_cast of null gives null, so an entity whose behaviour is not found yet is skipped
    // like any unrelated one.
    auto* cache = owner != nullptr ? dynamic_cast<ILootCacheBehaviour*>(owner->StateChangeableObjectBehaviour()) : nullptr;
    if (cache == nullptr) return;
    // The modifier is used as a percentage: 30 means the rare list is taken when the random value
    // is below 0.3. Without the model it is 0, which leaves the usual list unless
    // OverrideSpawnChance is set.
    const float chance = progressables != nullptr ? progressables->GetMaxModifierOfModifyAbility(
                                                        ProgressableId::DogBedLevel, ProgressableAbilityUnlockType::UpgradeSniffAbility)
                                                  : 0.0f;
    // Without the friendship model no upgrade is active: its answer is then 1.
    const float multiplier = friendship != nullptr ? friendship->GetUpgradeMultiplier(FriendshipableObjectId::DogCompanion,
                                                                                      FriendshipUpgradeType::HiddenCacheLootModifier)
                                                   : 1.0f;
    bool isRare = false;
    // An empty table gives an empty drop that is not rare, and it is still handed to the cache,
    // replacing the loot it had.
    std::vector<ItemTypeAmountPair> drop = setting.DiggableLootCacheDropBundle().GetDropBasedOnChances(isRare, chance, multiplier);
    // The loot goes in first, so the cache already holds it when it is told that it has spawned.
    cache->SetLootCacheDrop(drop, isRare);
    cache->LootCacheSpawned();
}

int LootboxCacheScavengeSettingHandler::CacheCount(const LootboxCacheScavengeSetting& setting, bool dogCanBeInTheGame,
                                                   ICompanionScavengeCaches* dog) {
    // Before the dog's spawn task is done there is no dog to dig.
    if (!dogCanBeInTheGame) return 0;
    int count = 0;
    // The model's answer is final, even when it is 0, and the range is then not consulted. The
    // count is used only when the call returns true.
    if (dog != nullptr && dog->TryGetScavengeAttemptsCount(count)) return count;
    const CountRange& range = setting.CountRange();
    // A range of 1 to 3 draws 1, 2 or 3, as the + 1 offsets the exclusive upper bound. An equal or
    // reversed range gives its minimum without a draw.
    return range.Max() <= range.Min() ? range.Min() : Engine::Random::Range(range.Min(), range.Max() + 1);
}

}  // namespace Tundralis
