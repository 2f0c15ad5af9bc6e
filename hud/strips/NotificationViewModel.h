#pragma once

#include <string>
#include <vector>

#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"

namespace Tundralis {
class ICrafterNPC;
class Notification;
class NotificationsModel;
namespace Gameplay {
class ICameraFocusable;
class IGameplayCameraFocus;
}  // namespace Gameplay
}  // namespace Tundralis

namespace Tundralis::UI {

class UIFacadeModel;

// The strip's face: whether it shows, its icon and text; a tap leads to
// what the notice points at.
class INotificationViewModel {
public:
    virtual ~INotificationViewModel() = default;
    virtual void HandleShowButtonClick() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>* Icon() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>* Text() = 0;
};

// Follows the notifications model's current notice. A tap opens the crafter
// window of a virtual workshop, else turns the camera to the notice's
// target; the target stays remembered after the notice is cleared.
class NotificationViewModel final : public INotificationViewModel, public Brask::IDisposable {
public:
    // The camera may be absent (a state without one): taps then only open crafter windows.
    NotificationViewModel(NotificationsModel& notificationsModel, Gameplay::IGameplayCameraFocus* gameplayCameraModel,
                          UIFacadeModel& uiFacadeModel);
    ~NotificationViewModel() override;

    void HandleShowButtonClick() override;
    Brask::Reactive::IReactiveProperty<bool>* IsVisible() override { return &_isVisible; }
    Brask::Reactive::IReactiveProperty<std::string>* Icon() override { return &_icon; }
    Brask::Reactive::IReactiveProperty<std::string>* Text() override { return &_text; }

    void Dispose() override;

private:
    void OnCurrentNotificationChanged(const Notification* notification);

    Brask::Reactive::ReactiveProperty<bool> _isVisible;
    Brask::Reactive::ReactiveProperty<std::string> _icon;
    Brask::Reactive::ReactiveProperty<std::string> _text;
    Gameplay::IGameplayCameraFocus* _gameplayCameraModel;
    UIFacadeModel& _uiFacadeModel;
    std::vector<Gameplay::ICameraFocusable*> _notificationTargets;
    ICrafterNPC* _virtualWorkshop = nullptr;
    Engine::Subscription _notificationChanged;
};

}  // namespace Tundralis::UI
