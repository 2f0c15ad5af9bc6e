#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis {

// The badge over an idle-loot generator as its view binds it.
class IIdleLootGoWindowCompactViewModel : public Brask::IDisposable {
public:
    // Empty when the template's own picture stays.
    virtual const std::string& Icon() const = 0;
    virtual Brask::Reactive::IReactiveProperty<float>& Progress() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsInProgressStateVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsCompletedStateVisible() = 0;
    virtual void HandleVisibilityChanged(bool visible) = 0;
};

}  // namespace Tundralis
