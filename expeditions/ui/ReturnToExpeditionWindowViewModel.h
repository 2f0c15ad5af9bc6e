#pragma once

#include "expeditions/ui/IReturnToExpeditionWindowViewModel.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis::Gameplay {

class ExpeditionsControllerModel;

// The hub's offer to go back into the segment the game closed in: the
// return button starts it until a start goes through.
class ReturnToExpeditionWindowViewModel final : public IReturnToExpeditionWindowViewModel {
public:
    ReturnToExpeditionWindowViewModel(ExpeditionsControllerModel& controller, Brask::UICore::UIModel& ui)
        : _expeditionsControllerModel(controller), _uiModel(ui) {}

    void HandleReturnButtonClick() override;
    void HandleCloseButtonClick() override;
    bool IsAlreadyReturning() const { return _isAlreadyReturning; }

private:
    ExpeditionsControllerModel& _expeditionsControllerModel;
    Brask::UICore::UIModel& _uiModel;
    bool _isAlreadyReturning = false;
};

}  // namespace Tundralis::Gameplay
