#pragma once

#include <cstdint>
#include <string>

#include "items/ItemCategory.h"
#include "items/ItemId.h"

namespace Tundralis {

// The read view of every owned item: counted items, equipment and gun
// components alike.
class IItem {
public:
    virtual ~IItem() = default;

    virtual ItemId Id() const = 0;
    virtual ItemCategory Category() const = 0;
    virtual const std::string& Icon() const = 0;
    virtual const std::string& NamePlural() const = 0;
    virtual const std::string& NameSingular() const = 0;
    virtual bool FliesToInventory() const = 0;
    virtual std::int32_t Amount() const = 0;
    virtual std::int64_t TotalReceivedAmount() const = 0;
    virtual bool WasEverCollected() const = 0;
    virtual bool IsDirty() const = 0;
    virtual bool IsNew() const = 0;
    // Marks a new item seen (and dirty); nothing for one that is not new.
    virtual void SetSeen() = 0;
};

}  // namespace Tundralis
