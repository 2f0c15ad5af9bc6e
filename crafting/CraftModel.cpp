/*
 * Runs crafts from start to claim. A start requires a workshop without a record, writes one with
 * its done time and takes the ingredients; Update marks it finished when that time has come; a
 * claim or stop settles the items and erases it. The saved data holds the records, crafted totals,
 * big-crafter queues and traded workshops, while the scene's workshop views merely mirror it.
 * Queued slots feed the same records when they come due. The lookup tables are filled at
 * construction, so scene workshops must be registered before then, and OnDataLoaded aligns the
 * scene with loaded data.
 */
#include "crafting/CraftModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "crafting/IClaimSound.h"
#include "crafting/ICraftAnalytics.h"
#include "crafting/ICrafterNPC.h"
#include "crafting/idleloot/SaturatingMath.h"
#include "crafting/IFlyingResources.h"
#include "crafting/IInteractable.h"
#include "crafting/IInteractionStartedSource.h"
#include "crafting/IItems2dDrop.h"
#include "crafting/MultiCrafter.h"
#include "crafting/Workshop.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "items/catalogue/GatheringToolItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/GlobalStatModificator.h"
#include "items/inventory/GlobalStatsManager.h"
#include "items/inventory/GunComponent.h"
#include "items/inventory/InventoryModel.h"
#include "items/IUpgradableItem.h"
#include "platform/core/Clock.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis {

namespace {

using Brask::BraskLogger;
using Brask::TextFormat;

// Source texts handed to the inventory and to craft-start events.
constexpr const char* kToolUpgrade = "ToolUpgrade";
constexpr const char* kResourceConverter = "ResourceConverter";
constexpr const char* kBigCrafter = "BigCrafter";
constexpr const char* kStopCraft = "StopCraft";
constexpr const char* kWeaponTrader = "WeaponTrader";
constexpr const char* kBaseLevelUpgrades = "BaseLevelUpgrades";

// Zero or negative once the time has come. The subtraction is done on whole 64-bit seconds and
// converted afterwards, because a float keeps about seven digits, too few to tell neighbouring
// ten-digit timestamps apart.
float SecondsLeft(const CraftingItemSerializable& record, std::int64_t now) {
    return static_cast<float>(record.CraftDoneTime() - now);
}

std::string Name(ItemId item) { return ItemIdText(item); }
std::string Name(WorkshopId workshop) { return WorkshopIdText(workshop); }

}  // namespace

// Fills the lookup tables in the order they build on each other: physical workshops, then the
// distinct table, then the crafter of each workshop. Where an id turns up twice the first entry
// stays, so a physical workshop wins over a virtual one and a scene crafter over the
// collaborators' list.
CraftModel::CraftModel(const CraftSettings& settings, InventoryModel& inventory, Collaborators collaborators)
    : _settings(settings), _inventory(inventory), _c(std::move(collaborators)) {
    // Reserved up front so the per-frame lists do not allocate while they hold 16 entries or
    // fewer.
    _finishedThisFrame.reserve(16);
    _slotCrafters.reserve(16);
    for (IWorkshopAvailability* registered : SceneObjectsRegistry::GetAllConfigurable<IWorkshopAvailability>()) {
        auto* view = dynamic_cast<Workshop*>(registered);
        if (view == nullptr || _physicalWorkshops.contains(view->WorkshopId())) continue;
        auto physical = std::make_unique<PhysicalWorkshop>(*view, _c.camera);
        // The raw pointer stays valid after the move below: moving a unique_ptr leaves the object
        // where it is. Ownership rests with the physical table.
        _allWorkshops[view->WorkshopId()].push_back(physical.get());
        _physicalWorkshops.insert(view->WorkshopId(), std::move(physical));
    }
    for (auto& entry : _physicalWorkshops)
        if (!_distinctWorkshops.contains(entry.first)) _distinctWorkshops.insert(entry.first, entry.second.get());
    for (auto& entry : _virtualWorkshops)
        if (!_distinctWorkshops.contains(entry.first)) _distinctWorkshops.insert(entry.first, entry.second.get());
    for (IMultiCrafter* registered : SceneObjectsRegistry::GetAllConfigurable<IMultiCrafter>())
        if (auto* crafter = dynamic_cast<MultiCrafter*>(registered))
            for (const IWorkshopInfo* info : crafter->WorkshopsInfo())
                if (!_craftersByWorkshop.contains(info->WorkshopId()))
                    _craftersByWorkshop.insert(info->WorkshopId(), crafter->CrafterId());
    for (const auto& entry : _c.craftersByWorkshop)
        if (!_craftersByWorkshop.contains(entry.first)) _craftersByWorkshop.insert(entry.first, entry.second);
    if (_c.interaction != nullptr)
        _interactionStarted = Engine::Subscription(
            _c.interaction->InteractionStartedEvent(),
            [this](Gameplay::IInteractable& interactable) { OnInteractionStarted(interactable); });
}

// An interactable that is no MultiCrafter is ignored; a crafter gets the signal passed on through
// its own event.
void CraftModel::OnInteractionStarted(Gameplay::IInteractable& interactable) {
    if (auto* crafter = dynamic_cast<MultiCrafter*>(&interactable)) crafter->RaiseInteractionStarted();
}

// Ends the subscription whose handler captures this. The destructor does the same for a model that
// was not disposed.
void CraftModel::Dispose() { _interactionStarted.Reset(); }

// Shows a state on the scene views of a workshop. An unknown id, a virtual workshop and a null
// view are passed over, so crafting works without anything in the scene to show it.
void CraftModel::SetWorkshopsState(WorkshopId workshop, ProcessingState state) {
    auto found = _allWorkshops.find(workshop);
    if (found == _allWorkshops.end()) return;
    for (IWorkshop* entry : found->second) {
        if (entry->IsVirtual()) continue;
        if (Workshop* shown = static_cast<PhysicalWorkshop*>(entry)->WorkshopView.Get()) shown->SetState(state);
    }
}

CraftModel::~CraftModel() { _interactionStarted.Reset(); }

// Done times are stored as absolute UTC seconds, so time spent away from the game counts towards a
// craft.
std::int64_t CraftModel::Now() { return Engine::Clock::UtcNowSeconds(); }

// Products on the fallback list take the workshop's own recipe, others the recipe found by
// product. StopCraft and GetTotalCraftDuration resolve it here as the start by product does, so
// they reckon with the same recipe.
const ItemCraftSettings* CraftModel::RecipeFor(WorkshopId workshop, ItemId product) const {
    if (CraftSettings::IsInFallbackList(product)) return _settings.Get(workshop);
    return _settings.Get(product, false);
}

