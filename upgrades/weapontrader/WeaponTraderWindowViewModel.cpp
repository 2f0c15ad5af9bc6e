/*
 * Builds the offer list of one trader and keeps it in step with crafts, inventory and time.
 * UpdateItems is the centre: it drops the old rows, filters the crafter's workshops into buy and
 * upgrade offers, makes new rows and publishes them as a new list. Craft events only change the
 * state of a row, and the frame tick moves its progress, while an inventory change or a claim
 * rebuilds the whole list. The selected rifle, kept by its guid, decides whether sniper upgrades
 * are offered. Callbacks go through a guard that Dispose kills, as some of them can arrive after
 * the window has closed.
 */
#include "upgrades/weapontrader/WeaponTraderWindowViewModel.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICrafterNPC.h"
#include "crafting/ICraftingItem.h"
#include "crafting/ItemCraftSettings.h"
#include "crafting/WorkshopLockSettings.h"
#include "framework/TimeSpan.h"
#include "framework/TimeSpanExtensions.h"
#include "hud/INpcLook.h"
#include "hud/crafters/CrafterWindowsSupport.h"
#include "items/catalogue/SniperRifleSettings.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/GunComponent.h"
#include "items/inventory/InventoryModel.h"
#include "items/views/CombatStatViewModel.h"
#include "spine/time/TimeModel.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/kinds/ReachCombatStatTask.h"
#include "ui_framework/facade/UIModel.h"
#include "upgrades/WeaponTraderModel.h"
#include "upgrades/weapontrader/WeaponTraderWindow.h"
#include "upgrades/weapontrader/WeaponTraderWindowItemViewModel.h"

