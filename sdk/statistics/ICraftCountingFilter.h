#pragma once

#include <vector>

#include "crafting/CrafterId.h"

namespace Tundralis {

// The daily missions' list of crafters whose claimed crafts do not count.
class ICraftCountingFilter {
public:
    virtual ~ICraftCountingFilter() = default;

    virtual const std::vector<CrafterId>& CraftersToIgnoreForCountingCrafts() const = 0;
};

}  // namespace Tundralis