// Without item settings nothing counts as a tool: sources are then tagged as resource conversion
// and StopCraft does not turn the craft away.
bool CraftModel::IsGatheringTool(ItemId product) const {
    return _c.itemsSettings != nullptr && _c.itemsSettings->GetGatheringToolForId(product) != nullptr;
}

// The costs are copied into the record at the start, so the claim charges what was noted then and
// does not read the recipe again.
std::vector<ItemTypeAmountPair> CraftModel::SpendOnClaimOf(const ItemCraftSettings& recipe) const {
    std::vector<ItemTypeAmountPair> spend;
    for (const ItemCraftRequirement& item : recipe.Requirements().ItemsToSpendOnClaim())
        spend.emplace_back(item.Id, item.Amount);
    return spend;
}

// ---- starts ----

void CraftModel::StartCraft(WorkshopId workshop, ItemId product, int count) {
    // One craft per workshop: a record there, even a finished one waiting to be claimed, blocks
    // the start before items are taken.
    if (auto existing = _data.CraftingItems().find(workshop); existing != _data.CraftingItems().end()) {
        BraskLogger::LogError(TextFormat::Format("An attempt to start {0} craft in workshop {1}, ", Name(product),
                                                 Name(workshop)) +
                              TextFormat::Format("but another items is in crafting process already: {0}.",
                                                 Name(existing->second.ItemId())));
        return;
    }
    const ItemCraftSettings* recipe = RecipeFor(workshop, product);
    if (recipe == nullptr) return;  // the lookup has logged; nothing is started
    const std::int64_t now = Now();
    // Covers the whole batch: a 30-second recipe at count 4 is done 120 seconds from now.
    const std::int64_t duration = SaturatingMath::Seconds(recipe->Duration() * static_cast<float>(count));
    _data.CraftingItems().insert_or_assign(
        workshop,
        CraftingItemSerializable(recipe->ItemId(), count, SaturatingMath::Add(now, duration), SpendOnClaimOf(*recipe)));
    const std::string tag = IsGatheringTool(recipe->ItemId()) ? kToolUpgrade : kResourceConverter;
    CraftStartEvent event;
    event.ZoneName = _c.zoneName;
    // The event reports the time of one unit, while the record above covers count units.
    event.Duration = static_cast<int>(SaturatingMath::Seconds(recipe->Duration()));
    event.Item = product;
    event.Source = tag;
    for (const ItemCraftRequirement& item : recipe->Requirements().InstantlyRequiredItems()) {
        // Read on both sides of the removal, so the event reports the amounts the inventory really
        // held. The cost scales with count: 3 per unit at count 4 takes 12.
        const int before = _inventory.GetAmount(item.Id);
        _inventory.Remove(item.Id, item.Amount * count, tag);
        event.Resources.push_back({item.Id, before, _inventory.GetAmount(item.Id)});
    }
    if (_c.analytics != nullptr) _c.analytics->AddCraftStart(event);
    SetWorkshopsState(workshop, ProcessingState::InProgress);
    // Raised last, when record, inventory and views already agree.
    _craftStarted.Raise(workshop, recipe->ItemId());
}

// Starts one run that yields amount units: neither the duration nor the ingredients are multiplied
// by it, unlike in the start by product. The inventory and the event get their source texts
// separately, and an Undefined product ends the start without a log.
void CraftModel::StartCraft(WorkshopId workshop, const ItemCraftSettings* recipe, int amount,
                            const std::string& sourceOnRemoval, const std::string& sourceForEvent, bool prepaid) {
    if (recipe == nullptr) {
        BraskLogger::LogError(TextFormat::Format("{0} Trying to craft with null craft settings", Name(workshop)));
        return;
    }
    if (recipe->ItemId() == ItemId::Undefined) return;
    if (auto existing = _data.CraftingItems().find(workshop); existing != _data.CraftingItems().end()) {
        BraskLogger::LogError(TextFormat::Format("An attempt to start {0} craft in workshop {1}, ",
                                                 Name(recipe->ItemId()), Name(workshop)) +
                              TextFormat::Format("but another items is in crafting process already: {0}.",
                                                 Name(existing->second.ItemId())));
        return;
    }
    const std::int64_t doneTime = SaturatingMath::Add(Now(), SaturatingMath::Seconds(recipe->Duration()));
    _data.CraftingItems().insert_or_assign(
        workshop, CraftingItemSerializable(recipe->ItemId(), amount, doneTime, SpendOnClaimOf(*recipe)));
    CraftStartEvent event;
    event.ZoneName = _c.zoneName;
    event.Duration = static_cast<int>(SaturatingMath::Seconds(recipe->Duration()));
    event.Item = recipe->ItemId();
    event.Source = sourceForEvent;
    for (const ItemCraftRequirement& item : recipe->Requirements().InstantlyRequiredItems()) {
        const int before = _inventory.GetAmount(item.Id);
        // A prepaid craft had its ingredients taken by AddPendingSlot when it was queued; removing
        // them here would charge twice. The event still shows the cost: with 50 in hand and a
        // price of 8 it reports 50 and 42.
        if (prepaid) {
            event.Resources.push_back({item.Id, before, before - item.Amount});
            continue;
        }
        _inventory.Remove(item.Id, item.Amount, sourceOnRemoval);
        event.Resources.push_back({item.Id, before, _inventory.GetAmount(item.Id)});
    }
    if (_c.analytics != nullptr) _c.analytics->AddCraftStart(event);
    SetWorkshopsState(workshop, ProcessingState::InProgress);
    _craftStarted.Raise(workshop, recipe->ItemId());
}

// A workshop without a recipe passes null on, which the called overload logs and refuses.
void CraftModel::StartCraft(WorkshopId workshop, const std::string& sourceOnRemoval, const std::string& sourceForEvent,
                            bool prepaid) {
    StartCraft(workshop, _settings.Get(workshop), 1, sourceOnRemoval, sourceForEvent, prepaid);
}

// Takes the batch size from the recipe, which must be of the big-crafter kind. The cast gives null
// for a missing recipe and for an ordinary one, so both end in the same log and nothing starts.
void CraftModel::StartBigCraft(WorkshopId workshop, bool prepaid) {
    const auto* recipe = dynamic_cast<const BigCrafterItemCraftSettings*>(_settings.Get(workshop));
    if (recipe == nullptr) {
        BraskLogger::LogError(TextFormat::Format("{0} Trying to craft with null craft settings", Name(workshop)));
        return;
    }
    StartCraft(workshop, recipe, recipe->ItemAmountToCraft(), kBigCrafter,
               IsGatheringTool(recipe->ItemId()) ? kToolUpgrade : kResourceConverter, prepaid);
}

// ---- frame ----

