#pragma once

#include "framework/reactive/IAliveStateProvider.h"

namespace Brask::Reactive {

// A pooled view component: alive while handed out, not alive while pooled.
class IPoolable : public IAliveStateProvider {
public:
    virtual void MarkAlive(bool isAlive) = 0;
};

}  // namespace Brask::Reactive
