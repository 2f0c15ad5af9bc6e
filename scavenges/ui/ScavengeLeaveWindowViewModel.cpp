#include "scavenges/ui/ScavengeLeaveWindowViewModel.h"

#include <vector>

#include "hud/windows/ItemsList.h"
#include "hud/windows/LeaveWithResourcesInfoWindow.h"
#include "items/ItemTypeAmountPair.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "scavenges/Scavenge.h"
#include "scavenges/ScavengesModel.h"
#include "spine/root/Game.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/core/Task.h"
#include "ui_framework/controllers/HideInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis {

ScavengeLeaveWindowViewModel::ScavengeLeaveWindowViewModel(ScavengesModel& scavengesModel,
                                                           Brask::UICore::UIModel& uiModel,
                                                           const SettingsModel* settingsModel)
    : _scavengesModel(scavengesModel), _uiModel(uiModel), _settingsModel(settingsModel), _title(TitleText) {
    const Scavenge* scavenge = _scavengesModel.ActiveScavenge();
    // A scavenge without a task has nothing left to do, as the HUD's leave button shows it.
    Gameplay::Tasks::Task* task = scavenge != nullptr ? scavenge->GetTask() : nullptr;
    _showCompletedGraphic = scavenge != nullptr && (task == nullptr || task->CheckCompletion());
    CreateItems();
}

void ScavengeLeaveWindowViewModel::CreateItems() {
    _itemsViewModels.clear();
    const Scavenge* scavenge = _scavengesModel.ActiveScavenge();
    if (scavenge == nullptr) return;
    std::vector<ItemTypeAmountPair> collected;
    for (const auto& [item, amount] : scavenge->GetCollectedItems()) collected.emplace_back(item, amount);
    const ItemsSettings* items = _settingsModel != nullptr ? _settingsModel->Local().Items<ItemsSettings>() : nullptr;
    const ItemBackgroundSettings* backgrounds =
        _settingsModel != nullptr ? _settingsModel->Local().ItemBackground<ItemBackgroundSettings>() : nullptr;
    _itemsViewModels = UI::ItemsList::CreateItems(collected, items, backgrounds);
}

void ScavengeLeaveWindowViewModel::HandleLeaveButtonClick() {
    Game::Pause(false);
    _scavengesModel.ExitScavenge();
}

void ScavengeLeaveWindowViewModel::HandleCloseButtonClick() {
    Game::Pause(false);
    _uiModel.HideWindow<Gameplay::LeaveWithResourcesInfoWindow>(
        Brask::UICore::HideInHierarchyStrategy::ActivateAllPreviousCut);
}

void ScavengeLeaveWindowViewModel::HandleShowingCompleted() { Game::Pause(true); }

void ScavengeLeaveWindowViewModel::HandleHidingStarted() { Game::Pause(false); }

}  // namespace Tundralis