void CraftModel::Update() {
    const std::int64_t now = Now();
    _finishedThisFrame.clear();
    for (const auto& entry : _data.CraftingItems()) {
        // A finished record stays in the table until it is claimed; it needs no more progress and
        // must not finish twice.
        if (entry.second.IsCrafted()) continue;
        const float left = SecondsLeft(entry.second, now);
        // The per-unit duration, also for several units: below 0 until one unit is left; not clamped.
        if (const ItemCraftSettings* recipe = _settings.Get(entry.first); recipe != nullptr && recipe->Duration() > 0.0f) {
            auto physical = _physicalWorkshops.find(entry.first);
            if (physical != _physicalWorkshops.end())
                if (Workshop* view = physical->second->WorkshopView.Get()) {
                    // At 100 seconds per unit, 25 seconds left shows 75, and 150 left of two units
                    // gives -50. The wide bounds keep the value within int range, as casting a
                    // larger float would be undefined.
                    const float percent = std::clamp((1.0f - left / recipe->Duration()) * 100.0f, -1e9f, 1e9f);
                    view->SetPercent(static_cast<int>(percent));
                }
        }
        if (left <= 0.0f) _finishedThisFrame.push_back(entry.first);
    }
    // Finished after the walk: the event's handlers may change the table.
    for (WorkshopId workshop : _finishedThisFrame) {
        // Looked up again, because a handler of an earlier finish in this loop may have claimed or
        // replaced the record.
        auto record = _data.CraftingItems().find(workshop);
        if (record != _data.CraftingItems().end() && !record->second.IsCrafted()) Finish(workshop, record->second);
    }
    UpdateSlots(now);
}

// The flag is set before the views and the event, so whoever asks for the state already gets
// Complete. The product is copied first and the record left alone after the event, since a handler
// may erase it.
void CraftModel::Finish(WorkshopId workshop, CraftingItemSerializable& record) {
    record.SetIsCrafted(true);
    const ItemId product = record.ItemId();
    SetWorkshopsState(workshop, ProcessingState::Complete);
    _craftFinished.Raise(workshop, product);
}

// ---- claim, stop, skip ----

void CraftModel::ClaimCraftResult(WorkshopId workshop, bool drop2dItem, const Workshop* view) {
    auto found = _data.CraftingItems().find(workshop);
    if (found == _data.CraftingItems().end()) {
        BraskLogger::LogError(TextFormat::Format("An attempt to claim crafted item for workshop {0}, ", Name(workshop)) +
                              "but there is nothing to claim.");
        return;
    }
    // Judged by the clock and not by the IsCrafted flag, so a craft whose time has come can be
    // claimed before the next Update marks it.
    const float left = SecondsLeft(found->second, Now());
    if (left > 0.0f) {
        BraskLogger::LogError(TextFormat::Format("An attempt to claim crafted item {0} when", Name(found->second.ItemId())) +
                              " " + TextFormat::Format("crafting is not finished, time left: {0}", left));
        return;
    }
    // Copied out, because the record is erased before these values are last used.
    const ItemId product = found->second.ItemId();
    const int count = found->second.Count();
    const std::vector<ItemTypeAmountPair> spend = found->second.ItemsToSpendOnClaim();
    const std::string tag = IsGatheringTool(product) ? kToolUpgrade : kResourceConverter;
    for (const ItemTypeAmountPair& pair : spend) _inventory.Remove(pair.Id(), pair.Amount(), tag);
    // The icons are a view of the units added below, not a second grant.
    if (drop2dItem && view != nullptr && _c.drops != nullptr)
        _c.drops->Drop2dItem(product, count, view->CraftResultPosition(), true, false);
    _inventory.Add(product, count, tag);
    // Erased before the events, so handlers that look at the workshop already find it free.
    _data.CraftingItems().erase(workshop);
    _data.CraftedCount()[product] += count;
    _craftedItemsClaimed.Raise(workshop, product, count);
    // A workshop that no crafter lists raises this with CrafterId::Unassigned.
    _craftClaimed.Raise(GetCrafterId(workshop));
    if (_c.claimSound != nullptr) _c.claimSound->PlayClaimSound();
    QueueClaim(product, count);
    SetWorkshopsState(workshop, ProcessingState::Idle);
}

// Gate of the specialised claims. It goes by the flag, so unlike ClaimCraftResult it waits until
// Finish has run from Update, SkipTime or StopCraft. The pointer leads into the table and is dead
// once the record is erased, which is why callers copy the product first.
const CraftingItemSerializable* CraftModel::FinishedRecord(WorkshopId workshop) const {
    auto found = _data.CraftingItems().find(workshop);
    if (found == _data.CraftingItems().end()) {
        BraskLogger::LogError(TextFormat::Format("An attempt to claim crafted item for workshop {0}, ", Name(workshop)) +
                              "but there is nothing to claim.");
        return nullptr;
    }
    if (!found->second.IsCrafted()) {
        BraskLogger::LogError(
            TextFormat::Format("An attempt to claim crafted item {0} when", Name(found->second.ItemId())) + " " +
            TextFormat::Format("crafting is not finished, time left: {0}", SecondsLeft(found->second, Now())));
        return nullptr;
    }
    return &found->second;
}

// Closing half of the specialised claims: charges the claim-time costs, erases the record, then
// counts and announces the claim. It does not add the product, so the caller must have granted or
// upgraded it beforehand.
void CraftModel::ProcessClaimedItems(WorkshopId workshop, const std::string& tag) {
    auto found = _data.CraftingItems().find(workshop);
    if (found == _data.CraftingItems().end()) return;
    const ItemId product = found->second.ItemId();
    const int count = found->second.Count();
    const std::vector<ItemTypeAmountPair> spend = found->second.ItemsToSpendOnClaim();
    for (const ItemTypeAmountPair& pair : spend) _inventory.Remove(pair.Id(), pair.Amount(), tag);
    _data.CraftingItems().erase(workshop);
    _data.CraftedCount()[product] += count;
    _craftedItemsClaimed.Raise(workshop, product, count);
    _craftClaimed.Raise(GetCrafterId(workshop));
    if (_c.claimSound != nullptr) _c.claimSound->PlayClaimSound();
    QueueClaim(product, count);
    SetWorkshopsState(workshop, ProcessingState::Idle);
}

// Needs the concrete EquipmentManager behind the inventory; with none, or another class, it logs
// and creates nothing.
void CraftModel::CreateEquipment(ItemId product, const std::string& source) {
    auto* equipment = dynamic_cast<EquipmentManager*>(_inventory.EquipmentManager());
    if (equipment == nullptr) {
        BraskLogger::LogError(TextFormat::Format("No equipment manager: {0} is not created", Name(product)));
        return;
    }
    equipment->CreateNewEquipment(source, product, true);
}