namespace Tundralis::UI {

namespace {
// Within what a time span holds: a broken save's done time cannot overflow the text.
constexpr double WeaponTraderSpanSeconds = 9.0e11;

// Null without an inventory or with a manager of another type; callers must test the result.
const EquipmentManager* WeaponTraderEquipment(const InventoryModel* inventory) {
    return inventory != nullptr ? dynamic_cast<const EquipmentManager*>(inventory->EquipmentManager()) : nullptr;
}
}  // namespace

// The crafter is read only during construction: its id, workshops and portrait are taken, and no
// reference to it is kept.
WeaponTraderWindowViewModel::WeaponTraderWindowViewModel(const WeaponTraderContext& context, const ICrafterNPC& crafter)
    : _c(context), _crafterId(crafter.CrafterId()) {
    for (const IWorkshopInfo* info : crafter.WorkshopsInfo())
        if (info != nullptr) _workshops.push_back(info->WorkshopId());
    if (const INpcLook* look = NpcLookOf(crafter)) _picture = look->Portrait();
    _itemsViewModels.SetValue(Items{});
    // The first list is built before the subscriptions are made, so the event handlers below find
    // rows to work on.
    SwitchTab(true);
    // The guard ties the handler to the life of this object, and the subscription is also dropped
    // in Dispose.
    if (_c.time != nullptr) _frameTick = Engine::Subscription(_c.time->FrameTick, _alive.Guard([this](int) { OnFrameTick(); }));
    if (_c.crafts != nullptr) {
        // The three craft events move a row through its cycle: started gives InProgress, finished
        // gives Completed and claimed gives Idle.
        _craftStarted = Engine::Subscription(_c.crafts->CraftStarted(), _alive.Guard([this](Tundralis::WorkshopId id, ItemId) {
            SetRowState(id, TraderWindowItemState::InProgress);
        }));
        _craftFinished = Engine::Subscription(_c.crafts->CraftFinished(), _alive.Guard([this](Tundralis::WorkshopId id, ItemId) {
            SetRowState(id, TraderWindowItemState::Completed);
        }));
        _craftedItemsClaimed = Engine::Subscription(_c.crafts->CraftedItemsClaimed(),
                                                    _alive.Guard([this](Tundralis::WorkshopId id, ItemId, int) {
                                                        SetRowState(id, TraderWindowItemState::Idle);
                                                    }));
    }
    // Any item change rebuilds all rows. This is why a click that spends or adds items can dispose
    // the very row it came from.
    if (_c.inventory != nullptr)
        _itemChanged = Engine::Subscription(_c.inventory->ItemChanged,
                                            _alive.Guard([this](ItemId, int, const std::string&) { UpdateItems(); }));
}

// Null when there is no recipe source or the source has no equipment recipe for the workshop.
const EquipmentItemCraftSettings* WeaponTraderWindowViewModel::Recipe(Tundralis::WorkshopId workshop) const {
    return _c.recipes != nullptr ? _c.recipes->GetEquipmentItem(workshop) : nullptr;
}

void WeaponTraderWindowViewModel::SwitchTab(bool isBuyTab) {
    if (_disposed) return;
    // The title is a plain string without a notification of its own, so it and the top content are
    // ready before the tab property changes and its observers look.
    _titleText = isBuyTab ? BuyTitle : UpgradeTitle;
    RefreshTopContent();
    _isBuyTab.SetValue(isBuyTab);
    UpdateItems();
}

// Rebuilds the stat model and the rifle list, and puts the selection back on the equipped rifle. A
// rifle picked with the arrows is therefore forgotten on a tab switch or a claim.
void WeaponTraderWindowViewModel::RefreshTopContent() {
    const bool gunShop = _crafterId == Tundralis::CrafterId::GunShop;
    // A model replaced here stays alive while the window still binds it: it reports the stat change of a claim.
    if (_c.inventory != nullptr)
        _combatStatViewModel = std::make_shared<Tundralis::CombatStatViewModel>(
            gunShop ? CombatStat::WeaponPower : CombatStat::SniperLevel, *_c.inventory, _c.views, StatNameLength::Full, false);
    // Cleared before the early return, so the gun shop is left with no selection and index -1.
    _sniperRifles.clear();
    _selectedSniperRifle.clear();
    _selectedIndex = -1;
    const EquipmentManager* equipment = WeaponTraderEquipment(_c.inventory);
    if (gunShop || equipment == nullptr) return;
    // Guids are stored instead of pointers, so the list does not depend on the equipment objects
    // staying alive.
    for (const Equipment* rifle : equipment->GetAllEquipmentForSlot(EquipmentSlot::Sniper))
        if (rifle != nullptr) _sniperRifles.push_back(rifle->Guid());
    if (const Equipment* equipped = equipment->GetEquipped<Equipment>(EquipmentSlot::Sniper)) {
        const auto found = std::find(_sniperRifles.begin(), _sniperRifles.end(), equipped->Guid());
        _selectedIndex = found == _sniperRifles.end() ? 0 : static_cast<int>(found - _sniperRifles.begin());
        _selectedSniperRifle = equipped->Guid();
    } else if (!_sniperRifles.empty()) {
        // With no rifle equipped, the first owned one is selected.
        _selectedIndex = 0;
        _selectedSniperRifle = _sniperRifles.front();
    }
}

// Looks the rifle up by guid on each call, so no pointer is kept between inventory changes. Null
// means that nothing is selected or no equipment is available.
Equipment* WeaponTraderWindowViewModel::SelectedRifle() const {
    const EquipmentManager* equipment = WeaponTraderEquipment(_c.inventory);
    if (equipment == nullptr || _selectedSniperRifle.empty()) return nullptr;
    return equipment->GetItem(_selectedSniperRifle, true);
}

// Disposing matters because the view may still share a row: a disposed row ignores clicks even if
// it lives on. Both vectors are cleared together, as they share one index.
void WeaponTraderWindowViewModel::DisposeItems() {
    for (const auto& row : _rows)
        if (row != nullptr) row->Dispose();
    _rows.clear();
    _rowSeconds.clear();
}

void WeaponTraderWindowViewModel::UpdateItems() {
    if (_disposed) return;
    DisposeItems();
    const Equipment* selected = SelectedRifle();
    const Offers offers = GetFilteredWorkshopIds(selected != nullptr);
    const Tundralis::WorkshopId suggested = SuggestedWorkshop();
    // The unseen upgrades and the new-sniper flag are read before anything is marked as seen at
    // the end; the other way round, the badges would not appear.
    const std::vector<Tundralis::WorkshopId> unseen =
        _c.weaponTrader != nullptr ? _c.weaponTrader->GetUnseenGunUpgrades(offers.upgrade) : std::vector<Tundralis::WorkshopId>{};
    const bool newSniper = _c.weaponTrader != nullptr && !_c.weaponTrader->WasEquippedSniperSeen(selected) &&
                           _crafterId == Tundralis::CrafterId::SniperRiflesShop;
    const bool buyTab = _isBuyTab.Value();
    // Buy offers keep the crafter's workshop order; upgrades are sorted by level.
    const std::vector<Tundralis::WorkshopId> shown = buyTab ? offers.buy : SortUpgrades(offers.upgrade);
    Items rows;
    // A purchase may answer after the window closed: the trader model records it whatever the window does,
    // and the rows' claims reach this window only while it lives.
    const auto refresh = _alive.Guard([this](Tundralis::WorkshopId workshop) { OnClaimButtonClick(workshop); });
    WeaponTraderModel* trader = _c.weaponTrader;
    const std::weak_ptr<const char> traderLife = trader != nullptr ? trader->Life() : std::weak_ptr<const char>();
    // The trade is recorded even when the window is gone, as long as the trader model lives; the
    // refresh after it does nothing once the window is disposed.
    const auto claimed = [trader, traderLife, crafter = _crafterId, refresh](Tundralis::WorkshopId workshop) {
        if (trader != nullptr && !traderLife.expired()) trader->RecordTrade(crafter, workshop);
        refresh(workshop);
    };
    for (Tundralis::WorkshopId workshop : shown) {
        const EquipmentItemCraftSettings* recipe = Recipe(workshop);
        // An upgrade at its maximum level stays in the list, but it cannot carry the suggestion
        // arrow.
        const bool maxLevel = WeaponTraderModel::CheckIfMaxLevelReached(recipe);
        auto row = std::make_shared<WeaponTraderWindowItemViewModel>(
            _c, claimed, workshop, recipe, CheckIsWorkshopLocked(workshop), maxLevel, workshop == suggested && !maxLevel,
            std::find(unseen.begin(), unseen.end(), workshop) != unseen.end(), buyTab ? BuyButton : UpgradeButton);
        // A rebuild throws away the old rows and their states, so the state is derived from the
        // craft model: no record is Idle, a finished one Completed, any other InProgress.
        const ICraftingItem* record = _c.crafts != nullptr ? _c.crafts->GetCraftingItem(workshop) : nullptr;
        row->SetState(record == nullptr     ? TraderWindowItemState::Idle
                      : record->IsCrafted() ? TraderWindowItemState::Completed
                                            : TraderWindowItemState::InProgress);
        _rows.push_back(row);
        // A value outside the clamped range of seconds, so the first tick of a running craft finds
        // a difference and writes the time text.
        _rowSeconds.push_back(INT64_MIN);
        // The same row object goes into the published list and into _rows, so state set here later
        // is seen by the view.
        rows.push_back(std::move(row));
    }
    // A new list every time, also an empty one over an empty one: the redraw picks the tab's empty text.
    _itemsViewModels.SetForced(std::move(rows));
    // Fills in progress and time at once, so a running craft does not stay blank until the next
    // frame.
    OnFrameTick();
    if (buyTab) {
        // The arrow wins over the badge: with a suggested workshop and two unseen upgrades, only
        // the arrow shows. The arrow must be set first because the badge reads its value.
        _showUpgradeArrow.SetValue(suggested != Tundralis::WorkshopId::None);
        _showNewUpgradeNotification.SetValue((newSniper || !unseen.empty()) && !_showUpgradeArrow.Value());
        return;
    }
    // The upgrade tab itself shows the upgrades, so both hints are switched off here.
    _showUpgradeArrow.SetValue(false);
    _showNewUpgradeNotification.SetValue(false);
    _showNewSniperNotification.SetValue(newSniper);
    if (_c.weaponTrader != nullptr) {
        // Marking happens only on this tab, since the buy tab does not list the upgrades. The rows
        // already carry their badge from the earlier reading.
        _c.weaponTrader->MarkUpgradesAsSeen(unseen);
        _c.weaponTrader->MarkSniperAsSeen(selected);
    }
}

// Sorts the untraded workshops into the two tabs, reading only the models and changing nothing.
WeaponTraderWindowViewModel::Offers WeaponTraderWindowViewModel::GetFilteredWorkshopIds(bool isSniperSelected) const {
    Offers offers;
    const EquipmentManager* equipment = WeaponTraderEquipment(_c.inventory);
    const std::set<ItemId> owned = equipment != nullptr ? equipment->GetAllEquipmentAndGunComponentItemIds() : std::set<ItemId>{};
    // Keeps one workshop per item. If two workshops make the same item, only the first is
    // considered; once it has been traded it is skipped before it can take the item, and the
    // second moves up.
    std::set<ItemId> placed;
    for (Tundralis::WorkshopId workshop : _workshops) {
        if (workshop == Tundralis::WorkshopId::None) continue;
        if (_c.crafts != nullptr && _c.crafts->CheckWorkshopTraded(_crafterId, workshop)) continue;
        const EquipmentItemCraftSettings* recipe = Recipe(workshop);
        if (recipe == nullptr) continue;
        // Taken before the ownership test: only the first untraded workshop of an item can ever be listed.
        if (!placed.insert(recipe->ItemId()).second) continue;
        const bool isOwned = owned.count(recipe->ItemId()) > 0;
        switch (recipe->CraftType()) {
            // A weapon upgrade needs the weapon to be owned.
            case EquipmentCraftType::WeaponUpgrade:
                if (isOwned) offers.upgrade.push_back(workshop);
                break;
            // Depends on a selected rifle and not on owning the component; a missing component is
            // caught later, when the row finds no product. The gun shop has no selected rifle, so
            // it lists no sniper upgrades.
            case EquipmentCraftType::SniperUpgrade:
                if (isSniperSelected) offers.upgrade.push_back(workshop);
                break;
            // An item that is already owned is not offered for purchase again.
            default:
                if (!isOwned) offers.buy.push_back(workshop);
                break;
        }
    }
    return offers;
}

bool WeaponTraderWindowViewModel::CheckIsWorkshopLocked(Tundralis::WorkshopId workshop) const {
    const EquipmentWorkshopLockSettings* lock = _c.recipes != nullptr ? _c.recipes->GetEquipmentWorkshopLock(workshop) : nullptr;
    // A workshop without lock settings is open from the start.
    if (lock == nullptr) return false;
    const int latest = _c.latestReachedTaskNumber ? _c.latestReachedTaskNumber() : 0;
    // Falls back to the given number when no task is set or tasks cannot be numbered.
    const auto number = [this](const Engine::ScriptableObject* task, int unset) {
        if (task == nullptr || !_c.taskNumber) return unset;
        return _c.taskNumber(task);
    };
    // The fallbacks switch a limit off: 0 is reached from the start, and INT_MAX stands for an
    // offer that does not disappear.
    const int unlock = number(lock->TaskToUnlock(), 0);
    const int disappear = number(lock->TaskToDisappear(), INT_MAX);
    const EquipmentManager* equipment = WeaponTraderEquipment(_c.inventory);
    const int power = equipment != nullptr ? equipment->GetCombatStatValue(CombatStat::WeaponPower) : 0;
    // With unlock 12, disappear 30 and power 200, the offer is open while the latest task is 12 to
    // 29 and the power is at least 200. It is locked at task 11, and again from task 30 on.
    return latest >= disappear || latest < unlock || power < lock->WeaponPowerToUnlock();
}

// Looks up the sort keys once per workshop, so the comparison does not search the inventory again
// and again.
std::vector<Tundralis::WorkshopId> WeaponTraderWindowViewModel::SortUpgrades(const std::vector<Tundralis::WorkshopId>& upgrades) const {
    struct Keyed {
        Tundralis::WorkshopId workshop;
        int level;
        int acquireIndex;
    };
    const EquipmentManager* equipment = WeaponTraderEquipment(_c.inventory);
    std::vector<Keyed> keyed;
    keyed.reserve(upgrades.size());
    for (Tundralis::WorkshopId workshop : upgrades) {
        const EquipmentItemCraftSettings* recipe = Recipe(workshop);
        // An upgrade whose level cannot be found keeps the highest key and goes to the end of the
        // list.
        int level = INT_MAX;
        if (recipe != nullptr && equipment != nullptr) {
            if (recipe->CraftType() == EquipmentCraftType::SniperUpgrade) {
                const std::vector<GunComponent*> owned = equipment->GetAllGunComponentsWithId(recipe->ItemId());
                if (!owned.empty() && owned.front() != nullptr) level = owned.front()->Level();
            } else if (recipe->CraftType() == EquipmentCraftType::WeaponUpgrade) {
                const std::vector<Equipment*> owned = equipment->GetAllEquipmentWithId(recipe->ItemId());
                if (!owned.empty() && owned.front() != nullptr) level = owned.front()->Level();
            }
        }
        // Without a recipe or a trader model the index is -1, which sorts behind higher indexes at
        // the same level.
        const int acquireIndex =
            recipe != nullptr && _c.weaponTrader != nullptr ? _c.weaponTrader->GetWeaponAcquireIndex(recipe->ItemId()) : -1;
        keyed.push_back({workshop, level, acquireIndex});
    }
    // Low levels come first, and at equal level the higher acquire index wins. Level 3 index 1,
    // level 2 index 0 and level 3 index 4 become level 2, then level 3 index 4, then level 3 index
    // 1. The stable sort keeps workshop order for full ties.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.level != b.level) return a.level < b.level;
        return a.acquireIndex > b.acquireIndex;
    });
    std::vector<Tundralis::WorkshopId> sorted;
    sorted.reserve(keyed.size());
    for (const Keyed& entry : keyed) sorted.push_back(entry.workshop);
    return sorted;
}

