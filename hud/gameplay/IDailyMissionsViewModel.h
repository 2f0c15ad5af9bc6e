#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

// The HUD's daily missions button: the time to the next daily reset, whether
// a mission or a milestone waits to be claimed, and the tap that opens the
// missions' window.
class IDailyMissionsViewModel : public Brask::IDisposable {
public:
    // The largest unit of the time to the reset ("5h"); empty before the first missions are made.
    virtual Brask::Reactive::IReactiveProperty<std::string>& TimeLeftText() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsClaimAvailable() = 0;
    virtual void HandleButtonClick() = 0;
};

}  // namespace Tundralis::UI
