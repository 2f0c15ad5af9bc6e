#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"

namespace Brask::Reactive {

// The observer that owns the binding table. Bindings made through it run
// only while it answers alive; liveness is never judged on child views.
class IReactivePropertyRootObserver : public IReactivePropertyObserver {
public:
    virtual bool IsReactivePropertyObserverAlive() const = 0;
};

}  // namespace Brask::Reactive