// Gives a workshop only while the session's current task is an unfinished combat stat task for
// this crafter. The cast turns both no task and a task of another kind into null.
Tundralis::WorkshopId WeaponTraderWindowViewModel::SuggestedWorkshop() const {
    Gameplay::Tasks::Task* current = _c.session != nullptr ? _c.session->CurrentTask() : nullptr;
    auto* task = dynamic_cast<Gameplay::Tasks::ReachCombatStatTask*>(current);
    if (task == nullptr || task->IsCompleted() || task->TargetCrafterId() != _crafterId) return Tundralis::WorkshopId::None;
    return task->SuggestedWorkshop();
}

void WeaponTraderWindowViewModel::OnFrameTick() {
    if (_disposed || _c.crafts == nullptr || _c.time == nullptr) return;
    for (size_t i = 0; i < _rows.size(); ++i) {
        IWeaponTraderWindowItemViewModel& row = *_rows[i];
        // Only running crafts need time; the change to Completed comes from the craft event and
        // not from the clock here.
        if (row.CurrentState()->Value() != TraderWindowItemState::InProgress) continue;
        const ICraftingItem* record = _c.crafts->GetCraftingItem(row.WorkshopId());
        const EquipmentItemCraftSettings* recipe = row.CraftSettings();
        // The record may already be gone while the row still says InProgress; such a row is left
        // as it is.
        if (record == nullptr || recipe == nullptr) continue;
        // With a duration of 60 and 14.2 seconds left, progress is 1 - 14.2 / 60, about 0.76, and
        // the time text is made for 15 seconds.
        const float left = _c.time->GetSecondsLeft(record->CraftDoneTime());
        // A zero duration (broken data) reads as done, never a division by zero.
        const float progress = recipe->Duration() > 0.0f ? 1.0f - left / recipe->Duration() : 1.0f;
        // Rounding up keeps the last part of a second at 1 instead of 0. The clamp must come
        // before the cast, because converting a double that does not fit the integer is undefined.
        const double whole = std::clamp(std::ceil(static_cast<double>(left)), -WeaponTraderSpanSeconds, WeaponTraderSpanSeconds);
        const auto seconds = static_cast<std::int64_t>(whole);
        // The text is built only when the row's whole seconds change, not every frame.
        if (seconds == _rowSeconds[i]) {
            // Progress still moves every frame; only the text is reused.
            row.UpdateProgress(progress, row.TimeLeft()->Value());
            continue;
        }
        _rowSeconds[i] = seconds;
        row.UpdateProgress(progress, Brask::TimeSpanExtensions::ToTimeString(Brask::TimeSpan::FromSeconds(whole)));
    }
}

