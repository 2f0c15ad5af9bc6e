#pragma once

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

// What the go window over a sniper position binds.
class ISniperModeGoWindowViewModel : public Brask::IDisposable {
public:
    ~ISniperModeGoWindowViewModel() override = default;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsSniperEquipped() = 0;
    virtual void HandleSniperModeStartButtonClick() = 0;
};

}  // namespace Tundralis::UI