// Turns a finished craft into equipment by the recipe's craft type. The two upgrade types raise
// the first owned piece of the product's id, the others create a new piece. ProcessClaimedItems
// comes last because it erases the record.
void CraftModel::ClaimWeaponCraftResult(WorkshopId workshop, const EquipmentItemCraftSettings& recipe) {
    const CraftingItemSerializable* record = FinishedRecord(workshop);
    if (record == nullptr) return;
    const ItemId product = record->ItemId();
    auto* equipment = dynamic_cast<EquipmentManager*>(_inventory.EquipmentManager());
    switch (recipe.CraftType()) {
        case EquipmentCraftType::WeaponUpgrade: {
            const auto* upgrade = dynamic_cast<const WeaponUpgradeCraftSettings*>(&recipe);
            // Without an equipment manager the list is empty, so the empty branch is taken and the
            // null pointer is not used further down.
            const std::vector<Equipment*> owned =
                equipment != nullptr ? equipment->GetAllEquipmentWithId(product) : std::vector<Equipment*>{};
            if (owned.empty()) {
                BraskLogger::LogError(TextFormat::Format("No equipment of id {0} to upgrade, creating new one", Name(product)));
                CreateEquipment(product, kWeaponTrader);
                break;
            }
            owned.front()->IncreaseLevel();
            // A recipe of another class than the craft type suggests adds no power, though the
            // level still rises.
            owned.front()->IncreasePowerLevel(upgrade != nullptr ? upgrade->WeaponPowerGain() : 0);
            equipment->SetDirty(product);
            break;
        }
        case EquipmentCraftType::SniperUpgrade: {
            const auto* upgrade = dynamic_cast<const SniperUpgradeCraftSettings*>(&recipe);
            const std::vector<GunComponent*> owned =
                equipment != nullptr ? equipment->GetAllGunComponentsWithId(product) : std::vector<GunComponent*>{};
            if (owned.empty()) break;  // nothing to upgrade, nothing granted
            owned.front()->IncreaseLevel();
            owned.front()->IncreasePowerLevel(upgrade != nullptr ? upgrade->SniperLevelGain() : 0);
            equipment->SetGunComponentDirty(product);
            break;
        }
        default:
            CreateEquipment(product, kWeaponTrader);
            break;
    }
    ProcessClaimedItems(workshop, kWeaponTrader);
}

// The first claim of a product creates its modificator; later ones raise that modificator by one
// level and by the recipe's gain.
void CraftModel::ClaimGlobalStatModificatorItemResult(WorkshopId workshop,
                                                      const GlobalStatModificatorItemCraftSettings& recipe,
                                                      const std::string& /*source*/) {
    const CraftingItemSerializable* record = FinishedRecord(workshop);
    if (record == nullptr) return;
    const ItemId product = record->ItemId();
    auto* stats = dynamic_cast<GlobalStatsManager*>(_inventory.GlobalStatsManager());
    if (stats == nullptr) {
        BraskLogger::LogError(TextFormat::Format("No global stats manager: {0} is not granted", Name(product)));
    } else if (GlobalStatModificator* modificator = stats->GetGlobalStatModificator(product)) {
        modificator->IncreaseLevel();
        modificator->IncreaseStatLevel(recipe.StatGain());
        // Refreshed after both raises, so the stats are worked out from the new levels.
        stats->RefreshStats();
        stats->SetDirty(product, true);
    } else {
        stats->CreateModificator(kBaseLevelUpgrades, product);
    }
    // Whatever source the caller names, these are base-level upgrades.
    ProcessClaimedItems(workshop, kBaseLevelUpgrades);
}

// Raises what the player already holds or grants it when there is nothing to raise. Equipment goes
// through its manager and other items through IUpgradableItem; both routes then settle the record
// under the caller's source.
void CraftModel::ClaimUpgradableCraftItemResult(WorkshopId workshop, const UpgradableItemCraftSettings& recipe,
                                                const std::string& source) {
    const CraftingItemSerializable* record = FinishedRecord(workshop);
    if (record == nullptr) return;
    const ItemId product = recipe.ItemId();
    if (_inventory.DoesItemBelongToEquipment(product)) {
        auto* equipment = dynamic_cast<EquipmentManager*>(_inventory.EquipmentManager());
        const std::vector<Equipment*> owned =
            equipment != nullptr ? equipment->GetAllEquipmentWithId(product) : std::vector<Equipment*>{};
        if (owned.empty()) {
            CreateEquipment(product, source);
        } else {
            owned.front()->IncreaseLevel();
            equipment->SetDirty(product);
        }
    } else {
        IItem* item = nullptr;
        // Stays null for an item not held and for one that cannot be upgraded; both get one unit
        // added instead.
        auto* upgradable = _inventory.TryGet(product, item) ? dynamic_cast<IUpgradableItem*>(item) : nullptr;
        if (upgradable != nullptr) upgradable->IncreaseLevel();
        else _inventory.Add(product, 1, source);
    }
    ProcessClaimedItems(workshop, source);
}

// Without analytics this does nothing, and the claim itself is unaffected.
void CraftModel::QueueClaim(ItemId product, int reward) {
    if (_c.analytics == nullptr) return;
    CraftClaimEvent event;
    event.ZoneName = _c.zoneName;
    event.Item = product;
    event.RewardAmount = reward;
    _c.analytics->AddCraftClaim(event);
}