// Craft events can name workshops that this window does not list; these find no row and are
// ignored.
void WeaponTraderWindowViewModel::SetRowState(Tundralis::WorkshopId workshop, TraderWindowItemState state) {
    if (_disposed) return;
    for (const auto& row : _rows)
        if (row->WorkshopId() == workshop) {
            row->SetState(state);
            // Refreshes progress and time straight away instead of waiting for the next tick.
            if (state == TraderWindowItemState::InProgress) OnFrameTick();
            return;
        }
}

void WeaponTraderWindowViewModel::OnClaimButtonClick(Tundralis::WorkshopId workshop) {
    if (_disposed) return;
    if (workshop != Tundralis::WorkshopId::None) {
        // Without a trader model the trade goes straight to the craft model, after a check that it
        // is not recorded already.
        if (_c.weaponTrader != nullptr) _c.weaponTrader->RecordTrade(_crafterId, workshop);
        else if (_c.crafts != nullptr && !_c.crafts->CheckWorkshopTraded(_crafterId, workshop))
            _c.crafts->AddTradedWorkshop(_crafterId, workshop);
    }
    // Comes before the list update, which reads the selected rifle to decide on the upgrades. It
    // runs for None as well, where only the recording is skipped.
    RefreshTopContent();
    UpdateItems();
}

