#pragma once

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

class IResourcesFlightDestination;

// A simple HUD feature button: shown while its rule holds; a tap hands on
// where bought items fly to.
class IGameplayWindowBaseButtonViewModel : public Brask::IDisposable {
public:
    ~IGameplayWindowBaseButtonViewModel() override = default;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsVisible() = 0;
    virtual void HandleButtonClick(IResourcesFlightDestination* flightDestination) = 0;
};

}  // namespace Tundralis::UI
