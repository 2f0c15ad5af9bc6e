#pragma once

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis {

// The HUD's idle-loot button: whether its dot shows, and its tap.
class IIdleLootButtonViewModel : public Brask::IDisposable {
public:
    virtual Brask::Reactive::IReactiveProperty<bool>& IsNotifyIconVisible() = 0;
    virtual void HandleButtonClick() = 0;
};

}  // namespace Tundralis