// The index must lie within the rifle list; both callers wrap it first. The list of offers is not
// rebuilt, since it depends on whether a rifle is selected and not on which one.
void WeaponTraderWindowViewModel::SelectSniper(int index) {
    if (_sniperRifles.empty()) return;
    // A copy is needed because the field is overwritten before the comparison.
    const std::string previous = _selectedSniperRifle;
    _selectedIndex = index;
    _selectedSniperRifle = _sniperRifles[static_cast<size_t>(index)];
    // With a single rifle, next and previous land on the same one, and nothing has to be
    // refreshed.
    if (_selectedSniperRifle == previous) return;
    const Equipment* rifle = SelectedRifle();
    if (_c.weaponTrader == nullptr) return;
    // The question is asked before the rifle is marked as seen, so the notice can show for the
    // rifle just chosen.
    _showNewSniperNotification.SetValue(!_c.weaponTrader->WasEquippedSniperSeen(rifle));
    _c.weaponTrader->MarkSniperAsSeen(rifle);
}

void WeaponTraderWindowViewModel::SelectNextSniper() {
    if (_disposed || _sniperRifles.empty()) return;
    const int count = static_cast<int>(_sniperRifles.size());
    // Wraps at the end: with three rifles and index 2, (2 + 1 + 3) % 3 gives 0.
    SelectSniper((_selectedIndex + 1 + count) % count);
}