// Ends a running craft early and splits it by the time left: the finished part becomes product,
// the rest comes back as ingredients. A finished or absent craft is left alone, and so is a
// gathering tool, which logs an error and runs on.
void CraftModel::StopCraft(WorkshopId workshop) {
    auto found = _data.CraftingItems().find(workshop);
    if (found == _data.CraftingItems().end() || found->second.IsCrafted()) return;
    const float left = SecondsLeft(found->second, Now());
    // A craft whose time is up is finished, not refunded.
    if (left <= 0.0f) {
        Finish(workshop, found->second);
        return;
    }
    const ItemId product = found->second.ItemId();
    if (IsGatheringTool(product)) {
        BraskLogger::LogError("Crafting stopping is not implemented for gathering tools");
        return;
    }
    const ItemCraftSettings* recipe = RecipeFor(workshop, product);
    if (recipe == nullptr) return;
    const int count = found->second.Count();
    // For 4 units of 30 seconds this is 120; with 45 seconds left the share still to run is 0.375.
    const float whole = recipe->Duration() * static_cast<float>(count);
    // The share still to run; clamped, so a clock set back cannot over-refund.
    float share = whole > 0.0f ? left / whole : 0.0f;
    share = std::clamp(share, 0.0f, 1.0f);
    // Rounded down: 0.625 of 4 units is 2.5, so 2 are granted and the third, begun but not done,
    // is not.
    const int crafted = static_cast<int>(std::floor((1.0f - share) * static_cast<float>(count)));
    RefundMap refunds;
    for (const ItemCraftRequirement& item : recipe->Requirements().InstantlyRequiredItems()) {
        // Rounded up: at 3 per unit, 0.375 * 3 * 4 is 4.5, so 5 come back.
        const int refund = static_cast<int>(std::ceil(share * static_cast<float>(item.Amount) * static_cast<float>(count)));
        // Summed, so a recipe that lists an item in two requirements reports both refunds
        // together.
        refunds[item.Id] += refund;
        _inventory.Add(item.Id, refund, kStopCraft);
    }
    _inventory.Add(product, crafted, kResourceConverter);
    const std::vector<ItemTypeAmountPair> spend = found->second.ItemsToSpendOnClaim();
    _data.CraftingItems().erase(workshop);
    _data.CraftedCount()[product] += crafted;
    // Claim-time costs fall due for the finished part alone, rounded down: of 10, a share of 0.375
    // takes 6. The list was copied above because the record is gone by now.
    for (const ItemTypeAmountPair& pair : spend)
        _inventory.Remove(pair.Id(), static_cast<int>(std::floor((1.0f - share) * static_cast<float>(pair.Amount()))),
                          kStopCraft);
    // Raised even when crafted is 0. The stop event follows at the end, once the views are idle.
    _craftedItemsClaimed.Raise(workshop, product, crafted);
    QueueClaim(product, crafted);
    SetWorkshopsState(workshop, ProcessingState::Idle);
    _craftStopped.Raise(workshop, refunds, product, crafted);
}

// Brings the done time of a running craft nearer and finishes it at once when no time is left. A
// finished craft, an absent one and a skip of zero or less change nothing.
void CraftModel::SkipTime(WorkshopId workshop, std::int64_t secondsToSkip, bool withAds, bool shouldSkipSlotsTime) {
    if (secondsToSkip <= 0) return;
    auto found = _data.CraftingItems().find(workshop);
    if (found == _data.CraftingItems().end() || found->second.IsCrafted()) return;
    const std::int64_t now = Now();
    const std::int64_t oldDone = found->second.CraftDoneTime();
    // Not earlier than now: with 100 seconds left, a skip of 300 moves the done time by 100, and
    // the queue below is shifted by that 100 too.
    const std::int64_t newDone = std::max(SaturatingMath::Add(oldDone, -secondsToSkip), now);
    found->second.SetCraftDoneTime(newDone);
    // Copied before Finish, whose handlers may erase the record.
    const ItemId product = found->second.ItemId();
    if (SecondsLeft(found->second, now) <= 0.0f) Finish(workshop, found->second);
    // A false flag leaves both the queue and the analytics out. UpdateSlots passes it when it
    // catches up on time that has simply gone by.
    if (!shouldSkipSlotsTime) return;
    ShiftSlots(workshop, oldDone - newDone);
    if (_c.analytics != nullptr) {
        TimeSkippedEvent event;
        event.ZoneName = "Craft";
        event.Type = withAds ? "ads" : "gems";
        event.Item = product;
        _c.analytics->AddTimeSkipped(event);
    }
}

// ---- traders, tools ----

void CraftModel::AddTradedWorkshop(CrafterId crafter, WorkshopId workshop) {
    _data.TradersTradedWorkshops()[crafter].push_back(workshop);
    _tradedWorkshopsChanged.Raise();
}

bool CraftModel::CheckWorkshopTraded(CrafterId crafter, WorkshopId workshop) const {
    auto found = _data.TradersTradedWorkshops().find(crafter);
    if (found == _data.TradersTradedWorkshops().end()) return false;
    return std::find(found->second.begin(), found->second.end(), workshop) != found->second.end();
}

// Gives the first main tool without a craft record: the item is added directly and announced as
// claimed at the axe workbench, so listeners to claims react as usual. The crafted total does not
// count it.
void CraftModel::CraftAndClaimInitialTool() {
    if (_c.itemsSettings == nullptr) return;
    const GatheringToolItemSettings* tool = _c.itemsSettings->GetGatheringToolForLevel(GatheringToolType::Main, 1);
    if (tool == nullptr) return;
    _inventory.Add(tool->Id(), 1, "CraftAndClaimInitialTool");
    _craftedItemsClaimed.Raise(WorkshopId::Workbench_Axe, tool->Id(), 1);
}

// Swaps the shovels in the inventory for the one picked up. Returns false, with the inventory
// untouched, when the id is no shovel or there are no item settings.
bool CraftModel::PickupShovel(ItemId shovel) {
    if (_c.itemsSettings == nullptr || _c.itemsSettings->GetGatheringToolForId(GatheringToolType::Shovel, shovel) == nullptr)
        return false;
    // The old ones go before the new one is added; the other way round the new shovel would be
    // swept out as well.
    for (const auto& owned : _c.itemsSettings->ShovelTools()) {
        const int amount = _inventory.GetAmount(owned->Id());
        if (amount > 0) _inventory.Remove(owned->Id(), amount, "PickUpFromGround");
    }
    _inventory.Add(shovel, 1, "PickUpFromGround");
    _craftedItemsClaimed.Raise(WorkshopId::Workbench_Shovel, shovel, 1);
    return true;
}

// ---- queries ----

const ICraftingItem* CraftModel::GetCraftingItem(WorkshopId workshop) const {
    // The pointer leads into the table, so it must not be kept past a claim, a stop or an event
    // whose handlers may claim.
    auto found = _data.CraftingItems().find(workshop);
    return found == _data.CraftingItems().end() ? nullptr : &found->second;
}

// Derived from the record and not stored. A craft whose time has come stays InProgress until
// Finish sets its flag.
ProcessingState CraftModel::GetWorkshopState(WorkshopId workshop) const {
    const ICraftingItem* record = GetCraftingItem(workshop);
    if (record == nullptr) return ProcessingState::Idle;
    return record->IsCrafted() ? ProcessingState::Complete : ProcessingState::InProgress;
}

// A finished but unclaimed craft counts here; CheckAnyCraftInProgress leaves it out.
bool CraftModel::CheckAnyCrafting(const std::vector<WorkshopId>& workshops) const {
    for (WorkshopId workshop : workshops)
        if (GetCraftingItem(workshop) != nullptr) return true;
    return false;
}

bool CraftModel::CheckAnyCraftInProgress(const std::vector<WorkshopId>& workshops) const {
    for (WorkshopId workshop : workshops)
        if (const ICraftingItem* record = GetCraftingItem(workshop); record != nullptr && !record->IsCrafted()) return true;
    return false;
}

