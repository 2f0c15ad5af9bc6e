/*
 * Loads the authored craft recipes, workshop locks, crafter groups and label overrides from field
 * data and indexes them for lookup. ReadFields replaces the authored lists and ends in
 * RebuildLookups, which splits the recipes' requirements and fills the tables with raw pointers
 * into those lists. The getters then search one table each and return null on a miss. The lists
 * own the objects, so a pointer handed out lasts only while its entry stays in place. Where a key
 * repeats within a table the earliest entry wins, which makes the order of lists and entries part
 * of the behaviour.
 */
#include "crafting/CraftSettings.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "crafting/CraftFields.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "platform/core/FieldReader.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis {

namespace {

// Gives log messages a readable key: CrafterId::Engine becomes "Engine". An enum without names, or
// a value whose name comes back empty, is shown as its number.
template <typename Key>
std::string KeyText(Key key) {
    if constexpr (Brask::NamedEnum<Key>) {
        const std::string_view name = Brask::EnumName(key);
        if (!name.empty()) return std::string(name);
    }
    return std::to_string(static_cast<long long>(key));
}

// The first entry of a key stays; a repeat is logged naming the table.
template <typename Map, typename Key, typename Value>
void AddFirst(Map& table, const char* tableName, Key key, Value value) {
    // A map insert alone would also keep the first entry, but silently; the lookup beforehand is
    // what lets a repeat be logged.
    if (table.find(key) != table.end()) {
        Brask::BraskLogger::LogError(Brask::TextFormat::Format("Craft settings: {0} lists {1} twice; the first is kept",
                                                               tableName, KeyText(key)));
        return;
    }
    table.insert({key, value});
}

// Being more specialised, this overload wins for OrderedMap, whose insert takes key and value
// separately. The argument types must match the table's key and value types exactly, or the
// general overload is chosen instead.
template <typename Key, typename Value>
void AddFirst(Engine::OrderedMap<Key, Value>& table, const char* tableName, Key key, Value value) {
    if (table.contains(key)) {
        Brask::BraskLogger::LogError(Brask::TextFormat::Format("Craft settings: {0} lists {1} twice; the first is kept",
                                                               tableName, KeyText(key)));
        return;
    }
    table.insert(key, value);
}

// A plain list: every entry is of the list's own class.
template <typename T>
CraftSettings::RecipeList ReadPlainRecipes(const Engine::FieldReader& fields, std::string_view field) {
    // Entries keep their authored order, which later decides the winner between repeated keys; an
    // array size of zero gives an empty list.
    CraftSettings::RecipeList recipes;
    const size_t count = fields.ArraySize(field);
    for (size_t i = 0; i < count; ++i) {
        auto recipe = std::make_unique<T>();
        recipe->ReadFields(fields.Element(field, i));
        recipes.push_back(std::move(recipe));
    }
    return recipes;
}

// A mixed list: each entry {"$type": ..., "fields": {...}} names a registered recipe class that is a Base.
template <typename Base>
CraftSettings::RecipeList ReadTypedRecipes(const Engine::FieldReader& fields, std::string_view field) {
    CraftSettings::RecipeList recipes;
    const size_t count = fields.ArraySize(field);
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader element = fields.Element(field, i);
        // Names the entry in an error, for example "_equipment[2]" for the third element.
        const std::string label = std::string(field) + "[" + std::to_string(i) + "]";
        const std::string type = element.String("$type");
        std::unique_ptr<Base> recipe;
        try {
            recipe = Engine::TypeRegistry::Global().Create<Base>(type);
        } catch (const Engine::TypeError& error) {
            // The code below dereferences recipe, which is still null here, so it relies on Fail
            // not returning.
            fields.Fail(label, error.what());
        }
        recipe->ReadFields(element.Child("fields"));
        recipes.push_back(std::move(recipe));
    }
    return recipes;
}

// Fills the three fields the lock kinds share, so that a caller has just its own threshold, if
// any, left to read.
template <typename Lock>
void ReadLockBase(const Engine::FieldReader& entry, Lock& lock, auto readTask) {
    lock._workshopId = CraftFields::Read(entry, "_workshopId", WorkshopId::None);
    lock._taskToUnlock = readTask(entry, "_taskToUnlock");
    lock._taskToDisappear = readTask(entry, "_taskToDisappear");
}

