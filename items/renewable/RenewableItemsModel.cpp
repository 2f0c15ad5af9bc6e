/*
 * Refills renewable currencies from the clock instead of counting ticks. Each item has a stored
 * start second; the tick handler divides the time since then by the interval, grants the whole
 * units and moves the start forward. The inventory's change event starts a clock when an item
 * drops below its maximum and clears it when the item is full. The time queries compute from the
 * same start and change nothing.
 */
#include "items/renewable/RenewableItemsModel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/TextFormat.h"
#include "items/Currency.h"
#include "items/ItemCategory.h"
#include "items/ItemsLog.h"
#include "items/inventory/InventoryModel.h"
#include "spine/settings/ISettingsProvider.h"
#include "spine/settings/SettingsModel.h"
#include "spine/settings/remote/GeneralRemoteSettings.h"
#include "spine/time/DateTimeExtensions.h"
#include "spine/time/TimeModel.h"

namespace Tundralis {

namespace {

// The pointers stay owned by the inventory and are kept for the model's lifetime. A null category
// list gives an empty map.
std::map<ItemId, IItem*> RenewableCurrencies(const InventoryModel& inventory) {
    std::map<ItemId, IItem*> items;
    if (const auto* currencies = inventory.GetItemsOfCategory(ItemCategory::Currency)) {
        for (IItem* item : *currencies) {
            const auto* currency = dynamic_cast<const Currency*>(item);
            if (currency != nullptr && currency->IsRenewable()) items.emplace(item->Id(), item);
        }
    }
    return items;
}

std::vector<ItemId> IdsOf(const std::map<ItemId, IItem*>& items) {
    std::vector<ItemId> ids;
    ids.reserve(items.size());
    for (const auto& [id, item] : items) ids.push_back(id);
    return ids;
}

// Null when there is no remote part, which makes the constructor fall back to the built-in values.
const GeneralRemoteSettings* GeneralOf(SettingsModel& settings) {
    return settings.HasRemote() ? settings.Remote().General() : nullptr;
}

// The remote section reads the live configuration with its built-in values.
const GeneralRemoteSettings& BuiltInGeneral() {
    // A function-local static lives until the program ends, so the pointer the model keeps to it
    // stays valid.
    static const GeneralRemoteSettings general;
    return general;
}

void LogNoRemoteSettings(ItemId id) {
    ItemsLog::Error(Brask::TextFormat::Format("{0} has no remote renewable settings", ItemIdText(id)));
}

}  // namespace

RenewableItemsModel::RenewableItemsModel(InventoryModel& inventoryModel, SettingsModel& settingsModel,
                                         TimeModel& timeModel)
    : RenewableItemsModel(inventoryModel, GeneralOf(settingsModel), timeModel) {}

// _data is built from _items, so _items must stay declared before it in the class. The
// subscriptions come last, when everything their handlers read exists.
RenewableItemsModel::RenewableItemsModel(InventoryModel& inventoryModel, const GeneralRemoteSettings* general,
                                         TimeModel& timeModel)
    : _inventoryModel(inventoryModel),
      _general(general != nullptr ? general : &BuiltInGeneral()),
      _timeModel(timeModel),
      _items(RenewableCurrencies(inventoryModel)),
      _data(IdsOf(_items)) {
    _itemChanged = Engine::Subscription(_inventoryModel.ItemChanged,
                                        [this](ItemId id, int, const std::string&) { OnItemChanged(id); });
    _secondsTick = Engine::Subscription(_timeModel.SecondsTick, [this](int) { OnSecondTick(); });
}

// Both handlers capture a raw this, so they must not run once the model is gone.
void RenewableItemsModel::Dispose() {
    _itemChanged.Reset();
    _secondsTick.Reset();
}

std::int64_t RenewableItemsModel::NowUnixSeconds() {
    return DateTimeExtensions::ToUnixTimeStamp(TimeModel::CurrentTimeUtc());
}

std::int32_t RenewableItemsModel::GetMaxAmount(ItemId id) const {
    if (id == ItemId::Fuel) return _general->MaxEnergy();
    LogNoRemoteSettings(id);
    // With a maximum of 0, an item holding 0 or more counts as full and is never refilled.
    return 0;
}

std::int64_t RenewableItemsModel::GetRegenDuration(ItemId id) const {
    if (id == ItemId::Fuel) return _general->EnergyRegenDuration();
    LogNoRemoteSettings(id);
    // Not 0, because callers divide by the duration.
    return 1;
}

bool RenewableItemsModel::IsMaxed(const IItem& item) const { return item.Amount() >= GetMaxAmount(item.Id()); }

// An id outside _items is judged by its inventory amount.
bool RenewableItemsModel::IsMaxed(ItemId item) const {
    auto it = _items.find(item);
    if (it != _items.end()) return IsMaxed(*it->second);
    return _inventoryModel.GetAmount(item) >= GetMaxAmount(item);
}

std::int64_t RenewableItemsModel::GetTimeToNextIncrease(ItemId id) const {
    auto it = _items.find(id);
    if (it == _items.end() || IsMaxed(*it->second)) return 0;
    // Example: with an interval of 60 and a start 130 seconds ago, 130 % 60 = 10 seconds of the
    // current unit have run, so 50 remain.
    const std::int64_t duration = GetRegenDuration(id);
    // No interval to count down: such an item never regenerates.
    if (duration <= 0) return 0;
    // No start yet (the bar was full when saved, the maximum has risen since): a unit begins now.
    const std::int64_t start = _data.GetStart(id);
    const std::int64_t elapsed = start == 0 ? 0 : NowUnixSeconds() - start;
    // A start ahead of the clock (set back) leaves a negative remainder, which
    // adds the gap to the interval.
    return duration - elapsed % duration;
}

std::int64_t RenewableItemsModel::GetTimeToFullSeconds(ItemId id) const {
    const std::int64_t next = GetTimeToNextIncrease(id);
    if (next == 0) return 0;
    // The lookup cannot throw: a nonzero time means GetTimeToNextIncrease found the id in _items.
    const IItem& item = *_items.at(id);
    const std::int32_t max = GetMaxAmount(id);
    // Example: 7 of 10 held, 20 seconds to the next unit and an interval of 60 leave 2 further
    // units, so 20 + 2 * 60 = 140. The inner max keeps the upper bound of clamp from falling below
    // its lower one, which would be undefined.
    const std::int64_t missingAfterNext =
        std::clamp<std::int64_t>(static_cast<std::int64_t>(max) - item.Amount() - 1, 0, std::max(max, 0));
    return next + GetRegenDuration(id) * missingAfterNext;
}

float RenewableItemsModel::GetTimeToFull(ItemId item) const {
    // A float holds every whole second only up to 16,777,216; the integer version has no such
    // limit.
    return static_cast<float>(GetTimeToFullSeconds(item));
}

void RenewableItemsModel::OnItemChanged(ItemId id) {
    auto it = _items.find(id);
    if (it == _items.end()) return;
    // A clock already running is left alone, so spending during a refill doesn't lose the progress
    // of the current unit.
    if (IsMaxed(*it->second))
        _data.SetStart(id, 0);
    else if (_data.GetStart(id) == 0)
        _data.SetStart(id, NowUnixSeconds());
}

void RenewableItemsModel::OnSecondTick() {
    for (const auto& [id, item] : _items)
        if (!IsMaxed(*item)) TryToRegenerate(*item);
}

void RenewableItemsModel::TryToRegenerate(IItem& item) {
    const ItemId id = item.Id();
    // A start of 0 is "not running", not 1970: the first unit counts from now.
    if (_data.GetStart(id) == 0) {
        _data.SetStart(id, NowUnixSeconds());
        return;
    }
    const std::int64_t elapsed = NowUnixSeconds() - _data.GetStart(id);
    const std::int64_t duration = GetRegenDuration(id);
    // Example: 130 seconds at an interval of 60 give 2 units, and the new start lies 10 seconds
    // back. The start is stored before Add, so that a change handler clearing it for a full item
    // is not overwritten.
    const std::int64_t units = duration == 0 ? 0 : elapsed / duration;
    if (units <= 0) return;
    // The part of an interval already run carries over to the next unit.
    _data.SetStart(id, NowUnixSeconds() - elapsed % duration);
    // Units beyond the maximum are dropped.
    const std::int64_t room = static_cast<std::int64_t>(GetMaxAmount(id)) - item.Amount();
    const std::int64_t granted = std::min(units, room);
    if (granted <= 0) return;
    _inventoryModel.Add(id, static_cast<int>(granted), RegenerationSource);
}

}  // namespace Tundralis
