/*
 * Gives code one place to reach the designer settings while keeping the spine independent of the
 * features above it. ReadFields fills the private pointers, and after that the accessors only read
 * them. Most members are stored as the common base class, and the caller names the wanted class as
 * a template argument, which a runtime cast checks. Settings classes that belong to the spine are
 * stored and returned with their own type. An accessor used before the fields are read, or for a
 * reference that was not filled, gives null.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// Forward declarations suffice because the header only stores and returns pointers to these
// classes. They could not be cast with dynamic_cast here, which needs a complete target class, and
// their typed members make that unnecessary.
class GlobalTintSettings;
class SceneLoadingTextsSettings;
class ScenesSettings;

// The one asset that references every designer settings asset of the game,
// plus the labels of the asset groups the root preloads at start. Authored
// fields are named like the properties and hold each asset's address or
// GUID. The assets of the features above the spine are kept as settings
// assets and read as their own class by the feature:
//   settings.Local().Items<ItemsSettings>()
// which gives null when the asset is no such class.
class LocalSettingsCollection : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(LocalSettingsCollection, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    // Returns a reference to the member, so it stays valid only as long as the collection does,
    // and reading the fields again replaces the list behind it. Copy the list if it has to outlive
    // either.
    const std::vector<std::string>& GroupsKeys() const { return _groupsKeys; }

    // GameplayCameraSettings
    template <typename T = Engine::ScriptableObject>
    T* GameplayCamera() const {
        // The pattern shared by the template accessors below. With the default T the stored
        // pointer comes back as it is. With a concrete T the cast checks the real object at run
        // time, so a reference to an asset of another class gives null instead of a wrongly typed
        // pointer. A null member also gives null, which means the caller cannot tell a missing
        // asset from one of the wrong class. T has to be a complete type where the accessor is
        // called.
        return dynamic_cast<T*>(_gameplayCamera);
    }
    // CloudSaveSettings
    template <typename T = Engine::ScriptableObject>
    T* CloudSaveSettings() const {
        return dynamic_cast<T*>(_cloudSaveSettings);
    }
    // ServerRecord
    template <typename T = Engine::ScriptableObject>
    T* CloudServerSettings() const {
        // The expected class does not carry the property's name. The comment above each accessor
        // tells which class to ask for, since a wrong guess compiles and simply yields null.
        return dynamic_cast<T*>(_cloudServerSettings);
    }
    // VisualEffectsSettings
    template <typename T = Engine::ScriptableObject>
    T* VisualEffects() const {
        return dynamic_cast<T*>(_visualEffects);
    }
    // ItemsSettings
    template <typename T = Engine::ScriptableObject>
    T* Items() const {
        return dynamic_cast<T*>(_items);
    }
    // CraftSettings
    template <typename T = Engine::ScriptableObject>
    T* Craft() const {
        return dynamic_cast<T*>(_craft);
    }
    // TasksSettings
    template <typename T = Engine::ScriptableObject>
    T* Tasks() const {
        // T may also be an interface that ScriptableObject knows nothing about, because
        // dynamic_cast can cross from one base of an object to another.
        // Tasks<ITaskNumberingSource>() therefore reaches the numbering interface when the asset's
        // class implements it, without this header or its caller naming TasksSettings.
        return dynamic_cast<T*>(_tasks);
    }
    // UpgradableObjectsSettings
    template <typename T = Engine::ScriptableObject>
    T* UpgradableObjects() const {
        return dynamic_cast<T*>(_upgradableObjects);
    }
    // FriendshipableObjectsSettings
    template <typename T = Engine::ScriptableObject>
    T* FriendshipableObjects() const {
        return dynamic_cast<T*>(_friendshipableObjects);
    }
    // SkinsSettings
    template <typename T = Engine::ScriptableObject>
    T* Skins() const {
        return dynamic_cast<T*>(_skins);
    }
    // ItemBackgroundSettings
    template <typename T = Engine::ScriptableObject>
    T* ItemBackground() const {
        return dynamic_cast<T*>(_itemBackground);
    }
    // GlobalProgressSettings
    template <typename T = Engine::ScriptableObject>
    T* GlobalProgress() const {
        // The scene order is reachable the same way: GlobalProgress<IScenesSequenceSource>() gives
        // the interface if the asset implements it and null otherwise. A static_cast could not
        // replace the cast here, since the interface does not derive from ScriptableObject.
        return dynamic_cast<T*>(_globalProgress);
    }
    // DestructibleObjectsHealthSettings
    template <typename T = Engine::ScriptableObject>
    T* DestructibleObjectsHealth() const {
        return dynamic_cast<T*>(_destructibleObjectsHealth);
    }
    // DestructibleObjectsHealthSettings
    template <typename T = Engine::ScriptableObject>
    T* DestructibleShoveObjectsHealth() const {
        // Same class as DestructibleObjectsHealth, so the cast succeeds for either asset and
        // cannot reveal that the wrong accessor was called.
        return dynamic_cast<T*>(_destructibleShoveObjectsHealth);
    }
    // LocalNotificationsSettings
    template <typename T = Engine::ScriptableObject>
    T* LocalNotifications() const {
        return dynamic_cast<T*>(_localNotifications);
    }
    // ExpeditionsCollection
    template <typename T = Engine::ScriptableObject>
    T* ExpeditionsCollection() const {
        return dynamic_cast<T*>(_expeditionsCollection);
    }
    // CombatStatsSettings
    template <typename T = Engine::ScriptableObject>
    T* CombatStats() const {
        return dynamic_cast<T*>(_combatStats);
    }
    // GlobalStatsSettings
    template <typename T = Engine::ScriptableObject>
    T* GlobalStatsSettings() const {
        // Accessor and class share a name. Outside the collection,
        // GlobalStatsSettings<GlobalStatsSettings>() still works, because the template argument is
        // looked up where the call stands. Inside this class the bare name means the accessor, so
        // the class would need its namespace.
        return dynamic_cast<T*>(_globalStatsSettings);
    }
    // EquipmentTypesSettings
    template <typename T = Engine::ScriptableObject>
    T* EquipmentTypesSettings() const {
        return dynamic_cast<T*>(_equipmentTypesSettings);
    }
    // CharacterSettings
    template <typename T = Engine::ScriptableObject>
    T* Character() const {
        return dynamic_cast<T*>(_character);
    }
    // ShopUIBackgroundSettings
    template <typename T = Engine::ScriptableObject>
    T* ShopUIBackground() const {
        return dynamic_cast<T*>(_shopUIBackground);
    }
    // EnemiesSettings
    template <typename T = Engine::ScriptableObject>
    T* Enemies() const {
        return dynamic_cast<T*>(_enemies);
    }
    // IconsCollection
    template <typename T = Engine::ScriptableObject>
    T* IconsCollection() const {
        return dynamic_cast<T*>(_iconsCollection);
    }
    // SpecialOffersSettings
    template <typename T = Engine::ScriptableObject>
    T* SpecialOffers() const {
        return dynamic_cast<T*>(_specialOffers);
    }
    // GatheringToolsSettings
    template <typename T = Engine::ScriptableObject>
    T* GatheringTools() const {
        return dynamic_cast<T*>(_gatheringTools);
    }
    // DailyMissionsLocalSettings
    template <typename T = Engine::ScriptableObject>
    T* DailyMissions() const {
        // The local, designer-authored part. ISettingsProvider has a DailyMissions as well, but
        // that one returns DailyMissionsRemoteSettings, an unrelated type with its own source, so
        // code that needs both has to ask both places.
        return dynamic_cast<T*>(_dailyMissions);
    }
    // CPBoostersSettings
    template <typename T = Engine::ScriptableObject>
    T* CPBoosters() const {
        return dynamic_cast<T*>(_cPBoosters);
    }
    // GameAdSettings
    template <typename T = Engine::ScriptableObject>
    T* GameAds() const {
        return dynamic_cast<T*>(_gameAds);
    }
    // PerksSettings
    template <typename T = Engine::ScriptableObject>
    T* Perks() const {
        return dynamic_cast<T*>(_perks);
    }
    // No template and no cast: the member already has its real type, so a null here can only mean
    // that the reference was not filled, not that the class was wrong.
    Tundralis::ScenesSettings* Scenes() const { return _scenes; }
    // The namespace in the return type is required, because the accessor's own name hides the
    // class within this scope.
    Tundralis::SceneLoadingTextsSettings* SceneLoadingTextsSettings() const { return _sceneLoadingTextsSettings; }
    Tundralis::GlobalTintSettings* GlobalTint() const { return _globalTint; }
    // BattlePassesLocalSettings
    template <typename T = Engine::ScriptableObject>
    T* BattlePasses() const {
        // Local counterpart to the BattlePass section of ISettingsProvider. The plural name
        // belongs to the asset, the singular one to the remote section.
        return dynamic_cast<T*>(_battlePasses);
    }
    // ScavengePassLocalSettings
    template <typename T = Engine::ScriptableObject>
    T* ScavengePass() const {
        return dynamic_cast<T*>(_scavengePass);
    }
    // TemperatureSettings
    template <typename T = Engine::ScriptableObject>
    T* TemperatureSettings() const {
        return dynamic_cast<T*>(_temperatureSettings);
    }
    // DrivingSettings
    template <typename T = Engine::ScriptableObject>
    T* Driving() const {
        return dynamic_cast<T*>(_driving);
    }
    // ProgressablesSettings
    template <typename T = Engine::ScriptableObject>
    T* Progressables() const {
        return dynamic_cast<T*>(_progressables);
    }
    // ScavengesSettings
    template <typename T = Engine::ScriptableObject>
    T* Scavenges() const {
        return dynamic_cast<T*>(_scavenges);
    }
    // EntitiesSpawnResolversFactorySettings
    template <typename T = Engine::ScriptableObject>
    T* FactorySettings() const {
        // The short property name covers a much narrower class: only the spawn resolver factory
        // settings, not factories in general.
        return dynamic_cast<T*>(_factorySettings);
    }
    // RadioSettings
    template <typename T = Engine::ScriptableObject>
    T* RadioSettings() const {
        return dynamic_cast<T*>(_radioSettings);
    }
    // StatefullObjectsSettings
    template <typename T = Engine::ScriptableObject>
    T* StatefullObjectsSettings() const {
        return dynamic_cast<T*>(_statefullObjectsSettings);
    }
    // EnemiesDropSettings
    template <typename T = Engine::ScriptableObject>
    T* EnemyDropSettings() const {
        return dynamic_cast<T*>(_enemyDropSettings);
    }
    // FocusCameraCutsceneSettings
    template <typename T = Engine::ScriptableObject>
    T* CameraCutsceneSettings() const {
        return dynamic_cast<T*>(_cameraCutsceneSettings);
    }
    // TaskToMusicMap
    template <typename T = Engine::ScriptableObject>
    T* TaskToMusicMap() const {
        return dynamic_cast<T*>(_taskToMusicMap);
    }
    // AmbientSoundPreset
    template <typename T = Engine::ScriptableObject>
    T* ThermoSuitColdAmbience() const {
        // The class is a general sound preset, so a successful cast proves the kind of asset but
        // not that it is the one meant for the thermo suit. That link exists only through the
        // authored field.
        return dynamic_cast<T*>(_thermoSuitColdAmbience);
    }
    // FootstepSoundsData
    template <typename T = Engine::ScriptableObject>
    T* ThermoSuitFootsteps() const {
        return dynamic_cast<T*>(_thermoSuitFootsteps);
    }
    // ExpeditionRequirementTypeDataSettings
    template <typename T = Engine::ScriptableObject>
    T* ExpeditionDataTypeSettings() const {
        return dynamic_cast<T*>(_expeditionDataTypeSettings);
    }
    // ExpeditionRequirementTypeDataSettings
    template <typename T = Engine::ScriptableObject>
    T* HuntressScavengesTypeSettings() const {
        // Uses the same class as ExpeditionDataTypeSettings for another set of data. As with the
        // two health assets, the type check cannot tell them apart.
        return dynamic_cast<T*>(_huntressScavengesTypeSettings);
    }
    // IdleLootSettings
    template <typename T = Engine::ScriptableObject>
    T* IdleLoot() const {
        return dynamic_cast<T*>(_idleLoot);
    }
    // SniperModeSettings
    template <typename T = Engine::ScriptableObject>
    T* SniperModeSettings() const {
        return dynamic_cast<T*>(_sniperModeSettings);
    }
    // SniperMiniGameSettings
    template <typename T = Engine::ScriptableObject>
    T* SniperMiniGameSettings() const {
        // Separate from SniperModeSettings above and from the remote SniperMiniGame section, in
        // spite of the close names. Each of them is its own object with its own class.
        return dynamic_cast<T*>(_sniperMiniGameSettings);
    }
    // ResourceOpeningTasksSettings
    template <typename T = Engine::ScriptableObject>
    T* ResourceOpeningTasksSettings() const {
        return dynamic_cast<T*>(_resourceOpeningTasksSettings);
    }
    // DailyResourcesPacksItemsAvailabilityData
    template <typename T = Engine::ScriptableObject>
    T* DailyResourcesPacksItemsAvailability() const {
        return dynamic_cast<T*>(_dailyResourcesPacksItemsAvailability);
    }
    // EquipmentSetsSettings
    template <typename T = Engine::ScriptableObject>
    T* EquipmentSets() const {
        return dynamic_cast<T*>(_equipmentSets);
    }
    // EquipmentVisualOverridesSettings
    template <typename T = Engine::ScriptableObject>
    T* EquipmentVisualOverrides() const {
        return dynamic_cast<T*>(_equipmentVisualOverrides);
    }
    // ProgressableAbilitiesDescriptionSettings
    template <typename T = Engine::ScriptableObject>
    T* AbilitiesDescriptions() const {
        return dynamic_cast<T*>(_abilitiesDescriptions);
    }
    // ProgressBarAnimatedSettings
    template <typename T = Engine::ScriptableObject>
    T* ProgressBarAnimatedSettings() const {
        return dynamic_cast<T*>(_progressBarAnimatedSettings);
    }
    // ShopViewsData
    template <typename T = Engine::ScriptableObject>
    T* ShopViewsData() const {
        return dynamic_cast<T*>(_shopViewsData);
    }
    // CompanionsConfigs
    template <typename T = Engine::ScriptableObject>
    T* CompanionsConfigs() const {
        return dynamic_cast<T*>(_companionsConfigs);
    }
    // CompanionsSpawnData
    template <typename T = Engine::ScriptableObject>
    T* CompanionsSpawnData() const {
        return dynamic_cast<T*>(_companionsSpawnData);
    }
    // DefenseObjectsSettings
    template <typename T = Engine::ScriptableObject>
    T* DefenseObjects() const {
        return dynamic_cast<T*>(_defenseObjects);
    }
    // BaseLevelUpgradeUnlocksSettings
    template <typename T = Engine::ScriptableObject>
    T* BaseLevelUpgradeUnlocksSettings() const {
        return dynamic_cast<T*>(_baseLevelUpgradeUnlocksSettings);
    }
    // HuntressScavengesData
    template <typename T = Engine::ScriptableObject>
    T* HuntressScavengesData() const {
        return dynamic_cast<T*>(_huntressScavengesData);
    }
    // LootDeliverySettings
    template <typename T = Engine::ScriptableObject>
    T* LootDeliverySettings() const {
        return dynamic_cast<T*>(_lootDeliverySettings);
    }
    // OffScreenTargetIndicatorOffsetsSettings
    template <typename T = Engine::ScriptableObject>
    T* IndicatorsOffsetsSettings() const {
        // The class name differs from the property here too. Code that only tests for presence can
        // call this with the default T and does not need the concrete header.
        return dynamic_cast<T*>(_indicatorsOffsetsSettings);
    }

private:
    // The only member that holds its data by value. The others point to separate assets.
    std::vector<std::string> _groupsKeys;
    // The asset pointers are plain observers: the collection does not delete them, so their
    // lifetime is managed elsewhere. The null initialisers matter, because dynamic_cast on an
    // uninitialised pointer is undefined, while on null it just returns null. The members are
    // written by ReadFields and only read by the accessors, which can be const because they hand
    // out the pointer and do not change the member. The asset behind it is still mutable through
    // the returned pointer.
    Engine::ScriptableObject* _gameplayCamera = nullptr;
    Engine::ScriptableObject* _cloudSaveSettings = nullptr;
    Engine::ScriptableObject* _cloudServerSettings = nullptr;
    Engine::ScriptableObject* _visualEffects = nullptr;
    Engine::ScriptableObject* _items = nullptr;
    Engine::ScriptableObject* _craft = nullptr;
    Engine::ScriptableObject* _tasks = nullptr;
    Engine::ScriptableObject* _upgradableObjects = nullptr;
    Engine::ScriptableObject* _friendshipableObjects = nullptr;
    Engine::ScriptableObject* _skins = nullptr;
    Engine::ScriptableObject* _itemBackground = nullptr;
    // Kept as the base pointer although the story code wants an interface from it. Typing it as
    // that interface would lose the uniform cast that also lets a feature ask for the concrete
    // class.
    Engine::ScriptableObject* _globalProgress = nullptr;
    Engine::ScriptableObject* _destructibleObjectsHealth = nullptr;
    Engine::ScriptableObject* _destructibleShoveObjectsHealth = nullptr;
    Engine::ScriptableObject* _localNotifications = nullptr;
    Engine::ScriptableObject* _expeditionsCollection = nullptr;
    Engine::ScriptableObject* _combatStats = nullptr;
    Engine::ScriptableObject* _globalStatsSettings = nullptr;
    Engine::ScriptableObject* _equipmentTypesSettings = nullptr;
    Engine::ScriptableObject* _character = nullptr;
    Engine::ScriptableObject* _shopUIBackground = nullptr;
    Engine::ScriptableObject* _enemies = nullptr;
    Engine::ScriptableObject* _iconsCollection = nullptr;
    Engine::ScriptableObject* _specialOffers = nullptr;
    Engine::ScriptableObject* _gatheringTools = nullptr;
    Engine::ScriptableObject* _dailyMissions = nullptr;
    // The odd capital comes from lowering only the first letter of the property name CPBoosters,
    // as the other members do.
    Engine::ScriptableObject* _cPBoosters = nullptr;
    Engine::ScriptableObject* _gameAds = nullptr;
    Engine::ScriptableObject* _perks = nullptr;
    // These typed pointers need the full classes wherever they are filled, which is why the source
    // file includes their headers. Changing one to the base type would also require its accessor
    // to become a checked cast.
    Tundralis::ScenesSettings* _scenes = nullptr;
    Tundralis::SceneLoadingTextsSettings* _sceneLoadingTextsSettings = nullptr;
    Tundralis::GlobalTintSettings* _globalTint = nullptr;
    Engine::ScriptableObject* _battlePasses = nullptr;
    Engine::ScriptableObject* _scavengePass = nullptr;
    Engine::ScriptableObject* _temperatureSettings = nullptr;
    Engine::ScriptableObject* _driving = nullptr;
    Engine::ScriptableObject* _progressables = nullptr;
    Engine::ScriptableObject* _scavenges = nullptr;
    Engine::ScriptableObject* _factorySettings = nullptr;
    Engine::ScriptableObject* _radioSettings = nullptr;
    Engine::ScriptableObject* _statefullObjectsSettings = nullptr;
    Engine::ScriptableObject* _enemyDropSettings = nullptr;
    Engine::ScriptableObject* _cameraCutsceneSettings = nullptr;
    Engine::ScriptableObject* _taskToMusicMap = nullptr;
    Engine::ScriptableObject* _thermoSuitColdAmbience = nullptr;
    Engine::ScriptableObject* _thermoSuitFootsteps = nullptr;
    Engine::ScriptableObject* _expeditionDataTypeSettings = nullptr;
    // Has the same static type as its neighbours and the same asset class as
    // _expeditionDataTypeSettings, so neither the compiler nor the cast would catch a mix-up
    // between the two.
    Engine::ScriptableObject* _huntressScavengesTypeSettings = nullptr;
    Engine::ScriptableObject* _idleLoot = nullptr;
    Engine::ScriptableObject* _sniperModeSettings = nullptr;
    Engine::ScriptableObject* _sniperMiniGameSettings = nullptr;
    Engine::ScriptableObject* _resourceOpeningTasksSettings = nullptr;
    Engine::ScriptableObject* _dailyResourcesPacksItemsAvailability = nullptr;
    Engine::ScriptableObject* _equipmentSets = nullptr;
    Engine::ScriptableObject* _equipmentVisualOverrides = nullptr;
    Engine::ScriptableObject* _abilitiesDescriptions = nullptr;
    Engine::ScriptableObject* _progressBarAnimatedSettings = nullptr;
    Engine::ScriptableObject* _shopViewsData = nullptr;
    Engine::ScriptableObject* _companionsConfigs = nullptr;
    Engine::ScriptableObject* _companionsSpawnData = nullptr;
    Engine::ScriptableObject* _defenseObjects = nullptr;
    Engine::ScriptableObject* _baseLevelUpgradeUnlocksSettings = nullptr;
    Engine::ScriptableObject* _huntressScavengesData = nullptr;
    Engine::ScriptableObject* _lootDeliverySettings = nullptr;
    Engine::ScriptableObject* _indicatorsOffsetsSettings = nullptr;
};

}  // namespace Tundralis
