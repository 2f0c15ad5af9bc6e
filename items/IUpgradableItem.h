/*
 * Lets code read and raise an item's level without knowing its concrete class.
 */
#pragma once

#include <cstdint>

namespace Tundralis {

class IUpgradableItem {
public:
    virtual ~IUpgradableItem() = default;
    virtual std::int32_t Level() const = 0;
    virtual void IncreaseLevel() = 0;
};

}  // namespace Tundralis
