#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "items/IGatheringToolLevels.h"
#include "items/ItemId.h"
#include "items/catalogue/BaseLevelUpgradeItemSettings.h"
#include "items/catalogue/BlueprintItemSettings.h"
#include "items/catalogue/ClothSettings.h"
#include "items/catalogue/CurrencySettings.h"
#include "items/catalogue/DogCosmeticsSettings.h"
#include "items/catalogue/DogSkinSettings.h"
#include "items/catalogue/DraftSettings.h"
#include "items/catalogue/EquipmentSettings.h"
#include "items/catalogue/FlamethrowerItemSettings.h"
#include "items/catalogue/GatheringToolItemSettings.h"
#include "items/catalogue/GunSettings.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/KeySettings.h"
#include "items/catalogue/MainToolItemSettings.h"
#include "items/catalogue/OutfitSettings.h"
#include "items/catalogue/ResourceSettings.h"
#include "items/catalogue/ShovelToolItemSettings.h"
#include "items/catalogue/SniperComponentSettings.h"
#include "items/catalogue/SniperRifleSettings.h"
#include "items/catalogue/SnowbikeSkinSettings.h"
#include "items/catalogue/SpecialEquipmentItemSettings.h"
#include "items/catalogue/StoryItemSettings.h"
#include "items/catalogue/TokenSettings.h"
#include "items/catalogue/ToolSkinSettings.h"
#include "items/catalogue/UniqueResourceSettings.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "platform/core/OrderedMap.h"

namespace Tundralis {

// The item catalogue: one authored list per kind of item and, rebuilt after
// every read, one index of all entries by id. The single place that says
// what an item is. An entry may name a registered subclass of its list's
// class with "$type"; an unknown name fails the read.
class ItemsSettings : public Engine::ScriptableObject, public IGatheringToolLevels {
public:
    ENGINE_CLASS(ItemsSettings, ScriptableObject)
    template <typename T>
    using List = std::vector<std::unique_ptr<T>>;
    using Dictionary = Engine::OrderedMap<ItemId, const ItemSettings*>;

    void ReadFields(Engine::FieldReader& fields) override;

    // The entry of the id, or null; logs "There is no settings for item with
    // id <name>" unless expectNull.
    const ItemSettings* Get(ItemId id, bool expectNull = false) const;

    const Dictionary& AllDictionary() const { return _allItems; }
    // Every entry, in the order the index was built.
    std::vector<const ItemSettings*> All() const;
    // The equipment entries of every equipment list (repeats included).
    const std::vector<const EquipmentSettings*>& Equipment() const { return _equipment; }
    void SetEquipment(std::vector<const EquipmentSettings*> equipment) { _equipment = std::move(equipment); }

    const List<ResourceSettings>& Resources() const { return _resources; }
    const List<UniqueResourceSettings>& UniqueResources() const { return _uniqueResources; }
    const List<ClothSettings>& Cloth() const { return _cloth; }
    const List<MainToolItemSettings>& GatheringTools() const { return _gatheringTools; }
    const List<ShovelToolItemSettings>& ShovelTools() const { return _shovelTools; }
    const List<FlamethrowerItemSettings>& FlameThrowers() const { return _flameThrowers; }
    const List<GunSettings>& Guns() const { return _guns; }
    const List<SniperRifleSettings>& SniperRifles() const { return _sniperRifles; }
    const List<SniperComponentSettings>& SniperComponents() const { return _sniperComponents; }
    const List<OutfitSettings>& Outfits() const { return _outfits; }
    const List<DraftSettings>& Drafts() const { return _drafts; }
    const List<CurrencySettings>& Currencies() const { return _currencies; }
    const List<TokenSettings>& Tokens() const { return _tokens; }
    const List<StoryItemSettings>& StoryItems() const { return _storyItems; }
    const List<KeySettings>& Keys() const { return _keys; }
    const List<BlueprintItemSettings>& BlueprintItems() const { return _blueprintItems; }
    const List<ToolSkinSettings>& ToolSkins() const { return _toolSkins; }
    const List<DogCosmeticsSettings>& DogCosmeticsSettingsList() const { return _dogCosmeticsSettings; }
    const List<DogSkinSettings>& DogSkinSettingsList() const { return _dogSkinSettings; }
    const List<SnowbikeSkinSettings>& SnowbikeSkinSettingsList() const { return _snowbikeSkinSettingsList; }
    const List<BaseLevelUpgradeItemSettings>& BaseLevelUpgradeItems() const { return _baseLevelUpgradeItems; }
    const List<SpecialEquipmentItemSettings>& SpecialEquipmentItems() const { return _specialEquipmentItems; }

    // Tool lookups over the list of the kind (Main: the gathering tools,
    // Flamethrower, Shovel); any other kind gives null. No message when
    // nothing matches: the caller decides.
    // The first entry of the level.
    const GatheringToolItemSettings* GetGatheringToolForLevel(GatheringToolType type, int level) const;
    // The entry of the level, else the highest level below it in list
    // order (the first entry when all are above).
    const GatheringToolItemSettings* GetGatheringToolClosestToLevel(GatheringToolType type, int targetLevel) const;
    const GatheringToolItemSettings* GetGatheringToolForId(GatheringToolType type, ItemId id) const;
    // Main tools, then shovels, then flamethrowers.
    const GatheringToolItemSettings* GetGatheringToolForId(ItemId id) const;

    // IGatheringToolLevels
    std::optional<int> GetGatheringToolLevel(ItemId item) const override;

private:
    void Rebuild();
    // The list of the kind as base pointers; null for a kind without one.
    const std::vector<const GatheringToolItemSettings*>* ToolsOfType(GatheringToolType type) const;

    List<ResourceSettings> _resources;
    List<UniqueResourceSettings> _uniqueResources;
    List<ClothSettings> _cloth;
    List<MainToolItemSettings> _gatheringTools;
    List<ShovelToolItemSettings> _shovelTools;
    List<FlamethrowerItemSettings> _flameThrowers;
    List<GunSettings> _guns;
    List<SniperRifleSettings> _sniperRifles;
    List<SniperComponentSettings> _sniperComponents;
    List<OutfitSettings> _outfits;
    List<DraftSettings> _drafts;
    List<CurrencySettings> _currencies;
    List<TokenSettings> _tokens;
    List<StoryItemSettings> _storyItems;
    List<KeySettings> _keys;
    List<BlueprintItemSettings> _blueprintItems;
    List<ToolSkinSettings> _toolSkins;
    List<DogCosmeticsSettings> _dogCosmeticsSettings;
    List<DogSkinSettings> _dogSkinSettings;
    List<SnowbikeSkinSettings> _snowbikeSkinSettingsList;
    List<BaseLevelUpgradeItemSettings> _baseLevelUpgradeItems;
    List<SpecialEquipmentItemSettings> _specialEquipmentItems;

    Dictionary _allItems;
    std::vector<const EquipmentSettings*> _equipment;
    std::vector<const GatheringToolItemSettings*> _mainTools;
    std::vector<const GatheringToolItemSettings*> _shovels;
    std::vector<const GatheringToolItemSettings*> _flamethrowers;
};

}  // namespace Tundralis
