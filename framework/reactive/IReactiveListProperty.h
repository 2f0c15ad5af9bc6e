#pragma once

#include "framework/reactive/IChangeable.h"

namespace Brask::Reactive {

// The read-only face of an observable list that views bind to.
template <typename T>
class IReactiveListProperty : public IChangeable {
public:
    virtual int Count() const = 0;
    // Throws std::out_of_range outside 0 .. Count() - 1.
    virtual const T& operator[](int index) const = 0;
};

}  // namespace Brask::Reactive
