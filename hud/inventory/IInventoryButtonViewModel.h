#pragma once

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

// The HUD's inventory button: shown once the story reaches the configured
// task, badged while a primary perk can be unlocked or owned equipment is unseen.
class IInventoryButtonViewModel : public Brask::IDisposable {
public:
    virtual Brask::Reactive::IReactiveProperty<bool>* IsVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsNewBadgeVisible() = 0;
    virtual void HandleInventoryButtonClick() = 0;
};

}  // namespace Tundralis::UI
