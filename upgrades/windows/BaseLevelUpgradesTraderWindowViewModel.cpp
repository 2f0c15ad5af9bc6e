/*
 * Drives the window that offers one crafter's base-level upgrades: it picks the workshops to list,
 * sorts them, builds a row model for each and then marks the new ones as seen. The constructor
 * gathers the workshops and draws the first list. A claim comes back from a row, records the
 * workshop as traded and rebuilds the whole list. Rows reach this model through callbacks tied to
 * _alive, which Dispose kills before it releases anything else.
 */
#include "upgrades/windows/BaseLevelUpgradesTraderWindowViewModel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICrafterNPC.h"
#include "crafting/IGameplayCameraFocus.h"
#include "crafting/IWorkshopInfo.h"
#include "crafting/ItemCraftSettings.h"
#include "crafting/WorkshopLockSettings.h"
#include "hud/HolderModels.h"
#include "hud/INpcLook.h"
#include "hud/crafters/CrafterWindowsSupport.h"
#include "hud/traders/BaseLevelUpgradesTraderWindow.h"
#include "items/catalogue/GlobalStatsSettings.h"
#include "items/inventory/GlobalStatModificator.h"
#include "items/inventory/GlobalStatsManager.h"
#include "items/inventory/InventoryModel.h"
#include "items/views/GlobalStatViewModel.h"
#include "sdk/notifications/IUpgradableObject.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "ui_framework/facade/UIModel.h"
#include "upgrades/BaseLevelUpgradeUnlocksSettings.h"
#include "upgrades/BaseLevelUpgradesModel.h"
#include "upgrades/UpgradableObject.h"
#include "upgrades/UpgradableObjectLevel.h"

