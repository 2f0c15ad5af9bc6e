#pragma once

#include <unordered_map>

#include "items/inventory/IItemInstancesHolder.h"

namespace Tundralis {

// Which ids a holder changed since the saved inventory last wrote them; a
// holder marks an id when it adds or removes one of its instances.
class ItemInstancesHolderBase : public IItemInstancesHolder {
public:
    void SetDirty(ItemId id, bool dirty) { _isDirtyById[id] = dirty; }
    bool IsDirtyById(ItemId id) const {
        auto it = _isDirtyById.find(id);
        return it != _isDirtyById.end() && it->second;
    }

    // IItemInstancesHolder
    bool IsDirty(ItemId id) const final { return IsDirtyById(id); }
    void ClearDirty(ItemId id) final { SetDirty(id, false); }

private:
    std::unordered_map<ItemId, bool> _isDirtyById;
};

}  // namespace Tundralis