void WeaponTraderWindowViewModel::SelectPreviousSniper() {
    if (_disposed || _sniperRifles.empty()) return;
    const int count = static_cast<int>(_sniperRifles.size());
    // Wraps at the start: with three rifles and index 0, (3 + 0 - 1) % 3 gives 2. The second step
    // keeps the result from being negative, as % in C++ keeps the sign of the left operand.
    SelectSniper(((count + _selectedIndex - 1) % count + count) % count);
}

// Null when no rifle is selected or when its settings are not those of a sniper rifle.
const SniperRifleSettings* WeaponTraderWindowViewModel::GetSelectedSniperRifleSettings() const {
    const Equipment* rifle = SelectedRifle();
    return rifle != nullptr ? dynamic_cast<const SniperRifleSettings*>(&rifle->Settings()) : nullptr;
}

void WeaponTraderWindowViewModel::HandleBackButtonClick() {
    if (!_disposed && _c.ui != nullptr) _c.ui->HideWindow<WeaponTraderWindow>();
}

void WeaponTraderWindowViewModel::Dispose() {
    if (_disposed) return;
    // Set first, so that any method reached during the teardown returns early and does not rebuild
    // the rows.
    _disposed = true;
    // Also cuts off the claim callbacks handed to the rows, which a pending store purchase can
    // still hold after the window is gone.
    _alive.Kill();
    _frameTick.Reset();
    _craftStarted.Reset();
    _craftFinished.Reset();
    _craftedItemsClaimed.Reset();
    _itemChanged.Reset();
    DisposeItems();
}

}  // namespace Tundralis::UI
