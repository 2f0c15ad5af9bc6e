#include "expeditions/ui/ExpeditionLeaveWindowViewModel.h"

#include <utility>
#include <vector>

#include "expeditions/hub/ExpeditionsControllerModel.h"
#include "items/ItemTypeAmountPair.h"
#include "items/catalogue/IconsCollection.h"
#include "spine/root/Game.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis::Gameplay {

ExpeditionLeaveWindowViewModel::ExpeditionLeaveWindowViewModel(ExpeditionsControllerModel& controller,
                                                               Brask::UICore::UIModel& ui, const SettingsModel* settings,
                                                               Parameters parameters)
    : LeaveWithResourcesInfoWindowViewModelBase(ui),
      _expeditionsControllerModel(controller),
      _onAfterClose(std::move(parameters.onAfterClose)) {
    _title = std::move(parameters.title);
    _npcName = std::move(parameters.npcName);
    _npcAvatar = std::move(parameters.npcAvatar);
    _showCompletedGraphic = parameters.completed;
    std::vector<ItemTypeAmountPair> collected;
    for (const auto& [item, amount] : controller.GetCollectedItems()) collected.emplace_back(item, amount);
    SetItems(collected, settings);
    if (parameters.npcSaved && settings != nullptr)
        if (const auto* icons = settings->Local().IconsCollection<IconsCollection>())
            _themeSprite = icons->ExpeditionCompleteIllustrationIcon();
}

void ExpeditionLeaveWindowViewModel::HandleLeaveButtonClick() {
    Game::Pause(false);
    _expeditionsControllerModel.ExitExpedition();
}

void ExpeditionLeaveWindowViewModel::HandleHidingStarted() {
    LeaveWithResourcesInfoWindowViewModelBase::HandleHidingStarted();
    if (_onAfterClose) _onAfterClose();
}

}  // namespace Tundralis::Gameplay
