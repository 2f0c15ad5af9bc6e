#pragma once

#include "framework/reactive/IChangeable.h"

namespace Brask::Reactive {

// The read-only face of an observable value that views bind to.
template <typename T>
class IReactiveProperty : public IChangeable {
public:
    virtual const T& Value() const = 0;
};

}  // namespace Brask::Reactive
