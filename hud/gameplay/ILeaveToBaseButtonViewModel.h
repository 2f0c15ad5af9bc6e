#pragma once

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

// A leave button of the HUD (expedition, scavenge): its background tells
// whether the location's goal is done. The view models are hinted buttons
// too (IHintedButtonViewModel, through their base).
class ILeaveToBaseButtonViewModel : public Brask::IDisposable {
public:
    ~ILeaveToBaseButtonViewModel() override = default;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsCompletedStateShowing() = 0;
};

}  // namespace Tundralis::UI
