#pragma once

#include <string>

#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

// What a base-level upgrade row adds to a trader row: the start label
// ("Upgrade" or "Build"), the suggestion arrow, the new-upgrade badge, the
// max-level look and the camera focus on the upgraded object.
class IBaseLevelUpgradeItemViewModel {
public:
    virtual ~IBaseLevelUpgradeItemViewModel() = default;

    virtual Brask::Reactive::IReactiveProperty<std::string>* StartButtonLabel() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* ShowUpgradeArrow() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* ShowNewUpgradeNotification() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsMaxLevelReached() = 0;
    virtual void HandleFocusButtonClick() = 0;
};

}  // namespace Tundralis::UI
