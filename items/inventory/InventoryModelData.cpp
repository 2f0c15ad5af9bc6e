/*
 * Keeps the counted items in _commonItems, passes instance kinds on to their holders, and turns
 * both into save entries and back. OnDataLoaded rebuilds the state from the saved entries, Add,
 * Remove and ResetTotalAmount change it and mark counted items dirty, and ProvideUpdates writes
 * the dirty entries and clears their flags. CreateItem turns a category into a class for both the
 * load and the first Add of an id. Loading and saving must build the same key texts and walk the
 * same id lists, or a saved entry is not found again.
 */
#include "items/inventory/InventoryModelData.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "framework/TextFormat.h"
#include "framework/save/CompositeDataKey.h"
#include "framework/save/DataKeysHelper.h"
#include "items/BlueprintItem.h"
#include "items/Cloth.h"
#include "items/Currency.h"
#include "items/Draft.h"
#include "items/ItemsLog.h"
#include "items/Key.h"
#include "items/Resource.h"
#include "items/StoryItem.h"
#include "items/Token.h"
#include "items/UniqueResource.h"
#include "items/catalogue/ItemIdHelper.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/EquipmentHolder.h"
#include "items/inventory/GunComponentsHolder.h"
#include "spine/helpers/ArgumentOutOfRangeError.h"