std::vector<CrafterButtonLabelOverrideSettings> ReadOverrides(const Engine::FieldReader& fields,
                                                              std::string_view field) {
    std::vector<CrafterButtonLabelOverrideSettings> overrides;
    const size_t count = fields.ArraySize(field);
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element(field, i);
        CrafterButtonLabelOverrideSettings item;
        item._crafterId = CraftFields::Read(entry, "_crafterId", CrafterId::Unassigned);
        item._labelText = entry.String("_labelText");
        overrides.push_back(std::move(item));
    }
    return overrides;
}

}  // namespace

const std::vector<ItemId>& CraftSettings::UpgradableItemsFallbackList() {
    static const std::vector<ItemId> list = {
        static_cast<ItemId>(650), static_cast<ItemId>(651), static_cast<ItemId>(652), static_cast<ItemId>(653),
        static_cast<ItemId>(654), static_cast<ItemId>(655), static_cast<ItemId>(550), static_cast<ItemId>(600),
        static_cast<ItemId>(602), static_cast<ItemId>(603), static_cast<ItemId>(601), static_cast<ItemId>(1100),
    };
    return list;
}

bool CraftSettings::IsInFallbackList(ItemId item) {
    const auto& list = UpgradableItemsFallbackList();
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Replaces the twelve authored lists, then refreshes the tables. Until the closing RebuildLookups
// the tables still describe the earlier lists, so no getter may be used in between.
void CraftSettings::ReadFields(Engine::FieldReader& fields) {
    auto readTask = [](const Engine::FieldReader& entry, std::string_view field) {
        Engine::ScriptableObject* task = nullptr;
        ReadAsset(entry, field, task);
        return static_cast<const Engine::ScriptableObject*>(task);
    };
    _items = ReadPlainRecipes<ItemCraftSettings>(fields, "_items");
    _bigCrafterItems = ReadPlainRecipes<BigCrafterItemCraftSettings>(fields, "_bigCrafterItems");
    // Reading appends to the lock and group lists, so they are emptied first; without this a
    // second read would double them.
    _crafterItemsLocks.clear();
    for (size_t i = 0, n = fields.ArraySize("_crafterItemsLocks"); i < n; ++i) {
        WorkshopLockSettings lock;
        ReadLockBase(fields.Element("_crafterItemsLocks", i), lock, readTask);
        _crafterItemsLocks.push_back(lock);
    }
    // Entries name their class here, which lets one list mix equipment classes; RebuildLookups
    // later picks out SpecialEquipmentCraftSettings by runtime type.
    _equipment = ReadTypedRecipes<EquipmentItemCraftSettings>(fields, "_equipment");
    _equipmentUpgrades = ReadTypedRecipes<EquipmentItemCraftSettings>(fields, "_equipmentUpgrades");
    _equipmentLockSettings.clear();
    for (size_t i = 0, n = fields.ArraySize("_equipmentLockSettings"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_equipmentLockSettings", i);
        EquipmentWorkshopLockSettings lock;
        ReadLockBase(entry, lock, readTask);
        lock._weaponPowerToUnlock = entry.Int("_weaponPowerToUnlock");
        _equipmentLockSettings.push_back(lock);
    }
    _upgradableItemCraftSettings = ReadTypedRecipes<UpgradableItemCraftSettings>(fields, "_upgradableItemCraftSettings");
    _upgradableItemUpgradesCraftSettings =
        ReadTypedRecipes<UpgradableItemCraftSettings>(fields, "_upgradableItemUpgradesCraftSettings");
    _baseLevelUpgradeLockSettings.clear();
    for (size_t i = 0, n = fields.ArraySize("_baseLevelUpgradeLockSettings"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_baseLevelUpgradeLockSettings", i);
        BaseLevelUpgradeWorkshopLockSettings lock;
        ReadLockBase(entry, lock, readTask);
        lock._baseLevelToUnlock = entry.Int("_baseLevelToUnlock");
        _baseLevelUpgradeLockSettings.push_back(lock);
    }
    _craftersGroups.clear();
    for (size_t i = 0, n = fields.ArraySize("_craftersGroups"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_craftersGroups", i);
        CraftersGroupSettings group;
        group._id = CraftFields::Read(entry, "_id", CraftersGroupId::None);
        group._taskToUnlock = readTask(entry, "_taskToUnlock");
        group._settings = readTask(entry, "_settings");
        for (size_t j = 0, m = entry.ArraySize("_crafterList"); j < m; ++j) {
            const Engine::FieldReader item = entry.Element("_crafterList", j);
            Crafter crafter;
            crafter.CrafterId = CraftFields::Read(item, "CrafterId", CrafterId::Unassigned);
            crafter.TaskToUnlock = readTask(item, "TaskToUnlock");
            crafter.TypeIcon = item.String("TypeIcon");
            crafter.TypeBgIcon = item.String("TypeBgIcon");
            crafter.ButtonName = item.String("ButtonName");
            group._crafterList.push_back(std::move(crafter));
        }
        _craftersGroups.push_back(std::move(group));
    }
    _buttonLabelOverrides = ReadOverrides(fields, "_buttonLabelOverrides");
    _namesLabelOverrides = ReadOverrides(fields, "_namesLabelOverrides");
    // Has to come last: the tables store addresses of vector elements, and a later push_back could
    // move those elements.
    RebuildLookups();
}

// Fills the tables from nothing each time, so it can be repeated after an edit. Recipes are heap
// objects and keep their address when a list grows, but locks, groups and overrides lie directly
// in their vectors and may move. Adding or removing an entry therefore needs another call before
// the next lookup.
void CraftSettings::RebuildLookups() {
    for (RecipeList* list : {&_items, &_bigCrafterItems, &_equipment, &_equipmentUpgrades,
                             &_upgradableItemCraftSettings, &_upgradableItemUpgradesCraftSettings})
        for (auto& recipe : *list) recipe->Requirements().Split();

    // The order of the lists sets the priority: an item in both _items and _equipment resolves to
    // the _items recipe, and the second is logged. The two upgrade lists stay out, so a recipe
    // found only there has no entry by item and is reached by workshop.
    _itemsByItemId.clear();
    for (const RecipeList* list : {&_items, &_equipment, &_bigCrafterItems, &_upgradableItemCraftSettings})
        for (const auto& recipe : *list) AddFirst(_itemsByItemId, "the recipes by item", recipe->ItemId(), recipe.get());

    _itemsByWorkshopId.clear();
    for (const auto& recipe : _items) {
        // The skip covers _items alone; the lists further down are added unfiltered. A skipped
        // recipe can still be found by its item id.
        if (recipe->WorkshopId() == WorkshopId::Workbench_Axe || recipe->WorkshopId() == WorkshopId::Workbench_Shovel)
            continue;
        AddFirst(_itemsByWorkshopId, "the recipes by workshop", recipe->WorkshopId(),
                 static_cast<const ItemCraftSettings*>(recipe.get()));
    }
    // Equipment and upgradable recipes also go into typed tables below. Between lists the earlier
    // one wins: a workshop in _bigCrafterItems hides the same one in _equipment.
    for (const RecipeList* list : {&_bigCrafterItems, &_equipment, &_equipmentUpgrades, &_upgradableItemCraftSettings,
                                   &_upgradableItemUpgradesCraftSettings})
        for (const auto& recipe : *list)
            AddFirst(_itemsByWorkshopId, "the recipes by workshop", recipe->WorkshopId(),
                     static_cast<const ItemCraftSettings*>(recipe.get()));

    _bigCrafterWorkshopsLocksDict.clear();
    for (const auto& lock : _crafterItemsLocks)
        AddFirst(_bigCrafterWorkshopsLocksDict, "the crafter locks", lock.WorkshopId(), &lock);

    _craftersGroupsDict.clear();
    for (const auto& group : _craftersGroups)
        AddFirst(_craftersGroupsDict, "the crafter groups", group.Id(), static_cast<const CraftersGroupSettings*>(&group));

    _equipmentItemsByWorkshopId.clear();
    // The list type promises just ItemCraftSettings, so the static_cast depends on what was put
    // in. ReadTypedRecipes guarantees equipment objects; lists filled in code must keep to that
    // too, since nothing is checked here.
    for (const RecipeList* list : {&_equipment, &_equipmentUpgrades})
        for (const auto& recipe : *list)
            AddFirst(_equipmentItemsByWorkshopId, "the equipment recipes", recipe->WorkshopId(),
                     static_cast<const EquipmentItemCraftSettings*>(recipe.get()));

    _equipmentWorkshopsLocksDict.clear();
    for (const auto& lock : _equipmentLockSettings)
        AddFirst(_equipmentWorkshopsLocksDict, "the equipment locks", lock.WorkshopId(), &lock);

    _upgradableItemsByWorkshopId.clear();
    for (const RecipeList* list : {&_upgradableItemCraftSettings, &_upgradableItemUpgradesCraftSettings})
        for (const auto& recipe : *list)
            AddFirst(_upgradableItemsByWorkshopId, "the upgradable-item recipes", recipe->WorkshopId(),
                     static_cast<const UpgradableItemCraftSettings*>(recipe.get()));

    _baseLevelUpgradeWorkshopsLocksDict.clear();
    for (const auto& lock : _baseLevelUpgradeLockSettings)
        AddFirst(_baseLevelUpgradeWorkshopsLocksDict, "the base-level upgrade locks", lock.WorkshopId(), &lock);

    // Button and name labels have separate tables, so one crafter may have an entry in each
    // without counting as a repeat.
    _buttonLabelOverridesDict.clear();
    for (const auto& entry : _buttonLabelOverrides)
        AddFirst(_buttonLabelOverridesDict, "the button label overrides", entry.CrafterId(), &entry);
    _namesLabelOverridesDict.clear();
    for (const auto& entry : _namesLabelOverrides)
        AddFirst(_namesLabelOverridesDict, "the name label overrides", entry.CrafterId(), &entry);

    _specialEquipmentByProductNameDict.clear();
    // Other equipment fails the dynamic_cast and is passed over without a log. _equipmentUpgrades
    // is not searched, so a special recipe there cannot be found by product.
    for (const auto& recipe : _equipment)
        if (const auto* special = dynamic_cast<const SpecialEquipmentCraftSettings*>(recipe.get()))
            AddFirst(_specialEquipmentByProductNameDict, "the special equipment", special->StoreProductName(), special);
}

namespace {
// Serves both map kinds, since it needs just find, end and second. The pointer is returned by
// value and a miss gives null, without adding an entry as operator[] would.
template <typename Map, typename Key>
auto FindIn(const Map& table, Key key) -> std::remove_cvref_t<decltype(table.find(key)->second)> {
    auto found = table.find(key);
    return found == table.end() ? nullptr : found->second;
}
}  // namespace

const ItemCraftSettings* CraftSettings::Get(ItemId item, bool isNullExpected) const {
    const ItemCraftSettings* recipe = FindIn(_itemsByItemId, item);
    // The flag affects the log alone; a miss returns null either way, so callers still need a null
    // check.
    if (recipe == nullptr && !isNullExpected)
        Brask::BraskLogger::LogError(
            Brask::TextFormat::Format("Craft settings not found for item with id {0}", ItemIdText(item)));
    return recipe;
}

// A miss here is not logged, unlike the lookup by item.
const ItemCraftSettings* CraftSettings::Get(WorkshopId workshop) const { return FindIn(_itemsByWorkshopId, workshop); }
const EquipmentItemCraftSettings* CraftSettings::GetEquipmentItem(WorkshopId workshop) const {
    return FindIn(_equipmentItemsByWorkshopId, workshop);
}
const UpgradableItemCraftSettings* CraftSettings::GetUpgradableItem(WorkshopId workshop) const {
    return FindIn(_upgradableItemsByWorkshopId, workshop);
}
const SpecialEquipmentCraftSettings* CraftSettings::GetSpecialEquipmentItem(StoreProductName product) const {
    return FindIn(_specialEquipmentByProductNameDict, product);
}
// Each lock kind has its own table, so a null here says nothing about the workshop's equipment or
// base-level lock.
const WorkshopLockSettings* CraftSettings::GetWorkshopLock(WorkshopId workshop) const {
    return FindIn(_bigCrafterWorkshopsLocksDict, workshop);
}
const EquipmentWorkshopLockSettings* CraftSettings::GetEquipmentWorkshopLock(WorkshopId workshop) const {
    return FindIn(_equipmentWorkshopsLocksDict, workshop);
}
const BaseLevelUpgradeWorkshopLockSettings* CraftSettings::GetBaseLevelUpgradeWorkshopLock(WorkshopId workshop) const {
    return FindIn(_baseLevelUpgradeWorkshopsLocksDict, workshop);
}
const CraftersGroupSettings* CraftSettings::GetCraftersGroup(CraftersGroupId id) const {
    return FindIn(_craftersGroupsDict, id);
}
const CrafterButtonLabelOverrideSettings* CraftSettings::GetButtonLabelOverride(CrafterId crafter) const {
    return FindIn(_buttonLabelOverridesDict, crafter);
}
const CrafterButtonLabelOverrideSettings* CraftSettings::GetNameLabelOverride(CrafterId crafter) const {
    return FindIn(_namesLabelOverridesDict, crafter);
}

// The entry is copied out, so it does not depend on the group's lifetime, apart from the task
// asset it points to.
bool CraftersGroupSettings::TryGetCrafter(Tundralis::CrafterId crafterId, Crafter& crafter) const {
    for (const Crafter& entry : _crafterList)
        if (entry.CrafterId == crafterId) {
            crafter = entry;
            return true;
        }
    // Clears whatever the caller's object held before, leaving CrafterId as Unassigned and
    // TaskToUnlock null.
    crafter = Crafter{};
    return false;
}

}  // namespace Tundralis