namespace Tundralis {

BaseLevelUpgradesTraderWindowContext BaseLevelUpgradesTraderWindowContext::Of(IModelsHolder& models) {
    BaseLevelUpgradesTraderWindowContext c;
    static_cast<UI::CrafterWindowContext&>(c) = UI::CrafterWindowContext::Of(models);
    c.upgrades = UI::FindHolderModel<BaseLevelUpgradesModel>(models);
    // Null both without an inventory and when its manager is of another type; UpdateItems then
    // publishes an empty list.
    c.stats = c.inventory != nullptr ? dynamic_cast<GlobalStatsManager*>(c.inventory->GlobalStatsManager()) : nullptr;
    if (const SettingsModel* settings = UI::FindHolderModel<SettingsModel>(models)) {
        c.statsSettings = settings->Local().GlobalStatsSettings<GlobalStatsSettings>();
        c.unlocks = settings->Local().BaseLevelUpgradeUnlocksSettings<BaseLevelUpgradeUnlocksSettings>();
    }
    c.camera = UI::FindHolderModel<Gameplay::IGameplayCameraFocus>(models);
    return c;
}

BaseLevelUpgradesTraderWindowViewModel::BaseLevelUpgradesTraderWindowViewModel(
    const BaseLevelUpgradesTraderWindowContext& context, const ICrafterNPC& crafter)
    : _c(context), _crafterId(crafter.CrafterId()), _flights(context.crafts, context.flights, crafter) {
    // Assigns only the base part that both contexts share, so stats, their settings and the focus
    // callback are set separately. All of it must be in place before UpdateItems hands _rowContext
    // to the rows.
    static_cast<UI::CraftWindowModels&>(_rowContext) = _c;
    _rowContext.stats = _c.stats;
    _rowContext.statsSettings = _c.statsSettings;
    _rowContext.focus = _alive.Guard([this](ItemId product) { FocusOn(product); });
    for (const IWorkshopInfo* info : crafter.WorkshopsInfo())
        if (info != nullptr) _workshops.push_back(info->WorkshopId());
    if (const INpcLook* look = UI::NpcLookOf(crafter)) _picture = look->Portrait();
    if (_c.inventory != nullptr)
        _statViewModel = std::make_shared<GlobalStatViewModel>(GlobalStat::BaseLevel, *_c.inventory, _c.statsSettings,
                                                               StatNameLength::Long, false);
    UpdateItems();
}

// Walks the workshops in the crafter's order, which decides what counts as first. If A and B make
// the same item, A is listed until it is traded, then B. Each listed workshop has a recipe with a
// defined item, and UpdateItems relies on that when it dereferences recipes unchecked.
std::vector<WorkshopId> BaseLevelUpgradesTraderWindowViewModel::ListedWorkshops() const {
    std::vector<WorkshopId> listed;
    std::vector<ItemId> products;
    if (_c.recipes == nullptr || _c.crafts == nullptr) return listed;
    for (WorkshopId workshop : _workshops) {
        if (workshop == WorkshopId::None || _c.crafts->CheckWorkshopTraded(_crafterId, workshop)) continue;
        const UpgradableItemCraftSettings* recipe = _c.recipes->GetUpgradableItem(workshop);
        if (recipe == nullptr || recipe->ItemId() == ItemId::Undefined) continue;
        // Only the first untraded workshop of an item is offered: its claim brings up the next.
        if (std::find(products.begin(), products.end(), recipe->ItemId()) != products.end()) continue;
        products.push_back(recipe->ItemId());
        listed.push_back(workshop);
    }
    return listed;
}

void BaseLevelUpgradesTraderWindowViewModel::UpdateItems() {
    for (const auto& row : _itemsViewModels.Value()) row->Dispose();
    if (_c.upgrades == nullptr || _c.stats == nullptr) {
        _itemsViewModels.SetValue({});
        return;
    }
    std::vector<WorkshopId> listed = ListedWorkshops();
    // Taken before the marking at the end of this method, so rows built in this pass can still
    // show their badge.
    const std::vector<WorkshopId> unseen = _c.upgrades->GetUnseenUpgrades(listed);
    const auto product = [this](WorkshopId workshop) { return _c.recipes->GetUpgradableItem(workshop)->ItemId(); };
    const auto level = [this](ItemId item) {
        const GlobalStatModificator* owned = _c.stats->GetGlobalStatModificator(item);
        // An item not owned yet gets the largest level and so sorts after the owned ones: levels 2
        // and 5 come first, then the new item.
        return owned != nullptr ? owned->Level() : std::numeric_limits<int>::max();
    };
    // Lowest level first, then the highest acquire index. Levels 3, 1, 3 with indexes 4, 9, 7 come
    // out as level 1, the level 3 with index 7, then the one with index 4. Full ties keep the
    // crafter's order because the sort is stable.
    std::stable_sort(listed.begin(), listed.end(), [&](WorkshopId a, WorkshopId b) {
        const ItemId itemA = product(a);
        const ItemId itemB = product(b);
        const int levelA = level(itemA);
        const int levelB = level(itemB);
        if (levelA != levelB) return levelA < levelB;
        return _c.upgrades->GetAcquireIndex(itemA) > _c.upgrades->GetAcquireIndex(itemB);
    });
    Items rows;
    for (WorkshopId workshop : listed) {
        const UpgradableItemCraftSettings* recipe = _c.recipes->GetUpgradableItem(workshop);
        UI::BaseLevelUpgradeItemFlags flags;
        flags.isLocked = CheckIsWorkshopLocked(workshop);
        flags.showNewUpgradeNotification =
            !flags.isLocked && std::find(unseen.begin(), unseen.end(), workshop) != unseen.end();
        flags.isUpgrade = _c.stats->HasGlobalStatModificator(recipe->ItemId());
        flags.isMaxLevelReached = recipe->IsMaxedOut();
        // Rows are shared pointers and may be held longer than this model lives, so the callbacks
        // that capture this go through the guard.
        rows.push_back(std::make_shared<UI::BaseLevelUpgradeItemViewModel>(
            _rowContext, workshop, _alive.Guard([this](Engine::RectTransform* icon) { _flights.SetOrigin(icon); }),
            _alive.Guard([this](Engine::RectTransform*, WorkshopId claimed) { OnClaimButtonClick(claimed); }), flags));
    }
    // Set once with the finished list, so observers never get a partly built one.
    _itemsViewModels.SetValue(std::move(rows));
    // Locked ones too: a locked upgrade never shows its badge.
    _c.upgrades->MarkUpgradesAsSeen(unseen);
}

bool BaseLevelUpgradesTraderWindowViewModel::CheckIsWorkshopLockedByTask(WorkshopId workshop) const {
    const WorkshopLockSettings* lock = _c.recipes != nullptr ? _c.recipes->GetWorkshopLock(workshop) : nullptr;
    // Without a lock entry or either task callback, tasks do not restrict the workshop.
    if (lock == nullptr || !_c.latestReachedTaskNumber || !_c.taskNumber) return false;
    const int reached = _c.latestReachedTaskNumber();
    // A task that has no number in the story counts as unset, so it neither hides nor locks the workshop.
    const int unlock = lock->TaskToUnlock() != nullptr ? std::max(0, _c.taskNumber(lock->TaskToUnlock())) : 0;
    const int found = lock->TaskToDisappear() != nullptr ? _c.taskNumber(lock->TaskToDisappear()) : -1;
    const int disappear = found >= 0 ? found : std::numeric_limits<int>::max();
    // Open from the unlock task up to, but not including, the disappear task. With 3 and 7,
    // reached 2 is locked, 3 to 6 are open and 7 is locked again.
    return reached < unlock || reached >= disappear;
}

bool BaseLevelUpgradesTraderWindowViewModel::CheckIsWorkshopLockedByBaseLevel(WorkshopId workshop) const {
    const BaseLevelUpgradeWorkshopLockSettings* lock =
        _c.recipes != nullptr ? _c.recipes->GetBaseLevelUpgradeWorkshopLock(workshop) : nullptr;
    if (lock == nullptr) return false;
    // The bound is inclusive: a workshop that unlocks at level 5 is locked at 4 and open at 5.
    // Missing stats count as locked, unlike missing data in the task check.
    return _c.stats == nullptr || _c.stats->GetGlobalStatValue(GlobalStat::BaseLevel) < lock->BaseLevelToUnlock();
}

bool BaseLevelUpgradesTraderWindowViewModel::CheckIsWorkshopLocked(WorkshopId workshop) const {
    return CheckIsWorkshopLockedByTask(workshop) || CheckIsWorkshopLockedByBaseLevel(workshop);
}

// The trade has to be recorded before the rebuild, since ListedWorkshops skips traded workshops
// and would otherwise offer the claimed one again. WorkshopId::None records nothing but still
// refreshes the list.
void BaseLevelUpgradesTraderWindowViewModel::OnClaimButtonClick(WorkshopId workshop) {
    if (_disposed) return;
    if (workshop != WorkshopId::None && _c.crafts != nullptr) _c.crafts->AddTradedWorkshop(_crafterId, workshop);
    UpdateItems();
}

// Goes from the product to its camera target, then to the scene object with that id and its
// current level. A missing link anywhere on the way leaves the camera alone.
void BaseLevelUpgradesTraderWindowViewModel::FocusOn(ItemId product) const {
    if (_c.camera == nullptr || _c.unlocks == nullptr) return;
    const UpgradableObjectId target = _c.unlocks->GetCameraTarget(product);
    if (target == UpgradableObjectId::None) return;
    auto* object = dynamic_cast<UpgradableObject*>(SceneObjectsRegistry::Get<IUpgradableObject>(static_cast<int>(target)));
    UpgradableObjectLevel* level = object != nullptr ? object->GetCurrentLevel() : nullptr;
    if (level == nullptr) return;
    _c.camera->FocusObject({level}, _c.ui != nullptr && _c.ui->IsAnyOverlayOpened(), false);
}

void BaseLevelUpgradesTraderWindowViewModel::HandleBackButtonClick() {
    // Asks the UI to hide the window and does not itself dispose this model.
    if (!_disposed && _c.ui != nullptr) _c.ui->HideWindow<UI::BaseLevelUpgradesTraderWindow>();
}

// The flag makes a repeated call return at once. The guard is killed first so that rows being torn
// down cannot call back into this model. Disposed rows stay in _itemsViewModels, and
// OnClaimButtonClick checks the flag so that it does not rebuild them.
void BaseLevelUpgradesTraderWindowViewModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _alive.Kill();
    _flights.Dispose();
    for (const auto& row : _itemsViewModels.Value()) row->Dispose();
    if (_statViewModel != nullptr) _statViewModel->Dispose();
}

}  // namespace Tundralis
