#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

// A pass's HUD button (the battle pass's or the scavenge pass's): its title,
// the time its pass has left, whether a reached stage waits, and the tap
// that opens the pass's window.
class IBattlePassViewModel : public Brask::IDisposable {
public:
    // "Battle Pass 2", "Scavenge Pass 1"; the pass's name alone before the first one runs.
    virtual Brask::Reactive::IReactiveProperty<std::string>& TitleText() = 0;
    // The largest unit of the time left ("3d", "5h"); empty without a running pass.
    virtual Brask::Reactive::IReactiveProperty<std::string>& TimeLeftText() = 0;
    // A pass runs.
    virtual Brask::Reactive::IReactiveProperty<bool>& IsPassRunning() = 0;
    // A reached stage of a tier open to the player is not claimed yet.
    virtual Brask::Reactive::IReactiveProperty<bool>& IsClaimAvailable() = 0;
    // Opens the pass's window.
    virtual void HandleButtonClick() = 0;
};

}  // namespace Tundralis::UI
