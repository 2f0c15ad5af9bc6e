/*
 * Prepares the entrance window's data and handles its buttons. Collaborators::From gathers the
 * models from the holder, and the constructor resolves the level and copies its title, icon, cost
 * and rewards. After that only the fuel flag is updated, through an inventory subscription that
 * lasts until Dispose. Starting goes to the scavenges model, and a shortage goes to the UI facade.
 */
#include "scavenges/ui/ScavengeEntranceWindowViewModel.h"

#include <string>
#include <utility>

#include "composition/session/GameplaySessionModel.h"
#include "crafting/IFlyingResources.h"
#include "crafting/views/IExpeditionActivity.h"
#include "framework/BraskLogger.h"
#include "hud/HolderModels.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/bar/IStoryProgressNumbers.h"
#include "hud/bar/ResourcesPanelViewModel.h"
#include "hud/facade/UIFacadeModel.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "items/renewable/RenewableItemsModel.h"
#include "scavenges/ScavengeLevelSettings.h"
#include "scavenges/ScavengesModel.h"
#include "scavenges/ScavengesSettings.h"
#include "scavenges/ui/ScavengeEntranceWindow.h"
#include "spine/models/IModelsHolder.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "tasks/core/Task.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis {

namespace {

// For the title Cave and level 2 the first line reads "Cave level 2 unlocked.", with the number
// sized and coloured by rich-text tags.
std::string ScavengeEntranceLevelUpText(const std::string& title, int level) {
    return title + " level <size=55><color=yellow>" + std::to_string(level) +
           "</color></size> unlocked.\n<color=yellow>New</color> resources available!";
}

}  // namespace

// The level depends on both the type and the story progress, and is null without a scavenges
// model, so callers must check it.
const ScavengeLevelSettings* ScavengeEntranceWindowViewModel::Collaborators::Level(ScavengeType type) const {
    return scavenges != nullptr ? scavenges->GetScavengeLevelSettings(type, story) : nullptr;
}

// Models are looked up one by one and any may be absent, so the code using them checks for null.
// The bar's fields reuse values found earlier here, which is why they are filled last.
ScavengeEntranceWindowViewModel::Collaborators ScavengeEntranceWindowViewModel::Collaborators::From(
    IModelsHolder& models) {
    Collaborators c;
    c.scavenges = UI::FindHolderModel<ScavengesModel>(models);
    auto* session = UI::FindHolderModel<GameplaySessionModel>(models);
    if (session != nullptr) {
        c.story = ScavengeStoryProgress::Of(*session);
        // Asks the session at each call instead of storing the task, so a start uses the task
        // current at the click. The session is captured as a raw pointer and must outlive this
        // function object.
        c.currentTask = [session]() -> const Gameplay::Tasks::TaskSettings* {
            const Gameplay::Tasks::Task* task = session->CurrentTask();
            return task != nullptr ? &task->Settings() : nullptr;
        };
    }
    c.inventory = UI::FindHolderModel<InventoryModel>(models);
    const auto* settings = UI::FindHolderModel<SettingsModel>(models);
    if (settings != nullptr) {
        c.items = settings->Local().Items<ItemsSettings>();
        c.backgrounds = settings->Local().ItemBackground<ItemBackgroundSettings>();
    }
    if (auto* adapter = UI::FindHolderModel<UI::UIModelPersistentAdapter>(models)) c.ui = adapter->GetUIModel();
    c.facade = UI::FindHolderModel<UI::UIFacadeModel>(models);
    c.barStory = std::make_shared<UI::SessionStoryProgressNumbers>(session, settings);
    c.bar.inventory = c.inventory;
    c.bar.time = UI::FindHolderModel<TimeModel>(models);
    c.bar.flyingResources = UI::FindHolderModel<IFlyingResources>(models);
    c.bar.renewableItems = UI::FindHolderModel<RenewableItemsModel>(models);
    // A raw pointer to the object barStory owns. Copying or moving the collaborators keeps it
    // valid, because the shared pointer goes along and the object stays at its address.
    c.bar.story = c.barStory.get();
    c.bar.uiFacade = c.facade;
    c.bar.expeditions = UI::FindHolderModel<Gameplay::Expeditions::IExpeditionActivity>(models);
    c.bar.ui = c.ui;
    return c;
}

ScavengeEntranceWindowViewModel::ScavengeEntranceWindowViewModel(ScavengeType type, IModelsHolder& models)
    : ScavengeEntranceWindowViewModel(type, Collaborators::From(models)) {}

