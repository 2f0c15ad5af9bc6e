/*
 * Runs the exit by vehicle as a chain of callbacks: a click locks the player and starts the
 * get-on, and its end either asks the controller to exit or gets the player off. Beside it, a
 * subscription to UI showings lasts from construction to Dispose and sets the flag that decides
 * between the two. The callbacks capture this object, so it has to outlive a get-on or exit
 * request still in progress.
 */
#include "expeditions/driving/LeaveExpeditionByVehicleWindowViewModel.h"

#include <utility>

#include "expeditions/driving/DrivingModel.h"
#include "hud/IExpeditionsController.h"
#include "ui_framework/entity/IUICallbacksBridge.h"
#include "ui_framework/entity/UIEntity.h"
#include "ui_framework/world/WorldWindow.h"

namespace Tundralis::Gameplay {

LeaveExpeditionByVehicleWindowViewModel::LeaveExpeditionByVehicleWindowViewModel(
    Expeditions::IExpeditionsController* expeditionsControllerModel, DrivingModel& drivingModel,
    Brask::UICore::IUICallbacksBridge* uiEvents, std::function<void()> onLeaveExpeditionClick)
    : _expeditionsControllerModel(expeditionsControllerModel),
      _drivingModel(drivingModel),
      _uiModel(uiEvents),
      _onLeaveExpeditionClick(std::move(onLeaveExpeditionClick)) {
    if (_uiModel != nullptr) {
        _showingStarted = _uiModel->SubscribeUIEntityShowingStarted(
            [this](Brask::UICore::UIEntity* entity) { OnUIEntityShowingStarted(entity); });
        _subscribed = true;
    }
}

LeaveExpeditionByVehicleWindowViewModel::~LeaveExpeditionByVehicleWindowViewModel() { Dispose(); }

void LeaveExpeditionByVehicleWindowViewModel::Dispose() {
    // Lets the destructor call Dispose again after an explicit call, and covers a null bridge,
    // which was never subscribed to.
    if (!_subscribed) return;
    _subscribed = false;
    _uiModel->UnsubscribeUIEntityShowingStarted(_showingStarted);
}

void LeaveExpeditionByVehicleWindowViewModel::HandleDriveButtonClick() {
    // Cleared before the click callback, so a screen that opens during that callback or the get-on
    // counts, while one from before the click does not.
    _wasGetOnInterrupted = false;
    if (_onLeaveExpeditionClick) _onLeaveExpeditionClick();
    _drivingModel.LockPlayerBeforeEnteringVehicle();
    // This get-on seats no dog, so it never waits for one.
    _drivingModel.SetupPlayerOnBike([this] { OnGetOnBikeFinished(); }, false);
}

void LeaveExpeditionByVehicleWindowViewModel::OnUIEntityShowingStarted(Brask::UICore::UIEntity* entity) {
    if (entity != nullptr && dynamic_cast<Brask::UICore::WorldWindow*>(entity) == nullptr) _wasGetOnInterrupted = true;
}

void LeaveExpeditionByVehicleWindowViewModel::OnGetOnBikeFinished() {
    // Without a controller there is no exit to ask for, so the player gets off as after an
    // interruption.
    if (_wasGetOnInterrupted || _expeditionsControllerModel == nullptr) {
        GetOffVehicle();
        return;
    }
    _expeditionsControllerModel->TryExitExpedition([this] { GetOffVehicle(); });
}

void LeaveExpeditionByVehicleWindowViewModel::GetOffVehicle() { _drivingModel.GetOffBikeByExpeditionLeaveWindow(); }

}  // namespace Tundralis::Gameplay
