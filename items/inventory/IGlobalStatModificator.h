#pragma once

#include "items/IItem.h"
#include "items/IUpgradableItem.h"
#include "items/inventory/GlobalStat.h"

namespace Tundralis {

// An owned item that raises a global stat.
class IGlobalStatModificator : public virtual IItem, public IUpgradableItem {
public:
    virtual Tundralis::GlobalStat GlobalStat() const = 0;
};

}  // namespace Tundralis
