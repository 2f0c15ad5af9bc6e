#pragma once

#include <string>

#include "tasks/kinds/ProgressableId.h"

namespace Tundralis {

// What a category's type view shows of an offer: taken from the offer when the view is set up.
class IProgressableTypeViewModel {
public:
    virtual ~IProgressableTypeViewModel() = default;

    virtual ProgressableId Id() const = 0;
    // The level the offer leads to.
    virtual int Level() const = 0;
    virtual const std::string& Icon() const = 0;
};

}  // namespace Tundralis