// The running total of claims and stopped crafts; units still in a record are not in it.
int CraftModel::GetTotalAmountOfCraftedItems(ItemId item) const {
    auto found = _data.CraftedCount().find(item);
    return found == _data.CraftedCount().end() ? 0 : found->second;
}

// Sums over the workshops and includes finished crafts, whose units have not been claimed yet.
int CraftModel::GetAmountCrafting(ItemId item) const {
    int total = 0;
    for (const auto& entry : _data.CraftingItems())
        if (entry.second.ItemId() == item) total += entry.second.Count();
    return total;
}

// The whole length of the craft, not the time left. A big-crafter recipe has one duration per
// batch and others one per unit: 30 seconds at count 4 gives 30 or 120.
float CraftModel::GetTotalCraftDuration(WorkshopId workshop) const {
    auto found = _data.CraftingItems().find(workshop);
    if (found == _data.CraftingItems().end()) {
        BraskLogger::LogError(TextFormat::Format("no items for {0} are crafting right now", Name(workshop)));
        return 0.0f;
    }
    const ItemCraftSettings* recipe = RecipeFor(workshop, found->second.ItemId());
    if (recipe == nullptr) {
        BraskLogger::LogError(TextFormat::Format("no item craft settings for item {0}", Name(workshop)));
        return 0.0f;
    }
    if (recipe->IsBigCrafterCraft()) return recipe->Duration();
    return recipe->Duration() * static_cast<float>(found->second.Count());
}

// Works out how much of one ingredient is still lacking for amount units of the product, taking
// units in crafting as covered. The result does not go below 0.
int CraftModel::GetAmountRemaining(const ItemCraftRequirement& requirement, ItemId product, int amount,
                                   bool isBigCrafterCraft) const {
    const int pending = _c.flyingResources != nullptr ? _c.flyingResources->GetPendingResources(requirement.Id) : 0;
    const int have = _inventory.GetAmount(requirement.Id);
    // With 3 per unit, 5 wanted, 2 in crafting, 1 pending and 4 in hand: 3 * 3 + 1 - 4 leaves 6.
    if (!isBigCrafterCraft)
        return std::max(0, requirement.Amount * (amount - GetAmountCrafting(product)) + pending - have);
    const auto* recipe = dynamic_cast<const BigCrafterItemCraftSettings*>(_settings.Get(product, false));
    if (recipe == nullptr) {
        BraskLogger::LogError(TextFormat::Format("no big crafter found for {0}, {1}", Name(requirement.Id), Name(product)));
        return 0;
    }
    // At least 1, because it is the divisor in the next step, where 25 units at 10 per batch round
    // up to 3 batches.
    const int batchSize = std::max(1, recipe->ItemAmountToCraft());
    const int batches = static_cast<int>(std::ceil(static_cast<float>(amount) / static_cast<float>(batchSize)));
    // A batch running or queued has already been paid for, so one batch's cost comes off the need.
    // The condition takes in both tests, as ?: binds more loosely than ||.
    const int already = GetAmountCrafting(product) > 0 || CheckInSlot(product) ? requirement.Amount : 0;
    return std::max(0, pending + requirement.Amount * batches - have - already);
}

// Unassigned stands for a workshop no crafter lists; callers that go on to a queue must expect it.
CrafterId CraftModel::GetCrafterId(WorkshopId workshop) const {
    auto found = _craftersByWorkshop.find(workshop);
    return found == _craftersByWorkshop.end() ? CrafterId::Unassigned : found->second;
}

bool CraftModel::CheckAnyCrafting(const ICrafterNPC& crafter) const {
    for (const IWorkshopInfo* info : crafter.WorkshopsInfo())
        if (GetCraftingItem(info->WorkshopId()) != nullptr) return true;
    return false;
}

bool CraftModel::CheckAnyCraftInProgress(const ICrafterNPC& crafter) const {
    for (const IWorkshopInfo* info : crafter.WorkshopsInfo())
        if (const ICraftingItem* record = GetCraftingItem(info->WorkshopId()); record != nullptr && !record->IsCrafted())
            return true;
    return false;
}

// Compares settings by address, so the caller must pass the very asset the crafters hold; null
// matches crafters without settings. The registry is read on each call, so crafters registered
// after construction are found.
std::vector<MultiCrafter*> CraftModel::GetNpcCrafters(const Engine::ScriptableObject* npcSettings) const {
    std::vector<MultiCrafter*> crafters;
    for (IMultiCrafter* registered : SceneObjectsRegistry::GetAllConfigurable<IMultiCrafter>())
        if (auto* crafter = dynamic_cast<MultiCrafter*>(registered); crafter != nullptr && crafter->NpcSettings() == npcSettings)
            crafters.push_back(crafter);
    return crafters;
}

// The number of the crafter id doubles as the registry id. A registered crafter of another class
// gives null.
MultiCrafter* CraftModel::GetMultiCrafter(CrafterId crafter) const {
    return dynamic_cast<MultiCrafter*>(SceneObjectsRegistry::Get<IMultiCrafter>(static_cast<int>(crafter)));
}

IWorkshop* CraftModel::GetPrimaryWorkshop(WorkshopId workshop) const {
    auto found = _distinctWorkshops.find(workshop);
    return found == _distinctWorkshops.end() ? nullptr : found->second;
}

// Null for an unknown id, not an empty list. The list belongs to the model.
const std::vector<IWorkshop*>* CraftModel::GetWorkshops(WorkshopId workshop) const {
    auto found = _allWorkshops.find(workshop);
    return found == _allWorkshops.end() ? nullptr : &found->second;
}

PhysicalWorkshop* CraftModel::GetPhysicalWorkshop(WorkshopId workshop) const {
    auto found = _physicalWorkshops.find(workshop);
    return found == _physicalWorkshops.end() ? nullptr : found->second.get();
}

VirtualWorkshop* CraftModel::GetvirtualWorkshop(WorkshopId workshop) const {
    auto found = _virtualWorkshops.find(workshop);
    return found == _virtualWorkshops.end() ? nullptr : found->second.get();
}

// The vector is the caller's own, but the workshops in it stay with the model, so the pointers
// must not outlive it.
std::vector<IWorkshop*> CraftModel::DistinctWorkshops() const {
    std::vector<IWorkshop*> workshops;
    for (const auto& entry : _distinctWorkshops) workshops.push_back(entry.second);
    return workshops;
}

std::vector<PhysicalWorkshop*> CraftModel::PhysicalWorkshops() const {
    std::vector<PhysicalWorkshop*> workshops;
    for (const auto& entry : _physicalWorkshops) workshops.push_back(entry.second.get());
    return workshops;
}