// The order matters: the level supplies the cost, which the first fuel check needs.
ScavengeEntranceWindowViewModel::ScavengeEntranceWindowViewModel(ScavengeType type, Collaborators collaborators)
    : _c(std::move(collaborators)) {
    if (_c.scavenges != nullptr)
        if (const ScavengesSettings* all = _c.scavenges->Settings()) _scavenge = all->Get(type);
    _scavengeLevel = _c.Level(type);
    if (_scavengeLevel != nullptr) {
        _titleText = _scavengeLevel->Title();
        _icon = _scavengeLevel->Icon();
        _cost = _scavengeLevel->Cost();
    }
    if (_c.items != nullptr)
        if (const ItemSettings* fuel = _c.items->Get(ItemId::Fuel, true)) _fuelIcon = fuel->Icon();

    if (_scavengeLevel != nullptr) {
        _itemIconBackgroundPairs.reserve(_scavengeLevel->ItemsToFind().size());
        for (ItemId id : _scavengeLevel->ItemsToFind()) {
            // An item without settings still gets an entry, with an empty icon and the default
            // Resource category, so the rewards match ItemsToFind in number and order.
            const ItemSettings* item = _c.items != nullptr ? _c.items->Get(id) : nullptr;
            ScavengeEntranceReward reward;
            if (item != nullptr) {
                reward.Icon = item->Icon();
                reward.Category = item->Category();
            }
            // Comes after the category is set, because the background is chosen by it.
            if (_c.backgrounds != nullptr)
                reward.Background = _c.backgrounds->GetBackground(id, reward.Category, EquipmentBackgroundType::Default);
            _itemIconBackgroundPairs.push_back(std::move(reward));
        }
    }

    // Sets the first value directly, since the subscription below reports only later changes.
    UpdateHasEnoughFuel();

    // The currency bar is built only when both inventory and time models exist; otherwise the
    // pointer stays null and the window skips its panel.
    if (_c.bar.inventory != nullptr && _c.bar.time != nullptr)
        _resourcesPanelViewModel = std::make_shared<UI::ResourcesPanelViewModel>(
            _c.bar, UI::ResourcesPanelOptions{false, true, {ItemId::Gems}, {ItemCategory::Currency}});

    if (_c.inventory != nullptr)
        _itemChanged = Engine::Subscription(_c.inventory->ItemChanged, [this](ItemId id, int, const std::string&) {
            // Changes to other items cannot affect the flag, so they are ignored.
            if (id == ItemId::Fuel) UpdateHasEnoughFuel();
        });

    if (_scavengeLevel != nullptr) {
        _levelUpText = ScavengeEntranceLevelUpText(_scavengeLevel->Title(), _scavengeLevel->Level());
        // The note is shown only while this level's scene has no attempts: a count of 0 shows it,
        // 1 hides it. The scavenges model needs no check here, since Level returns null without
        // one.
        _isLevelUpShown = _c.scavenges->GetScavengeAttemptCount(_scavengeLevel->GetScene()) == 0;
    }
}

ScavengeEntranceWindowViewModel::~ScavengeEntranceWindowViewModel() { Dispose(); }

std::shared_ptr<UI::IResourcesPanelViewModel> ScavengeEntranceWindowViewModel::ResourcesPanelViewModel() const {
    return _resourcesPanelViewModel;
}

// Without an inventory the flag is false, so the window offers the inactive button.
void ScavengeEntranceWindowViewModel::UpdateHasEnoughFuel() {
    _hasEnoughFuel.SetValue(_c.inventory != nullptr && _c.inventory->HasEnough(ItemId::Fuel, _cost));
}

void ScavengeEntranceWindowViewModel::HandleStartButtonClick() {
    if (_c.scavenges == nullptr) return;
    // The scavenge runs on a copy of the hub's current task: without one it could not run, so nothing is paid.
    const Gameplay::Tasks::TaskSettings* task = _c.currentTask ? _c.currentTask() : nullptr;
    if (task == nullptr) {
        Brask::BraskLogger::LogError("Scavenge start refused: there is no current task to copy");
        return;
    }
    // This handler neither takes fuel nor closes the window itself; it only passes the level and
    // task on.
    _c.scavenges->StartScavenge(_scavengeLevel, task);
}

// Asks for the full cost, not the shortfall: with a cost of 5 and 3 fuel owned, the request is for
// 5.
void ScavengeEntranceWindowViewModel::HandleStartInactiveButtonClick() {
    if (_c.facade != nullptr) _c.facade->ShowGetMoreItemsWindow({ItemTypeAmountPair(ItemId::Fuel, _cost)}, FuelAdPlacement);
}

void ScavengeEntranceWindowViewModel::HandleCloseButtonClick() {
    if (_c.ui != nullptr) _c.ui->HideWindow<ScavengeEntranceWindow>();
}

// Can be called explicitly and again by the destructor; the flag makes the second call do nothing.
void ScavengeEntranceWindowViewModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // The callback captures this object, so the subscription must end before the object is gone.
    _itemChanged.Reset();
    if (_resourcesPanelViewModel != nullptr) _resourcesPanelViewModel->Dispose();
}

}  // namespace Tundralis