namespace Tundralis {

namespace {

// The id number follows the prefix text directly: prefix P and id 7 give P7. Saves are read back
// by this text, so changing it would leave earlier amounts unread.
std::string CountedKey(Brask::CompositeDataKey prefix, ItemId id) {
    return Brask::TextFormat::Format("{0}{1}", Brask::CompositeDataKeyExtensions::GetString(prefix),
                                     static_cast<std::int32_t>(id));
}

// Holder entries put an underscore before the number, so prefix P and id 7 give P_7.
std::string HolderKey(Brask::CompositeDataKey prefix, ItemId id) {
    return Brask::TextFormat::Format("{0}_{1}", Brask::CompositeDataKeyExtensions::GetString(prefix),
                                     static_cast<std::int32_t>(id));
}

// No bound is put on counted amounts, but an int cannot wrap around.
std::int32_t Saturate(std::int64_t value) {
    // Callers add in 64 bits first: 2147483647 + 1 arrives here as 2147483648 and comes back as
    // 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

template <typename TItem, typename TSettings>
std::unique_ptr<Item> Make(const ItemSettings& settings, std::int32_t count, std::int64_t total, bool ever, bool isNew) {
    // The category picks TSettings, but the settings object may be of another class, so the cast
    // checks it. A mismatch is logged and gives null, and the item is left out.
    const auto* typed = dynamic_cast<const TSettings*>(&settings);
    if (typed == nullptr) {
        ItemsLog::Error(Brask::TextFormat::Format("Settings of item {0} are not of the kind its category needs",
                                                  ItemIdText(settings.Id())));
        return nullptr;
    }
    return std::make_unique<TItem>(*typed, count, total, ever, isNew);
}

}  // namespace

// The catalogue may be null: no item can then be created, and the loads and saves that walk its
// lists are skipped.
InventoryModelData::InventoryModelData(const ItemsSettings* itemsSettings, InventoryModelParts& parts)
    : _itemsSettings(itemsSettings), _parts(parts) {}

std::string InventoryModelData::GetAmountSaveKey(ItemId id) { return CountedKey(Brask::CompositeDataKey::Resource_, id); }
std::string InventoryModelData::GetTotalAmountSaveKey(ItemId id) {
    return CountedKey(Brask::CompositeDataKey::ResourceTotalAmount_, id);
}
std::string InventoryModelData::GetHistorySaveKey(ItemId id) {
    return CountedKey(Brask::CompositeDataKey::ResourceEverCollected_, id);
}
std::string InventoryModelData::GetIsNewSaveKey(ItemId id) {
    return CountedKey(Brask::CompositeDataKey::ResourceIsNew_, id);
}
std::string InventoryModelData::GetComponentSaveKey(ItemId id) {
    return HolderKey(Brask::CompositeDataKey::GunComponentPrefix_, id);
}
std::string InventoryModelData::GetGlobalStatModifierSaveKey(ItemId id) {
    return HolderKey(Brask::CompositeDataKey::GlobalStatModifierPrefix_, id);
}
std::string InventoryModelData::GetEquipmentSaveKey(ItemId id) {
    return HolderKey(Brask::CompositeDataKey::EquipmentPrefix_, id);
}

// Returns a reference to the one buffer, which the next call overwrites, so a result must be used
// up before another key is asked for. It has to match the text of the Get...SaveKey methods,
// because those are the keys the load reads.
const std::string& InventoryModelData::KeptKey(Brask::CompositeDataKey prefix, ItemId id, bool separated) {
    // The same text as CountedKey / HolderKey.
    _keptKey.assign(Brask::CompositeDataKeyExtensions::GetString(prefix));
    if (separated) _keptKey += '_';
    // The longest 32-bit number, -2147483648, takes 11 characters, so 16 are enough and the
    // conversion cannot run out of room. to_chars writes no end mark, hence the append up to
    // written.ptr.
    char number[16];
    const auto written = std::to_chars(number, number + sizeof number, static_cast<std::int32_t>(id));
    _keptKey.append(number, written.ptr);
    return _keptKey;
}

// A plain lookup that logs nothing, so it also serves to ask whether an id is a counted one.
Item* InventoryModelData::FindCounted(ItemId id) const {
    auto it = _commonItems.find(id);
    return it == _commonItems.end() ? nullptr : it->second.get();
}

IItem* InventoryModelData::Get(ItemId id) {
    if (Item* counted = FindCounted(id)) return counted;
    // Counted items win, then the holders are asked in this order and the first hit is returned.
    // Where a holder has several instances of an id, the caller gets the first.
    for (IItemInstancesHolder* holder : {EquipmentHolder(), GunComponentsHolder(), GlobalStatModifiersHolder()}) {
        if (holder == nullptr) continue;
        if (IItem* instance = holder->GetFirst(id)) return instance;
    }
    ItemsLog::Error(Brask::TextFormat::Format("Item {0} not found", ItemIdText(id)));
    return nullptr;
}

// Looks at counted items alone: a counted item at amount 0 gives false, and so does an id that
// lives in a holder.
bool InventoryModelData::Has(ItemId id) const {
    const Item* counted = FindCounted(id);
    return counted != nullptr && counted->Amount() > 0;
}

bool InventoryModelData::DoesItemBelongToEquipment(ItemId id) const {
    if (_itemsSettings == nullptr) return false;
    return ItemIdHelper::GetAllEquipmentIds(_itemsSettings->AllDictionary()).contains(id);
}

IItem* InventoryModelData::Add(ItemId id, std::int32_t amount) {
    // Tested before the counted lookup, because each such call makes a further piece in the holder
    // instead of raising an amount.
    if (DoesItemBelongToEquipment(id)) {
        if (EquipmentHolder() == nullptr) {
            ItemsLog::Error(Brask::TextFormat::Format("Equipment {0} cannot be created here", ItemIdText(id)));
            return nullptr;
        }
        return EquipmentHolder()->CreateNew(id);
    }
    Item* item = FindCounted(id);
    if (item == nullptr) {
        IItem* instance = nullptr;
        // The item starts at 0 and not yet collected, so that its first amount goes through the
        // same steps below as later ones. For an instance kind the result is null and the new
        // object comes back through instance, which stays null if nothing was made.
        std::unique_ptr<Item> created = CreateItem(id, 0, 0, false, true, &instance);
        // An instance kind lives in its holder, never among the counted items.
        if (created == nullptr) return instance;
        // Taken before the move; moving the unique_ptr hands over ownership but leaves the object
        // where it is, so the pointer stays good.
        item = created.get();
        _commonItems.emplace(id, std::move(created));
    }
    // Holding 2147483600 and adding 100 stops at 2147483647; holding 3 and adding -5 gives -2
    // here, which the next step lifts to 0.
    std::int32_t newAmount = Saturate(static_cast<std::int64_t>(item->Amount()) + amount);
    // A negative addition is a removal, and it stops at 0 like one.
    if (amount < 0) newAmount = std::max<std::int32_t>(0, newAmount);
    item->SetAmount(newAmount);
    // The total counts what was received, so removals leave it alone, and it grows by the full
    // amount even where the held amount was capped.
    if (amount > 0) item->SetTotalReceivedAmount(item->TotalReceivedAmount() + amount);
    // Runs the first time the amount is above 0. An item that later falls to 0 and is gained again
    // is not marked new, as WasEverCollected stays true.
    if (newAmount > 0 && !item->WasEverCollected()) {
        item->SetIsNew(true);
        item->SetWasEverCollected(true);
    }
    // Without this flag ProvideUpdates would pass the item over and the change would not be
    // written.
    item->SetIsDirty(true);
    return item;
}

void InventoryModelData::Remove(ItemId id, std::int32_t amount) {
    Item* item = FindCounted(id);
    // An id that is not held is left alone; unlike Add, a removal creates no item.
    if (item == nullptr) return;
    item->SetIsDirty(true);
    // Nothing may be owed: a removal of more than is held leaves nothing.
    item->SetAmount(std::max<std::int32_t>(0, Saturate(static_cast<std::int64_t>(item->Amount()) - amount)));
}

void InventoryModelData::ResetTotalAmount(ItemId id) {
    Item* item = FindCounted(id);
    if (item == nullptr) return;
    // The held amount and the collected mark stay; the total alone starts again from 0.
    item->SetTotalReceivedAmount(0);
    item->SetIsDirty(true);
}

// Has two ways to answer. A counted item is returned and belongs to the caller; an instance kind
// is made inside its holder, which keeps it, so the return is null and the object is reported
// through instance. A null return is therefore not by itself a failure.
std::unique_ptr<Item> InventoryModelData::CreateItem(ItemId id, std::int32_t count, std::int64_t totalCount,
                                                     bool wasEverCollected, bool isNew, IItem** instance) {
    // Cleared before the early returns, so the caller reads null and not an old pointer when
    // nothing is made.
    if (instance != nullptr) *instance = nullptr;
    if (_itemsSettings == nullptr) return nullptr;
    const ItemSettings* settings = _itemsSettings->Get(id, false);
    if (settings == nullptr) return nullptr;
    // Tool items are counted like resources, but their classes come from the factory in _parts.
    // Without one the item is logged and left out.
    auto tool = [&](GatheringToolType type) -> std::unique_ptr<Item> {
        if (_parts.toolFactory == nullptr) {
            ItemsLog::Error(Brask::TextFormat::Format("Tool item {0} cannot be created here", ItemIdText(id)));
            return nullptr;
        }
        return _parts.toolFactory->CreateTool(type, *settings, count, totalCount, wasEverCollected, isNew);
    };
    // Returns null even on success, because the holder owns the new instance; callers tell success
    // by the pointer written to instance.
    auto fromHolder = [&](IItemInstancesHolder* holder) -> std::unique_ptr<Item> {
        if (holder == nullptr) {
            ItemsLog::Error(Brask::TextFormat::Format("Item {0} cannot be created here", ItemIdText(id)));
            return nullptr;
        }
        IItem* created = holder->CreateNew(id);
        if (instance != nullptr) *instance = created;
        return nullptr;
    };
    const std::int32_t c = count;
    const std::int64_t t = totalCount;
    const bool e = wasEverCollected;
    switch (settings->Category()) {
        case ItemCategory::Resource: return Make<Resource, ResourceSettings>(*settings, c, t, e, isNew);
        case ItemCategory::GatheringTool: return tool(GatheringToolType::Main);
        case ItemCategory::UniqueResource: return Make<UniqueResource, UniqueResourceSettings>(*settings, c, t, e, isNew);
        case ItemCategory::Cloth: return Make<Cloth, ClothSettings>(*settings, c, t, e, isNew);
        case ItemCategory::Equipment: return fromHolder(EquipmentHolder());
        case ItemCategory::GunComponents: return fromHolder(GunComponentsHolder());
        case ItemCategory::Draft: return Make<Draft, DraftSettings>(*settings, c, t, e, isNew);
        // A currency is never shown as new when it is made.
        case ItemCategory::Currency: return Make<Currency, CurrencySettings>(*settings, c, t, e, false);
        case ItemCategory::Token: return Make<Token, TokenSettings>(*settings, c, t, e, isNew);
        case ItemCategory::StoryItem: return Make<StoryItem, StoryItemSettings>(*settings, c, t, e, isNew);
        case ItemCategory::Key: return Make<Key, KeySettings>(*settings, c, t, e, isNew);
        case ItemCategory::FlameThrower: return tool(GatheringToolType::Flamethrower);
        case ItemCategory::Shovel: return tool(GatheringToolType::Shovel);
        case ItemCategory::Blueprint: return Make<BlueprintItem, BlueprintItemSettings>(*settings, c, t, e, isNew);
        case ItemCategory::BaseLevelUpgrade: return fromHolder(GlobalStatModifiersHolder());
        default: break;
    }
    // Unlike missing settings or a missing holder, a category without a case throws, which stops
    // the Add or the load that asked. A new category needs its own case above.
    throw ArgumentOutOfRangeError("category");
}

void InventoryModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    // Both containers are emptied together, since the lists by category hold raw pointers to items
    // that _commonItems owns.
    _commonItems.clear();
    _commonItemsByCategoryDict.clear();
    if (IItemInstancesHolder* equipment = EquipmentHolder()) {
        for (ItemId id : equipment->KnownIds()) equipment->Load(id, data.GetString(GetEquipmentSaveKey(id), "", false));
        equipment->LoadEquipped(data.GetString(Tundralis::EquipmentHolder::EquippedItemsKey, "", false));
    }
    if (IItemInstancesHolder* components = GunComponentsHolder()) {
        // The component ids come from the catalogue, so without one no component is loaded, but
        // the equipped set still is.
        if (_itemsSettings != nullptr)
            for (const auto& settings : _itemsSettings->SniperComponents())
                components->Load(settings->Id(), data.GetString(GetComponentSaveKey(settings->Id()), "", false));
        components->LoadEquipped(data.GetString(::Tundralis::GunComponentsHolder::EquippedGunComponentsKey, "", false));
        // Comes last for this holder, so that the starting grant sees the components and the
        // equipped set from the save.
        components->EnsureInitialItems();
    }
    if (IItemInstancesHolder* modifiers = GlobalStatModifiersHolder(); modifiers != nullptr && _itemsSettings != nullptr) {
        for (const auto& settings : _itemsSettings->BaseLevelUpgradeItems()) {
            const std::string text = data.GetString(GetGlobalStatModifierSaveKey(settings->Id()), "", false);
            // A modifier with no saved text is not passed to the holder at all.
            if (!text.empty()) modifiers->Load(settings->Id(), text);
        }
    }
    if (_itemsSettings != nullptr) {
        for (ItemId id : ItemIdHelper::GetAllCommonItemIds(_itemsSettings->AllDictionary())) {
            // An amount is never negative: a saved one that is is damage, said and read as none.
            const std::int32_t amount = data.GetCount(GetAmountSaveKey(id), 0);
            // Read whole: a total past the 32-bit range is kept, not lost.
            const std::int64_t total = data.GetLong(GetTotalAmountSaveKey(id), 0, false);
            const bool ever = data.GetBool(GetHistorySaveKey(id), false, false);
            // The amount decides where no flag was saved: an item at 0 counts as new, while one
            // already held, say 5, does not.
            const bool isNew = data.GetBool(GetIsNewSaveKey(id), amount == 0, false);
            std::unique_ptr<Item> item = CreateItem(id, amount, total, ever, isNew);
            // An id without settings, or a tool without a factory, is skipped and the rest of the
            // load goes on.
            if (item == nullptr) continue;
            // The category and the raw pointer are taken before the move in the next step, after
            // which item is empty.
            _commonItemsByCategoryDict[item->Category()].push_back(item.get());
            _commonItems.emplace(id, std::move(item));
        }
    }
    // A save without this entry reads false, which is what makes InventoryModel::OnDataLoaded hand
    // out the starting items.
    _wereInitialItemsGranted = data.GetBool(Brask::SimpleDataKey::WereInitialItemsGranted, false, false);
}

void InventoryModelData::ProvideUpdates() {
    // Only changed entries are written; the others already in the bag are
    // kept, or the gathering would find them gone, start over and lose the
    // dirty flags this pass cleared.
    for (const auto& [id, item] : _commonItems) {
        if (!item->IsDirty()) {
            // The four entries of an item are added together, so the answer for the amount stands
            // for all of them. If it is not waiting in the bag, the other three keys need not be
            // built.
            if (KeepUpdate(KeptKey(Brask::CompositeDataKey::Resource_, id, false))) {
                KeepUpdate(KeptKey(Brask::CompositeDataKey::ResourceTotalAmount_, id, false));
                KeepUpdate(KeptKey(Brask::CompositeDataKey::ResourceEverCollected_, id, false));
                KeepUpdate(KeptKey(Brask::CompositeDataKey::ResourceIsNew_, id, false));
            }
            continue;
        }
        // The keys are made in the one kept buffer: a changed item costs no key text of its own.
        AddUpdate(KeptKey(Brask::CompositeDataKey::Resource_, id, false), item->Amount(), true);
        AddUpdate(KeptKey(Brask::CompositeDataKey::ResourceTotalAmount_, id, false), item->TotalReceivedAmount(), true);
        AddUpdate(KeptKey(Brask::CompositeDataKey::ResourceEverCollected_, id, false), item->WasEverCollected(), true);
        AddUpdate(KeptKey(Brask::CompositeDataKey::ResourceIsNew_, id, false), item->IsNew(), true);
        // Cleared after all four values are handed over; from then on the item takes the keep
        // branch until it changes again.
        item->SetIsDirty(false);
    }
    // Has no dirty flag of its own, so it is handed over on each pass.
    AddUpdate(Brask::SimpleDataKey::WereInitialItemsGranted, _wereInitialItemsGranted);
    if (IItemInstancesHolder* equipment = EquipmentHolder()) {
        for (ItemId id : equipment->KnownIds()) {
            if (!equipment->IsDirty(id)) {
                // The last argument asks for the underscore form, the one GetEquipmentSaveKey
                // builds. With the other form the waiting entry would not be matched and would be
                // lost.
                KeepUpdate(KeptKey(Brask::CompositeDataKey::EquipmentPrefix_, id, true));
                continue;
            }
            AddUpdate(GetEquipmentSaveKey(id), equipment->GetSaveText(id), true);
            equipment->ClearDirty(id);
        }
        // The equipped set has its own flag, apart from the pieces: wearing another piece need not
        // rewrite the records of the pieces themselves.
        if (equipment->IsEquippedDirty()) {
            AddUpdate(Tundralis::EquipmentHolder::EquippedItemsKey, equipment->GetEquippedSaveText());
            equipment->ClearEquippedDirty();
        } else {
            // KeepUpdate is given the key as text here, so the simple key is converted first,
            // while AddUpdate above takes it as it is.
            KeepUpdate(Brask::DataKeysHelper::SimpleKeyToString(Tundralis::EquipmentHolder::EquippedItemsKey));
        }
    }
    if (IItemInstancesHolder* components = GunComponentsHolder()) {
        if (_itemsSettings != nullptr)
            for (const auto& settings : _itemsSettings->SniperComponents()) {
                // Walks the same catalogue list as the load, so each text written here is asked
                // for again there.
                if (!components->IsDirty(settings->Id())) {
                    KeepUpdate(KeptKey(Brask::CompositeDataKey::GunComponentPrefix_, settings->Id(), true));
                    continue;
                }
                AddUpdate(GetComponentSaveKey(settings->Id()), components->GetSaveText(settings->Id()), true);
                components->ClearDirty(settings->Id());
            }
        // Stands outside the catalogue test, as in the load, so the equipped components are saved
        // even without item settings.
        if (components->IsEquippedDirty()) {
            AddUpdate(::Tundralis::GunComponentsHolder::EquippedGunComponentsKey, components->GetEquippedSaveText());
            components->ClearEquippedDirty();
        } else {
            KeepUpdate(Brask::DataKeysHelper::SimpleKeyToString(::Tundralis::GunComponentsHolder::EquippedGunComponentsKey));
        }
    }
    // Modifiers have no equipped part here, and their ids come from the catalogue alone, so both
    // the holder and the settings must be present.
    if (IItemInstancesHolder* modifiers = GlobalStatModifiersHolder(); modifiers != nullptr && _itemsSettings != nullptr) {
        for (const auto& settings : _itemsSettings->BaseLevelUpgradeItems()) {
            if (!modifiers->IsDirty(settings->Id())) {
                KeepUpdate(KeptKey(Brask::CompositeDataKey::GlobalStatModifierPrefix_, settings->Id(), true));
                continue;
            }
            AddUpdate(GetGlobalStatModifierSaveKey(settings->Id()), modifiers->GetSaveText(settings->Id()), true);
            // Follows the AddUpdate, so the flag is dropped once the text has been taken.
            modifiers->ClearDirty(settings->Id());
        }
    }
}

}  // namespace Tundralis