std::vector<VirtualWorkshop*> CraftModel::VirtualWorkshops() const {
    std::vector<VirtualWorkshop*> workshops;
    for (const auto& entry : _virtualWorkshops) workshops.push_back(entry.second.get());
    return workshops;
}

// Fills the side that applies, the NPC of a virtual workshop or the view of a physical one. The
// casts are unchecked, so IsVirtual must agree with the concrete class.
WorkshopInfo CraftModel::InfoOf(const IWorkshop& workshop) const {
    WorkshopInfo info;
    info.WorkshopId = workshop.WorkshopId();
    info.IsVirtual = workshop.IsVirtual();
    if (workshop.IsVirtual()) info.crafterNPC = static_cast<const VirtualWorkshop&>(workshop).CrafterNPC;
    else info.view = static_cast<const PhysicalWorkshop&>(workshop).WorkshopView.Get();
    return info;
}

std::vector<WorkshopInfo> CraftModel::DistinctWorkshopInfos() const {
    std::vector<WorkshopInfo> infos;
    for (const auto& entry : _distinctWorkshops) infos.push_back(InfoOf(*entry.second));
    return infos;
}

std::optional<WorkshopInfo> CraftModel::GetPrimaryWorkshopInfo(WorkshopId workshop) const {
    const IWorkshop* primary = GetPrimaryWorkshop(workshop);
    if (primary == nullptr) return std::nullopt;
    return InfoOf(*primary);
}

// Copies by value, so the result stays valid when crafts are claimed or stopped later.
std::vector<std::pair<WorkshopId, CraftingItemRecord>> CraftModel::GetAllCraftingItemRecords() const {
    std::vector<std::pair<WorkshopId, CraftingItemRecord>> records;
    for (const auto& entry : _data.CraftingItems())
        records.push_back({entry.first, CraftingItemRecord{entry.second.ItemId(), entry.second.Count(),
                                                           entry.second.CraftDoneTime(), entry.second.IsCrafted()}});
    return records;
}

std::optional<CraftingItemRecord> CraftModel::GetCraftingItemRecord(WorkshopId workshop) const {
    const ICraftingItem* record = GetCraftingItem(workshop);
    if (record == nullptr) return std::nullopt;
    return CraftingItemRecord{record->ItemId(), record->Count(), record->CraftDoneTime(), record->IsCrafted()};
}

// ---- big-crafter slots ----

const BigCrafterSlotsDataSerializable* CraftModel::GetCrafterSlots(CrafterId crafter) const {
    // Null means the crafter has no queue entry yet; a queue emptied by claims is still found,
    // with no slots in it.
    auto found = _data.BigCraftersSlotsData().find(crafter);
    return found == _data.BigCraftersSlotsData().end() ? nullptr : &found->second;
}

// A crafter without a queue has room. Completed slots keep their place until they are claimed.
bool CraftModel::CheckHasAvailableSlot(CrafterId crafter) const {
    const BigCrafterSlotsDataSerializable* slots = GetCrafterSlots(crafter);
    return slots == nullptr || static_cast<int>(slots->_slots.size()) < BigCrafterSlotCount;
}

int CraftModel::SlotDuration(WorkshopId workshop) const {
    const ItemCraftSettings* recipe = _settings.Get(workshop);
    return recipe == nullptr ? 0 : static_cast<int>(SaturatingMath::Seconds(recipe->Duration()));
}

// Tells when a newly queued craft can begin: at the end of the last slot not completed, searched
// from the back, or now when none is waiting. A last slot that starts at 1000 and runs 300 seconds
// gives 1300.
std::int64_t CraftModel::GetSlotStartTime(CrafterId crafter) const {
    const BigCrafterSlotsDataSerializable* slots = GetCrafterSlots(crafter);
    if (slots != nullptr)
        for (auto slot = slots->_slots.rbegin(); slot != slots->_slots.rend(); ++slot)
            if (slot->State() != SlotState::Completed)
                return SaturatingMath::Add(slot->CraftStartTime(), SlotDuration(slot->WorkshopId()));
    return Now();
}

// Queues a craft and takes its ingredients at once, which is why UpdateSlots later starts it as
// prepaid. A full queue is refused silently and a missing big-crafter recipe with a log; neither
// costs items.
void CraftModel::AddPendingSlot(WorkshopId workshop, CrafterId crafter) {
    if (!CheckHasAvailableSlot(crafter)) return;
    const auto* recipe = dynamic_cast<const BigCrafterItemCraftSettings*>(_settings.Get(workshop));
    if (recipe == nullptr) {
        BraskLogger::LogError(TextFormat::Format("{0} has no big-crafter recipe; it is not queued", Name(workshop)));
        return;
    }
    // Worked out before the slot is appended, or the new slot would itself be taken for the last
    // one waiting.
    const std::int64_t start = GetSlotStartTime(crafter);
    _data.BigCraftersSlotsData()[crafter]._slots.emplace_back(workshop, start, SlotState::Pending);
    for (const ItemCraftRequirement& item : recipe->Requirements().InstantlyRequiredItems())
        _inventory.Remove(item.Id, item.Amount, kBigCrafter);
    _slotsUpdated.Raise();
}

// Removes a slot by position once its craft has been claimed; the slots behind it move down one
// index. A position outside the queue is ignored.
void CraftModel::ClaimCompletedSlot(int index, CrafterId crafter) {
    auto found = _data.BigCraftersSlotsData().find(crafter);
    if (found == _data.BigCraftersSlotsData().end() || index < 0 ||
        index >= static_cast<int>(found->second._slots.size()))
        return;
    const BigCrafterSlotDataSerializable& slot = found->second._slots[static_cast<size_t>(index)];
    // Only a slot whose craft started and was claimed goes: its items were paid and its product granted.
    if (slot.State() == SlotState::Pending || GetCraftingItem(slot.WorkshopId()) != nullptr) {
        BraskLogger::LogError(TextFormat::Format("The slot of {0} is not claimed yet; it stays", Name(slot.WorkshopId())));
        return;
    }
    // slot refers into this vector and must not be used after the erase.
    found->second._slots.erase(found->second._slots.begin() + index);
    _slotsUpdated.Raise();
}

// The state by the clock, which may run ahead of the stored one. For a start at 1000 and 300
// seconds, 999 is Pending, 1000 to 1299 is InProgress and 1300 is Completed.
SlotState CraftModel::GetSlotState(const BigCrafterSlotDataSerializable& slot) const {
    const std::int64_t now = Now();
    if (now < slot.CraftStartTime()) return SlotState::Pending;
    if (now < SaturatingMath::Add(slot.CraftStartTime(), SlotDuration(slot.WorkshopId()))) return SlotState::InProgress;
    return SlotState::Completed;
}

