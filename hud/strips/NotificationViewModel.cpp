/*
 * Turns the current notification into reactive visibility, text and icon, and remembers where a
 * tap should lead. The constructor subscribes to the notifications model, each change rewrites
 * this state, and HandleShowButtonClick reads it later.
 */
#include "hud/strips/NotificationViewModel.h"

#include "crafting/IGameplayCameraFocus.h"
#include "hud/facade/UIFacadeModel.h"
#include "sdk/notifications/Notification.h"
#include "sdk/notifications/NotificationsModel.h"

namespace Tundralis::UI {

NotificationViewModel::NotificationViewModel(NotificationsModel& notificationsModel,
                                             Gameplay::IGameplayCameraFocus* gameplayCameraModel,
                                             UIFacadeModel& uiFacadeModel)
    : _gameplayCameraModel(gameplayCameraModel), _uiFacadeModel(uiFacadeModel) {
    // The handler captures this and writes the members below; the subscription is declared last in
    // the class, so it is destroyed before them.
    _notificationChanged = Engine::Subscription(notificationsModel.CurrentNotificationChanged,
                                                [this](const Notification* notification) {
                                                    OnCurrentNotificationChanged(notification);
                                                });
}

NotificationViewModel::~NotificationViewModel() = default;

void NotificationViewModel::OnCurrentNotificationChanged(const Notification* notification) {
    if (notification == nullptr) {
        _isVisible.SetValue(false);
        // The workshop is dropped with the notice while the target list is left alone, so a tap
        // during this time can still move the camera.
        _virtualWorkshop = nullptr;
        return;
    }
    _isVisible.SetValue(true);
    _text.SetValue(notification->Text());
    _icon.SetValue(notification->Icon());
    // Emptied first, so a notice without a target does not inherit the previous one's.
    _notificationTargets.clear();
    if (notification->Target() != nullptr) _notificationTargets.push_back(notification->Target());
    _virtualWorkshop = notification->VirtualWorkshop();
}

void NotificationViewModel::HandleShowButtonClick() {
    if (_virtualWorkshop != nullptr) {
        _uiFacadeModel.ShowCrafterWindow(*_virtualWorkshop);
        return;
    }
    if (_notificationTargets.empty() || _gameplayCameraModel == nullptr) return;
    _gameplayCameraModel->FocusObject(_notificationTargets, false, false);
}

// Assigning an empty subscription ends the old one, after which notices no longer reach this
// object.
void NotificationViewModel::Dispose() { _notificationChanged = Engine::Subscription(); }

}  // namespace Tundralis::UI
