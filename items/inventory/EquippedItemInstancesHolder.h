#pragma once

#include <string>

#include "items/inventory/ItemInstancesHolderBase.h"
#include "items/inventory/SavedRecords.h"
#include "platform/core/OrderedMap.h"

namespace Tundralis {

// A holder whose instances are also worn, one GUID a slot: the slot map, its
// save text (the worn GUIDs joined by ',', in map order) and whether it changed
// since the last save. Reading the text back is the holder's own: it checks
// each GUID against what it holds.
template <typename Slot>
class EquippedItemInstancesHolder : public ItemInstancesHolderBase {
public:
    static constexpr char EquippedDelimiter = ',';

    const Engine::OrderedMap<Slot, std::string>& AllEquipped() const { return _equippedItems; }
    bool GetIsEquippedDirty() const { return _isEquippedDirty; }
    void SetIsEquippedDirty(bool dirty) { _isEquippedDirty = dirty; }
    // Built in the one shared builder: valid until the next build.
    const std::string& CreateEquippedSaveString() const {
        return SavedRecords::JoinEquipped(_equippedItems, EquippedDelimiter);
    }

    // IItemInstancesHolder
    bool HasEquippedSet() const final { return true; }
    bool IsEquippedDirty() const final { return _isEquippedDirty; }
    std::string GetEquippedSaveText() const final { return CreateEquippedSaveString(); }
    void ClearEquippedDirty() final { _isEquippedDirty = false; }

protected:
    Engine::OrderedMap<Slot, std::string> _equippedItems;

private:
    bool _isEquippedDirty = false;
};

}  // namespace Tundralis
