/*
 * Fills the collection's members from its serialized fields. ReadFields passes each authored field
 * name together with the member it belongs to, and the accessors in the header later hand those
 * members out. Assets of higher features are read as plain ScriptableObject, which is why only the
 * scene-related settings headers are included here and the spine does not depend on feature code.
 * The strings are a contract with the authored data, while the member names are free to change.
 */
#include "spine/settings/LocalSettingsCollection.h"

#include "platform/core/FieldReader.h"
#include "spine/scenes/GlobalTintSettings.h"
#include "spine/scenes/SceneLoadingTextsSettings.h"
#include "spine/scenes/ScenesSettings.h"

namespace Tundralis {

// Works as a flat table in which no line uses a member that another line has set, so entries can
// be added without regard to their neighbours. A name has to match the authored field exactly. The
// compiler cannot check the strings, and since nearly all members share one pointer type, it
// cannot notice a name paired with the wrong member either.
void LocalSettingsCollection::ReadFields(Engine::FieldReader& fields) {
    // Plain text labels rather than asset references, so they are taken as a list of strings and
    // not through ReadAsset.
    _groupsKeys = fields.Strings("GroupsKeys");
    // The template argument is the member's pointer type. Using the common base here postpones the
    // check of the real class to the accessor, where the feature names the class it expects.
    ReadAsset<Engine::ScriptableObject>(fields, "GameplayCamera", _gameplayCamera);
    ReadAsset<Engine::ScriptableObject>(fields, "CloudSaveSettings", _cloudSaveSettings);
    ReadAsset<Engine::ScriptableObject>(fields, "CloudServerSettings", _cloudServerSettings);
    ReadAsset<Engine::ScriptableObject>(fields, "VisualEffects", _visualEffects);
    ReadAsset<Engine::ScriptableObject>(fields, "Items", _items);
    ReadAsset<Engine::ScriptableObject>(fields, "Craft", _craft);
    // Read as the base class even though the numbering code uses this asset through
    // ITaskNumberingSource. The interface is recovered later by the cast in Tasks.
    ReadAsset<Engine::ScriptableObject>(fields, "Tasks", _tasks);
    ReadAsset<Engine::ScriptableObject>(fields, "UpgradableObjects", _upgradableObjects);
    ReadAsset<Engine::ScriptableObject>(fields, "FriendshipableObjects", _friendshipableObjects);
    ReadAsset<Engine::ScriptableObject>(fields, "Skins", _skins);
    ReadAsset<Engine::ScriptableObject>(fields, "ItemBackground", _itemBackground);
    ReadAsset<Engine::ScriptableObject>(fields, "GlobalProgress", _globalProgress);
    ReadAsset<Engine::ScriptableObject>(fields, "DestructibleObjectsHealth", _destructibleObjectsHealth);
    // Holds the same settings class as the field above, so swapping the two names would pass every
    // cast and only show up as wrong health values.
    ReadAsset<Engine::ScriptableObject>(fields, "DestructibleShoveObjectsHealth", _destructibleShoveObjectsHealth);
    ReadAsset<Engine::ScriptableObject>(fields, "LocalNotifications", _localNotifications);
    ReadAsset<Engine::ScriptableObject>(fields, "ExpeditionsCollection", _expeditionsCollection);
    ReadAsset<Engine::ScriptableObject>(fields, "CombatStats", _combatStats);
    ReadAsset<Engine::ScriptableObject>(fields, "GlobalStatsSettings", _globalStatsSettings);
    ReadAsset<Engine::ScriptableObject>(fields, "EquipmentTypesSettings", _equipmentTypesSettings);
    ReadAsset<Engine::ScriptableObject>(fields, "Character", _character);
    ReadAsset<Engine::ScriptableObject>(fields, "ShopUIBackground", _shopUIBackground);
    ReadAsset<Engine::ScriptableObject>(fields, "Enemies", _enemies);
    ReadAsset<Engine::ScriptableObject>(fields, "IconsCollection", _iconsCollection);
    ReadAsset<Engine::ScriptableObject>(fields, "SpecialOffers", _specialOffers);
    ReadAsset<Engine::ScriptableObject>(fields, "GatheringTools", _gatheringTools);
    ReadAsset<Engine::ScriptableObject>(fields, "DailyMissions", _dailyMissions);
    ReadAsset<Engine::ScriptableObject>(fields, "CPBoosters", _cPBoosters);
    ReadAsset<Engine::ScriptableObject>(fields, "GameAds", _gameAds);
    ReadAsset<Engine::ScriptableObject>(fields, "Perks", _perks);
    // This entry and the next two name their real classes, because those belong to the spine
    // itself. Their members are typed pointers, so the accessors return them without a cast, and
    // the full definitions come from the includes above.
    ReadAsset<Tundralis::ScenesSettings>(fields, "Scenes", _scenes);
    ReadAsset<Tundralis::SceneLoadingTextsSettings>(fields, "SceneLoadingTextsSettings", _sceneLoadingTextsSettings);
    ReadAsset<Tundralis::GlobalTintSettings>(fields, "GlobalTint", _globalTint);
    ReadAsset<Engine::ScriptableObject>(fields, "BattlePasses", _battlePasses);
    ReadAsset<Engine::ScriptableObject>(fields, "ScavengePass", _scavengePass);
    ReadAsset<Engine::ScriptableObject>(fields, "TemperatureSettings", _temperatureSettings);
    ReadAsset<Engine::ScriptableObject>(fields, "Driving", _driving);
    ReadAsset<Engine::ScriptableObject>(fields, "Progressables", _progressables);
    ReadAsset<Engine::ScriptableObject>(fields, "Scavenges", _scavenges);
    ReadAsset<Engine::ScriptableObject>(fields, "FactorySettings", _factorySettings);
    ReadAsset<Engine::ScriptableObject>(fields, "RadioSettings", _radioSettings);
    ReadAsset<Engine::ScriptableObject>(fields, "StatefullObjectsSettings", _statefullObjectsSettings);
    ReadAsset<Engine::ScriptableObject>(fields, "EnemyDropSettings", _enemyDropSettings);
    ReadAsset<Engine::ScriptableObject>(fields, "CameraCutsceneSettings", _cameraCutsceneSettings);
    ReadAsset<Engine::ScriptableObject>(fields, "TaskToMusicMap", _taskToMusicMap);
    ReadAsset<Engine::ScriptableObject>(fields, "ThermoSuitColdAmbience", _thermoSuitColdAmbience);
    ReadAsset<Engine::ScriptableObject>(fields, "ThermoSuitFootsteps", _thermoSuitFootsteps);
    ReadAsset<Engine::ScriptableObject>(fields, "ExpeditionDataTypeSettings", _expeditionDataTypeSettings);
    // Shares its class with ExpeditionDataTypeSettings, so here too only the name tells the two
    // assets apart.
    ReadAsset<Engine::ScriptableObject>(fields, "HuntressScavengesTypeSettings", _huntressScavengesTypeSettings);
    ReadAsset<Engine::ScriptableObject>(fields, "IdleLoot", _idleLoot);
    ReadAsset<Engine::ScriptableObject>(fields, "SniperModeSettings", _sniperModeSettings);
    ReadAsset<Engine::ScriptableObject>(fields, "SniperMiniGameSettings", _sniperMiniGameSettings);
    ReadAsset<Engine::ScriptableObject>(fields, "ResourceOpeningTasksSettings", _resourceOpeningTasksSettings);
    ReadAsset<Engine::ScriptableObject>(fields, "DailyResourcesPacksItemsAvailability",
                                        _dailyResourcesPacksItemsAvailability);
    ReadAsset<Engine::ScriptableObject>(fields, "EquipmentSets", _equipmentSets);
    ReadAsset<Engine::ScriptableObject>(fields, "EquipmentVisualOverrides", _equipmentVisualOverrides);
    ReadAsset<Engine::ScriptableObject>(fields, "AbilitiesDescriptions", _abilitiesDescriptions);
    ReadAsset<Engine::ScriptableObject>(fields, "ProgressBarAnimatedSettings", _progressBarAnimatedSettings);
    ReadAsset<Engine::ScriptableObject>(fields, "ShopViewsData", _shopViewsData);
    ReadAsset<Engine::ScriptableObject>(fields, "CompanionsConfigs", _companionsConfigs);
    ReadAsset<Engine::ScriptableObject>(fields, "CompanionsSpawnData", _companionsSpawnData);
    ReadAsset<Engine::ScriptableObject>(fields, "DefenseObjects", _defenseObjects);
    ReadAsset<Engine::ScriptableObject>(fields, "BaseLevelUpgradeUnlocksSettings", _baseLevelUpgradeUnlocksSettings);
    ReadAsset<Engine::ScriptableObject>(fields, "HuntressScavengesData", _huntressScavengesData);
    ReadAsset<Engine::ScriptableObject>(fields, "LootDeliverySettings", _lootDeliverySettings);
    // A new asset needs an entry in this table, a null-initialised member and an accessor. Leaving
    // out the entry still compiles, but the member then keeps its null and the accessor answers
    // null for every type.
    ReadAsset<Engine::ScriptableObject>(fields, "IndicatorsOffsetsSettings", _indicatorsOffsetsSettings);
}

}  // namespace Tundralis
