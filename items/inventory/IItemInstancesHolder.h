#pragma once

#include <string>
#include <vector>

#include "items/ItemId.h"

namespace Tundralis {

class IItem;

// What the saved inventory asks of the holders of instance items (equipment,
// gun components, global stat modifiers), which keep their own records and
// their text forms. A holder without an equipped set answers false and
// ignores the equipped calls.
class IItemInstancesHolder {
public:
    virtual ~IItemInstancesHolder() = default;

    // The ids the holder loads and writes for itself (the equipment holder:
    // one per equipment settings record); empty for a holder driven by the
    // catalogue's lists.
    virtual const std::vector<ItemId>& KnownIds() const = 0;

    // The first instance of the id, or null.
    virtual IItem* GetFirst(ItemId id) = 0;
    // A new instance of the id, added to the holder and marked dirty, not new.
    virtual IItem* CreateNew(ItemId id) = 0;

    virtual void Load(ItemId id, const std::string& savedText) = 0;
    virtual bool IsDirty(ItemId id) const = 0;
    virtual std::string GetSaveText(ItemId id) const = 0;
    virtual void ClearDirty(ItemId id) = 0;

    virtual bool HasEquippedSet() const { return false; }
    virtual void LoadEquipped(const std::string& /*savedText*/) {}
    virtual bool IsEquippedDirty() const { return false; }
    virtual std::string GetEquippedSaveText() const { return {}; }
    virtual void ClearEquippedDirty() {}
    // After loading: grants what every save starts with (gun components).
    virtual void EnsureInitialItems() {}
};

}  // namespace Tundralis