// The stored state at a position, or NotActive without a queue or past its end. A finished,
// unclaimed craft in the workshop overrides it whatever the index.
SlotState CraftModel::GetSlotState(int index, CrafterId crafter, WorkshopId workshop) const {
    const BigCrafterSlotsDataSerializable* slots = GetCrafterSlots(crafter);
    if (slots == nullptr) return SlotState::NotActive;
    if (const ICraftingItem* record = GetCraftingItem(workshop); record != nullptr && record->IsCrafted())
        return SlotState::Completed;
    if (index >= 0 && index < static_cast<int>(slots->_slots.size()))
        return slots->_slots[static_cast<size_t>(index)].State();
    return SlotState::NotActive;
}

bool CraftModel::CheckInSlot(WorkshopId workshop) const {
    const BigCrafterSlotsDataSerializable* slots = GetCrafterSlots(GetCrafterId(workshop));
    if (slots == nullptr) return false;
    for (const BigCrafterSlotDataSerializable& slot : slots->_slots)
        if (slot.WorkshopId() == workshop) return true;
    return false;
}

bool CraftModel::CheckInSlot(ItemId product) const {
    const ItemCraftSettings* recipe = _settings.Get(product, false);
    return recipe != nullptr && CheckInSlot(recipe->WorkshopId());
}

// Pulls the crafter's whole queue forward by the same amount, which keeps order and spacing:
// starts at 1000 and 1300 become 900 and 1200 after a shift of 100.
void CraftModel::ShiftSlots(WorkshopId workshop, std::int64_t seconds) {
    const CrafterId crafter = GetCrafterId(workshop);
    if (crafter == CrafterId::Unassigned) return;
    auto found = _data.BigCraftersSlotsData().find(crafter);
    if (found == _data.BigCraftersSlotsData().end()) return;
    for (BigCrafterSlotDataSerializable& slot : found->second._slots) slot.SubtractFromStartTime(seconds);
}

// Brings the stored slot states in line with the clock and starts the crafts that have come due.
// The crafter ids are copied first, so handlers that change the queues do not disturb the outer
// loop.
void CraftModel::UpdateSlots(std::int64_t now) {
    _slotCrafters.clear();
    for (const auto& entry : _data.BigCraftersSlotsData()) _slotCrafters.push_back(entry.first);
    // By index and looked up again after each event: the handlers may queue or claim slots.
    for (CrafterId crafter : _slotCrafters) {
        for (size_t i = 0;; ++i) {
            auto list = _data.BigCraftersSlotsData().find(crafter);
            if (list == _data.BigCraftersSlotsData().end() || i >= list->second._slots.size()) break;
            // A copy, since the calls below can grow or shrink the list and leave a reference
            // dangling.
            BigCrafterSlotDataSerializable slot = list->second._slots[i];
            const SlotState state = GetSlotState(slot);
            if (state == slot.State()) continue;
            // Also taken when the clock already says Completed, as after a long absence: the craft
            // is still started, so there is a record to claim.
            if (slot.State() == SlotState::Pending) {
                StartBigCraft(slot.WorkshopId(), true);
                // Running only once its record exists.
                if (GetCraftingItem(slot.WorkshopId()) == nullptr) continue;
                // Takes off the seconds by which the start is late: due at 1000, 300 seconds long
                // and started at 1100, the craft would end at 1400 and is moved back to 1300.
                SkipTime(slot.WorkshopId(), now - slot.CraftStartTime(), false, false);
                list = _data.BigCraftersSlotsData().find(crafter);
                if (list == _data.BigCraftersSlotsData().end() || i >= list->second._slots.size()) break;
            }
            // Stored before the event, so a handler reads the new state.
            list->second._slots[i].SetState(state);
            _slotStateChanged.Raise(slot.WorkshopId(), state);
        }
    }
}

// Claims crafts whose time is up but whose slot is missing from their crafter's queue. Workshops
// without a crafter, and crafters without a queue entry, are left alone.
void CraftModel::RepairMissingSlotCrafts() {
    if (_c.shouldHandleCorruptedCrafterSaves != 1) return;
    // The ids are copied because each claim erases from the table being walked.
    std::vector<WorkshopId> workshops;
    for (const auto& entry : _data.CraftingItems()) workshops.push_back(entry.first);
    const std::int64_t now = Now();
    for (WorkshopId workshop : workshops) {
        const auto found = _data.CraftingItems().find(workshop);
        if (found == _data.CraftingItems().end() || SecondsLeft(found->second, now) > 0.0f) continue;
        const CrafterId crafter = GetCrafterId(workshop);
        if (crafter == CrafterId::Unassigned || GetCrafterSlots(crafter) == nullptr || CheckInSlot(workshop)) continue;
        ClaimCraftResult(workshop);
    }
}

// Sets the saved trades on the scene's crafters again. A crafter that is not found is skipped, and
// its trades stay in the saved data.
void CraftModel::ApplyTradedWorkshops() {
    for (const auto& entry : _data.TradersTradedWorkshops()) {
        auto* crafter = dynamic_cast<MultiCrafter*>(SceneObjectsRegistry::Get<IMultiCrafter>(static_cast<int>(entry.first), true));
        if (crafter == nullptr) continue;
        for (WorkshopId workshop : entry.second) crafter->SetWorkshopTraded(workshop);
    }
}

// To be called once the saved data is in place: aligns views, queues and crafters with it. Slots
// are weeded out before the repair, which goes by the queues to tell which crafts have lost
// theirs.
void CraftModel::OnDataLoaded() {
    // The tool workbenches' markers follow the player's gathering.
    for (auto& entry : _physicalWorkshops)
        if (Workshop* shown = entry.second->WorkshopView.Get()) {
            shown->SetState(GetWorkshopState(entry.first));
            if (entry.first != WorkshopId::Workbench_Axe && entry.first != WorkshopId::Workbench_Shovel)
                shown->SetProductionAvailability(true);
        }
    // A slot whose workshop has no big-crafter recipe could never start: dropped.
    for (auto& entry : _data.BigCraftersSlotsData()) {
        auto& slots = entry.second._slots;
        for (auto slot = slots.begin(); slot != slots.end();) {
            if (dynamic_cast<const BigCrafterItemCraftSettings*>(_settings.Get(slot->WorkshopId())) != nullptr) {
                ++slot;
                continue;
            }
            BraskLogger::LogError(TextFormat::Format("Saved slot of {0} has no big-crafter recipe; it is dropped",
                                                     Name(slot->WorkshopId())));
            // erase returns the slot after the removed one, so the loop goes on without skipping
            // any.
            slot = slots.erase(slot);
        }
    }
    RepairMissingSlotCrafts();
    ApplyTradedWorkshops();
}

}  // namespace Tundralis
