/*
 * Starts the chosen segment on the return click and hides the window on the close click.
 */
#include "expeditions/ui/ReturnToExpeditionWindowViewModel.h"

#include "expeditions/hub/ExpeditionsControllerModel.h"
#include "expeditions/ui/ReturnToExpeditionWindow.h"
#include "ui_framework/controllers/HideInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::Gameplay {

void ReturnToExpeditionWindowViewModel::HandleReturnButtonClick() {
    if (_isAlreadyReturning) return;
    // Stores the result of the start, so a refused start leaves the button usable and a successful
    // one blocks further clicks.
    _isAlreadyReturning = _expeditionsControllerModel.StartExpeditionWithChosenId();
}

void ReturnToExpeditionWindowViewModel::HandleCloseButtonClick() {
    _uiModel.HideWindow<ReturnToExpeditionWindow>(Brask::UICore::HideInHierarchyStrategy::ActivateAllPreviousCut);
}

}  // namespace Tundralis::Gameplay
