#include "expeditions/ui/ExpeditionLeaveWindowViewModel.h"

#include <utility>
#include <vector>

#include "expeditions/hub/ExpeditionsControllerModel.h"
#include "hud/windows/LeaveWithResourcesInfoWindow.h"
#include "hud/windows/ItemsList.h"
#include "items/ItemTypeAmountPair.h"
#include "items/catalogue/IconsCollection.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "spine/root/Game.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "ui_framework/controllers/HideInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::Gameplay {

ExpeditionLeaveWindowViewModel::ExpeditionLeaveWindowViewModel(ExpeditionsControllerModel& controller,
                                                               Brask::UICore::UIModel& ui, const SettingsModel* settings,
                                                               Parameters parameters)
    : _expeditionsControllerModel(controller),
      _uiModel(ui),
      _title(std::move(parameters.title)),
      _npcName(std::move(parameters.npcName)),
      _npcAvatar(std::move(parameters.npcAvatar)),
      _onAfterClose(std::move(parameters.onAfterClose)),
      _showCompletedGraphic(parameters.completed) {
    std::vector<ItemTypeAmountPair> collected;
    for (const auto& [item, amount] : controller.GetCollectedItems()) collected.emplace_back(item, amount);
    const ItemsSettings* items = settings != nullptr ? settings->Local().Items<ItemsSettings>() : nullptr;
    const ItemBackgroundSettings* backgrounds =
        settings != nullptr ? settings->Local().ItemBackground<ItemBackgroundSettings>() : nullptr;
    _itemsViewModels = UI::ItemsList::CreateItems(collected, items, backgrounds);
    if (parameters.npcSaved && settings != nullptr)
        if (const auto* icons = settings->Local().IconsCollection<IconsCollection>())
            _themeSprite = icons->ExpeditionCompleteIllustrationIcon();
}

void ExpeditionLeaveWindowViewModel::HandleLeaveButtonClick() {
    Game::Pause(false);
    _expeditionsControllerModel.ExitExpedition();
}

void ExpeditionLeaveWindowViewModel::HandleCloseButtonClick() {
    Game::Pause(false);
    _uiModel.HideWindow<LeaveWithResourcesInfoWindow>(Brask::UICore::HideInHierarchyStrategy::ActivateAllPreviousCut);
}

void ExpeditionLeaveWindowViewModel::HandleShowingCompleted() { Game::Pause(true); }

void ExpeditionLeaveWindowViewModel::HandleHidingStarted() {
    Game::Pause(false);
    if (_onAfterClose) _onAfterClose();
}

}  // namespace Tundralis::Gameplay
