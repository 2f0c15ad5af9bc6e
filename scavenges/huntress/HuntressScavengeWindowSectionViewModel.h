#pragma once

#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"

namespace Tundralis {

// One of the huntress scavenge window's two sections, shown one at a time.
class HuntressScavengeWindowSectionViewModel : public Brask::IDisposable {
public:
    Brask::Reactive::IReactiveProperty<bool>& IsVisible() { return _isVisible; }

protected:
    Brask::Reactive::ReactiveProperty<bool> _isVisible{false};
};

}  // namespace Tundralis
